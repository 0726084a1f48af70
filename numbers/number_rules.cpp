// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/number_rules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

#include "numbers/portable.h"

namespace {

// Turns typed text into a double and settles what a double alone cannot say about whole numbers
// near 2^53. ReadNumber marks out the longest prefix that forms a number and hands just that slice
// to FromChars; when the conversion reports a value out of range, the slice is examined again to
// choose between zero and infinity. RoundsBeyondExactLimit starts from the same reading but
// returns to the digits when the double is exactly 2^53. IntegerMod rounds both operands with
// RoundHalfEven before it converts them to integers.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t SkipDigits(std::string_view text, std::size_t pos) {
    while (pos < text.size() && IsDigit(text[pos])) ++pos;
    return pos;
}

// Decimal exponent of the leading digit of a number that from_chars found out
// of range: positive means too large, otherwise too small.
long long LeadingDigitExponent(std::string_view number) {
    long long exponent = 0;
    const std::size_t e = number.find_first_of("eE");
    if (e != std::string_view::npos) {
        std::string_view digits = number.substr(e + 1);
        const bool negative = !digits.empty() && digits.front() == '-';
        if (!digits.empty() && (digits.front() == '-' || digits.front() == '+'))
            digits.remove_prefix(1);
        for (char c : digits) {
            // Anything this large is out of range either way; stop growing.
            if (exponent < 1'000'000'000) exponent = exponent * 10 + (c - '0');
        }
        if (negative) exponent = -exponent;
        number = number.substr(0, e);
    }
    const std::size_t point = number.find('.');
    const std::string_view whole = number.substr(0, point);
    // Counting from the first nonzero digit to the point gives one more than the power of ten:
    // "12e400" returns 402. The '-' is in the skipped set because the slice may still carry it.
    const std::size_t firstSignificant = whole.find_first_not_of("-0");
    if (firstSignificant != std::string_view::npos)
        return exponent + static_cast<long long>(whole.size() - firstSignificant);
    const std::string_view decimals =
        point == std::string_view::npos ? std::string_view{} : number.substr(point + 1);
    // A number out of range has a nonzero digit, so with none before the point the search finds
    // one here: "0.001e-400" returns -400 - 2 = -402.
    return exponent - static_cast<long long>(decimals.find_first_not_of('0'));
}

}  // namespace

NumberReading ReadNumber(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
    // The text handed to from_chars keeps a '-' but not a '+', which it refuses.
    std::size_t start = pos;
    // Moves start past the '+' as well as pos. A second sign is not skipped, so "+-5" finds no
    // digits and reads as no number.
    if (pos < text.size() && text[pos] == '+')
        start = ++pos;
    else if (pos < text.size() && text[pos] == '-')
        ++pos;

    const std::size_t wholeEnd = SkipDigits(text, pos);
    bool hasDigits = wholeEnd > pos;
    pos = wholeEnd;
    if (pos < text.size() && text[pos] == '.') {
        const std::size_t decimalsEnd = SkipDigits(text, pos + 1);
        hasDigits = hasDigits || decimalsEnd > pos + 1;
        // A point needs digits on at least one side: "5." and ".5" both use 2 characters, while
        // "." alone leaves hasDigits false.
        if (hasDigits) pos = decimalsEnd;
    }
    if (!hasDigits) return {};

    // An exponent counts only when digits follow it; "1e" reads as 1.
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        std::size_t digitsStart = pos + 1;
        if (digitsStart < text.size() && (text[digitsStart] == '+' || text[digitsStart] == '-'))
            ++digitsStart;
        const std::size_t exponentEnd = SkipDigits(text, digitsStart);
        if (exponentEnd > digitsStart) pos = exponentEnd;
    }

    const std::string_view number = text.substr(start, pos - start);
    double value = 0.0;
    const auto [end, error] = FromChars(number.data(), number.data() + number.size(), value);
    (void)end;
    if (error == std::errc::result_out_of_range) {
        const double infinity = std::numeric_limits<double>::infinity();
        // "1e400" gives 401 and becomes infinity; "1e-400" gives -399 and becomes 0. A negative
        // number that is too small also becomes plain 0, without a sign.
        if (LeadingDigitExponent(number) <= 0)
            value = 0.0;
        else
            value = number.front() == '-' ? -infinity : infinity;
    }
    return {value, pos};
}

