// SPDX-License-Identifier: GPL-3.0-or-later
// What a method screen owns besides its boxes.
#pragma once

#include "checks/checks.h"
#include "generators/generated_sequence.h"

struct MethodState {
    GeneratedSequence sequence{};
    ClassCounts classCounts{};
};
