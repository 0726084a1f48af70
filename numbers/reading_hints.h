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

// What a box wants, for the hints that name a value to type.
struct BoxWants {
    // A value the box takes, offered when the text holds no number: "7".
    std::string_view example = {};
    // A seed: the methods' states are whole numbers.
    bool whole = false;
    SuggestionFilter keep = nullptr;
};

// None when ReadNumber uses every character but trailing blanks (and, for
// a whole box, the value is whole). Otherwise what was read and why, with
// the text to type where one is clear (and kept):
// "1,96" → «Se leyó 1: «,96» no forma parte del número. Use el punto decimal: 1.96»;
// "" or blanks → «Vacía: vale 0», then «. Escriba un número, p. ej. 7» with an example;
// "abc" → «No empieza con un número: «abc» vale 0», then the same with an example;
// "cinco" → «No empieza con un número: «cinco» vale 0. Escriba la cifra: 5» (cero to veinte);
// whole, "7.5" → «Una semilla es un número entero: con 7.5 el primer paso redondea su
// resultado. Escriba 8 (7.5 redondeado al par más cercano)»; "7,5" says what was read first.
[[nodiscard]] std::optional<std::string> ReadingHint(std::string_view text, const BoxWants& wants = {});

// A text read whole as a number once a decimal comma is taken for a point
// and a final «%» (blanks allowed before it) is dropped: "0,95" → {0.95},
// "95 %" → {95, percent}; none for "", "abc" or "1.2.3".
struct LooseNumber {
    double value = 0.0;
    bool percent = false;
};
[[nodiscard]] std::optional<LooseNumber> ReadLoosely(std::string_view text);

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
