// SPDX-License-Identifier: GPL-3.0-or-later
// The substitutes for the standard library's stop token, bit_cast and
// floating-point to_chars/from_chars: against texts worked out by hand
// everywhere, and bit for bit against the standard library where it has them.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "generator_cases.h"
#include "numbers/portable.h"

namespace {

// Four substitutes from numbers/portable.h are checked here: writing doubles, reading them,
// casting bits and passing on stop requests. The Substitute helpers write a value into a local
// buffer and return the text, which the tests compare with tables of expected results. Those
// tables serve twice: where the library offers std::to_chars, their values and texts also go
// through both implementations side by side. ExpectSameAsTheStandard does that for one value,
// writing it in several forms and reading the shortest one back. Doubles that were read are
// compared by their bits, through Bits.
std::string Substitute(double value) {
    char buffer[400];
    const auto [end, error] = substitute::ToChars(buffer, buffer + sizeof buffer, value);
    EXPECT_EQ(error, std::errc{});
    return std::string(buffer, end);
}
// Writes the shortest digits in a forced format. Fixed is what sets the buffer's size: 5e-324
// takes 326 characters, "0." then 323 zeros and the 5, and a minus sign adds one more.
std::string Substitute(double value, std::chars_format format) {
    char buffer[400];
    const auto [end, error] = substitute::ToChars(buffer, buffer + sizeof buffer, value, format);
    EXPECT_EQ(error, std::errc{});
    return std::string(buffer, end);
}
// Here the precision decides the length, so 400 characters suffice only for modest ones: the
// largest double in fixed with 10 decimals takes 309 digits, a point and 10 more, 320 in all.
std::string Substitute(double value, std::chars_format format, int precision) {
    char buffer[400];
    const auto [end, error] = substitute::ToChars(buffer, buffer + sizeof buffer, value, format, precision);
    EXPECT_EQ(error, std::errc{});
    return std::string(buffer, end);
}

// Comparing bits tells -0.0 from 0.0, which == holds equal, and lets a NaN match itself, which ==
// never does.
std::uint64_t Bits(double value) { return substitute::BitCast<std::uint64_t>(value); }

// One value with its text in each form that takes no precision. The plain text is the shorter of
// fixed and scientific, and fixed wins a tie: 10000 and 1e+04 both take five characters, so
// "10000" stands, while 100000 takes six against five and becomes "1e+05". An empty fixed text
// means that the form is not checked against the table.
struct Formatted {
    double value;
    std::string plain, fixed, scientific;
};

// The shortest digits worked out by hand: 1e23 is the double
// 99999999999999991611392, 2^-1074 is 4.94…e-324, 0.1 + 0.2 is
// 0.3000000000000000444…, whose shortest round trip needs 17 digits.
const std::vector<Formatted> FORMATTED = {
    {0.0, "0", "0", "0e+00"},
    {-0.0, "-0", "-0", "-0e+00"},
    {0.5, "0.5", "0.5", "5e-01"},
    {-99.5, "-99.5", "-99.5", "-9.95e+01"},
    {95.0, "95", "95", "9.5e+01"},
    {10000.0, "10000", "10000", "1e+04"},
    {100000.0, "1e+05", "100000", "1e+05"},
    {123456.0, "123456", "123456", "1.23456e+05"},
    {1e-5, "1e-05", "0.00001", "1e-05"},
    {0.001, "0.001", "0.001", "1e-03"},
    {0.0001, "1e-04", "0.0001", "1e-04"},
    {0.1 + 0.2, "0.30000000000000004", "0.30000000000000004", "3.0000000000000004e-01"},
    {1e20, "1e+20", "100000000000000000000", "1e+20"},
    {1e23, "1e+23", "99999999999999991611392", "1e+23"},
    {123456789012345683968.0, "123456789012345683968", "123456789012345683968", "1.2345678901234568e+20"},
    {5e-324, "5e-324",
     "0." + std::string(323, '0') + "5", "5e-324"},
    {1.7976931348623157e308, "1.7976931348623157e+308", "", "1.7976931348623157e+308"},
    {std::numeric_limits<double>::infinity(), "inf", "inf", "inf"},
    {-std::numeric_limits<double>::infinity(), "-inf", "-inf", "-inf"},
    {std::numeric_limits<double>::quiet_NaN(), "nan", "nan", "nan"},
    {-std::numeric_limits<double>::quiet_NaN(), "-nan", "-nan", "-nan"},
};

TEST(PortableToChars, WritesTheShortestDigitsAsTheStandardDoes) {
    for (const Formatted& f : FORMATTED) {
        SCOPED_TRACE(f.plain);
        EXPECT_EQ(Substitute(f.value), f.plain);
        // Only the largest double leaves this text empty; its fixed form would run to 309 digits.
        if (!f.fixed.empty()) {
            EXPECT_EQ(Substitute(f.value, std::chars_format::fixed), f.fixed);
        }
        EXPECT_EQ(Substitute(f.value, std::chars_format::scientific), f.scientific);
    }
}

// For fixed and scientific the precision counts digits after the point, for general it counts
// significant digits. General with 3 stays fixed while the decimal exponent is from -4 to 2, and
// drops trailing zeros: 0.0512 has exponent -2 and stays as it is, 123456 has exponent 5 and
// becomes "1.23e+05".
struct WithPrecision {
    double value;
    std::chars_format format;
    int precision;
    std::string text;
};

// printf's forms; 0.125 and 2.5 are exact halves, rounded to even as the
// binary value is exactly the tie; 1.005 is 1.00499999999999989…
const std::vector<WithPrecision> WITH_PRECISION = {
    {0.125, std::chars_format::fixed, 2, "0.12"},
    {2.5, std::chars_format::fixed, 0, "2"},
    {1.005, std::chars_format::fixed, 2, "1.00"},
    {0.05, std::chars_format::fixed, 2, "0.05"},
    {-1234.5678, std::chars_format::fixed, 1, "-1234.6"},
    {1e23, std::chars_format::fixed, 1, "99999999999999991611392.0"},
    {0.5, std::chars_format::fixed, 10, "0.5000000000"},
    {0.000123456, std::chars_format::scientific, 3, "1.235e-04"},
    {0.99996, std::chars_format::scientific, 3, "1.000e+00"},
    {1.8e-266, std::chars_format::scientific, 1, "1.8e-266"},
    {0.0, std::chars_format::scientific, 2, "0.00e+00"},
    {0.0512, std::chars_format::general, 3, "0.0512"},
    {123456.0, std::chars_format::general, 3, "1.23e+05"},
    {0.00001234, std::chars_format::general, 3, "1.23e-05"},
    {100.0, std::chars_format::general, 3, "100"},
    {0.5, std::chars_format::general, 3, "0.5"},
    {-std::numeric_limits<double>::infinity(), std::chars_format::fixed, 4, "-inf"},
};

// The rounding may carry into a new leading digit, which shifts the exponent: 0.99996 with 3
// decimals goes from 9.9996e-01 up to "1.000e+00", not "10.000e-01".
TEST(PortableToChars, WritesAGivenPrecisionAsPrintf) {
    for (const WithPrecision& w : WITH_PRECISION) {
        SCOPED_TRACE(w.text);
        EXPECT_EQ(Substitute(w.value, w.format, w.precision), w.text);
    }
}

// "0.125" needs five characters and gets four. As with std::to_chars, the error then comes with
// the end of the buffer as its pointer, and the buffer's contents are not to be relied on.
TEST(PortableToChars, RefusesTooSmallABuffer) {
    char buffer[4];
    const auto [end, error] = substitute::ToChars(buffer, buffer + sizeof buffer, 0.125);
    EXPECT_EQ(error, std::errc::value_too_large);
    EXPECT_EQ(end, buffer + sizeof buffer);
}

// One text with the outcome of reading it. The count of characters used matters even on success,
// since reading stops at the first character that cannot continue the number: "1e+" uses 1,
// because an exponent without digits is given back. A number out of range still uses all its
// characters, whereas an invalid text uses none.
struct Read {
    std::string text;
    std::size_t used;
    std::errc error;
    double value;  // when read
};

// Put in the output before each read, so that a failed read can be shown to leave it alone. No
// text in the table reads as -7, so it cannot be mistaken for a result.
const double UNTOUCHED = -7.0;

// 2^-1075 (2.47e-324) is the tie between 0 and the smallest subnormal and
// rounds to even (0), so 2.4703282292062328e-324 is just above it.
const std::vector<Read> READS = {
    {"0.5", 3, std::errc{}, 0.5},
    {"-2e3x", 4, std::errc{}, -2000.0},
    {"1e", 1, std::errc{}, 1.0},
    {"1e+", 1, std::errc{}, 1.0},
    {".25", 3, std::errc{}, 0.25},
    {"5.", 2, std::errc{}, 5.0},
    {"0.1", 3, std::errc{}, 0.1},
    {"1,5", 1, std::errc{}, 1.0},
    {"4.9406564584124654e-324", 23, std::errc{}, 5e-324},
    {"2.4703282292062328e-324", 23, std::errc{}, 5e-324},
    {"1.7976931348623158e308", 22, std::errc{}, 1.7976931348623157e308},
    {"INF", 3, std::errc{}, std::numeric_limits<double>::infinity()},
    {"-infinity", 9, std::errc{}, -std::numeric_limits<double>::infinity()},
    {"1e309", 5, std::errc::result_out_of_range, UNTOUCHED},
    {"-1e400", 6, std::errc::result_out_of_range, UNTOUCHED},
    {"1e-400", 6, std::errc::result_out_of_range, UNTOUCHED},
    {"2e-324", 6, std::errc::result_out_of_range, UNTOUCHED},
    {"0e-400", 6, std::errc{}, 0.0},
    {"+1", 0, std::errc::invalid_argument, UNTOUCHED},
    {" 1", 0, std::errc::invalid_argument, UNTOUCHED},
    {"0x10", 1, std::errc{}, 0.0},
    {".", 0, std::errc::invalid_argument, UNTOUCHED},
    {"-", 0, std::errc::invalid_argument, UNTOUCHED},
    {"", 0, std::errc::invalid_argument, UNTOUCHED},
};

// Checks pointer, error and value together for each text. In the rows that fail, the expected
// value is the one put in beforehand, so the last comparison also catches a reader that stores 0
// or infinity along with its error.
TEST(PortableFromChars, ReadsTheGeneralFormCorrectlyRounded) {
    for (const Read& r : READS) {
        SCOPED_TRACE(r.text);
        double value = UNTOUCHED;
        const auto [end, error] = substitute::FromChars(r.text.data(), r.text.data() + r.text.size(), value);
        EXPECT_EQ(end - r.text.data(), static_cast<std::ptrdiff_t>(r.used));
        EXPECT_EQ(error, r.error);
        EXPECT_EQ(Bits(value), Bits(r.value));
    }
}

// NaN has its own test because only being a NaN is asked of the result, not its sign or payload
// bits. The output starts at 0.0, so a NaN in it must come from the read.
TEST(PortableFromChars, ReadsNan) {
    for (const std::string text : {"nan", "-NaN", "nan(123_ab)"}) {
        double value = 0.0;
        const auto [end, error] = substitute::FromChars(text.data(), text.data() + text.size(), value);
        EXPECT_EQ(end, text.data() + text.size()) << text;
        EXPECT_TRUE(std::isnan(value)) << text;
    }
}

TEST(PortableStopToken, ReachesEveryTokenOfItsSource) {
    substitute::StopSource source;
    const substitute::StopToken token = source.get_token();
    // The source is a temporary, gone at the end of this statement, yet its token must stay
    // usable. It also shows that a request to one source does not reach another's tokens.
    const substitute::StopToken other = substitute::StopSource().get_token();
    EXPECT_FALSE(token.stop_requested());
    // Only the first request reports true. The state is shared, so tokens taken before and after
    // the request both see it, while a token made without a source never does.
    EXPECT_TRUE(source.request_stop());
    EXPECT_FALSE(source.request_stop());
    EXPECT_TRUE(token.stop_requested());
    EXPECT_TRUE(source.get_token().stop_requested());
    EXPECT_FALSE(other.stop_requested());
    EXPECT_FALSE(substitute::StopToken{}.stop_requested());
}

// The patterns follow from the IEEE 754 layout: 1.0 has the biased exponent 1023, which is 0x3FF,
// above a zero fraction; -0.0 has the sign bit alone; the integer 1 is the lowest fraction bit,
// the smallest subnormal.
TEST(PortableBitCast, GivesTheDoublesBits) {
    EXPECT_EQ(substitute::BitCast<std::uint64_t>(1.0), 0x3FF0000000000000u);
    EXPECT_EQ(substitute::BitCast<std::uint64_t>(-0.0), 0x8000000000000000u);
    EXPECT_EQ(substitute::BitCast<double>(std::uint64_t{1}), 5e-324);
}

#if defined(__cpp_lib_to_chars)

// Every form the core writes, by the standard library and by the
// substitute (the given precisions only when asked: their exact digits of a
// value near 1e308 are slow to work out), and the shortest text read back by
// both.
void ExpectSameAsTheStandard(double value, bool withPrecisions = true) {
    constexpr std::chars_format FIXED = std::chars_format::fixed, SCIENTIFIC = std::chars_format::scientific,
                                GENERAL = std::chars_format::general;
    char expected[400];
    char actual[400];
    // Each writer gets its own buffer and only the texts are compared. A failed ASSERT leaves this
    // lambda, not the function around it, so the later forms are still tried.
    const auto same = [&](auto standard, auto mine) {
        const auto e = standard(expected);
        const auto a = mine(actual);
        ASSERT_EQ(std::string_view(actual, a.ptr), std::string_view(expected, e.ptr)) << Bits(value);
    };
    // The lambdas see only a pointer, so the length is repeated here and must match both arrays.
    const auto end = [](char* b) { return b + 400; };
    same([&](char* b) { return std::to_chars(b, end(b), value); },
         [&](char* b) { return substitute::ToChars(b, end(b), value); });
    for (const std::chars_format format : {FIXED, SCIENTIFIC}) {
        same([&](char* b) { return std::to_chars(b, end(b), value, format); },
             [&](char* b) { return substitute::ToChars(b, end(b), value, format); });
    }
    // Scientific with 16 and general with 17 both ask for 17 significant digits, enough to tell
    // any two doubles apart.
    const std::pair<std::chars_format, int> precise[] = {{FIXED, 0},      {FIXED, 1},      {FIXED, 2},
                                                         {FIXED, 4},      {FIXED, 10},     {SCIENTIFIC, 0},
                                                         {SCIENTIFIC, 3}, {SCIENTIFIC, 16}, {GENERAL, 1},
                                                         {GENERAL, 3},    {GENERAL, 17}};
    for (const auto& [format, precision] : precise) {
        if (!withPrecisions) break;
        const std::chars_format f = format;  // a lambda cannot capture a structured binding in clang 14
        const int p = precision;
        same([&](char* b) { return std::to_chars(b, end(b), value, f, p); },
             [&](char* b) { return substitute::ToChars(b, end(b), value, f, p); });
    }

    // Written afresh, as the buffer still holds the last form compared. Both readers then get the
    // same text.
    const auto shortest = std::to_chars(expected, end(expected), value);
    double standard = UNTOUCHED;
    double mine = UNTOUCHED;
    const auto s = std::from_chars(expected, shortest.ptr, standard);
    const auto m = substitute::FromChars(expected, shortest.ptr, mine);
    ASSERT_EQ(m.ptr, s.ptr) << Bits(value);
    ASSERT_EQ(m.ec, s.ec) << Bits(value);
    // For a NaN, the pointer and the error are enough; which NaN bits a reader stores is not
    // compared.
    if (!std::isnan(value)) {
        ASSERT_EQ(Bits(mine), Bits(standard)) << Bits(value);
    }
}

TEST(PortableAgainstTheStandard, AgreesOnEveryValueOfTheGeneratorTables) {
    std::size_t count = 0;
    for (const Method method : ALL_METHODS) {
        for (const GeneratorCase& c : GeneratorCases(method)) {
            for (const std::vector<double>* values : {&c.raw, &c.uniform}) {
                for (const double value : *values) {
                    ExpectSameAsTheStandard(value);
                    ExpectSameAsTheStandard(-value);
                    // Checked at the end, so that empty tables cannot let the test pass without
                    // comparing a value.
                    ++count;
                }
            }
        }
    }
    for (const Formatted& f : FORMATTED) ExpectSameAsTheStandard(f.value);
    for (const WithPrecision& w : WITH_PRECISION) ExpectSameAsTheStandard(w.value);
    EXPECT_GT(count, 0u);
}

TEST(PortableAgainstTheStandard, AgreesOnAMillionRandomBitPatternsAndATenthOfThemWithPrecisions) {
    // The fixed seed makes each run try the same patterns, so a failure can be repeated. Random
    // bits make every exponent equally likely, so tiny and huge values come up as often as
    // ordinary ones, and about 1 in 2048, some 490 of the million, is an infinity or a NaN.
    std::mt19937_64 random(20240524);
    for (int i = 0; i < 1'000'000; ++i) {
        ExpectSameAsTheStandard(substitute::BitCast<double>(random()), i % 10 == 0);
        // A fatal failure returns only from the function it happens in, so without this check one
        // fault could be reported up to a million times.
        if (testing::Test::HasFatalFailure()) return;
    }
}

TEST(PortableAgainstTheStandard, ReadsEveryTextAsTheStandardDoes) {
    for (const Read& r : READS) {
        // Both outputs start from the same value, so the comparison of bits also holds where both
        // readers refuse the text and store nothing.
        double standard = UNTOUCHED;
        double mine = UNTOUCHED;
        const char* first = r.text.data();
        const char* last = first + r.text.size();
        const auto s = std::from_chars(first, last, standard);
        const auto m = substitute::FromChars(first, last, mine);
        EXPECT_EQ(m.ptr, s.ptr) << r.text;
        EXPECT_EQ(m.ec, s.ec) << r.text;
        EXPECT_EQ(Bits(mine), Bits(standard)) << r.text;
    }
}

#endif

}  // namespace
