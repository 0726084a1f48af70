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

// What a table cell, a report or the lab writes where there is no number.
inline constexpr std::string_view NO_VALUE = "—";

// The verdict on a hypothesis, as every screen, report and the lab words it.
inline constexpr std::string_view NOT_REJECTED = "No se rechaza";
inline constexpr std::string_view REJECTED = "Se rechaza";

// The room a Write… function below may fill at out: the longest text of a
// double written out in full (the smallest subnormal's some 330 characters,
// the largest double's 309 whole digits grouped, with up to 40 decimals).
inline constexpr std::size_t NUMBER_TEXT_ROOM = 512;

// Writes the shortest digits that read back to the same double at out, as C++
// writes them (0.5, 99.5, 95, 1e+20), and returns the end of what it wrote.
char* WriteShortest(char* out, double value);
// WriteShortest as a string.
[[nodiscard]] std::string ShortestText(double value);

// Writes the decimal digits of value at out, "-" before a negative one, and returns their end.
char* WriteInteger(char* out, long long value);
// WriteInteger as a string: -12 → "-12".
[[nodiscard]] std::string IntegerToText(long long value);

// Digits in groups of three from the right apart by a blank, for numbers of
// more than four digits: 1000, 65 536, 10 000 000.
[[nodiscard]] std::string GroupedDigits(std::uint64_t value);

// Writes value correctly rounded to the given decimals (up to 40) at out,
// with the given separator and no thousands separator; "-" before a negative
// value but not before -0; "nan", "inf", "-inf". Returns the end.
char* WriteFixed(char* out, double value, int decimals, char decimalPoint = '.');
// WriteFixed as a string: (1.9599639, 6) → "1.959964", (0.5, 2, ',') → "0,50".
[[nodiscard]] std::string FixedText(double value, int decimals, char decimalPoint = '.');

// Writes the "#,##0.0000" (decimals = 4) and "#,##0.0" (decimals = 1)
// patterns at out: WriteFixed with "," between thousands and "." as the point.
char* WriteGroupedFixed(char* out, double value, int decimals);
// WriteGroupedFixed as a string: (12345.67891, 4) → "12,345.6789".
[[nodiscard]] std::string FormatNumber(double value, int decimals);

// The given significant digits in the shortest form, trailing zeros dropped,
// scientific only for a large or small exponent (C's %g): (4.888, 3) → "4.89", (13.5, 3) → "13.5".
[[nodiscard]] std::string SignificantText(double value, int digits);

// The shortest decimal text that reads back to the same double, with a blank
// in front of a value of 0 or more and "-" in front of a negative one; no zero
// before the point below 1 (" .4567"), whole numbers without a point (" 1"),
// and the digits written out below 1e15 in magnitude.
[[nodiscard]] std::string NumberToText(double value);

// Writes FullPrecisionText(value, decimalPoint) at out and returns its end.
char* WriteFullPrecision(char* out, double value, char decimalPoint = '.');
// NumberToText's shortest round-trip digits without its leading blank and with
// a zero before the decimal separator, the separator given: 0.4567, -0.5, 1,
// 0,02 with ','.
[[nodiscard]] std::string FullPrecisionText(double value, char decimalPoint = '.');

// A p-value written whole: FullPrecisionText, but the shortest round-trip
// digits in scientific form below 1e-4, never a run of positional zeros:
// 0.0045, 1.2366430528914157e-88, 1,5e-05 with ','.
[[nodiscard]] std::string PValueFullText(double p, char decimalPoint = '.');

// A p-value with 4 significant digits, "< 0.0001" below that, NO_VALUE for none or NaN: 0.3505.
[[nodiscard]] std::string PValueText(std::optional<double> p, char decimalPoint = '.');

// A table value: six decimals by FixedText, NO_VALUE for none: 1.959964.
[[nodiscard]] std::string TableValueText(std::optional<double> value, char decimalPoint = '.');

// text with its first `from` changed to `to`, the one decimal separator of a
// number's text: ("0.5", '.', ',') → "0,5"; unchanged without a `from`.
[[nodiscard]] std::string ChangeDecimalSeparator(std::string text, char from, char to);
