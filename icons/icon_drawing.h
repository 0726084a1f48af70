// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon as drawn in data/: SVG drawings, compiled in, rendered
// at the build into the PNG pictures that the windows and the icon theme use.
// Only the build tool and the tests render them; the program reads the PNGs.
#pragma once

#include <QImage>

// The icon as a size x size picture with a transparent background, rendered
// from the drawing made for the largest size not above it (16, 24, 32 or the
// scalable one for 48 and up; the 16 px one below 16). Null for size < 1.
[[nodiscard]] QImage ProgramIconPicture(int size);
