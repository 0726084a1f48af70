// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/hypothesis_tests.h"

std::vector<TestResult> RunAllTests(std::span<const double> values, double alpha) {
    return {MeanTest(values, alpha),
            VarianceTest(values, alpha),
            ChiSquareTest(values, alpha),
            KolmogorovSmirnovTest(values, alpha),
            RunsUpDownTest(values, alpha),
            RunsAboveBelowMeanTest(values, alpha),
            PokerTest(values, alpha),
            SeriesTest(values, alpha),
            GapTest(values, alpha),
            AutocorrelationTest(values, alpha)};
}
