// SPDX-License-Identifier: GPL-3.0-or-later
// Kolmogorov's distribution of the two-sided statistic D_n of n independent
// uniform values, for the Kolmogorov-Smirnov test. No value where there is
// none (n below 1, NaN), instead of throwing.
//
// How it is computed, and how close (measured against Durbin's matrix in
// exact arithmetic and Smirnov's sum in 50 digits, scripts/kolmogorov_reference.py):
//  - n ≤ KOLMOGOROV_EXACT_LIMIT, tail P(D_n ≥ d) ≥ 10⁻³: exact, Durbin's
//    matrix (Marsaglia, Tsang and Wang 2003), K within 1e-13.
//  - n ≤ KOLMOGOROV_SMIRNOV_LIMIT, tail below 10⁻³: 2·P(D⁺_n ≥ d), Smirnov's
//    one-sided tail by the Birnbaum–Tingey sum of positive terms, never 1 − K;
//    exact for d ≥ ½, where D⁺ ≥ d and D⁻ ≥ d exclude each other, and below ½
//    the two together are below 2e-10 of the tail there. Relative error below
//    2e-10 down to the smallest double (1e-9 at 100,000 values).
//  - n above KOLMOGOROV_EXACT_LIMIT, tail ≥ 10⁻³, and any tail beyond
//    KOLMOGOROV_SMIRNOV_LIMIT: Pelz and Good's (1976) asymptotic series to
//    n^{-3/2}, its K₀ term's tail from its own series; within 2e-8 relative at
//    5001 values, and for the tail beyond 100,000 values within 6e-7 relative
//    up to z = √n·d = 4 (a tail of 2.5e-14). Beyond z = 4 the limiting tail at
//    the shifted z + 1/(6√n) + (z − 1)/(4n) (Vrbik 2018), scaled to meet the
//    series at z = 4: within 2 % up to z = 8 (a tail of 5e-56).
// So at any n up to 10⁷ the tail has a relative error below 1e-6 wherever it
// is 1e-10 or more, and so has the quantile at the offered α.
#pragma once

#include <optional>

// Up to this many values the body of the distribution is exact; the matrix
// takes about 20 ms at its largest n and a tail of 10⁻³.
inline constexpr double KOLMOGOROV_EXACT_LIMIT = 5000;
// Up to this many values a tail below 10⁻³ is Smirnov's sum (n terms, about 7 ms
// at the limit); beyond, Pelz and Good's series is within 6e-7 of it.
inline constexpr double KOLMOGOROV_SMIRNOV_LIMIT = 100000;

// K(n, d) = P(D_n < d): 0 for d ≤ 1/(2n), 1 for d ≥ 1, by the methods above
// (1 − the tail beyond the exact limit). KolmogorovCdf(5, 0.26) = 0.18765312.
[[nodiscard]] std::optional<double> KolmogorovCdf(double n, double d);

// P(D_n ≥ d), the p-value of D = d, computed as a tail (never as 1 − K below
// 10⁻³): 1 for d ≤ 1/(2n), 0 for d ≥ 1. KolmogorovUpperTail(50, 0.5) = 4.3928535e-12.
[[nodiscard]] std::optional<double> KolmogorovUpperTail(double n, double d);

// The d with P(D_n ≥ d) = α, 0 < α < 1, from the tail itself:
// KolmogorovUpperQuantile(50, 0.05) ≈ 0.18841.
[[nodiscard]] std::optional<double> KolmogorovUpperQuantile(double n, double alpha);
