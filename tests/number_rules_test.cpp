// SPDX-License-Identifier: GPL-3.0-or-later
// The number and text rules under every generator, check and export.
#include "numbers/number_rules.h"
#include "numbers/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Doubles here are compared with EXPECT_EQ, that is, exactly. Infinity equals itself, so it can
// stand as an expected result; a NaN does not equal itself, so kNan serves only as an operand.
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

// The text is an owned std::string, since some cases are built at run time, such as a 1 followed
// by 400 zeros.
struct TextCase {
    std::string text;
    double expected;
};

// Each case expects the longest prefix that forms a number, and 0 when there is none. In "1e3.5"
// the exponent takes only the 3 and the point stops it, giving 1000; in "1e+" no digit follows, so
// the exponent is dropped and 1 remains. "0x10" gives 0 because the x stops it after the first
// digit.
TEST(TextToNumber, ReadsTheLeadingNumberAndStopsWhereItCannotContinue) {
    const std::vector<TextCase> cases = {
        {"", 0.0},
        {"7", 7.0},
        {"  7", 7.0},
        {"+3", 3.0},
        {" -7", -7.0},
        {"3.25", 3.25},
        {"-2.5", -2.5},
        {".5", 0.5},
        {"-.25", -0.25},
        {"5.", 5.0},
        {"007", 7.0},
        {"0.1", 0.1},
        {"12abc", 12.0},
        {"1,5", 1.0},
        {"1,000", 1.0},
        {"12 34", 12.0},
        {"1.2.3", 1.2},
        {"1e3", 1000.0},
        {"1.5E+2", 150.0},
        {"-1.25E+1", -12.5},
        {"2e-3", 0.002},
        {"1e3.5", 1000.0},
        {"1e", 1.0},
        {"1e+", 1.0},
        {"1e-x", 1.0},
        {"-", 0.0},
        {"+", 0.0},
        {".", 0.0},
        {"- 5", 0.0},
        {"+-3", 0.0},
        {"abc", 0.0},
        {"e5", 0.0},
        {"0x10", 0.0},
        {"inf", 0.0},
        {"-inf", 0.0},
        {"Infinity", 0.0},
        {"nan", 0.0},
        {"1e308", 1e308},
        {"-1e308", -1e308},
        {"1.7976931348623157e308", kMax},
        {"1e999", kInfinity},
        {"-1e999", -kInfinity},
        {"1.7976931348623159e308", kInfinity},
        {"1" + std::string(400, '0'), kInfinity},
        {"1e-999", 0.0},
        {"-1e-999", 0.0},
        {"0." + std::string(400, '0') + "1", 0.0},
        {"5e-324", std::numeric_limits<double>::denorm_min()},
        // Halfway between two doubles: the even one, as the nearest-value rule gives.
        {"9007199254740993", 9007199254740992.0},
        {"3.14159265358979323846264338327950288", 3.141592653589793},
    };
    // Since -0.0 == 0.0, the case "-1e-999" passes with either sign of zero. The quotes in the
    // message make leading blanks visible.
    for (const TextCase& c : cases) {
        EXPECT_EQ(TextToNumber(c.text), c.expected) << "text \"" << c.text << "\"";
    }
}

// A view need not end in a NUL, so its length has to bound the reading.
TEST(TextToNumber, ReadsOnlyTheCharactersOfTheView) {
    const std::string digits = "1234";
    // The view holds "12" but the digits 34 follow directly in memory; running past the end would
    // give 1234.
    EXPECT_EQ(TextToNumber(std::string_view(digits).substr(0, 2)), 12.0);
    // The explicit length 5 keeps the NUL and the 34 after it, which the constructor without a
    // length would cut off. The literal is split in two because "\034" would be read as a single
    // octal escape.
    const std::string with_nul("12\0" "34", 5);
    EXPECT_EQ(TextToNumber(with_nul), 12.0);
}

// The field used counts characters from the start of the text. It tells a real zero from no number
// at all: "0,95" reads 0 with 1 used, "abc" reads 0 with 0 used.
struct ReadingCase {
    std::string text;
    double value;
    std::size_t used;
};

