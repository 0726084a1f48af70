// SPDX-License-Identifier: GPL-3.0-or-later
// The names of the analysis unit's eleven rows, in the order «Pruebas
// adicionales» lists them.
#pragma once

#include <array>
#include <string_view>

inline constexpr std::array<std::string_view, 11> ANALYSIS_ROW_NAMES = {
    "Medias",
    "Varianza",
    "Chi-cuadrada",
    "Kolmogorov-Smirnov",
    "Corridas arriba y abajo",
    "Corridas arriba y abajo de la media",
    "Póker",
    "Series",
    "Huecos",
    "Autocorrelación",
    "Series en 3 dimensiones",
};
