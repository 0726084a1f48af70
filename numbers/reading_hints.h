// SPDX-License-Identifier: GPL-3.0-or-later
// What a student is told, as they type, when a box's text is not read the
// way it looks: the Spanish text of the hint beside the box, or none.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// A suggestion a hint may offer, or not: a box that wants a certain kind of
// number leaves out what would only earn it another hint.
using SuggestionFilter = bool (*)(std::string_view suggestion);

// None when ReadNumber uses every character but trailing blanks. Otherwise
// what was read and why, with the text to type where one is clear (and kept):
// "1,96" → «Se leyó 1: «,96» no forma parte del número. Use el punto decimal: 1.96»;
// "" or blanks → «Vacía: vale 0»; "abc" → «No empieza con un número: «abc» vale 0».
[[nodiscard]] std::optional<std::string> ReadingHint(std::string_view text);
[[nodiscard]] std::optional<std::string> ReadingHint(std::string_view text, SuggestionFilter keep);

// A text that looks like a confidence level where a normal quantile z is
// wanted: a value read whole with 0 < z < 1 or z ≥ 10, or one with a
// decimal comma or a final «%» (blanks allowed before it). The level as a
// fraction when it is one below 1 ("0,95", ".95", "95", "95%", "95 %" → 0.95),
// none when it is no level at all ("150", "1e999", "1e-322%", whose fraction
// underflows to 0). Nothing for "1.96", "0", "-2" or a text that is no number.
struct TypedLevel {
    std::optional<double> level;
    std::string percent;  // the level in percent as the student reads it: "95", "99.5"
};
[[nodiscard]] std::optional<TypedLevel> LevelTyped(std::string_view text);
