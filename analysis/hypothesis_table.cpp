// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/hypothesis_table.h"

// Runs each table row on one sample and returns the results in row order; this overload sorts the
// values once, so that rows with runSorted share that copy.
std::vector<TestResult> RunAllTests(std::span<const double> values, double alpha) {
    return RunAllTests(values, SortValues(values), alpha);
}

std::vector<TestResult> RunAllTests(std::span<const double> values, const SortedValues& sorted, double alpha) {
    std::vector<TestResult> results;
    results.reserve(HYPOTHESIS_TESTS.size());
    for (const HypothesisTest& test : HYPOTHESIS_TESTS)
        results.push_back(test.runSorted != nullptr ? test.runSorted(values, sorted, alpha) : test.run(values, alpha));
    return results;
}