double TextToNumber(std::string_view text) { return ReadNumber(text).value; }

bool RoundsBeyondExactLimit(std::string_view text) {
    const NumberReading reading = ReadNumber(text);
    const double magnitude = std::fabs(reading.value);
    // Doubles above 2^53 are 2 apart, so one that reads higher came from digits past the tie at
    // 2^53 + 1, and one that reads lower came from digits below 2^53. Only equality leaves the
    // question open.
    if (magnitude != EXACT_INTEGER_LIMIT) return magnitude > EXACT_INTEGER_LIMIT;
    // Read as 2^53, the typed value lies within a unit of it: its digits
    // decide. They are gathered without the point, which the exponent moves.
    std::string_view number = text.substr(0, reading.used);
    number.remove_prefix(number.find_first_not_of(" \t+-"));
    const std::size_t e = number.find_first_of("eE");
    long long exponent = 0;
    if (e != std::string_view::npos) {
        std::string_view digits = number.substr(e + 1);
        // front() needs a character: ReadNumber includes an 'e' in used only when digits follow
        // it, so this view is not empty.
        const bool negative = digits.front() == '-';
        if (digits.front() == '-' || digits.front() == '+') digits.remove_prefix(1);
        for (char c : digits) {
            if (exponent < 1'000'000) exponent = exponent * 10 + (c - '0');
        }
        if (negative) exponent = -exponent;
        number = number.substr(0, e);
    }
    const std::size_t point = number.find('.');
    std::string digits(number.substr(0, point));
    if (point != std::string_view::npos) digits += number.substr(point + 1);
    // How many digits stand before the point once the exponent has moved it. For
    // "0.09007199254740993e17" that is 1 + 17 = 18, and dropping the two leading zeros below
    // leaves 16, the length of LIMIT.
    long long wholeDigits = static_cast<long long>(point == std::string_view::npos ? number.size() : point) + exponent;
    const std::size_t firstSignificant = digits.find_first_not_of('0');
    digits.erase(0, firstSignificant);
    wholeDigits -= static_cast<long long>(firstSignificant);
    constexpr std::string_view LIMIT = "9007199254740992";
    if (wholeDigits != static_cast<long long>(LIMIT.size())) return wholeDigits > static_cast<long long>(LIMIT.size());
    // The cut for the fraction below throws if fewer than 16 digits are there, so zeros fill up
    // the missing places.
    digits.resize(std::max(digits.size(), LIMIT.size()), '0');
    const std::string_view whole = std::string_view(digits).substr(0, LIMIT.size());
    // Both texts have 16 digits, so comparing them as characters orders them as numbers.
    if (whole != LIMIT) return whole > LIMIT;
    // 2^53 + f goes past 2^53 when f > 1/2; a tie goes to the even 2^53.
    std::string_view fraction = std::string_view(digits).substr(LIMIT.size());
    fraction = fraction.substr(0, fraction.find_last_not_of('0') + 1);
    // Without its trailing zeros the fraction compares as text: "5" is the tie and gives false,
    // "49" sorts before it, and "51" or "5001" after it.
    return fraction > "5";
}

double RoundHalfEven(double value) {
    const double nearest = std::round(value);  // ties away from zero
    // For an infinity or NaN the difference is NaN, which is unequal to 0.5, so the value comes
    // back unchanged.
    if (std::fabs(value - std::trunc(value)) != 0.5) return nearest;
    // Halving a tie leaves a quarter or three quarters, which is no tie: 2.5 → 1.25 → 1 → 2, and
    // 3.5 → 1.75 → 2 → 4.
    return 2.0 * std::round(value / 2.0);  // a tie: the even neighbour
}

std::optional<std::int64_t> IntegerMod(double dividend, double divisor) {
    const double a = RoundHalfEven(dividend);
    const double b = RoundHalfEven(divisor);
    // Written so that NaN fails too.
    if (!(std::fabs(a) <= EXACT_INTEGER_LIMIT) || !(std::fabs(b) <= EXACT_INTEGER_LIMIT) || b == 0.0)
        return std::nullopt;
    // The casts are defined only because the range was checked first. The remainder follows the
    // dividend: -7 and 3 give -1.
    return static_cast<std::int64_t>(a) % static_cast<std::int64_t>(b);
}