// Counted by hand: the blanks and the sign count, the first character that
// cannot continue the number does not.
TEST(ReadNumber, CountsTheCharactersThatTheNumberUses) {
    // In " -2e3x" the blank, the sign, 2, e and 3 make 5. An exponent without digits gives back
    // its e and its sign, so "1e+" uses 1. Overflow and underflow do not shorten the count:
    // "1e999" uses all 5 characters and "1e-999" all 6.
    const std::vector<ReadingCase> cases = {
        {"", 0.0, 0},
        {"   ", 0.0, 0},
        {"abc", 0.0, 0},
        {"-", 0.0, 0},
        {".", 0.0, 0},
        {"- 5", 0.0, 0},
        {"7", 7.0, 1},
        {"  7", 7.0, 3},
        {"\t7 ", 7.0, 2},
        {"+3", 3.0, 2},
        {"1,96", 1.0, 1},
        {"0,95", 0.0, 1},
        {"1,000", 1.0, 1},
        {"5,735", 5.0, 1},
        {"1.96", 1.96, 4},
        {"5.", 5.0, 2},
        {".5x", 0.5, 2},
        {"12abc", 12.0, 2},
        {"1.2.3", 1.2, 3},
        {" -2e3x", -2000.0, 5},
        {"1e", 1.0, 1},
        {"1e+", 1.0, 1},
        {"1.5E+2", 150.0, 6},
        {"1e999", kInfinity, 5},
        {"1e-999", 0.0, 6},
    };
    for (const ReadingCase& c : cases) {
        const NumberReading reading = ReadNumber(c.text);
        EXPECT_EQ(reading.value, c.value) << "text \"" << c.text << "\"";
        EXPECT_EQ(reading.used, c.used) << "text \"" << c.text << "\"";
        // Both readers must agree on the value, so a change to the grammar of one has to hold for
        // the other.
        EXPECT_EQ(TextToNumber(c.text), reading.value) << "text \"" << c.text << "\"";
    }
}

struct RoundCase {
    double value;
    double expected;
};

TEST(RoundHalfEven, GivesTheNearestWholeNumberAndTiesGoToEven) {
    // Several cases catch the shortcut of adding 0.5 and taking the floor. 0.49999999999999994 +
    // 0.5 rounds to 1 in double arithmetic, though the answer is 0. From 2^52 = 4503599627370496
    // upwards doubles have no fraction, and 4503599627370497 + 0.5 would itself round to ...498,
    // so such values must come back unchanged.
    const std::vector<RoundCase> cases = {
        {0.0, 0.0},
        {2.5, 2.0},
        {3.5, 4.0},
        {0.5, 0.0},
        {1.5, 2.0},
        {-2.5, -2.0},
        {-3.5, -4.0},
        {-0.5, 0.0},
        {2.4999999, 2.0},
        {2.5000001, 3.0},
        {-2.5000001, -3.0},
        {0.49999999999999994, 0.0},
        {7.0, 7.0},
        {-7.0, -7.0},
        {1322.5, 1322.0},
        {123474.5, 123474.0},
        {17476.84, 17477.0},
        {2147483647.5, 2147483648.0},
        {4503599627370495.5, 4503599627370496.0},
        {4503599627370497.0, 4503599627370497.0},
        {1e300, 1e300},
        {-1e300, -1e300},
    };
    for (const RoundCase& c : cases) {
        EXPECT_EQ(RoundHalfEven(c.value), c.expected) << "value " << c.value;
    }
}

// 2^53 = 9007199254740992; a tie at 2^53 + 1/2 goes to the even 2^53.
TEST(RoundsBeyondExactLimit, JudgesTheTypedDigitsNotTheirDouble) {
    // "9007199254740993" converts to the double 2^53, so a test on the converted value would miss
    // it. The exponent has to be applied to the digits first: "90071992547409925e-1" is 2^53 +
    // 1/2, a tie that goes to 2^53 and is not beyond, while ".5000001" after 2^53 rounds up to
    // 2^53 + 1 and is.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"16", false},
        {"9007199254740991", false},
        {"9007199254740992", false},
        {"9007199254740992.5", false},
        {"9007199254740992.50", false},
        {"-9007199254740992", false},
        {"9.007199254740992e15", false},
        {"90071992547409925e-1", false},
        {"9007199254740992.5000001", true},
        {"9007199254740992.51", true},
        {"9007199254740993", true},
        {" -9007199254740993", true},
        {"9.007199254740993e15", true},
        {"0.9007199254740993e16", true},
        {"9007199254740994", true},
        {"18446744073709551616", true},
        {"1e300", true},
        {"9007199254740993abc", true},
    };
    for (const auto& [text, beyond] : cases) EXPECT_EQ(RoundsBeyondExactLimit(text), beyond) << text;
}

