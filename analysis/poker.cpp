// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <string_view>
#include <vector>

#include "analysis/hypothesis_tests.h"
#include "analysis/verdict_rules.h"
#include "numbers/number_text.h"

namespace {

constexpr double POKER_DEGREES_OF_FREEDOM = 2;

enum Hand { ALL_DIFFERENT, ONE_PAIR, THREE_OF_A_KIND };

// The first three decimals of |u| written with 10 decimals, correctly
// rounded: 0.12345 → "123", 1.0 → "000", 1.0476 → "047". u must be finite.
Hand HandOf(double u) {
    const std::string text = FixedText(std::fabs(u), 10);
    const std::string_view digits = std::string_view(text).substr(text.find('.') + 1, 3);
    const bool firstPair = digits[0] == digits[1];
    const bool secondPair = digits[1] == digits[2];
    const bool outerPair = digits[0] == digits[2];
    if (firstPair && secondPair) return THREE_OF_A_KIND;
    if (firstPair || secondPair || outerPair) return ONE_PAIR;
    return ALL_DIFFERENT;
}

}  // namespace

TestResult PokerTest(std::span<const double> values, double alpha) {
    const CriticalValues known = ChiSquareCriticalValue(alpha, POKER_DEGREES_OF_FREEDOM);
    if (auto refusal = RefuseInput(POKER_TEST_NAME, values, alpha, 1, known)) return *refusal;
    double observed[3] = {0.0, 0.0, 0.0};
    for (const double u : values) {
        if (!std::isfinite(u)) {
            return NotApplicable(POKER_TEST_NAME, "hay valores NaN o infinitos: no tienen decimales", known);
        }
        ++observed[HandOf(u)];
    }
    const double n = static_cast<double>(values.size());
    return ChiSquareClassTest(POKER_TEST_NAME,
                              {{.label = "TD", .observed = observed[ALL_DIFFERENT], .expected = n * 0.72},
                               {.label = "1P", .observed = observed[ONE_PAIR], .expected = n * 0.27},
                               {.label = "T", .observed = observed[THREE_OF_A_KIND], .expected = n * 0.01}},
                              POKER_DEGREES_OF_FREEDOM, known);
}
