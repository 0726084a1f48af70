// SPDX-License-Identifier: GPL-3.0-or-later
#include "generators/generators.h"

#include "generators/list_lines.h"
#include "generators/method.h"
#include "generators/run_positions.h"

// The screen's 50 positions, refilled from zeros by the method's run.
std::string GenerateForScreen(Method method, TypedTexts texts, GeneratedSequence& sequence) {
    ClearSequence(sequence);
    const std::span<double> uniform = std::span(sequence.uniform).subspan(1, SEQUENCE_LENGTH);
    const RunEnd end =
        RunPositions(method, texts, std::span(sequence.raw).subspan(1, SEQUENCE_LENGTH), uniform);
    return ListText(method, uniform.first(end.filled), end.refusal);
}
