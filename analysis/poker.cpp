// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <string_view>
#include <vector>

#include "analysis/hypothesis_tests.h"
#include "analysis/verdict_rules.h"
#include "numbers/number_text.h"

namespace {

// Sorts each value by the repeats among its first three decimals, counts the three kinds of hand
// and compares the counts with those expected of uniform digits by a chi-square test. PokerTest
// fetches the critical values first, since the refusals carry them too, then classifies through
// HandOf and leaves statistic and decision to ChiSquareClassTest. Three classes whose counts add
// up to n leave 2 degrees of freedom.
constexpr double POKER_DEGREES_OF_FREEDOM = 2;

// The enumerators index the counters in PokerTest, so they must stay 0, 1, 2.
enum Hand { ALL_DIFFERENT, ONE_PAIR, THREE_OF_A_KIND };

// The first three decimals of |u| written with 10 decimals, correctly
// rounded: 0.12345 → "123", 1.0 → "000", 1.0476 → "047". u must be finite.
Hand HandOf(double u) {
    // Rounding comes before cutting: the double nearest 0.12 lies just below it, and plain
    // truncation would read "119", a pair, instead of "120".
    const std::string text = FixedText(std::fabs(u), 10);
    const std::string_view digits = std::string_view(text).substr(text.find('.') + 1, 3);
    const bool firstPair = digits[0] == digits[1];
    const bool secondPair = digits[1] == digits[2];
    const bool outerPair = digits[0] == digits[2];
    // Two equal neighbouring pairs imply the third equality, so this must be asked before the pair
    // test, which a triple would also pass.
    if (firstPair && secondPair) return THREE_OF_A_KIND;
    if (firstPair || secondPair || outerPair) return ONE_PAIR;
    return ALL_DIFFERENT;
}

// Sizes measured on 100,000 samples of 50 values from std::mt19937_64 (tests/calibration_test.cpp):
// 12.9 % at α = 10 %, 5.57 % at 5 %, 2.08 % at 1 %; said where the note on small expected counts is.
constexpr std::string_view POKER_FEW_VALUES_SIZES =
    "; con 50 valores rechaza ≈ 13 % con α = 10 %, ≈ 5.6 % con α = 5 % y ≈ 2.1 % con α = 1 %";

}  // namespace

TestResult PokerTest(std::span<const double> values, double alpha) {
    const CriticalValues known = ChiSquareCriticalValue(alpha, POKER_DEGREES_OF_FREEDOM);
    if (auto refusal = RefuseInput(POKER_TEST_NAME, values, alpha, 1, known)) return *refusal;
    double observed[3] = {0.0, 0.0, 0.0};
    for (const double u : values) {
        // HandOf needs a finite value, so one NaN or infinity ends the whole test.
        if (!std::isfinite(u)) {
            return NotApplicable(POKER_TEST_NAME, "hay valores NaN o infinitos: no tienen decimales", known);
        }
        ++observed[HandOf(u)];
    }
    const double n = static_cast<double>(values.size());
    // Of 1000 digit triples, 10·9·8 = 720 are all different, 3·10·9 = 270 hold one pair and 10 are
    // triples. With n = 50 that expects 36, 13.5 and 0.5.
    TestResult result =
        ChiSquareClassTest(POKER_TEST_NAME,
                           {{.label = "TD", .observed = observed[ALL_DIFFERENT], .expected = n * 0.72},
                            {.label = "1P", .observed = observed[ONE_PAIR], .expected = n * 0.27},
                            {.label = "T", .observed = observed[THREE_OF_A_KIND], .expected = n * 0.01}},
                           POKER_DEGREES_OF_FREEDOM, known);
    // The text starts with a semicolon because it continues an existing note; alone it would make
    // no sense.
    if (!result.note.empty()) result.note += POKER_FEW_VALUES_SIZES;
    return result;
}
