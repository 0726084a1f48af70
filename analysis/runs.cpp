// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/hypothesis_tests.h"
#include "analysis/verdict_rules.h"
#include "analysis/working_tables.h"

namespace {

// Sizes measured with 50 values on 100,000 samples of std::mt19937_64 (tests/calibration_test.cpp):
// 12.3 % at α = 10 %, 5.8 % at 5 %, 0.89 % at 1 %; on 20,000, 5.5 % at 5 % with 100 values, 5.3 % with
// 200, within the sampling error from 400 on.
constexpr double RUNS_UP_DOWN_FEW_VALUES = 400;
constexpr std::string_view RUNS_UP_DOWN_NOTE =
    "Con menos de 400 valores la aproximación normal del número de corridas es burda: con 50 "
    "valores rechaza ≈ 12 % con α = 10 %, ≈ 5.8 % con α = 5 % y ≈ 0.89 % con α = 1 %";

// Runs of equal symbols: 1100 has 2.
double CountRuns(const std::vector<bool>& symbols) {
    // Without this an empty sequence would count as one run, since the count below starts at 1 for
    // the first symbol.
    if (symbols.empty()) return 0.0;
    double runs = 1.0;
    for (std::size_t i = 1; i < symbols.size(); ++i) {
        if (symbols[i] != symbols[i - 1]) ++runs;
    }
    return runs;
}

// The symbols of a runs test, their runs C₀ and the mean and variance of C₀ under the hypothesis.
struct RunsCount {
    std::vector<bool> symbols;
    double runs = 0.0;
    double mean = 0.0;
    double variance = 0.0;
    double zeros = 0.0;  // n₀ (below 0.5); the up-and-down test leaves them at 0
    double ones = 0.0;   // n₁
};

// 1 where a value exceeds the one before; a tie gives 0. For at least 2 values.
RunsCount UpDownRuns(std::span<const double> values) {
    RunsCount count;
    for (std::size_t i = 1; i < values.size(); ++i) count.symbols.push_back(values[i] > values[i - 1]);
    const double n = static_cast<double>(values.size());
    count.runs = CountRuns(count.symbols);
    count.mean = (2.0 * n - 1.0) / 3.0;
    count.variance = (16.0 * n - 29.0) / 90.0;
    return count;
}

// 1 for a value at or above 0.5.
RunsCount AboveBelowRuns(std::span<const double> values) {
    RunsCount count;
    for (const double u : values) {
        count.symbols.push_back(u >= 0.5);
        if (u >= 0.5) ++count.ones;
    }
    const double n = static_cast<double>(values.size());
    count.zeros = n - count.ones;
    const double pairs = 2.0 * count.zeros * count.ones;
    count.runs = CountRuns(count.symbols);
    // + 1/2, not + 1: the rule as the course teaches it.
    count.mean = pairs / n + 0.5;
    count.variance = pairs * (pairs - n) / (n * n * (n - 1.0));
    return count;
}

double RunsStatistic(const RunsCount& count) { return (count.runs - count.mean) / std::sqrt(count.variance); }

// The symbols as + and −, a blank between runs: «++ − +++».
std::string MarkedRuns(const std::vector<bool>& symbols) {
    std::string text;
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        if (i > 0 && symbols[i] != symbols[i - 1]) text += ' ';
        text += symbols[i] ? "+" : "−";
    }
    return text;
}

// C₀ with its runs marked, its mean and variance, and Z₀.
std::vector<WorkingStep> RunsSteps(const RunsCount& count, std::string meanText, std::string varianceText,
                                   char decimalPoint) {
    const auto value = [&](double x) { return TableValueText(x, decimalPoint); };
    return {{"C₀", MarkedRuns(count.symbols), count.runs},
            {"μ", std::move(meanText), count.mean},
            {"σ²", std::move(varianceText), count.variance},
            {"Z₀", "(" + IntegerToText(static_cast<long long>(count.runs)) + " − " + value(count.mean) + ")/√" +
                       value(count.variance),
             RunsStatistic(count)}};
}

}  // namespace

std::vector<WorkingStep> RunsUpDownWorking(std::span<const double> values, char decimalPoint) {
    if (values.size() < 2) return {};
    const std::string n = IntegerToText(static_cast<long long>(values.size()));
    return RunsSteps(UpDownRuns(values), "(2·" + n + " − 1)/3", "(16·" + n + " − 29)/90", decimalPoint);
}

std::vector<WorkingStep> RunsAboveBelowMeanWorking(std::span<const double> values, char decimalPoint) {
    if (values.size() < 2) return {};
    const RunsCount count = AboveBelowRuns(values);
    if (!(count.variance > 0.0)) return {};
    const std::string n = IntegerToText(static_cast<long long>(values.size()));
    const std::string pairs = "2·" + IntegerToText(static_cast<long long>(count.zeros)) + "·" +
                              IntegerToText(static_cast<long long>(count.ones));
    return RunsSteps(count, pairs + "/" + n + " + 1/2",
                     pairs + "·(" + pairs + " − " + n + ")/(" + n + "²·(" + n + " − 1))", decimalPoint);
}

TestResult RunsUpDownTest(std::span<const double> values, double alpha) {
    const CriticalValues known = NormalCriticalValue(alpha);
    if (auto refusal = RefuseInput(RUNS_UP_DOWN_TEST_NAME, values, alpha, 2, known)) return *refusal;
    const double n = static_cast<double>(values.size());
    TestResult result = TwoSidedNormalTest(RUNS_UP_DOWN_TEST_NAME, RunsStatistic(UpDownRuns(values)), known);
    if (result.statistic && n < RUNS_UP_DOWN_FEW_VALUES) result.note = std::string(RUNS_UP_DOWN_NOTE);
    return result;
}

TestResult RunsAboveBelowMeanTest(std::span<const double> values, double alpha) {
    const CriticalValues known = NormalCriticalValue(alpha);
    if (auto refusal = RefuseInput(RUNS_ABOVE_BELOW_MEAN_TEST_NAME, values, alpha, 2, known)) return *refusal;
    const RunsCount count = AboveBelowRuns(values);
    if (!(count.variance > 0.0)) {
        return NotApplicable(RUNS_ABOVE_BELOW_MEAN_TEST_NAME,
                             "σ² ≤ 0: hay muy pocos valores a uno de los lados de 0.5", known);
    }
    return TwoSidedNormalTest(RUNS_ABOVE_BELOW_MEAN_TEST_NAME, RunsStatistic(count), known);
}
