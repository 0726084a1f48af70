// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target of the number rules: reading a typed text, rounding, the
// integer remainder and the three ways numbers become text.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "fuzz/fuzz_input.h"
#include "numbers/number_rules.h"
#include "numbers/number_text.h"
#include "numbers/reading_hints.h"

namespace {

bool SameDouble(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

void CheckReading(std::string_view text) {
    const NumberReading reading = ReadNumber(text);
    Check(reading.used <= text.size());
    Check(SameDouble(reading.value, TextToNumber(text)) ||
          (std::isnan(reading.value) && std::isnan(TextToNumber(text))));
    Check(!std::isnan(reading.value));
    if (reading.used == 0) Check(reading.value == 0.0);
    // What was read is the whole number: reading just those characters gives it again.
    const NumberReading again = ReadNumber(text.substr(0, reading.used));
    Check(again.used == reading.used && SameDouble(again.value, reading.value));
    // A hint exactly when something besides trailing blanks was not read.
    const bool readWhole = reading.used > 0 &&
                           text.find_first_not_of(" \t", reading.used) == std::string_view::npos;
    Check(ReadingHint(text).has_value() != readWhole);
    // A level is read as a number, whole or for its «%» or comma, unless its
    // comma comes before any digit (",95", which is .95 once the comma is a
    // point); its fraction lies strictly between 0 and 1.
    if (const std::optional<TypedLevel> level = LevelTyped(text)) {
        Check(reading.used > 0 || text.find(',') < text.find_first_of("0123456789"));
        if (level->level) Check(*level->level > 0.0 && *level->level < 1.0);
    }
}

void CheckValue(double value) {
    const double rounded = RoundHalfEven(value);
    if (std::isfinite(value)) {
        Check(rounded == std::floor(rounded) && std::fabs(rounded - value) <= 0.5);
    }
    const std::string text = NumberToText(value);
    Check(!text.empty() && (text[0] == ' ' || text[0] == '-'));
    if (std::isfinite(value)) {
        // The shortest text reads back to the very same double (0 and -0 both give " 0").
        Check(TextToNumber(text) == value);
        Check(text.find_first_not_of(" -.0123456789e+") == std::string::npos);
    }
    for (const int decimals : {1, 4}) {
        const std::string formatted = FormatNumber(value, decimals);
        Check(!formatted.empty());
        if (std::isfinite(value)) {
            Check(formatted.find_first_not_of("-,.0123456789") == std::string::npos);
            Check(formatted.size() > static_cast<std::size_t>(decimals) &&
                  formatted[formatted.size() - decimals - 1] == '.');
        }
    }
}

void CheckRemainder(double dividend, double divisor) {
    const std::optional<std::int64_t> r = IntegerMod(dividend, divisor);
    const double a = RoundHalfEven(dividend), b = RoundHalfEven(divisor);
    const bool inRange = std::isfinite(dividend) && std::isfinite(divisor) &&
                         std::fabs(a) <= EXACT_INTEGER_LIMIT && std::fabs(b) <= EXACT_INTEGER_LIMIT &&
                         b != 0.0;
    Check(r.has_value() == inRange);
    if (!r) return;
    const auto x = static_cast<std::int64_t>(a), m = static_cast<std::int64_t>(b);
    Check(*r == x % m);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    const std::uint8_t kind = input.Byte();
    if (kind % 2 == 0) {
        CheckReading(input.Rest());
        CheckValue(TextToNumber(input.Rest()));
    } else {
        const double a = input.AnyDouble(), b = input.AnyDouble();
        CheckValue(a);
        CheckRemainder(a, b);
        const long long whole = input.Integer();
        Check(TextToNumber(IntegerToText(whole)) == static_cast<double>(whole));
    }
    return 0;
}
