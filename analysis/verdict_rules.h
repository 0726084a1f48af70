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
[[nodiscard]] TestResult NotApplicable(std::string_view name, std::string_view reason);

// Why a test cannot read so few values («se necesitan al menos 2 valores»), or empty.
[[nodiscard]] std::string TooFewValuesReason(std::span<const double> values, std::size_t fewestValues);

// The refusal shared by every test, or none: α outside (0, 1) or fewer values than the test needs.
[[nodiscard]] std::optional<TestResult> RefuseInput(std::string_view name, std::span<const double> values,
                                                    double alpha, std::size_t fewestValues);

// Z₀ and p = 2(1 − Φ(|Z₀|)) by erfc; only the reason when Z₀ is NaN.
[[nodiscard]] TestMeasurement TwoSidedNormalMeasurement(double z0);

// A two-sided normal test of Z₀: critical value z(1 − α/2), p = 2(1 − Φ(|Z₀|)) by erfc,
// «Se rechaza» when |Z₀| > z; «No aplica» when Z₀ is NaN. α must be valid.
[[nodiscard]] TestResult TwoSidedNormalTest(std::string_view name, double z0, double alpha);

// The classes' X₀ = Σ (O − E)²/E and p = 1 − F_gl(X₀) by the upper incomplete
// gamma; only the reason when an expected count is not above 0 or X₀ is NaN.
[[nodiscard]] TestMeasurement ChiSquareClassMeasurement(std::vector<ClassCount> classes,
                                                        double degreesOfFreedom);

// The verdict on a chi-square measurement: critical value χ²(1 − α; gl),
// «Se rechaza» when X₀ > χ²; «No aplica» with the measurement's reason. α must be valid.
[[nodiscard]] TestResult ChiSquareVerdict(std::string_view name, TestMeasurement measurement, double alpha);

// A chi-square test of the classes' observed counts against the expected
// ones: ChiSquareVerdict of their ChiSquareClassMeasurement. α must be valid.
[[nodiscard]] TestResult ChiSquareClassTest(std::string_view name, std::vector<ClassCount> classes,
                                            double degreesOfFreedom, double alpha);
