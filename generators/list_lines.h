// SPDX-License-Identifier: GPL-3.0-or-later
// The text of a method screen's list: one line per value, each ended by
// CR LF, and the refusal that ends a stopped generation.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "generators/method.h"
#include "generators/recurrence.h"

// The whole list for the run's values uniform(1), uniform(2), ..., as the
// method's screen lists them, then the refusal's line if there is one:
// "n   value" on the congruential, additive and constant-multiplier screens,
// the value after four blanks for the middle square, the value alone for
// Blum Blum Shub, and the middle product's first value alone. The additive
// screen lists uniform(i) when it computes position i + 5, so its last five
// values are not listed.
[[nodiscard]] std::string ListText(Method method, std::span<const double> uniform,
                     const std::optional<RefusedStep>& refusal);

// How many of a run's last values its list leaves out: the additive
// screen's five, none for the others.
[[nodiscard]] std::size_t UnlistedTail(Method method);

// The lines of the run's values uniform(first), uniform(first + 1), … (first
// from 1) as ListText writes them, appended to list: ListText piece by piece.
void AppendListLines(std::string& list, Method method, std::span<const double> uniform, std::size_t first);

// The refusal's line without its CR LF: "Paso 6: el valor excede el rango de
// enteros exactos (±2^53); generación detenida."
[[nodiscard]] std::string RefusalLine(const RefusedStep& refusal);
