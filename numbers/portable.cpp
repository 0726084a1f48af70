// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/portable.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <locale.h>
#include <string>
#include <string_view>

namespace substitute {

namespace {

std::to_chars_result Copied(char* first, char* last, std::string_view text) {
    if (text.size() > static_cast<std::size_t>(last - first)) return {last, std::errc::value_too_large};
    return {std::copy(text.begin(), text.end(), first), std::errc{}};
}

// "inf", "-inf", "nan" and "-nan", as to_chars writes them in every format.
std::string_view NonFiniteText(double value) {
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    return value < 0 ? "-inf" : "inf";
}

// The shortest round-trip digits of a finite nonzero magnitude, without
// leading or trailing zeros, and the power of ten of the first: the value
// is d.ddd × 10^exponent.
struct ShortestDigits {
    std::string digits;
    int exponent = 0;
};

// fmt's "{}" is the shortest round trip (Dragonbox), written either as
// "0.00123", "123.4", "1200" or "1.5e+20"; its digits and the place of its
// point give the digits and their exponent whatever form it chose.
ShortestDigits ShortestOf(double magnitude) {
    fmt::memory_buffer written;
    fmt::format_to(std::back_inserter(written), "{}", magnitude);
    const std::string_view text(written.data(), written.size());
    const std::size_t e = text.find('e');
    const std::string_view mantissa = text.substr(0, e);
    int exponent = 0;
    if (e != std::string_view::npos) {
        const std::string_view power = text.substr(e + 1);
        std::from_chars(power.data() + (power.front() == '+' ? 1 : 0), power.data() + power.size(), exponent);
    }
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    ShortestDigits shortest;
    for (const char c : mantissa) {
        if (c != '.') shortest.digits += c;
    }
    const std::size_t leadingZeros = shortest.digits.find_first_not_of('0');
    shortest.digits.erase(0, leadingZeros);
    shortest.digits.erase(shortest.digits.find_last_not_of('0') + 1);
    shortest.exponent = static_cast<int>(point) - 1 - static_cast<int>(leadingZeros) + exponent;
    return shortest;
}

void AppendScientific(std::string& text, const ShortestDigits& shortest) {
    text += shortest.digits.front();
    if (shortest.digits.size() > 1) {
        text += '.';
        text.append(shortest.digits, 1);
    }
    fmt::format_to(std::back_inserter(text), "e{}{:02}", shortest.exponent < 0 ? '-' : '+',
                   std::abs(shortest.exponent));
}

// A value whose shortest digits reach the units is a whole number, written
// with every digit of its exact value, as to_chars does where the shortest
// digits followed by zeros would not be the value itself (1e23 is
// 99999999999999991611392).
void AppendWhole(std::string& text, double magnitude) {
    if (magnitude < 18446744073709551616.0) {  // 2^64: the integer's own digits, faster
        char digits[20];
        text.append(digits, std::to_chars(digits, digits + sizeof digits, static_cast<std::uint64_t>(magnitude)).ptr);
    } else {
        fmt::format_to(std::back_inserter(text), "{:.0f}", magnitude);
    }
}

void AppendFixed(std::string& text, double magnitude, const ShortestDigits& shortest) {
    const int count = static_cast<int>(shortest.digits.size());
    if (shortest.exponent >= count - 1) {
        AppendWhole(text, magnitude);
    } else if (shortest.exponent >= 0) {
        text.append(shortest.digits, 0, static_cast<std::size_t>(shortest.exponent) + 1);
        text += '.';
        text.append(shortest.digits, static_cast<std::size_t>(shortest.exponent) + 1);
    } else {
        text += "0.";
        text.append(static_cast<std::size_t>(-shortest.exponent - 1), '0');
        text += shortest.digits;
    }
}

std::size_t DigitCount(int n) { return n >= 100 ? 3 : n >= 10 ? 2 : 1; }

// The lengths to_chars compares when no format is given: the fixed form
// wins ties.
bool FixedIsShorter(const ShortestDigits& shortest) {
    const int count = static_cast<int>(shortest.digits.size());
    const std::size_t scientific = shortest.digits.size() + (count > 1 ? 1 : 0) + 2 +
                                   std::max<std::size_t>(2, DigitCount(std::abs(shortest.exponent)));
    std::size_t fixed = 0;
    if (shortest.exponent >= count - 1)
        fixed = static_cast<std::size_t>(shortest.exponent) + 1;
    else if (shortest.exponent >= 0)
        fixed = shortest.digits.size() + 1;
    else
        fixed = shortest.digits.size() + 1 + static_cast<std::size_t>(-shortest.exponent);
    return fixed <= scientific;
}

enum class ShortestForm { Plain, Fixed, Scientific };

std::to_chars_result WriteShortest(char* first, char* last, double value, ShortestForm form) {
    if (!std::isfinite(value)) return Copied(first, last, NonFiniteText(value));
    std::string text;
    if (std::signbit(value)) text += '-';
    const double magnitude = std::fabs(value);
    if (magnitude == 0.0) {
        text += form == ShortestForm::Scientific ? "0e+00" : "0";
        return Copied(first, last, text);
    }
    // A whole number's fixed digits are its own, as few as can be.
    if (form == ShortestForm::Fixed && magnitude == std::trunc(magnitude)) {
        AppendWhole(text, magnitude);
        return Copied(first, last, text);
    }
    const ShortestDigits shortest = ShortestOf(magnitude);
    if (form == ShortestForm::Scientific || (form == ShortestForm::Plain && !FixedIsShorter(shortest)))
        AppendScientific(text, shortest);
    else
        AppendFixed(text, magnitude, shortest);
    return Copied(first, last, text);
}

// A "C" locale of its own, so that the program's LC_NUMERIC (a Spanish
// desktop sets ",") never changes how a number reads.
locale_t CLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    return c;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool StartsWithWord(const char* first, const char* last, std::string_view word) {
    if (static_cast<std::size_t>(last - first) < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if ((first[i] | 0x20) != word[i]) return false;
    }
    return true;
}

// The end of the text from_chars's general format reads: inf, infinity,
// nan, nan(letters, digits, _), or digits with an optional point and an
// exponent that counts only with digits after it; first when there is none.
// Whether a digit other than 0 came before the exponent is told too.
const char* NumberEnd(const char* first, const char* last, bool& nonzeroDigit) {
    nonzeroDigit = false;
    if (StartsWithWord(first, last, "infinity")) return first + 8;
    if (StartsWithWord(first, last, "inf")) return first + 3;
    if (StartsWithWord(first, last, "nan")) {
        const char* p = first + 3;
        if (p == last || *p != '(') return p;
        const char* q = p + 1;
        while (q != last && (IsDigit(*q) || ((*q | 0x20) >= 'a' && (*q | 0x20) <= 'z') || *q == '_')) ++q;
        return q != last && *q == ')' ? q + 1 : p;
    }
    const char* p = first;
    bool digits = false;
    for (; p != last && IsDigit(*p); ++p) {
        digits = true;
        nonzeroDigit = nonzeroDigit || *p != '0';
    }
    if (p != last && *p == '.') {
        const char* afterPoint = p + 1;
        for (p = afterPoint; p != last && IsDigit(*p); ++p) {
            digits = true;
            nonzeroDigit = nonzeroDigit || *p != '0';
        }
    }
    if (!digits) return first;
    if (p != last && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        if (q != last && (*q == '+' || *q == '-')) ++q;
        if (q != last && IsDigit(*q)) {
            while (q != last && IsDigit(*q)) ++q;
            p = q;
        }
    }
    return p;
}

}  // namespace

std::to_chars_result ToChars(char* first, char* last, double value) {
    return WriteShortest(first, last, value, ShortestForm::Plain);
}

std::to_chars_result ToChars(char* first, char* last, double value, std::chars_format format) {
    return WriteShortest(first, last, value,
                         format == std::chars_format::fixed ? ShortestForm::Fixed : ShortestForm::Scientific);
}

// fmt's precise forms are printf's, correctly rounded at any precision.
std::to_chars_result ToChars(char* first, char* last, double value, std::chars_format format, int precision) {
    if (!std::isfinite(value)) return Copied(first, last, NonFiniteText(value));
    fmt::memory_buffer text;
    const auto out = std::back_inserter(text);
    if (format == std::chars_format::fixed)
        fmt::format_to(out, "{:.{}f}", value, precision);
    else if (format == std::chars_format::scientific)
        fmt::format_to(out, "{:.{}e}", value, precision);
    else
        fmt::format_to(out, "{:.{}g}", value, precision);
    return Copied(first, last, std::string_view(text.data(), text.size()));
}

std::from_chars_result FromChars(const char* first, const char* last, double& value) {
    const bool negative = first != last && *first == '-';
    bool nonzeroDigit = false;
    const char* start = first + (negative ? 1 : 0);
    const char* end = NumberEnd(start, last, nonzeroDigit);
    if (end == start) return {first, std::errc::invalid_argument};
    const std::string number(first, end);
    const double read = strtod_l(number.c_str(), nullptr, CLocale());
    const bool numeric = IsDigit(*start) || *start == '.';
    if (numeric && (std::isinf(read) || (read == 0.0 && nonzeroDigit))) return {end, std::errc::result_out_of_range};
    value = read;
    return {end, std::errc{}};
}

}  // namespace substitute

std::to_chars_result ToChars(char* first, char* last, double value) {
#if defined(VELMORA_STANDARD_FLOATING_CHARCONV)
    return std::to_chars(first, last, value);
#else
    return substitute::ToChars(first, last, value);
#endif
}

std::to_chars_result ToChars(char* first, char* last, double value, std::chars_format format) {
#if defined(VELMORA_STANDARD_FLOATING_CHARCONV)
    return std::to_chars(first, last, value, format);
#else
    return substitute::ToChars(first, last, value, format);
#endif
}

std::to_chars_result ToChars(char* first, char* last, double value, std::chars_format format, int precision) {
#if defined(VELMORA_STANDARD_FLOATING_CHARCONV)
    return std::to_chars(first, last, value, format, precision);
#else
    return substitute::ToChars(first, last, value, format, precision);
#endif
}

std::from_chars_result FromChars(const char* first, const char* last, double& value) {
#if defined(VELMORA_STANDARD_FLOATING_CHARCONV)
    return std::from_chars(first, last, value);
#else
    return substitute::FromChars(first, last, value);
#endif
}
