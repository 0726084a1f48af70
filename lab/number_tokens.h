// Where the command line needs a text to be a number as a whole (a value in
// a file, α, a count), and the full-precision text of a value.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The length of the number that TextToNumber reads at the very start of the
// text (no blanks skipped): sign, digits with an optional "." and decimals,
// an exponent only when digits follow it; 0 when it begins with no number.
// "-1.5e3x" → 6, "1e" → 1, ".5" → 2, "abc" → 0, "1,5" → 1.
std::size_t NumberLength(std::string_view text);

// The value of a text that is one number and nothing else, read by
// TextToNumber: "0.25" → 0.25, "1e400" → inf; "0,25", "", " 1", "nan" → none.
std::optional<double> WholeNumber(std::string_view text);

// "0,25" → "0.25" when the text reads as a number once its one comma is a
// point; none otherwise. For the hint in the messages.
std::optional<std::string> DecimalCommaHint(std::string_view text);
