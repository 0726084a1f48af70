// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/hypothesis_tests.h"
#include "analysis/verdict_rules.h"
#include "numbers/number_rules.h"

namespace {

constexpr int CELLS_PER_SIDE = 3;
constexpr double SERIES_DEGREES_OF_FREEDOM = CELLS_PER_SIDE * CELLS_PER_SIDE - 1;

// The cell of a value clamped to [0, 1], 0 to 2: ⌊3r⌋ with 1.0 in the last.
int CellOf(double u) {
    const double r = std::clamp(u, 0.0, 1.0);
    return static_cast<int>(std::min(std::floor(CELLS_PER_SIDE * r), CELLS_PER_SIDE - 1.0));
}

}  // namespace

TestMeasurement SeriesMeasurement(std::span<const double> values) {
    TestMeasurement measurement;
    measurement.reason = TooFewValuesReason(values, 2);
    if (!measurement.reason.empty()) return measurement;
    if (std::any_of(values.begin(), values.end(), [](double u) { return std::isnan(u); })) {
        measurement.reason = NAN_VALUES_REASON;
        return measurement;
    }
    double observed[CELLS_PER_SIDE][CELLS_PER_SIDE] = {};
    for (std::size_t i = 0; i + 1 < values.size(); ++i) ++observed[CellOf(values[i])][CellOf(values[i + 1])];
    const double expected = (static_cast<double>(values.size()) - 1.0) / (CELLS_PER_SIDE * CELLS_PER_SIDE);
    std::vector<ClassCount> classes;
    for (int row = 0; row < CELLS_PER_SIDE; ++row) {
        for (int column = 0; column < CELLS_PER_SIDE; ++column) {
            classes.push_back({"(" + IntegerToText(row + 1) + ", " + IntegerToText(column + 1) + ")",
                               observed[row][column], expected});
        }
    }
    return ChiSquareClassMeasurement(std::move(classes), SERIES_DEGREES_OF_FREEDOM);
}

TestResult SeriesTest(std::span<const double> values, double alpha) {
    if (auto refusal = RefuseInput(SERIES_TEST_NAME, values, alpha, 2)) return *refusal;
    return ChiSquareVerdict(SERIES_TEST_NAME, SeriesMeasurement(values), alpha);
}
