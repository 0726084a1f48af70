// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/significance.h"

#include <charconv>

std::string AlphaLevelText(double alpha) {
    char buffer[400];  // room for any double with two decimals
    char* end = std::to_chars(buffer, buffer + sizeof buffer, alpha, std::chars_format::fixed, 2).ptr;
    return std::string(buffer, end);
}
