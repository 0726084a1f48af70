// SPDX-License-Identifier: GPL-3.0-or-later
// A method's run of any length: the same recurrence, scaling, list lines and
// refusals as its screen, which shows the first 50 values.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "generators/generated_sequence.h"
#include "generators/method.h"

struct MethodRun {
    // uniform(n) at index n - 1; values after a refusal stay 0.
    std::vector<double> uniform;
    // The list's text exactly as the screen shows it, every line ended by CR LF.
    std::string list;
    // The last list line when the run was refused at a step (out of the exact
    // integer range, or not finite), without its CR LF; empty otherwise.
    std::string stopMessage;
};

// Runs the method over its typed texts (InputCount(method) of them) for
// count >= 1 values. RunMethod(Method::Linear, {"7","5","3","16"}, 50).list is
// the linear screen's list.
[[nodiscard]] MethodRun RunMethod(Method method, TypedTexts texts, int count);
