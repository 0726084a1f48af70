// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>

#include "analysis/hypothesis_tests.h"
#include "analysis/verdict_rules.h"
#include "numbers/number_text.h"

namespace {

// Below this many pairs the normal approximation of ρ is no guide.
constexpr long long FEWEST_AUTOCORRELATION_PAIRS = 10;

}  // namespace

TestResult AutocorrelationTest(std::span<const double> values, double alpha, int start, int lag) {
    const CriticalValues known = NormalCriticalValue(alpha);
    if (auto refusal = RefuseInput(AUTOCORRELATION_TEST_NAME, values, alpha, 2, known)) return *refusal;
    if (start < 1 || lag < 1) {
        return NotApplicable(AUTOCORRELATION_TEST_NAME, "el inicio y el salto deben ser al menos 1", known);
    }
    const double n = static_cast<double>(values.size());
    const double i = start;
    const double m = lag;
    if (n < i + m) {
        return NotApplicable(AUTOCORRELATION_TEST_NAME, "hay menos valores que el inicio más el salto", known);
    }
    // The largest M with i + (M + 1)·m ≤ n.
    const double last = std::floor((n - i) / m) - 1.0;
    double sum = 0.0;
    for (double k = 0.0; k <= last; ++k) {
        // Indices from 1, as in the formula.
        const auto first = static_cast<std::size_t>(i + k * m) - 1;
        sum += values[first] * values[first + static_cast<std::size_t>(m)];
    }
    const double rho = sum / (last + 1.0) - 0.25;
    const double sigma = std::sqrt(13.0 * last + 7.0) / (12.0 * (last + 1.0));
    TestResult result = TwoSidedNormalTest(AUTOCORRELATION_TEST_NAME, rho / sigma, known);
    const auto pairs = static_cast<long long>(last + 1.0);
    if (result.statistic && pairs < FEWEST_AUTOCORRELATION_PAIRS)
        result.note = (pairs == 1 ? std::string("Con un solo par") : "Con solo " + IntegerToText(pairs) + " pares") +
                      " (menos de " + IntegerToText(FEWEST_AUTOCORRELATION_PAIRS) +
                      ") la aproximación normal de ρ es burda: el veredicto dice poco";
    return result;
}
