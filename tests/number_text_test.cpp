// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "numbers/number_text.h"

namespace {

// The expected texts are Python's: "%.*f", "%.3g", and the digits of
// decimal.Decimal(repr(x)) written out.

struct FixedCase {
    double value;
    int decimals;
    char decimalPoint;
    const char* text;
};

// The sign survives rounding to zero, so -1e-9 at 4 decimals gives "-0.0000", while a negative
// zero itself loses it and gives "0.0000". Infinities and NaN come out as words, whatever the
// decimals or separator.
TEST(FixedText, RoundsTheBinaryValueAndWritesTheGivenSeparator) {
    const double inf = std::numeric_limits<double>::infinity();
    const FixedCase cases[] = {
        {1.9599639845400538, 6, '.', "1.959964"},
        {0.125, 2, '.', "0.12"},  // exactly a tie: to the even digit
        {2.675, 2, ',', "2,67"},  // 2.67499999… in binary
        {2.5, 0, '.', "2"},
        {1.5, 0, ',', "2"},
        {1e21, 1, '.', "1000000000000000000000.0"},
        {-1e-9, 4, '.', "-0.0000"},
        {-0.0, 4, '.', "0.0000"},
        {std::nan(""), 2, ',', "nan"},
        {-inf, 6, '.', "-inf"},
        {inf, 6, '.', "inf"},
    };
    for (const FixedCase& c : cases) {
        EXPECT_EQ(FixedText(c.value, c.decimals, c.decimalPoint), c.text) << c.value << " with " << c.decimals;
    }
}

TEST(SignificantText, WritesTheShortestFormOfTheRoundedDigits) {
    const struct {
        double value;
        const char* text;
    } cases[] = {{4.888, "4.89"},     {0.5, "0.5"}, {13.5, "13.5"}, {1234.5, "1.23e+03"},
                 {0.0001234, "0.000123"}, {1e-5, "1e-05"}, {100.0, "100"}, {0.0, "0"}};
    for (const auto& c : cases) EXPECT_EQ(SignificantText(c.value, 3), c.text) << c.value;
}

// Trailing zeros count here: 0.05 gives "0.05000". The lower limit is inclusive: 0.0001 is still
// written out, and 0.00009999 turns into "< 0,0001". NaN and an absent value share the dash.
TEST(PValueText, KeepsFourSignificantDigitsWithTheGivenSeparator) {
    const struct {
        std::optional<double> p;
        char decimalPoint;
        const char* text;
    } cases[] = {{0.35048, '.', "0.3505"},     {0.99996, '.', "1.000"},  // rounding carries into a new digit
                 {0.00012345, ',', "0,0001234"}, {0.05, '.', "0.05000"},
                 {0.0001, '.', "0.0001000"},    {0.00009999, ',', "< 0,0001"},
                 {std::nan(""), '.', "—"},       {std::nullopt, '.', "—"}};
    // The -1 only labels a failure for an absent p; no probability can have that value.
    for (const auto& c : cases) EXPECT_EQ(PValueText(c.p, c.decimalPoint), c.text) << c.p.value_or(-1);
}

TEST(TableValueText, SixDecimalsOrTheDashForNone) {
    EXPECT_EQ(TableValueText(1.959963984540054), "1.959964");
    // The seventh decimal, a 5 followed by more digits, carries 70.222413 up to 70,222414.
    EXPECT_EQ(TableValueText(70.22241356643451, ','), "70,222414");
    EXPECT_EQ(TableValueText(12345.5), "12345.500000");  // no thousands separator
    EXPECT_EQ(TableValueText(std::nullopt), NO_VALUE);
}

// Large values keep an exponent (1e+20), but small ones are written positionally: -1.5e-7 becomes
// "-0,00000015". Negative zero gives a plain "0".
TEST(WriteFullPrecision, WritesTheShortestRoundTripAtTheCallersBufferAndEndsThere) {
    const struct {
        double value;
        char decimalPoint;
        const char* text;
    } cases[] = {{0.4567, '.', "0.4567"},
                 {-0.5, ',', "-0,5"},
                 {1.0, '.', "1"},
                 {1e20, ',', "1e+20"},
                 {-1.5e-7, ',', "-0,00000015"},
                 {123456789012345.6, '.', "123456789012345.6"},
                 {-0.0, '.', "0"},
                 {std::nan(""), ',', "nan"},
                 {-std::numeric_limits<double>::infinity(), '.', "-inf"},
                 {0.1 + 0.2, ',', "0,30000000000000004"}};
    for (const auto& c : cases) {
        // One extra character holds the guard before the text; the full room still follows it.
        char buffer[NUMBER_TEXT_ROOM + 2];
        buffer[0] = 'x';
        char* end = WriteFullPrecision(buffer + 1, c.value, c.decimalPoint);
        // The text is taken up to the returned pointer, so the check relies on no terminating
        // null.
        EXPECT_EQ(std::string(buffer + 1, end), c.text) << c.value;
        EXPECT_EQ(buffer[0], 'x');
    }
}

TEST(WriteFullPrecision, TheSmallestSubnormalFitsInTheRoom) {
    // The value is about -4.94e-324, whose shortest round-trip digit is a 5 in the 324th decimal
    // place. Sign, "0,", 323 zeros and the 5 make 327 characters, which the room must hold.
    const std::string expected = "-0," + std::string(323, '0') + "5";
    char buffer[NUMBER_TEXT_ROOM];
    char* end = WriteFullPrecision(buffer, -std::numeric_limits<double>::denorm_min(), ',');
    EXPECT_EQ(std::string(buffer, end), expected);
}

// Unlike WriteFullPrecision, small values keep their exponent here: -2.5e-8 gives "-2.5e-08".
// ShortestText must return the same characters as a string.
TEST(WriteShortest, WritesTheShortestRoundTripAsCppDoes) {
    const struct {
        double value;
        const char* text;
    } cases[] = {{0.5, "0.5"}, {99.5, "99.5"}, {95.0, "95"}, {1e20, "1e+20"}, {-2.5e-8, "-2.5e-08"}};
    for (const auto& c : cases) {
        char buffer[NUMBER_TEXT_ROOM];
        EXPECT_EQ(std::string(buffer, WriteShortest(buffer, c.value)), c.text);
        EXPECT_EQ(ShortestText(c.value), c.text);
    }
}

TEST(ProseDecimals, ChangesOnlyAPointBetweenTwoDigits) {
    EXPECT_EQ(ProseDecimals("rechaza ≈ 5.9 % con α = 5 % y ≈ 0.8 %.", ','), "rechaza ≈ 5,9 % con α = 5 % y ≈ 0,8 %.");
    EXPECT_EQ(ProseDecimals("en 0.0–0.1 (4.44). Fin.", ','), "en 0,0–0,1 (4,44). Fin.");
    // Each point lacks a digit on one side at least: a space follows "1.", a space precedes ".5",
    // and letters surround those in "e.g.".
    EXPECT_EQ(ProseDecimals("1. 2 .5 e.g.", ','), "1. 2 .5 e.g.");
    EXPECT_EQ(ProseDecimals("0.5", '.'), "0.5");
}

TEST(ChangeDecimalSeparator, ChangesOnlyTheFirstSeparator) {
    EXPECT_EQ(ChangeDecimalSeparator("0.5", '.', ','), "0,5");
    // The separator sits in the mantissa, so the exponent passes through untouched.
    EXPECT_EQ(ChangeDecimalSeparator("1,5e-05", ',', '.'), "1.5e-05");
    EXPECT_EQ(ChangeDecimalSeparator("12", '.', ','), "12");
    EXPECT_EQ(ChangeDecimalSeparator("1,2,3", ',', '.'), "1.2,3");
}

}  // namespace
