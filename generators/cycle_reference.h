// SPDX-License-Identifier: GPL-3.0-or-later
// FindCycle with every step by the screen's double arithmetic, never by its
// exact integer forms: the reference those forms are tested against.
#pragma once

#include <cstdint>
#include <optional>

#include "generators/cycle.h"

// The same answer as FindCycle(method, texts, stop, limit), only slower.
[[nodiscard]] std::optional<CycleSearch> FindCycleOnScreenArithmetic(Method method, TypedTexts texts,
                                                                     const StopToken& stop,
                                                                     std::uint64_t limit = CYCLE_STEP_LIMIT);
