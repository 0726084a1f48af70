// SPDX-License-Identifier: GPL-3.0-or-later
// The significance levels α the program offers: the one every test starts at
// and the three a student picks from («Pruebas adicionales», «Valores de
// tablas», velmora-lab). Changing the default or a level is one line here.
#pragma once

#include <array>
#include <string>

#include "statistics/distributions.h"

// Whether α is a significance level: strictly between 0 and 1, where the
// critical values' quantiles are defined: 0.05 is, 0, 1 and NaN are not.
[[nodiscard]] constexpr bool IsSignificanceLevel(double alpha) { return IsProbability(alpha); }

// The α of «Pruebas adicionales» when it opens, of Ctrl+T and of velmora-lab without --alfa.
inline constexpr double DEFAULT_ALPHA = 0.05;

// The levels offered, in the order the window and the menu list them.
inline constexpr std::array<double, 3> OFFERED_ALPHAS = {0.10, 0.05, 0.01};

// A level as the window, the menu and the guide write it, two decimals: 0.1 → "0.10".
[[nodiscard]] std::string AlphaLevelText(double alpha);
