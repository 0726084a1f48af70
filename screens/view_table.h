// SPDX-License-Identifier: GPL-3.0-or-later
// The views beside a method screen, tabs of its companion, in their order:
// one table for the desktop and the page.
#pragma once

#include <cstddef>
#include <iterator>

struct ViewRow {
    const char* name;          // its tab, its menu entry and its title's start: «Gráficas — Lineal»
    char key;                  // Ctrl+key on the desktop; Alt+Mayús+key on the page, whose browser keeps Ctrl+P and Ctrl+R
    const char* guideSection;  // the guide's heading F1 opens while it is selected
};

enum class View : std::size_t { Tests, Charts, Lattice, Working, Repetition, Practice };

inline constexpr ViewRow VIEW_ROWS[] = {
    {"Pruebas adicionales", 'P', "La ventana «Pruebas adicionales»"},
    {"Gráficas", 'G', "La ventana «Gráficas»"},
    {"Período y retícula", 'R', "Período y retícula"},
    {"Desarrollo", 'D', "Desarrollo: la recurrencia paso a paso"},
    {"Repetición", 'J', "Repetición: α a la vista"},
    {"Practicar", 'K', "Practicar"},
};
static_assert(std::size(VIEW_ROWS) == static_cast<std::size_t>(View::Practice) + 1, "a row per view");

constexpr const ViewRow& RowOf(View view) { return VIEW_ROWS[static_cast<std::size_t>(view)]; }
