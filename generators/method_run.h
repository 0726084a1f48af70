// SPDX-License-Identifier: GPL-3.0-or-later
// A method's run of any length: the same recurrence, scaling, list lines and
// refusals as its screen, which shows the first 50 values.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "generators/generated_sequence.h"
#include "generators/method.h"
#include "generators/run_positions.h"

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

// The positions of a run in pieces: uniform(first), uniform(first + 1), …
// (first from 1), a seed position's as 0, as RunMethod holds them.
using RunPiece = std::function<void(std::size_t first, std::span<const double> uniform)>;
inline constexpr std::size_t RUN_PIECE_POSITIONS = 8192;

// The same run as RunMethod(method, texts, count) handed to piece in order,
// at most RUN_PIECE_POSITIONS positions at a time, so that a run of any
// length needs the memory of one piece; returns where it ended (the
// refused step, if one was).
RunEnd RunMethodInPieces(Method method, TypedTexts texts, std::size_t count, const RunPiece& piece);
