// SPDX-License-Identifier: GPL-3.0-or-later
// What a student is told, as they type, when a box's text is not read the
// way it looks: the Spanish text of the hint beside the box, or none.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// None when ReadNumber uses every character but trailing blanks. Otherwise
// what was read and why, with the text to type where one is clear:
// "1,96" → «Se leyó 1: «,96» no forma parte del número. Use el punto decimal: 1.96»;
// "" or blanks → «Vacía: vale 0»; "abc" → «No empieza con un número: «abc» vale 0».
[[nodiscard]] std::optional<std::string> ReadingHint(std::string_view text);

// The acceptance box wants the normal quantile z. ReadingHint first; then,
// for a value read whole with 0 < z < 1 or z ≥ 10, which looks like a level
// («0.95», «95»): «Escriba el valor z de la normal, 1.96 para el 95 %, no el nivel».
[[nodiscard]] std::optional<std::string> AcceptanceHint(std::string_view text);
