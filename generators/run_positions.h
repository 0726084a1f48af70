// SPDX-License-Identifier: GPL-3.0-or-later
// The positions of a method's run, as both the screens' sequence and the runs
// of any length fill them.
#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "generators/generated_sequence.h"
#include "generators/method.h"
#include "generators/recurrence.h"

struct RunEnd {
    std::size_t filled = 0;               // positions written, from the first
    std::optional<RefusedStep> refusal{}; // the step that stopped the run, if one did
};

// Writes position n of the method's run to raw[n - 1] and uniform[n - 1] for
// n up to raw.size() (uniform is as long), stopping at a refused step or
// when the method generates nothing. Positions not written keep what they
// hold; seed positions get their raw value only.
[[nodiscard]] RunEnd RunPositions(Method method, TypedTexts texts, std::span<double> raw, std::span<double> uniform);
