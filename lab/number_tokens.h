// SPDX-License-Identifier: GPL-3.0-or-later
// Where the command line needs a text to be a number as a whole (a value in
// a file, α, a count), read by the program's own number rule, and how it
// says that a text is not one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The value of a text that ReadNumber reads to its last character, with no
// blank before it: "0.25" → 0.25, "1e400" → inf; "0,25", "", " 1", "1e", "nan" → none.
[[nodiscard]] std::optional<double> WholeNumber(std::string_view text);

// «place: «text» no es un número», and unless told not to « (use el punto
// decimal: 0.25)» when the text reads whole once its one comma is a point
// ("0,25").
[[nodiscard]] std::string NotANumberMessage(std::string_view place, std::string_view text, bool pointHint = true);
