// SPDX-License-Identifier: GPL-3.0-or-later
// The words that name a method screen's run in the windows that picture it
// and in the pictures they save, the same on the desktop and on the page.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "analysis/report.h"

// A day of the calendar, as the front end's clock gives it.
struct CalendarDate {
    int day = 1;
    int month = 1;
    int year = 2000;
};

// «Gráficas», «Lineal» → «Gráficas — Lineal».
[[nodiscard]] std::string WindowTitleOf(std::string_view window, std::string_view method);
// «Lineal: semilla = 7, a = 5, c = 3, m = 16»: the method and each text by
// its parameter's name; the method alone without parameters (before the
// first generation).
[[nodiscard]] std::string RunDescription(std::string_view method, std::span<const ReportParameter> parameters);
// The title line of a saved picture, what it shows and when:
// «Lineal: semilla = 7, a = 5, c = 3, m = 16 · n = 50 · 03/01/2027».
[[nodiscard]] std::string PictureTitleLine(std::string_view description, std::size_t count, const CalendarDate& date);
// The same for texts the screen did not generate (the lattice window's own),
// which no n of the screen's describes:
// «Lineal: semilla = 7, a = 9, c = 3, m = 16 · aún no en la pantalla · 03/01/2027».
[[nodiscard]] std::string SteppedPictureTitleLine(std::string_view description, const CalendarDate& date);
