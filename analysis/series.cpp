// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/hypothesis_tests.h"
#include "analysis/verdict_rules.h"
#include "checks/checks.h"
#include "numbers/number_text.h"

namespace {

constexpr int THIRDS = 3;
// Good's circular ψ²₂ − ψ²₁: 3² − 3.
constexpr double SERIES_DEGREES_OF_FREEDOM = THIRDS * THIRDS - THIRDS;

// The third of a value clamped to [0, 1], 0 to 2: ⌊3r⌋ with 1.0 in the last.
int ThirdOf(double u) {
    // A NaN would pass through the clamp and the minimum, and converting it to int is undefined,
    // so both public paths to this function rule out NaN first.
    const double r = std::clamp(u, 0.0, 1.0);
    // For example 0.34 gives ⌊1.02⌋ = 1, while 1.0 gives 3, one past the last index, which the
    // minimum brings back to 2.
    return static_cast<int>(std::min(std::floor(THIRDS * r), THIRDS - 1.0));
}

using Cells = std::array<std::array<double, THIRDS>, THIRDS>;

// The pairs (rᵢ, rᵢ₊₁) for i = 1 .. n − 1, and (r_n, r_1) when closed.
Cells PairCells(std::span<const double> values, bool closed) {
    Cells cells{};
    // Written as i + 1 < size because size − 1 would wrap around for an empty span.
    for (std::size_t i = 0; i + 1 < values.size(); ++i) ++cells[ThirdOf(values[i])][ThirdOf(values[i + 1])];
    // The closing pair needs at least one value; SeriesMeasurement has already required two.
    if (closed) ++cells[ThirdOf(values.back())][ThirdOf(values.front())];
    return cells;
}

// The cells go out row by row, so the pair (row, column) sits at row·3 + column; SeriesMeasurement
// reads them back by that position.
std::vector<ClassCount> CellClasses(const Cells& cells, double expected) {
    std::vector<ClassCount> classes;
    for (int row = 0; row < THIRDS; ++row) {
        for (int column = 0; column < THIRDS; ++column) {
            classes.push_back({.label = "(" + IntegerToText(row + 1) + ", " + IntegerToText(column + 1) + ")",
                               .observed = cells[row][column],
                               .expected = expected});
        }
    }
    return classes;
}

}  // namespace

std::vector<ClassCount> ConsecutivePairCells(std::span<const double> values) {
    if (values.size() < 2 || HasNaN(values)) return {};
    // Left open, n values make n − 1 pairs: 50 values expect 49/9 ≈ 5.44 per cell.
    return CellClasses(PairCells(values, false), (static_cast<double>(values.size()) - 1.0) / (THIRDS * THIRDS));
}

TestMeasurement SeriesMeasurement(std::span<const double> values) {
    TestMeasurement measurement;
    measurement.reason = TooFewValuesReason(values, 2);
    if (!measurement.reason.empty()) return measurement;
    if (HasNaN(values)) {
        measurement.reason = NAN_VALUES_REASON;
        return measurement;
    }
    const double n = static_cast<double>(values.size());
    // The closed ring has n pairs, so 50 values expect 50/9 ≈ 5.56 per cell.
    std::vector<ClassCount> classes = CellClasses(PairCells(values, true), n / (THIRDS * THIRDS));
    // Each third counts the pairs of its row: the ring's pairs start once at every value.
    for (int row = 0; row < THIRDS; ++row) {
        double count = 0.0;
        for (int column = 0; column < THIRDS; ++column) {
            // The list grows during the outer loop, but these positions stay below 9, so the sums
            // read only cells and not the thirds appended after them.
            count += classes[static_cast<std::size_t>(row * THIRDS + column)].observed;
        }
        classes.push_back({.label = "(" + IntegerToText(row + 1) + ")", .observed = count, .expected = n / THIRDS});
    }
    // Has to come before the next line, which moves the classes away.
    const double x0 = ClassesChiSquare(classes, SERIES_PAIR_CELLS);
    return ChiSquareStatisticMeasurement(std::move(classes), x0, SERIES_DEGREES_OF_FREEDOM);
}

TestResult SeriesTest(std::span<const double> values, double alpha) {
    const CriticalValues known = ChiSquareCriticalValue(alpha, SERIES_DEGREES_OF_FREEDOM);
    if (auto refusal = RefuseInput(SERIES_TEST_NAME, values, alpha, 2, known)) return *refusal;
    return ChiSquareVerdict(SERIES_TEST_NAME, SeriesMeasurement(values), known);
}