// An empty expected value means that IntegerMod must give no result, which differs from a
// remainder of 0.
struct ModCase {
    double dividend;
    double divisor;
    std::optional<std::int64_t> expected;
};

TEST(IntegerMod, TruncatingRemainderOfTheRoundedOperands) {
    // Both operands are rounded half to even before dividing, and the remainder takes the sign of
    // the dividend. For 38 and 10.5 the divisor becomes 10 and the remainder is 8; for 12.5 and
    // 11.5 both become 12 and it is 0. The limit itself is still accepted, as dividend and as
    // divisor.
    const std::vector<ModCase> cases = {
        {7, 3, 1},
        {-7, 3, -1},
        {7, -3, 1},
        {-7, -3, -1},
        {0, 5, 0},
        {38, 16, 6},
        {2.5, 10, 2},
        {3.5, 10, 4},
        {-2.5, 10, -2},
        {38, 10.5, 8},
        {11, 11.5, 11},
        {12.5, 11.5, 0},
        {5, 1.2, 0},
        {5, 0.6, 0},
        {4503599627370495.5, 10, 6},
        // Exact on 64-bit integers up to 2^53.
        {16807.0 * 2147483646.0, 2147483647, 2147466840},
        {1664525.0 * 4294967295.0 + 1013904223.0, 4294967296.0, 1012239698},
        {43046721.0 * 43046721.0, 2147483647, 1647012128},
        {EXACT_INTEGER_LIMIT, 10, 2},
        {-EXACT_INTEGER_LIMIT, 7, -4},
        {5, EXACT_INTEGER_LIMIT, 5},
        {5, -EXACT_INTEGER_LIMIT, 5},
    };
    for (const ModCase& c : cases) {
        EXPECT_EQ(IntegerMod(c.dividend, c.divisor), c.expected)
            << "IntegerMod(" << c.dividend << ", " << c.divisor << ")";
    }
}

TEST(IntegerMod, NoResultBeyondTheExactRangeForNonFiniteOrZeroDivisor) {
    // The divisor is checked after rounding: 0.5 goes to the even 0 and has no result, whereas 0.6
    // in the test above becomes 1 and has one. The cases just past the limit add 2 because 2^53 +
    // 1 is not a double and would fall back to 2^53.
    const std::vector<ModCase> cases = {
        {5, 0, std::nullopt},
        {5, -0.0, std::nullopt},
        {5, 0.4, std::nullopt},
        {5, 0.5, std::nullopt},
        {5, -0.5, std::nullopt},
        {EXACT_INTEGER_LIMIT + 2, 10, std::nullopt},
        {-(EXACT_INTEGER_LIMIT + 2), 10, std::nullopt},
        {5, EXACT_INTEGER_LIMIT + 2, std::nullopt},
        {1e16, 7, std::nullopt},
        {1e300, 7, std::nullopt},
        {7, 1e300, std::nullopt},
        {kInfinity, 7, std::nullopt},
        {-kInfinity, 7, std::nullopt},
        {7, kInfinity, std::nullopt},
        {kNan, 7, std::nullopt},
        {7, kNan, std::nullopt},
    };
    for (const ModCase& c : cases) {
        EXPECT_EQ(IntegerMod(c.dividend, c.divisor), c.expected)
            << "IntegerMod(" << c.dividend << ", " << c.divisor << ")";
    }
}

// Each result is the next state, so one wrong remainder spoils the rest of the sequence. The
// product stays below 16807 · 2^31, about 3.6e13, well under 2^53, so the double passed in is
// exact.
TEST(IntegerMod, MinimalStandardSequenceIsExact) {
    const std::vector<std::int64_t> expected = {16807, 282475249, 1622650073, 984943658,
                                                1144108930};
    double state = 1;
    for (std::int64_t value : expected) {
        const std::optional<std::int64_t> next = IntegerMod(16807.0 * state, 2147483647.0);
        // This must be an ASSERT: it leaves the test when next is empty, before the dereference
        // below.
        ASSERT_EQ(next, value);
        state = static_cast<double>(*next);
    }
}

// Starting from 0, the first value is the increment alone. The largest dividend possible, 1664525
// · (2^32 − 1) + 1013904223, is about 7.15e15 and still below 2^53, about 9.007e15, so no step
// loses a digit.
TEST(IntegerMod, Full32BitModulusLinearSequenceIsExact) {
    const std::vector<std::int64_t> expected = {1013904223, 1196435762, 3519870697, 2868466484,
                                                1649599747, 2670642822};
    double state = 0;
    for (std::int64_t value : expected) {
        const std::optional<std::int64_t> next =
            IntegerMod(1664525.0 * state + 1013904223.0, 4294967296.0);
        ASSERT_EQ(next, value);
        state = static_cast<double>(*next);
    }
}

