// SPDX-License-Identifier: GPL-3.0-or-later
// The title picture of the title screen and the menu as plain shapes, so
// that every front end draws the same one: a scatter of successive pairs of
// generated values over the histogram of their ten classes. No Qt here.
#pragma once

#include <cstdint>
#include <vector>

inline constexpr int TITLE_PICTURE_WIDTH = 162;
inline constexpr int TITLE_PICTURE_HEIGHT = 142;

struct PictureColour {
    std::uint8_t red, green, blue;
};

// Pixel shapes, drawn in order without antialiasing on white: a filled
// rectangle covers width × height pixels from (x, y); an outlined one its
// one-pixel border from (x, y) to (x + width, y + height), both included; a
// line the pixels from (x, y) to (x + width, y), both included.
struct PictureShape {
    enum class Kind { Fill, Outline, Line } kind;
    int x, y, width, height;
    PictureColour colour;
};

// TITLE_PICTURE_WIDTH × TITLE_PICTURE_HEIGHT, the same on every run.
[[nodiscard]] std::vector<PictureShape> TitlePictureShapes();
