// SPDX-License-Identifier: GPL-3.0-or-later
// The normal and chi-square distributions that the tests' critical values and
// p-values come from. Every function gives no value where the distribution
// has none (a probability outside (0, 1), NaN, degrees of freedom not above 0)
// instead of throwing; the screens show "—" for it.
#pragma once

#include <optional>

// Whether p lies strictly between 0 and 1, where every quantile here and in
// kolmogorov.h is defined: IsProbability(0.05), not 0, 1 or NaN.
[[nodiscard]] constexpr bool IsProbability(double p) { return p > 0.0 && p < 1.0; }

// Φ(x), the standard normal CDF: NormalCdf(1.96) ≈ 0.9750.
[[nodiscard]] std::optional<double> NormalCdf(double x);
// 1 − Φ(x), from erfc, so that far tails keep their digits: NormalUpperTail(10) ≈ 7.62e-24.
[[nodiscard]] std::optional<double> NormalUpperTail(double x);
// Φ⁻¹(p) for 0 < p < 1: NormalQuantile(0.975) ≈ 1.959963985.
[[nodiscard]] std::optional<double> NormalQuantile(double p);
// The z with 1 − Φ(z) = α, 0 < α < 1, from the upper tail itself, so that a tiny α
// keeps its digits: NormalUpperQuantile(0.025) ≈ 1.959963985, NormalUpperQuantile(5e-13) ≈ 7.1305.
[[nodiscard]] std::optional<double> NormalUpperQuantile(double alpha);

// F_df(x), the chi-square CDF with df > 0 degrees of freedom; 0 for x ≤ 0, and 0 where
// it lies below the smallest double (x far below df, e.g. F_3510(1e-26)).
[[nodiscard]] std::optional<double> ChiSquareCdf(double x, double degreesOfFreedom);
// 1 − F_df(x), from the upper incomplete gamma: ChiSquareUpperTail(10, 9) ≈ 0.3505.
[[nodiscard]] std::optional<double> ChiSquareUpperTail(double x, double degreesOfFreedom);
// F_df⁻¹(p) for 0 < p < 1: ChiSquareQuantile(0.025, 49) ≈ 31.554916.
[[nodiscard]] std::optional<double> ChiSquareQuantile(double p, double degreesOfFreedom);
// The x with 1 − F_df(x) = α, 0 < α < 1, from the upper tail itself:
// ChiSquareUpperQuantile(0.025, 49) ≈ 70.222414, ChiSquareUpperQuantile(1e-12, 2) = 24 ln 10.
[[nodiscard]] std::optional<double> ChiSquareUpperQuantile(double alpha, double degreesOfFreedom);