struct FormatCase {
    double value;
    int decimals;
    std::string expected;
};

TEST(FormatNumber, GroupsThousandsAndRoundsTheBinaryValueCorrectly) {
    // The double nearest 0.15 lies slightly below it and gives 0.1, while the one nearest 0.45
    // lies slightly above and gives 0.5. Grouping has to come after rounding: 999.95 with one
    // decimal carries into a fourth digit and needs a comma. The value 1180591620717411303424 is
    // 2^70, too large to pass through a 64-bit integer.
    const std::vector<FormatCase> cases = {
        {0.0, 4, "0.0000"},
        {1.0, 4, "1.0000"},
        {-1.0, 4, "-1.0000"},
        {0.4, 4, "0.4000"},
        {-0.5, 4, "-0.5000"},
        {7.0 / 9.0, 4, "0.7778"},
        {-1.0 / 3.0, 4, "-0.3333"},
        {11.0 / 10.5, 4, "1.0476"},
        {999.0, 4, "999.0000"},
        {1000.0, 4, "1,000.0000"},
        {-1000.0, 4, "-1,000.0000"},
        {12345.6789, 4, "12,345.6789"},
        {100000.0, 4, "100,000.0000"},
        {1e6, 4, "1,000,000.0000"},
        {1234567.891, 4, "1,234,567.8910"},
        {21473956.0, 4, "21,473,956.0000"},
        {123456789.12345, 4, "123,456,789.1234"},
        {1e15, 4, "1,000,000,000,000,000.0000"},
        {1180591620717411303424.0, 4, "1,180,591,620,717,411,303,424.0000"},
        // The binary value decides, not the decimal text it was typed as.
        {0.00005, 4, "0.0001"},
        {0.00015, 4, "0.0001"},
        {0.12345, 4, "0.1235"},
        {1.00025, 4, "1.0003"},
        {0.99995, 4, "1.0000"},
        {9999.99995, 4, "9,999.9999"},
        {-1234.56785, 4, "-1,234.5678"},
        {450.0, 1, "450.0"},
        {0.0, 1, "0.0"},
        {1234.56, 1, "1,234.6"},
        {0.15, 1, "0.1"},
        {0.45, 1, "0.5"},
        {999.95, 1, "1,000.0"},
        {-12.34, 1, "-12.3"},
        {-1180591620717411303424.0, 1, "-1,180,591,620,717,411,303,424.0"},
    };
    for (const FormatCase& c : cases) {
        EXPECT_EQ(FormatNumber(c.value, c.decimals), c.expected)
            << "value " << c.value << ", " << c.decimals << " decimals";
    }
}

TEST(FormatNumber, WritesEveryDigitOfAHugeValue) {
    // 1e308 as a double is exactly this 309-digit whole number.
    const std::string text = FormatNumber(1e308, 4);
    // 309 digits form 103 groups of three with 102 commas between them, and the point with four
    // decimals adds 5: 309 + 102 + 5 = 416.
    EXPECT_EQ(text.size(), 416u);
    EXPECT_EQ(text.substr(0, 59), "100,000,000,000,000,001,097,906,362,944,045,541,740,492,309");
    EXPECT_EQ(text.substr(text.size() - 25), ",715,430,223,118,336.0000");
}

struct IntegerCase {
    long long value;
    std::string expected;
};

// Unlike FormatNumber, no thousands are grouped. The smallest long long is included because its
// magnitude does not fit in the type, so negating it first would overflow.
TEST(IntegerToText, DigitsWithMinusAndNoBlanks) {
    const std::vector<IntegerCase> cases = {
        {0, "0"},
        {1, "1"},
        {50, "50"},
        {-7, "-7"},
        {1234567, "1234567"},
        {std::numeric_limits<long long>::max(), "9223372036854775807"},
        {std::numeric_limits<long long>::min(), "-9223372036854775808"},
    };
    for (const IntegerCase& c : cases) {
        EXPECT_EQ(IntegerToText(c.value), c.expected);
    }
}

struct NumberTextCase {
    double value;
    std::string expected;
};

