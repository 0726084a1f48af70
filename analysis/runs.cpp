// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/hypothesis_tests.h"
#include "analysis/verdict_rules.h"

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
    if (symbols.empty()) return 0.0;
    double runs = 1.0;
    for (std::size_t i = 1; i < symbols.size(); ++i) {
        if (symbols[i] != symbols[i - 1]) ++runs;
    }
    return runs;
}

}  // namespace

TestResult RunsUpDownTest(std::span<const double> values, double alpha) {
    const CriticalValues known = NormalCriticalValue(alpha);
    if (auto refusal = RefuseInput(RUNS_UP_DOWN_TEST_NAME, values, alpha, 2, known)) return *refusal;
    // 1 where a value exceeds the one before; a tie gives 0.
    std::vector<bool> symbols;
    for (std::size_t i = 1; i < values.size(); ++i) symbols.push_back(values[i] > values[i - 1]);
    const double n = static_cast<double>(values.size());
    const double mean = (2.0 * n - 1.0) / 3.0;
    const double variance = (16.0 * n - 29.0) / 90.0;
    TestResult result =
        TwoSidedNormalTest(RUNS_UP_DOWN_TEST_NAME, (CountRuns(symbols) - mean) / std::sqrt(variance), known);
    if (result.statistic && n < RUNS_UP_DOWN_FEW_VALUES) result.note = std::string(RUNS_UP_DOWN_NOTE);
    return result;
}

TestResult RunsAboveBelowMeanTest(std::span<const double> values, double alpha) {
    const CriticalValues known = NormalCriticalValue(alpha);
    if (auto refusal = RefuseInput(RUNS_ABOVE_BELOW_MEAN_TEST_NAME, values, alpha, 2, known)) return *refusal;
    std::vector<bool> symbols;
    double ones = 0.0;
    for (const double u : values) {
        symbols.push_back(u >= 0.5);
        if (u >= 0.5) ++ones;
    }
    const double n = static_cast<double>(values.size());
    const double zeros = n - ones;
    const double pairs = 2.0 * zeros * ones;
    // + 1/2, not + 1: the rule as the course teaches it.
    const double mean = pairs / n + 0.5;
    const double variance = pairs * (pairs - n) / (n * n * (n - 1.0));
    if (!(variance > 0.0)) {
        return NotApplicable(RUNS_ABOVE_BELOW_MEAN_TEST_NAME,
                             "σ² ≤ 0: hay muy pocos valores a uno de los lados de 0.5", known);
    }
    return TwoSidedNormalTest(RUNS_ABOVE_BELOW_MEAN_TEST_NAME, (CountRuns(symbols) - mean) / std::sqrt(variance),
                              known);
}
