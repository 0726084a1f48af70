// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "numbers/portable.h"

namespace {

// Doubles go through the portable ToChars, which always writes the C
// locale's point; the callers' buffers have NUMBER_TEXT_ROOM, enough for any
// double these formats write. Integers keep std::to_chars, which every
// standard library has.
char* WriteChars(char* out, double value, std::chars_format format) {
    // Only the end pointer comes back and the room is assumed, not checked: a buffer shorter than
    // NUMBER_TEXT_ROOM could be written past its end.
    return ToChars(out, out + NUMBER_TEXT_ROOM, value, format).ptr;
}

char* WriteChars(char* out, double value, std::chars_format format, int precision) {
    return ToChars(out, out + NUMBER_TEXT_ROOM, value, format, precision).ptr;
}

// The shortest round-trip digits of a finite value other than 0, written out
// in full below 1e15 so that a cut to a few characters leaves a truncated
// value, not a mangled one; scientific above.
char* WriteRoundTrip(char* out, double value) {
    // Tiny magnitudes take the fixed form too: 5e-324 becomes "0.", 323 zeros and a 5, 326
    // characters in all, which the room must hold.
    const auto format = std::fabs(value) < 1e15 ? std::chars_format::fixed : std::chars_format::scientific;
    return WriteChars(out, value, format);
}

char* WriteText(char* out, std::string_view text) { return std::copy(text.begin(), text.end(), out); }

// The one decimal separator of a number's text, from to to, in place.
void ChangeSeparator(char* first, char* last, char from, char to) {
    // A text without the separator, such as "95", stays as it is. One character replaces another,
    // so the caller's end pointer remains valid.
    if (char* at = std::find(first, last, from); at != last) *at = to;
}

// The non-finite values as FixedText and FullPrecisionText write them.
std::string_view NonFiniteText(double value) {
    // NaN must be tested first: it compares false with 0 and would otherwise come out as "inf".
    // Its sign is dropped.
    if (std::isnan(value)) return "nan";
    return value < 0 ? "-inf" : "inf";
}

}  // namespace

char* WriteShortest(char* out, double value) { return ToChars(out, out + NUMBER_TEXT_ROOM, value).ptr; }

std::string ShortestText(double value) {
    char buffer[NUMBER_TEXT_ROOM];
    return std::string(buffer, WriteShortest(buffer, value));
}

char* WriteInteger(char* out, long long value) { return std::to_chars(out, out + NUMBER_TEXT_ROOM, value).ptr; }

std::string IntegerToText(long long value) {
    char buffer[NUMBER_TEXT_ROOM];
    return std::string(buffer, WriteInteger(buffer, value));
}

char* WriteFixed(char* out, double value, int decimals, char decimalPoint) {
    if (!std::isfinite(value)) return WriteText(out, NonFiniteText(value));
    char* end = WriteChars(out, value, std::chars_format::fixed, decimals);
    // Both zeros equal 0.0, so the written sign is tested as well. Shifting left within one buffer
    // is allowed for std::copy because the destination starts before the source.
    if (value == 0.0 && *out == '-') end = std::copy(out + 1, end, out);  // no sign for -0
    ChangeSeparator(out, end, '.', decimalPoint);
    return end;
}

std::string FixedText(double value, int decimals, char decimalPoint) {
    char buffer[NUMBER_TEXT_ROOM];
    return std::string(buffer, WriteFixed(buffer, value, decimals, decimalPoint));
}

// Writes the plain digits into a buffer of its own, then copies them to out with the commas added,
// since grouping lengthens the text.
char* WriteGroupedFixed(char* out, double value, int decimals) {
    char buffer[NUMBER_TEXT_ROOM];
    const char* digits = buffer;
    const char* const end = WriteFixed(buffer, value, decimals);
    if (!std::isfinite(value)) return std::copy(digits, end, out);
    // The sign is passed on before counting; counted as a digit, it would turn -123456 into
    // "-,123,456".
    if (*digits == '-') *out++ = *digits++;
    // Relies on WriteFixed's default '.' as separator. With 0 decimals there is no point, wholeEnd
    // equals end and the last copy writes nothing.
    const char* const wholeEnd = std::find(digits, end, '.');
    const auto whole = static_cast<std::size_t>(wholeEnd - digits);
    for (std::size_t i = 0; i < whole; ++i) {
        // A comma goes where a multiple of three digits remains: in 12345 at i = 2, with 3 left.
        // The test i > 0 keeps one from leading 123456.
        if (i > 0 && (whole - i) % 3 == 0) *out++ = ',';
        *out++ = digits[i];
    }
    return std::copy(wholeEnd, end, out);
}

