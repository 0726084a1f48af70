// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/hypothesis_tests.h"
#include "analysis/verdict_rules.h"
#include "numbers/number_text.h"

namespace {

constexpr std::size_t FEWEST_EXPECTED_TRIPLES = 5;
// 1000 cells keep the classes readable in a report, and a lattice as coarse
// as RANDU's 15 planes already shows there (p ≈ 5e-30 at 300,000 values).
constexpr std::size_t MOST_DIVISIONS = 10;
// One triple expected in each of the 2³ cells.
constexpr std::size_t FEWEST_VALUES = 3 * 8;

std::size_t Cube(std::size_t d) { return d * d * d; }

// The division of a value clamped to [0, 1], 0 to d − 1: ⌊d·r⌋ with 1.0 in the last.
std::size_t DivisionOf(double u, std::size_t d) {
    const double r = std::clamp(u, 0.0, 1.0);
    const double scaled = std::floor(static_cast<double>(d) * r);
    return static_cast<std::size_t>(std::min(scaled, static_cast<double>(d) - 1.0));
}

double DegreesOfFreedom(std::size_t d) { return static_cast<double>(Cube(d)) - 1.0; }

std::string CellLabel(std::size_t cell, std::size_t d) {
    return "(" + IntegerToText(static_cast<long long>(cell / (d * d) + 1)) + ", " +
           IntegerToText(static_cast<long long>(cell / d % d + 1)) + ", " +
           IntegerToText(static_cast<long long>(cell % d + 1)) + ")";
}

// Why the cells expect fewer than 5 triples, and how far that takes the size from α: at 50
// values the exact law of the 16 triples gives 3.77 % at α = 5 % and 0.89 % at 1 %
// (tests/calibration_test.cpp measures it).
std::string FewTriplesNote(double expected) {
    return "Cada celda espera menos de 5 ternas (" + SignificantText(expected, 3) +
           "): la chi-cuadrada es aproximada y con 50 valores rechaza valores uniformes ≈ 3.8 % con α = 5 % "
           "y ≈ 0.9 % con α = 1 %";
}

}  // namespace

std::size_t TripleDivisions(std::size_t count) {
    const std::size_t triples = count / 3;
    std::size_t d = 2;
    while (d < MOST_DIVISIONS && triples >= FEWEST_EXPECTED_TRIPLES * Cube(d + 1)) ++d;
    return d;
}

TestMeasurement Series3dMeasurement(std::span<const double> values) {
    TestMeasurement measurement;
    measurement.reason = TooFewValuesReason(values, FEWEST_VALUES);
    if (!measurement.reason.empty()) return measurement;
    if (HasNaN(values)) {
        measurement.reason = NAN_VALUES_REASON;
        return measurement;
    }
    const std::size_t d = TripleDivisions(values.size());
    const std::size_t triples = values.size() / 3;
    std::vector<double> counts(Cube(d), 0.0);
    for (std::size_t t = 0; t < triples; ++t) {
        const std::size_t i = 3 * t;
        ++counts[(DivisionOf(values[i], d) * d + DivisionOf(values[i + 1], d)) * d + DivisionOf(values[i + 2], d)];
    }
    const double expected = static_cast<double>(triples) / static_cast<double>(Cube(d));
    std::vector<ClassCount> classes;
    classes.reserve(counts.size());
    for (std::size_t cell = 0; cell < counts.size(); ++cell)
        classes.push_back({.label = CellLabel(cell, d), .observed = counts[cell], .expected = expected});
    measurement = ChiSquareClassMeasurement(std::move(classes), DegreesOfFreedom(d));
    // The generic small-class note names one cell; this one says what it does to the verdict.
    if (measurement.reason.empty() && expected < FEWEST_EXPECTED_TRIPLES) measurement.note = FewTriplesNote(expected);
    return measurement;
}

TestResult Series3dTest(std::span<const double> values, double alpha) {
    const CriticalValues known = ChiSquareCriticalValue(alpha, DegreesOfFreedom(TripleDivisions(values.size())));
    if (auto refusal = RefuseInput(SERIES_3D_TEST_NAME, values, alpha, FEWEST_VALUES, known)) return *refusal;
    return ChiSquareVerdict(SERIES_3D_TEST_NAME, Series3dMeasurement(values), known);
}
