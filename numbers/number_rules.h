// SPDX-License-Identifier: GPL-3.0-or-later
// How typed text becomes a number, and the integer rounding and remainder
// every generator relies on; all of them ignore the locale. Numbers become
// text in numbers/number_text.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// Reads the number at the start of a box's text: optional blanks, an optional
// sign, digits with an optional "." and decimals, an optional exponent.
// Reading stops at the first character that cannot continue the number, and
// a text that begins with no number gives 0. A value too large for a double
// gives an infinity of its sign; one too small gives 0.
[[nodiscard]] double TextToNumber(std::string_view text);

// What TextToNumber reads and how many characters of the text it uses, the
// leading blanks and the sign included; none (used = 0) when the text begins
// with no number. ReadNumber("1,96") = {1, 1}; ReadNumber(" -2e3x") = {-2000, 5}.
struct NumberReading {
    double value = 0.0;
    std::size_t used = 0;
};
[[nodiscard]] NumberReading ReadNumber(std::string_view text);

// The nearest whole number, ties going to the even one (2.5 -> 2, 3.5 -> 4).
[[nodiscard]] double RoundHalfEven(double value);

// The remainder of the truncating division of the two operands, each first
// rounded half to even; it has the dividend's sign. Exact while both rounded
// operands lie within +-2^53, where every double is a whole number held
// exactly. Outside that range, for a non-finite operand, or for a divisor
// that rounds to 0, there is no result.
[[nodiscard]] std::optional<std::int64_t> IntegerMod(double dividend, double divisor);

// The largest magnitude IntegerMod accepts: 2^53.
inline constexpr double EXACT_INTEGER_LIMIT = 9007199254740992.0;

// Whether the typed number, taken exactly as its digits say and rounded half
// to even, is beyond 2^53 in magnitude, even where the double it reads as is
// 2^53: "9007199254740993" is, "9007199254740992.5" and "16" are not.
[[nodiscard]] bool RoundsBeyondExactLimit(std::string_view text);
