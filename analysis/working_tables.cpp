// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/working_tables.h"

#include "analysis/verdict_rules.h"
#include "checks/checks.h"

namespace {

// The name of a test's classes, or empty for a test without them.
std::string_view ClassHeader(std::string_view test) {
    // The names must match test.name exactly. A test with classes but no line here gets the empty
    // header, which ClassWorkingOf reads as no table.
    if (test == CHI_SQUARE_TEST_NAME) return "Intervalo";
    if (test == POKER_TEST_NAME) return "Mano";
    if (test == SERIES_TEST_NAME || test == SERIES_3D_TEST_NAME) return "Celda";
    if (test == GAP_TEST_NAME) return "Hueco";
    return "";
}

}  // namespace

std::optional<ClassWorking> ClassWorkingOf(const TestResult& test) {
    const std::string_view header = ClassHeader(test.name);
    if (header.empty() || !test.statistic || test.classes.empty()) return std::nullopt;
    // Starting the split at the class count means every row is added; only Series moves it.
    ClassWorking working{header, {}, test.classes.size(), 0.0};
    if (test.name == SERIES_TEST_NAME) working.subtractedFrom = SERIES_PAIR_CELLS;
    for (const ClassCount& c : test.classes)
        working.rows.push_back({c.label, c.observed, c.expected, ChiSquareContribution(c.observed, c.expected)});
    // Summed from the classes with the split, not from the rows, whose contributions carry no
    // minus sign even when they are subtracted.
    working.total = ClassesChiSquare(test.classes, working.subtractedFrom);
    return working;
}

std::vector<WorkingStep> StepWorkingOf(const TestResult& test, std::span<const double> values, char decimalPoint) {
    // A test that did not apply has no statistic, so its values are not worked even where the
    // formulas could be.
    if (!test.statistic) return {};
    if (test.name == MEAN_TEST_NAME) return MeanWorking(values, decimalPoint);
    if (test.name == VARIANCE_TEST_NAME) return VarianceWorking(values, decimalPoint);
    if (test.name == KOLMOGOROV_SMIRNOV_TEST_NAME) return KolmogorovSmirnovWorking(values, decimalPoint);
    if (test.name == RUNS_UP_DOWN_TEST_NAME) return RunsUpDownWorking(values, decimalPoint);
    if (test.name == RUNS_ABOVE_BELOW_MEAN_TEST_NAME) return RunsAboveBelowMeanWorking(values, decimalPoint);
    // Start and lag stay at their defaults of 1, so the steps fit a test run with that pair.
    if (test.name == AUTOCORRELATION_TEST_NAME) return AutocorrelationWorking(values, decimalPoint);
    return {};
}
