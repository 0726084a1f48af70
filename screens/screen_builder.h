// SPDX-License-Identifier: GPL-3.0-or-later
// Turns a screen's table into a window with its controls.
#pragma once

#include <QFont>
#include <QString>
#include <QWidget>
#include <memory>
#include <string_view>

#include "screens/control_table.h"

[[nodiscard]] constexpr int TwipsToPixels(int twips) { return twips / TWIPS_PER_PIXEL; }

// What a box holds at most; text beyond it is cut off, whatever brings it.
// A single-line box keeps Qt's own limit. The list, which the program only
// writes, holds about three times its longest output (51 lines): even one
// unbroken line of that length wraps and lays out within milliseconds,
// where a longer one grows with the square of its length.
inline constexpr int BOX_CAPACITY = 32767;
inline constexpr int LIST_CAPACITY = 2048;

[[nodiscard]] QString ToQString(std::string_view text);

// The screens' font at the given size: MS Sans Serif, or Liberation Sans
// where it is missing.
[[nodiscard]] QFont ScreenFont(double points);

// A hidden top-level window holding the table's controls, each named after
// its row, with the focus on the table's first control.
[[nodiscard]] std::unique_ptr<QWidget> BuildScreen(const ScreenTable& table);

// The control of a built screen by its table name.
template <typename Control>
Control* FindControl(QWidget& screen, std::string_view name) {
    return screen.findChild<Control*>(ToQString(name), Qt::FindDirectChildrenOnly);
}
