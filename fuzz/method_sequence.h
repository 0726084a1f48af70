// SPDX-License-Identifier: GPL-3.0-or-later
// For the targets that read a screen's 50 values: the run of one of the
// methods, picked and typed by the input.
#pragma once

#include <cstdint>
#include <iterator>

#include "fuzz/fuzz_input.h"
#include "generators/generated_sequence.h"
#include "generators/method_run.h"

// The first 50 values of the method that `pick` chooses, run over typed
// texts taken from the input, at 1 to 50 as a screen holds them.
inline GeneratedSequence MethodSequence(std::uint8_t pick, FuzzInput& input) {
    const Method method = ALL_METHODS[pick % std::size(ALL_METHODS)];
    const MethodRun run = RunMethod(method, input.Texts(InputCount(method)), SEQUENCE_LENGTH);
    GeneratedSequence sequence;
    for (int i = 1; i <= SEQUENCE_LENGTH; ++i) sequence.uniform[i] = run.uniform[i - 1];
    return sequence;
}
