// SPDX-License-Identifier: GPL-3.0-or-later
// The parallel lines (t = 2) and planes (t = 3) of a spectral row's shortest
// vector s, as the lattice pictures draw them over the points: in the unit
// square or cube whose corner 1 is the state m − 1, as the screens scale x
// by m − 1.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "analysis/lattice.h"

// A point of the unit square (third coordinate 0) or cube.
using UnitPoint = std::array<double, 3>;

// Where one hyperplane s·X = k·m + r cuts the unit square or cube: a
// segment's two ends, or a polygon's corners in order round it.
struct PlaneSection {
    std::int64_t k = 0;
    std::vector<UnitPoint> corners;
};

// More than this many lines would crowd a picture of 250 pixels into a grey:
// then the caption counts them and none is drawn.
inline constexpr std::uint64_t MOST_DRAWN_PLANES = 64;

// The sections of every hyperplane of row (t = 2 or 3) that meets the states' square or
// cube, in order of k; none for another t or beyond MOST_DRAWN_PLANES of them. Lineal
// a = 5, c = 3, m = 16, t = 2: s = (1, 3), the lines x + 3y = 9, 25, 41, 57;
// the first from (0.6, 0) to (0, 0.2).
std::vector<PlaneSection> PlaneSections(const SpectralRow& row);

// The count and the spacing 1/ν of row's lines (t = 2) or planes (t = 3),
// 1/ν to 4 significant digits: «4 rectas a 1/ν = 0.3162», «15 planos a 1/ν = 0.09206».
std::string PlaneFamilyText(const SpectralRow& row);

// The lines of the pairs and the planes of the triples, for the caption:
// «pares en 4 rectas a 1/ν = 0.3162; tríos en 15 planos a 1/ν = 0.09206»,
// a family beyond MOST_DRAWN_PLANES followed by «(sin dibujar: demasiado
// juntas)»; empty without the rows t = 2 and 3.
std::string PlaneFamiliesCaption(std::span<const SpectralRow> spectral);