std::string FormatNumber(double value, int decimals) {
    char buffer[NUMBER_TEXT_ROOM];
    return std::string(buffer, WriteGroupedFixed(buffer, value, decimals));
}

// The general format drops trailing zeros and turns to an exponent for large values: (123456, 3) →
// "1.23e+05".
std::string SignificantText(double value, int digits) {
    char buffer[NUMBER_TEXT_ROOM];
    return std::string(buffer, WriteChars(buffer, value, std::chars_format::general, digits));
}

std::string NumberToText(double value) {
    // Catches -0 as well, which would otherwise get a "-" below.
    if (value == 0.0) return " 0";
    if (!std::isfinite(value)) return (value < 0 ? "" : " ") + std::string(NonFiniteText(value));
    char buffer[NUMBER_TEXT_ROOM];
    std::string_view digits(buffer, static_cast<std::size_t>(WriteRoundTrip(buffer, value) - buffer));
    const bool negative = digits.front() == '-';
    if (negative) digits.remove_prefix(1);
    // The sign has to be off before this test, or "-0.5" would keep its zero; it is put back
    // below, giving "-.5".
    if (digits.starts_with("0.")) digits.remove_prefix(1);
    std::string text(1, negative ? '-' : ' ');
    text += digits;
    return text;
}

char* WriteFullPrecision(char* out, double value, char decimalPoint) {
    // Zero is written here for both signs, so -0 has no "-".
    if (value == 0.0) return WriteText(out, "0");
    if (!std::isfinite(value)) return WriteText(out, NonFiniteText(value));
    char* const end = WriteRoundTrip(out, value);
    ChangeSeparator(out, end, '.', decimalPoint);
    return end;
}

std::string FullPrecisionText(double value, char decimalPoint) {
    char buffer[NUMBER_TEXT_ROOM];
    return std::string(buffer, WriteFullPrecision(buffer, value, decimalPoint));
}

std::string PValueFullText(double p, char decimalPoint) {
    // The negated comparison sends NaN to FullPrecisionText as well. Zero goes there too, to read
    // "0" and not "0e+00".
    if (!(std::abs(p) < 1e-4) || p == 0.0) return FullPrecisionText(p, decimalPoint);
    char buffer[NUMBER_TEXT_ROOM];
    char* const end = WriteChars(buffer, p, std::chars_format::scientific);
    ChangeSeparator(buffer, end, '.', decimalPoint);
    return std::string(buffer, end);
}

std::string PValueText(std::optional<double> p, char decimalPoint) {
    if (!p || std::isnan(*p)) return std::string(NO_VALUE);
    if (*p < 0.0001) return std::string("< 0") + decimalPoint + "0001";
    // The exponent after rounding to 4 significant digits fixes the decimals
    // (0.99996 → 1.000), and rounding again at the same digit changes nothing.
    char buffer[NUMBER_TEXT_ROOM];
    // Three decimals after the leading digit make 4 significant digits: 0.03505 is written
    // "3.505e-02".
    const std::string_view scientific(
        buffer, static_cast<std::size_t>(WriteChars(buffer, *p, std::chars_format::scientific, 3) - buffer));
    int exponent = 0;
    const std::string_view digits = scientific.substr(scientific.find('e') + 1);
    // from_chars accepts a '-' but not a '+', so the '+' is stepped over.
    std::from_chars(digits.data() + (digits.front() == '+' ? 1 : 0), digits.data() + digits.size(), exponent);
    // An exponent of -2 gives 3 + 2 = 5 decimals, "0.03505". The maximum with 0 keeps the count
    // from going negative for values of 10000 and up.
    return FixedText(*p, std::max(0, 3 - exponent), decimalPoint);
}

std::string TableValueText(std::optional<double> value, char decimalPoint) {
    return value ? FixedText(*value, 6, decimalPoint) : std::string(NO_VALUE);
}

std::string ProseDecimals(std::string text, char decimalPoint) {
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    // Starting at 1 and stopping before the last character gives each tested position two
    // neighbours. Writing k + 1 < size() instead of subtracting from the unsigned size keeps an
    // empty text from wrapping.
    for (std::size_t k = 1; k + 1 < text.size(); ++k) {
        if (text[k] == '.' && digit(text[k - 1]) && digit(text[k + 1])) text[k] = decimalPoint;
    }
    return text;
}

std::string ChangeDecimalSeparator(std::string text, char from, char to) {
    ChangeSeparator(text.data(), text.data() + text.size(), from, to);
    return text;
}
