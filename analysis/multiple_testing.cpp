// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/multiple_testing.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "analysis/significance.h"

// Ranks p-values through an index array, so that Holm's steps run in ascending order while the
// verdicts land in the caller's order, and reduces them to one decision for a sample.
std::vector<bool> HolmRejections(std::span<const double> p, double alpha) {
    std::vector<std::size_t> order(p.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // NaN last, so that the order is strict and a NaN stops the steps.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return !std::isnan(p[a]) && (std::isnan(p[b]) || p[a] < p[b]);
    });
    std::vector<bool> rejected(p.size(), false);
    const double m = static_cast<double>(p.size());
    for (std::size_t k = 0; k < order.size(); ++k) {
        // k counts from 0, so the limits are alpha/m, alpha/(m − 1) … alpha; the negated
        // comparison makes a NaN stop here too.
        if (!(p[order[k]] <= alpha / (m - static_cast<double>(k)))) break;
        rejected[order[k]] = true;
    }
    return rejected;
}

Decision HolmDecision(std::span<const TestResult> tests, double alpha) {
    std::vector<double> p;
    for (const TestResult& test : tests) {
        if (test.p) p.push_back(*test.p);
    }
    // Without this exit, no tests at all would read as not rejected.
    if (p.empty() || !IsSignificanceLevel(alpha)) return Decision::NotApplicable;
    const std::vector<bool> rejected = HolmRejections(p, alpha);
    return std::find(rejected.begin(), rejected.end(), true) != rejected.end() ? Decision::Rejected
                                                                                : Decision::NotRejected;
}
