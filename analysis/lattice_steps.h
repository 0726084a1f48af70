// SPDX-License-Identifier: GPL-3.0-or-later
// «Período y retícula»'s own parameters: for the methods whose lattice the
// spectral test describes, the view steps them away from the screen's boxes
// until «Usar en la pantalla» copies them back; the same words on the
// desktop and on the page.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "generators/method.h"

// The button that copies the stepped parameters into the screen's boxes and generates.
inline constexpr std::string_view USE_ON_SCREEN = "Usar en la pantalla";
inline constexpr std::string_view USE_ON_SCREEN_TIP = "Copia estos parámetros en las casillas de la pantalla y genera los números";

// Whether the view steps method's parameters: Lineal and Multiplicativo do.
[[nodiscard]] bool SteppedLattice(Method method);
// The box of a stepped parameter: «a» → «Parámetro a de la retícula».
[[nodiscard]] std::string SteppedParameterName(std::string_view name);
// Its tooltip: «Cambia a aquí, con la rueda o las flechas; la pantalla no cambia hasta «Usar en la pantalla»».
[[nodiscard]] std::string SteppedParameterTip(std::string_view name);
// What the core makes of the first stepped text not read as it looks, by
// its parameter's name: Lineal {"7", "5", "3", "x"} → «m: No empieza con un
// número: «x» vale 0…»; none when every text reads as it looks.
[[nodiscard]] std::optional<std::string> SteppedTextsHint(Method method, std::span<const std::string> texts);
