// SPDX-License-Identifier: GPL-3.0-or-later
#include "statistics/distributions.h"

#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/normal.hpp>
#include <cmath>

#include "statistics/math_policy.h"

namespace {

// Errors are caught below (Guarded).
using Normal = boost::math::normal_distribution<double, MathPolicy>;
using ChiSquare = boost::math::chi_squared_distribution<double, MathPolicy>;

// Runs compute and turns a NaN result or a standard exception into no value; an infinite result
// passes through.
template <typename Compute>
std::optional<double> Guarded(Compute compute) {
    try {
        const double value = compute();
        // NaN is not an exception, so the catch below would miss it.
        if (std::isnan(value)) return std::nullopt;
        return value;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// NaN fails the comparison; fractions are accepted, infinity is not.
bool IsDegreesOfFreedom(double df) { return df > 0.0 && std::isfinite(df); }

// Whether F_df(x) lies below half the smallest double, and so rounds to 0:
// P(a, x) = xᵃe⁻ˣ/Γ(a + 1)·Σ xᵏ/((a + 1)…(a + k)) ≤ xᵃe⁻ˣ/Γ(a + 1)/(1 − x/(a + 1)) for
// x < a + 1 (a = df/2, x/2 for x). Boost's series for a tiny x divides by
// Γ(a + 1) itself, which overflows from a ≈ 1755 on (F_3510(1e-26) threw).
bool ChiSquareCdfRoundsToZero(double x, double degreesOfFreedom) {
    const double a = degreesOfFreedom / 2.0;
    const double half = x / 2.0;
    // The bound holds only here, and the test also keeps log1p's argument above -1. An infinite x
    // leaves by this line too.
    if (!(half < a + 1.0)) return false;
    // In logarithms, so that Γ(a + 1) cannot overflow. For F_3510(1e-26), a = 1755 and half =
    // 5e-27, which gives about -117,600.
    const double logBound = a * std::log(half) - half - std::lgamma(a + 1.0) - std::log1p(-half / (a + 1.0));
    // Half the smallest double has a logarithm near -745.1; -750 leaves room for rounding in the
    // sum.
    return logBound < -750.0;
}

}  // namespace

std::optional<double> NormalCdf(double x) {
    if (std::isnan(x)) return std::nullopt;
    return Guarded([x] { return boost::math::cdf(Normal{}, x); });
}

std::optional<double> NormalUpperTail(double x) {
    if (std::isnan(x)) return std::nullopt;
    // The complement avoids 1 − Φ(x), which at x = 10 would already be 0.
    return Guarded([x] { return boost::math::cdf(boost::math::complement(Normal{}, x)); });
}

std::optional<double> NormalQuantile(double p) {
    if (!IsProbability(p)) return std::nullopt;
    return Guarded([p] { return boost::math::quantile(Normal{}, p); });
}

std::optional<double> NormalUpperQuantile(double alpha) {
    if (!IsProbability(alpha)) return std::nullopt;
    return Guarded([alpha] { return boost::math::quantile(boost::math::complement(Normal{}, alpha)); });
}

std::optional<double> ChiSquareCdf(double x, double degreesOfFreedom) {
    if (std::isnan(x) || !IsDegreesOfFreedom(degreesOfFreedom)) return std::nullopt;
    // x ≤ 0 is settled first, so the logarithm in the second test gets a positive number.
    if (x <= 0.0 || ChiSquareCdfRoundsToZero(x, degreesOfFreedom)) return 0.0;
    if (std::isinf(x)) return 1.0;
    // The distribution is built inside the lambda, so an error from its constructor is caught as
    // well.
    return Guarded([=] { return boost::math::cdf(ChiSquare(degreesOfFreedom), x); });
}

std::optional<double> ChiSquareUpperTail(double x, double degreesOfFreedom) {
    if (std::isnan(x) || !IsDegreesOfFreedom(degreesOfFreedom)) return std::nullopt;
    // The mirror of ChiSquareCdf: where that rounds to 0, the tail is 1.
    if (x <= 0.0 || ChiSquareCdfRoundsToZero(x, degreesOfFreedom)) return 1.0;
    if (std::isinf(x)) return 0.0;
    return Guarded([=] { return boost::math::cdf(boost::math::complement(ChiSquare(degreesOfFreedom), x)); });
}

std::optional<double> ChiSquareQuantile(double p, double degreesOfFreedom) {
    if (!IsProbability(p) || !IsDegreesOfFreedom(degreesOfFreedom)) return std::nullopt;
    return Guarded([=] { return boost::math::quantile(ChiSquare(degreesOfFreedom), p); });
}

std::optional<double> ChiSquareUpperQuantile(double alpha, double degreesOfFreedom) {
    if (!IsProbability(alpha) || !IsDegreesOfFreedom(degreesOfFreedom)) return std::nullopt;
    // Going through 1 − α would fail for a tiny α: with 1e-20 it rounds to 1, which has no
    // quantile.
    return Guarded([=] { return boost::math::quantile(boost::math::complement(ChiSquare(degreesOfFreedom), alpha)); });
}
