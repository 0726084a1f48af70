// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/significance.h"

#include "numbers/number_text.h"

// A level finer than hundredths, such as 0.005, loses its last digit.
std::string AlphaLevelText(double alpha) { return FixedText(alpha, 2); }
