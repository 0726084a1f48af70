// SPDX-License-Identifier: GPL-3.0-or-later
// Kolmogorov's distribution of the two-sided statistic D_n of n independent
// uniform values, for the Kolmogorov-Smirnov test. No value where there is
// none (n below 1, NaN), instead of throwing.
#pragma once

#include <optional>

// Up to this many values the distribution is exact.
inline constexpr double KOLMOGOROV_EXACT_LIMIT = 1000;

// K(n, d) = P(D_n < d): exact for n ≤ 1000 (Marsaglia, Tsang and Wang 2003,
// with their exponent scaling), 0 for d ≤ 1/(2n), 1 for d ≥ 1; beyond 1000
// values the limiting distribution with Vrbik's correction (2018), within
// 2·10⁻⁵. KolmogorovCdf(5, 0.26) = 0.18765312.
[[nodiscard]] std::optional<double> KolmogorovCdf(double n, double d);

// The d with K(n, d) = p, 0 < p < 1: KolmogorovQuantile(50, 0.95) ≈ 0.18841.
[[nodiscard]] std::optional<double> KolmogorovQuantile(double n, double p);
