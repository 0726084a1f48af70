// SPDX-License-Identifier: GPL-3.0-or-later
// How the program writes numbers, whatever the system's locale: every number
// of the screens' boxes and lists, the reports and velmora-lab is written
// here, with the dash and the verdict words beside them. (Only the charts'
// figures and a few counts in the windows' captions go through Qt.)
// Reading typed text back into numbers is numbers/number_rules.h's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Where a table cell, a report or the lab has no number: «—».
inline constexpr std::string_view NO_VALUE = "—";

// The verdicts on a hypothesis, as the screens, the reports and the lab word them.
inline constexpr std::string_view NOT_REJECTED = "No se rechaza";
inline constexpr std::string_view REJECTED = "Se rechaza";

// The room at out a Write… function may fill: any double in full, grouped, with up to 40 decimals.
inline constexpr std::size_t NUMBER_TEXT_ROOM = 512;

// Writes the shortest digits that read back to the same double, as C++ does (0.5, 95, 1e+20); returns the end.
char* WriteShortest(char* out, double value);
// WriteShortest as a string.
[[nodiscard]] std::string ShortestText(double value);

// Writes the decimal digits of value, "-" before a negative one; returns the end.
char* WriteInteger(char* out, long long value);
// WriteInteger as a string: -12 → "-12".
[[nodiscard]] std::string IntegerToText(long long value);

// Writes value correctly rounded to 0–40 decimals with the given separator, no "-" for -0; nan, inf, -inf.
char* WriteFixed(char* out, double value, int decimals, char decimalPoint = '.');
// WriteFixed as a string: (1.9599639, 6) → "1.959964", (0.5, 2, ',') → "0,50".
[[nodiscard]] std::string FixedText(double value, int decimals, char decimalPoint = '.');

// Writes the screens' "#,##0.0000" (decimals = 4) and "#,##0.0" (1): WriteFixed with "," between thousands.
char* WriteGroupedFixed(char* out, double value, int decimals);
// WriteGroupedFixed as a string: (12345.67891, 4) → "12,345.6789".
[[nodiscard]] std::string FormatNumber(double value, int decimals);

// The given significant digits, shortest form, as C's %g: (4.888, 3) → "4.89", (13.5, 3) → "13.5".
[[nodiscard]] std::string SignificantText(double value, int digits);

// The shortest decimal text that reads back to the same double, with a blank
// in front of a value of 0 or more and "-" in front of a negative one; no zero
// before the point below 1 (" .4567"), whole numbers without a point (" 1"),
// and the digits written out below 1e15 in magnitude.
[[nodiscard]] std::string NumberToText(double value);

// Writes FullPrecisionText(value, decimalPoint); returns the end.
char* WriteFullPrecision(char* out, double value, char decimalPoint = '.');
// NumberToText without its blank, a zero before the given separator: 0.4567, -0.5, 1, 0,02 with ','.
[[nodiscard]] std::string FullPrecisionText(double value, char decimalPoint = '.');

// A p whole: FullPrecisionText, in scientific form below 1e-4: 0.0045, 1.2366430528914157e-88, 1,5e-05.
[[nodiscard]] std::string PValueFullText(double p, char decimalPoint = '.');

// A p with 4 significant digits, "< 0.0001" below that, NO_VALUE for none or NaN: 0.3505.
[[nodiscard]] std::string PValueText(std::optional<double> p, char decimalPoint = '.');

// A table value: FixedText with six decimals, NO_VALUE for none: 1.959964.
[[nodiscard]] std::string TableValueText(std::optional<double> value, char decimalPoint = '.');

// A sentence with the decimal point of each number in it (a "." between two digits) as the given separator:
// ("≈ 5.9 % con α = 5 %.", ',') → "≈ 5,9 % con α = 5 %.".
[[nodiscard]] std::string ProseDecimals(std::string text, char decimalPoint);

// A number's text with its first `from` (its decimal separator) changed to `to`: ("0.5", '.', ',') → "0,5".
[[nodiscard]] std::string ChangeDecimalSeparator(std::string text, char from, char to);
