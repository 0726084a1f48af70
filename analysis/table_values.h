// SPDX-License-Identifier: GPL-3.0-or-later
// The four values a student would look up in the normal and chi-square
// tables for a significance level α, for the screens' 50 values.
#pragma once

#include <optional>

#include "numbers/number_text.h"

struct TableValues {
    std::optional<double> z;              // z with α/2 above it: 1.959964 at α = 0.05
    std::optional<double> varianceLower;  // χ²⁻¹(α/2; 49): 31.554916
    std::optional<double> varianceUpper;  // χ² with α/2 above it, 49 gl: 70.222414
    std::optional<double> chiSquare;      // χ² with α above it, 9 gl: 16.918978
};

// No value for an α that is not IsSignificanceLevel; TableValueText writes each.
[[nodiscard]] TableValues TableValuesFor(double alpha);
