// SPDX-License-Identifier: GPL-3.0-or-later
// The pieces every test of hypothesis_tests.h shares: the refusals, the two kinds of
// critical value and p, and the verdict they give. Internal to analysis/.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/hypothesis_tests.h"

// The reason of a row whose statistic came out NaN.
inline constexpr std::string_view NOT_A_NUMBER_REASON =
    "el estadístico no es un número: hay valores NaN o infinitos";
// The reason of a row that cannot read NaN values, found before any statistic.
inline constexpr std::string_view NAN_VALUES_REASON = "hay valores que no son números (NaN)";
// The reason of a row whose critical value has no double (α below about 1e-300).
inline constexpr std::string_view NO_CRITICAL_VALUE_REASON = "no hay valor crítico para este α";

// A row that cannot be applied: no statistic, critical value or p, the reason given.
TestResult NotApplicable(std::string_view name, std::string_view reason);

// The refusal shared by every test, or none: α outside (0, 1) or fewer values than the test needs.
std::optional<TestResult> RefuseInput(std::string_view name, std::span<const double> values,
                                      double alpha, std::size_t fewestValues);

// A two-sided normal test of Z₀: critical value z(1 − α/2), p = 2(1 − Φ(|Z₀|)) by erfc,
// «Se rechaza» when |Z₀| > z; «No aplica» when Z₀ is NaN. α must be valid.
TestResult TwoSidedNormalTest(std::string_view name, double z0, double alpha);

// A chi-square test of the classes' observed counts against the expected
// ones: X₀ = Σ (O − E)²/E, critical value χ²(1 − α; gl), p = 1 − F_gl(X₀) by
// the upper incomplete gamma, «Se rechaza» when X₀ > χ²; «No aplica» when an
// expected count is not above 0 or X₀ is NaN. α must be valid.
TestResult ChiSquareClassTest(std::string_view name, std::vector<ClassCount> classes,
                              double degreesOfFreedom, double alpha);
