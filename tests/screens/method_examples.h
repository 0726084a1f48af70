// SPDX-License-Identifier: GPL-3.0-or-later
// Typed values that give a full list and results on each method screen.
#pragma once

#include <vector>

#include "screens/control_table.h"

struct MethodExample {
    ScreenId screen;
    std::vector<const char*> inputs;  // in the order of the screen's inputs
};

inline const MethodExample METHOD_EXAMPLES[] = {
    {ScreenId::Form3, {"7", "5", "3", "16"}},
    {ScreenId::Form4, {"7", "5", "17"}},
    {ScreenId::Form5, {"3", "7", "1", "9", "4", "10"}},
    {ScreenId::Form6, {"2", "1", "1", "1", "16"}},
    {ScreenId::Form7, {"5735"}},
    {ScreenId::Form8, {"5015", "5734"}},
    {ScreenId::Form9, {"9803", "6965"}},
    {ScreenId::Form10, {"3", "77"}},
};
