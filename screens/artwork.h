// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own pictures: the icon, rendered at the build from its
// drawings in data/ (icons/) and compiled in, and the title picture of the
// title screen and the menu, drawn in code.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <array>

// The sizes in pixels that the icon has a picture for: the icon theme's.
inline constexpr std::array<int, 7> PROGRAM_ICON_SIZES{16, 24, 32, 48, 64, 128, 256};

// The largest of PROGRAM_ICON_SIZES that the windows offer the window
// system: what title bars, task bars and window switchers draw. The larger
// ones, for launchers and software centres, come from the installed icon
// theme through the desktop entry; offered with the window they were 90 %
// of its icon's pixels, sent to the X server at every start.
inline constexpr int WINDOW_ICON_LARGEST = 64;

// The windows' icon: the build's pictures (ProgramIconPicture of
// icons/icon_drawing.h, the icon theme's PNGs) at each of PROGRAM_ICON_SIZES,
// of which it lists those up to WINDOW_ICON_LARGEST as its available sizes.
// At 32 x 32 it holds at most 16 colours.
[[nodiscard]] QIcon ProgramIcon();

// 162 x 142: a scatter of successive pairs of generated values over the
// histogram of their ten classes.
[[nodiscard]] QPixmap TitlePicture();