TEST(NumberToText, ShortestTextWithSignPlaceAndNoLeadingZero) {
    // A blank holds the place of the minus, and negative zero gets the blank too. Shortest means
    // the fewest digits that still identify the double: 0.1 needs one, but 0.1 + 0.2 is a
    // different double from 0.3 and needs 17.
    const std::vector<NumberTextCase> cases = {
        {0.0, " 0"},
        {-0.0, " 0"},
        {1.0, " 1"},
        {-1.0, "-1"},
        {100.0, " 100"},
        {1.5, " 1.5"},
        {0.1, " .1"},
        {0.4567, " .4567"},
        {0.8902, " .8902"},
        {-0.5, "-.5"},
        {1.0 / 3.0, " .3333333333333333"},
        {2.0 / 3.0, " .6666666666666666"},
        {-2.0 / 3.0, "-.6666666666666666"},
        {0.1 + 0.2, " .30000000000000004"},
        {1.0000000000000002, " 1.0000000000000002"},
        {-1234.5678, "-1234.5678"},
        {0.000123, " .000123"},
        {1e-7, " .0000001"},
        {123456789012.5, " 123456789012.5"},
        {1e14, " 100000000000000"},
        {123456789012345.0, " 123456789012345"},
        {-123456789012345.0, "-123456789012345"},
        {999999999999999.0, " 999999999999999"},
    };
    for (const NumberTextCase& c : cases) {
        EXPECT_EQ(NumberToText(c.value), c.expected) << "value " << c.value;
    }
}

// The text must read back to the very same double, with the sign place kept.
void ExpectReadsBack(double value) {
    const std::string text = NumberToText(value);
    // Guards text[0] below. A failed ASSERT returns only from this helper, so the caller's loop
    // goes on with its next value.
    ASSERT_FALSE(text.empty());
    // The condition is the whole of signbit && value != 0: negative zero has its sign bit set but
    // is written with a blank.
    EXPECT_EQ(text[0], std::signbit(value) && value != 0 ? '-' : ' ') << text;
    EXPECT_EQ(TextToNumber(text), value) << "text \"" << text << "\"";
}

TEST(NumberToText, ExtremeValuesReadBack) {
    // Only the round trip is checked here, not the form of the text. The values include the
    // smallest subnormal, the smallest normal and the largest double, where a lost digit or a
    // wrong exponent would show.
    const std::vector<double> values = {
        1e15, -1e15, 1e16, 1e21, -1e21, 9007199254740994.0, 1e-300, -1e-300, 1e-10,
        std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::min(), kMax, -kMax,
    };
    for (double value : values) {
        ExpectReadsBack(value);
    }
}

TEST(NumberToText, ValuesReadFromTextReadBack) {
    // The text may change on the way, as "0.1" becomes " .1", so the doubles are compared and not
    // the strings.
    const std::vector<std::string> texts = {"0.1", "2.675", "1e-7", "123456.789", "-0.0001",
                                            "3.14159", "0.8902", "1e15", "1e300", "-7.5e-12"};
    for (const std::string& text : texts) {
        ExpectReadsBack(TextToNumber(text));
    }
}

TEST(NumberToText, WideSpreadOfMagnitudesReadsBack) {
    for (int i = 1; i <= 2000; ++i) {
        // Dividing by 7 gives mostly endless fractions, which need many digits. The power of ten
        // runs from −20 to 19, so magnitudes go from about 1.4e-20 (i = 1) to 2.9e21 (i = 1999).
        const double value = (i % 2 == 0 ? 1.0 : -1.0) * i / 7.0 * std::pow(10.0, i % 40 - 20);
        ExpectReadsBack(value);
    }
}

TEST(NumberToText, EveryFourDecimalUniformValue) {
    // The values the digit generators store: k / 10,000.
    for (int k = 0; k <= 10000; ++k) {
        std::string expected;
        // 0 and 10000 are whole numbers without a point, and the digit steps below do not fit
        // them: 0 would be stripped to nothing, and 10000 has five digits, which would make the
        // unsigned 4 − size wrap around.
        if (k == 0) {
            expected = " 0";
        } else if (k == 10000) {
            expected = " 1";
        } else {
            std::string digits = std::to_string(k);
            // Restores the zeros after the point, then strips those at the end: k = 50 becomes
            // "0050", then "005", and the expected text is " .005".
            digits.insert(0, 4 - digits.size(), '0');
            digits.erase(digits.find_last_not_of('0') + 1);
            expected = " ." + digits;
        }
        // ASSERT stops at the first wrong k, so a general fault does not print up to 10,001
        // failures.
        ASSERT_EQ(NumberToText(k / 10000.0), expected) << "k " << k;
    }
}

}  // namespace
