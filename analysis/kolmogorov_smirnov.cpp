// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>

#include "analysis/hypothesis_tests.h"
#include "analysis/working_tables.h"
#include "analysis/verdict_rules.h"
#include "statistics/kolmogorov.h"

// Tests whether values look uniform on [0, 1] by the largest gap between their empirical
// distribution and the line F(x) = x. Both the verdict and the displayed working sort the values
// first and take their gaps from the overload for sorted values, so the figures agree. The working
// returns no steps when there are no distances, while the test returns a result that says why it
// does not apply.
std::optional<KolmogorovSmirnovDistances> KolmogorovSmirnovDistancesOf(std::span<const double> values) {
    return KolmogorovSmirnovDistancesOf(SortValues(values));
}

// D⁺ and D⁻ with the 1-based ranks where they occur. For 0.2 and 0.9, D⁺ = 1/2 − 0.2 = 0.3 at i =
// 1 and D⁻ = 0.9 − 1/2 = 0.4 at i = 2.
std::optional<KolmogorovSmirnovDistances> KolmogorovSmirnovDistancesOf(const SortedValues& sorted) {
    if (sorted.count == 0 || sorted.HasNaN()) return std::nullopt;
    const double n = static_cast<double>(sorted.count);
    KolmogorovSmirnovDistances distances;
    for (std::size_t i = 1; i <= sorted.count; ++i) {
        // The uniform distribution function is 0 below 0 and 1 above 1, so a value outside counts
        // as the nearer end.
        const double r = std::clamp(sorted.numbers[i - 1], 0.0, 1.0);
        const double above = static_cast<double>(i) / n - r;
        const double below = r - (static_cast<double>(i) - 1.0) / n;
        // Rank 0 means nothing is stored yet, so i = 1 is taken even when its gap is negative; the
        // strict comparison then keeps the first rank among ties.
        if (distances.aboveAt == 0 || above > distances.above) {
            distances.above = above;
            distances.aboveAt = i;
        }
        if (distances.belowAt == 0 || below > distances.below) {
            distances.below = below;
            distances.belowAt = i;
        }
    }
    return distances;
}

std::vector<WorkingStep> KolmogorovSmirnovWorking(std::span<const double> values, char decimalPoint) {
    const SortedValues sorted = SortValues(values);
    const std::optional<KolmogorovSmirnovDistances> distances = KolmogorovSmirnovDistancesOf(sorted);
    if (!distances) return {};
    const std::string n = IntegerToText(static_cast<long long>(sorted.count));
    // Clamped as in the distances, so that the written subtraction gives the value shown.
    const auto at = [&](std::size_t i) { return TableValueText(std::clamp(sorted.numbers[i - 1], 0.0, 1.0), decimalPoint); };
    const auto index = [](std::size_t i) { return IntegerToText(static_cast<long long>(i)); };
    return {{"D⁺ (i = " + index(distances->aboveAt) + ")", index(distances->aboveAt) + "/" + n + " − " + at(distances->aboveAt),
             distances->above},
            {"D⁻ (i = " + index(distances->belowAt) + ")",
             at(distances->belowAt) + " − " + index(distances->belowAt - 1) + "/" + n, distances->below},
            {"D", "max(" + TableValueText(distances->above, decimalPoint) + ", " +
                      TableValueText(distances->below, decimalPoint) + ")",
             std::max(distances->above, distances->below)}};
}

TestResult KolmogorovSmirnovTest(std::span<const double> values, double alpha) {
    return KolmogorovSmirnovTest(values, SortValues(values), alpha);
}

// sorted must hold the same values: n comes from values, the distances from sorted.
TestResult KolmogorovSmirnovTest(std::span<const double> values, const SortedValues& sorted, double alpha) {
    if (auto refusal = RefuseInput(KOLMOGOROV_SMIRNOV_TEST_NAME, values, alpha, 1)) return *refusal;
    const double n = static_cast<double>(values.size());
    const std::optional<double> critical = KolmogorovUpperQuantile(n, alpha);
    if (!critical) return NotApplicable(KOLMOGOROV_SMIRNOV_TEST_NAME, NO_CRITICAL_VALUE_REASON);
    const std::optional<KolmogorovSmirnovDistances> distances = KolmogorovSmirnovDistancesOf(sorted);
    // The critical value was found before the distances, so it can still be reported here.
    if (!distances) return NotApplicable(KOLMOGOROV_SMIRNOV_TEST_NAME, NAN_VALUES_REASON, {.upper = critical});
    const double d = std::max(distances->above, distances->below);
    TestResult result;
    result.name = KOLMOGOROV_SMIRNOV_TEST_NAME;
    result.critical = critical;
    result.statistic = d;
    result.p = KolmogorovUpperTail(n, d);
    // A statistic exactly equal to the critical value does not reject.
    result.decision = d > *result.critical ? Decision::Rejected : Decision::NotRejected;
    return result;
}
