// SPDX-License-Identifier: GPL-3.0-or-later
// The pieces every test of hypothesis_tests.h shares: the refusals, the two kinds of
// critical value and p, the verdict they give and the note on a weak case.
// Internal to analysis/.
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

// What α and the degrees of freedom fix before any value is read; a row
// that does not apply keeps them.
struct CriticalValues {
    std::optional<double> lower = std::nullopt;  // the variance's lower limit
    std::optional<double> upper = std::nullopt;
    std::optional<double> degreesOfFreedom = std::nullopt;
};

// z with α/2 above it, from the upper tail; none for α outside (0, 1): 1.959964 at 0.05.
[[nodiscard]] CriticalValues NormalCriticalValue(double alpha);
// χ² with α above it and gl degrees of freedom, from the upper tail; none for α outside (0, 1).
[[nodiscard]] CriticalValues ChiSquareCriticalValue(double alpha, double degreesOfFreedom);

// A row that cannot be applied: no statistic or p, the reason given, the critical values known.
[[nodiscard]] TestResult NotApplicable(std::string_view name, std::string_view reason,
                                       const CriticalValues& known = {});

// Whether any value is NaN: the rows that place values in cells cannot place it.
[[nodiscard]] bool HasNaN(std::span<const double> values);

// Why a test cannot read so few values («se necesitan al menos 2 valores»), or empty.
[[nodiscard]] std::string TooFewValuesReason(std::span<const double> values, std::size_t fewestValues);

// The refusal shared by every test, or none: α outside (0, 1) or fewer values than the test
// needs, the latter keeping the critical values known.
[[nodiscard]] std::optional<TestResult> RefuseInput(std::string_view name, std::span<const double> values,
                                                    double alpha, std::size_t fewestValues,
                                                    const CriticalValues& known = {});

// Z₀ and p = 2(1 − Φ(|Z₀|)) by erfc; only the reason when Z₀ is NaN.
[[nodiscard]] TestMeasurement TwoSidedNormalMeasurement(double z0);

// A two-sided normal test of Z₀ against known = NormalCriticalValue(α) for a valid α: p = 2(1 − Φ(|Z₀|))
// by erfc, «Se rechaza» when |Z₀| > z; «No aplica» when Z₀ is NaN or z has no double.
[[nodiscard]] TestResult TwoSidedNormalTest(std::string_view name, double z0, const CriticalValues& known);

// Σ (O − E)²/E over the classes before subtractedFrom, less the same over the others: X₀ for
// subtractedFrom = classes.size(), Good's ψ²₂ − ψ²₁ for Series (SERIES_PAIR_CELLS).
[[nodiscard]] double ClassesChiSquare(std::span<const ClassCount> classes, std::size_t subtractedFrom);
// The classes' X₀ = Σ (O − E)²/E, then ChiSquareStatisticMeasurement; only the
// reason when an expected count is not above 0.
[[nodiscard]] TestMeasurement ChiSquareClassMeasurement(std::vector<ClassCount> classes,
                                                        double degreesOfFreedom);
// A chi-square statistic X₀ of the classes with p = 1 − F_gl(X₀) by the upper incomplete gamma
// and, when an expected count is below 5, the note «Frecuencia esperada menor que 5 en T (0.5): el
// resultado es aproximado» for the smallest (the first of equals); only the reason when X₀ is NaN.
[[nodiscard]] TestMeasurement ChiSquareStatisticMeasurement(std::vector<ClassCount> classes, double x0,
                                                            double degreesOfFreedom);

// The verdict on a chi-square measurement against known = ChiSquareCriticalValue(α, gl) for a valid α:
// «Se rechaza» when X₀ > χ²; «No aplica» with the measurement's reason, keeping the critical value,
// or when χ² has no double.
[[nodiscard]] TestResult ChiSquareVerdict(std::string_view name, TestMeasurement measurement,
                                          const CriticalValues& known);

// A chi-square test of the classes' observed counts against the expected ones with gl degrees of
// freedom: ChiSquareVerdict of their ChiSquareClassMeasurement, known as there.
[[nodiscard]] TestResult ChiSquareClassTest(std::string_view name, std::vector<ClassCount> classes,
                                            double degreesOfFreedom, const CriticalValues& known);
