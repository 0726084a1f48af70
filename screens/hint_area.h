// SPDX-License-Identifier: GPL-3.0-or-later
// Where a method screen can show a line of hints without covering any of
// its controls.
#pragma once

#include "screens/control_table.h"

struct TwipsRect {
    int left = 0, top = 0, width = 0, height = 0;
};

// The widest free rectangle of the screen's client area at least HINT_WIDTH
// wide and HINT_HEIGHT high (its area counted up to 2 × HINT_HEIGHT of
// height), kept HINT_MARGIN away from every control and from the edges;
// every method screen has one (Form5's, the smallest, is 231 × 30 pixels).
inline constexpr int HINT_WIDTH = 2400;
inline constexpr int HINT_HEIGHT = 300;
inline constexpr int HINT_MARGIN = 60;
[[nodiscard]] TwipsRect HintArea(const ScreenTable& table);
