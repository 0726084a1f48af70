// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>

#include "analysis/hypothesis_tests.h"
#include "analysis/verdict_rules.h"
#include "analysis/working_tables.h"
#include "numbers/number_text.h"

namespace {

// Below this many pairs the normal approximation of ρ is no guide.
constexpr long long FEWEST_AUTOCORRELATION_PAIRS = 10;

// Σₖ₌₀..M r(i+km)·r(i+(k+1)m), ρ̂ and σ, for a start and lag of at least 1 and n ≥ i + m.
struct AutocorrelationSum {
    double last = 0.0;  // M, the largest with i + (M + 1)·m ≤ n
    double sum = 0.0;
    double rho = 0.0;
    double sigma = 0.0;
};

// Adds products of values that lie lag apart, moving on by lag each time, so neighbouring products
// share a value. With n = 30, i = 3, m = 5: M = ⌊27/5⌋ − 1 = 4, five products from r3·r8 to
// r23·r28.
AutocorrelationSum AutocorrelationSumOf(std::span<const double> values, int start, int lag) {
    const double n = static_cast<double>(values.size());
    const double i = start;
    const double m = lag;
    AutocorrelationSum result;
    // Relies on n ≥ i + m, which keeps M at 0 or more: the M + 1 divided by below is then at least
    // 1, and the last index read stays within the span.
    result.last = std::floor((n - i) / m) - 1.0;
    for (double k = 0.0; k <= result.last; ++k) {
        // Indices from 1, as in the formula.
        const auto first = static_cast<std::size_t>(i + k * m) - 1;
        result.sum += values[first] * values[first + static_cast<std::size_t>(m)];
    }
    // Two independent uniform values have a mean product of 0.5 · 0.5 = 0.25, so ρ̂ lies near 0
    // when they are unrelated. For M = 4, σ = √59/60 ≈ 0.128.
    result.rho = result.sum / (result.last + 1.0) - 0.25;
    result.sigma = std::sqrt(13.0 * result.last + 7.0) / (12.0 * (result.last + 1.0));
    return result;
}

// Adds in double, where a start and a lag near the int limit cannot overflow.
bool AutocorrelationApplies(std::size_t count, int start, int lag) {
    return start >= 1 && lag >= 1 && static_cast<double>(count) >= static_cast<double>(start) + lag;
}

}  // namespace

// Lists the quantities in the order they are computed, from the same sum the test uses; the last
// value is the Z₀ that AutocorrelationTest judges. Empty when the start and the lag do not fit the
// values.
std::vector<WorkingStep> AutocorrelationWorking(std::span<const double> values, char decimalPoint, int start, int lag) {
    if (!AutocorrelationApplies(values.size(), start, lag)) return {};
    const AutocorrelationSum sum = AutocorrelationSumOf(values, start, lag);
    const auto value = [&](double x) { return TableValueText(x, decimalPoint); };
    const auto whole = [](double x) { return IntegerToText(static_cast<long long>(x)); };
    const auto r = [&](double index) { return "r" + whole(index); };
    const double first = start;
    const double last = first + (sum.last + 1.0) * lag;
    std::string terms = r(first) + "·" + r(first + lag);
    // One product stands alone, two are joined by a plus, and three or more show just the first
    // and the last around the ellipsis.
    if (sum.last >= 1.0) terms += (sum.last >= 2.0 ? " + … + " : " + ") + r(last - lag) + "·" + r(last);
    return {{"M", "⌊(" + whole(static_cast<double>(values.size())) + " − " + whole(first) + ")/" + whole(lag) + "⌋ − 1",
             sum.last},
            {"Σ", terms, sum.sum},
            {"ρ̂", value(sum.sum) + "/" + whole(sum.last + 1.0) + " − 0" + decimalPoint + "25", sum.rho},
            {"σ", "√(13·" + whole(sum.last) + " + 7)/(12·" + whole(sum.last + 1.0) + ")", sum.sigma},
            {"Z₀", value(sum.rho) + "/" + value(sum.sigma), sum.rho / sum.sigma}};
}

TestResult AutocorrelationTest(std::span<const double> values, double alpha, int start, int lag) {
    const CriticalValues known = NormalCriticalValue(alpha);
    if (auto refusal = RefuseInput(AUTOCORRELATION_TEST_NAME, values, alpha, 2, known)) return *refusal;
    if (start < 1 || lag < 1) {
        return NotApplicable(AUTOCORRELATION_TEST_NAME, "el inicio y el salto deben ser al menos 1", known);
    }
    if (!AutocorrelationApplies(values.size(), start, lag)) {
        return NotApplicable(AUTOCORRELATION_TEST_NAME, "hay menos valores que el inicio más el salto", known);
    }
    const AutocorrelationSum sum = AutocorrelationSumOf(values, start, lag);
    TestResult result = TwoSidedNormalTest(AUTOCORRELATION_TEST_NAME, sum.rho / sum.sigma, known);
    const auto pairs = static_cast<long long>(sum.last + 1.0);
    // Nine pairs get this note and ten do not; a result without a statistic keeps the note it came
    // with.
    if (result.statistic && pairs < FEWEST_AUTOCORRELATION_PAIRS)
        result.note = (pairs == 1 ? std::string("Con un solo par") : "Con solo " + IntegerToText(pairs) + " pares") +
                      " (menos de " + IntegerToText(FEWEST_AUTOCORRELATION_PAIRS) +
                      ") la aproximación normal de ρ es burda: el veredicto dice poco";
    return result;
}
