// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/title_picture.h"

#include <array>
#include <cstddef>

namespace {

// The colours of the classic sixteen-colour display palette, so that the
// picture holds sixteen colours at most and needs no reduction to them.
constexpr PictureColour BLACK{0, 0, 0};
constexpr PictureColour TEAL{0, 128, 128};
constexpr PictureColour MAROON{128, 0, 0};
constexpr PictureColour SILVER{192, 192, 192};
constexpr PictureColour RED{255, 0, 0};
constexpr PictureColour BLUE{0, 0, 255};

// The values that the title picture shows (and that the icon's drawings were
// made from) come from a small linear congruential generator of their own,
// so that they look the same on every run.
std::array<double, 64> PictureValues() {
    std::array<double, 64> values{};
    std::uint32_t state = 12345;
    for (double& value : values) {
        state = state * 69069u + 1u;
        value = static_cast<double>(state >> 8) / static_cast<double>(1u << 24);
    }
    return values;
}

std::array<int, 10> ClassCountsOf(const std::array<double, 64>& values) {
    std::array<int, 10> counts{};
    for (double value : values) ++counts[static_cast<std::size_t>(value * 10.0)];
    return counts;
}

}  // namespace

std::vector<PictureShape> TitlePictureShapes() {
    using Kind = PictureShape::Kind;
    std::vector<PictureShape> shapes;
    const std::array<double, 64> values = PictureValues();

    // Upper part: the unit square with the pairs (u(i), u(i + 1)).
    constexpr int LEFT = 8, TOP = 6, WIDTH = 146, HEIGHT = 80;
    shapes.push_back({Kind::Fill, LEFT, TOP, WIDTH, HEIGHT, SILVER});
    shapes.push_back({Kind::Outline, LEFT, TOP, WIDTH, HEIGHT, BLACK});
    for (std::size_t i = 0; i + 1 < values.size(); ++i) {
        const int x = LEFT + 2 + static_cast<int>(values[i] * (WIDTH - 6));
        const int y = TOP + 2 + static_cast<int>(values[i + 1] * (HEIGHT - 6));
        shapes.push_back({Kind::Fill, x, y, 3, 3, (i % 2 == 0) ? BLUE : MAROON});
    }

    // Lower part: the ten classes, with the expected count as a red line.
    const std::array<int, 10> counts = ClassCountsOf(values);
    constexpr int BASE = 134;
    constexpr int UNIT = 4;
    for (std::size_t k = 0; k < counts.size(); ++k) {
        const int left = 10 + 14 * static_cast<int>(k);
        const int height = UNIT * counts[k];
        shapes.push_back({Kind::Fill, left, BASE - height, 12, height, TEAL});
        shapes.push_back({Kind::Outline, left, BASE - height, 12, height, BLACK});
    }
    shapes.push_back({Kind::Line, 6, BASE, 150, 0, BLACK});
    const int expected = BASE - UNIT * static_cast<int>(values.size()) / 10;
    shapes.push_back({Kind::Line, 6, expected, 150, 0, RED});
    return shapes;
}
