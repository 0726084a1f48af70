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

std::string GenerateLinear(TypedTexts texts, GeneratedSequence& sequence) {
    return GenerateForScreen(Method::Linear, texts, sequence);
}
std::string GenerateMultiplicative(TypedTexts texts, GeneratedSequence& sequence) {
    return GenerateForScreen(Method::Multiplicative, texts, sequence);
}
std::string GenerateAdditive(TypedTexts texts, GeneratedSequence& sequence) {
    return GenerateForScreen(Method::Additive, texts, sequence);
}
std::string GenerateQuadratic(TypedTexts texts, GeneratedSequence& sequence) {
    return GenerateForScreen(Method::Quadratic, texts, sequence);
}
std::string GenerateMiddleSquare(TypedTexts texts, GeneratedSequence& sequence) {
    return GenerateForScreen(Method::MiddleSquare, texts, sequence);
}
std::string GenerateMiddleProduct(TypedTexts texts, GeneratedSequence& sequence) {
    return GenerateForScreen(Method::MiddleProduct, texts, sequence);
}
std::string GenerateConstantMultiplier(TypedTexts texts, GeneratedSequence& sequence) {
    return GenerateForScreen(Method::ConstantMultiplier, texts, sequence);
}
std::string GenerateBlumBlumShub(TypedTexts texts, GeneratedSequence& sequence) {
    return GenerateForScreen(Method::BlumBlumShub, texts, sequence);
}
