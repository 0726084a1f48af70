// SPDX-License-Identifier: GPL-3.0-or-later
#include "generators/congruential.h"

#include "numbers/number_rules.h"

// Both operands are rounded half to even first, and the remainder keeps the dividend's sign: -7
// with modulus 5 gives -2.
Stepped<double> CongruentialRemainder(double dividend, double modulus) {
    const auto remainder = IntegerMod(dividend, modulus);
    if (!remainder) return {.refusal = Refusal::OutOfExactRange};
    return {.state = static_cast<double>(*remainder)};
}

CongruentialRecurrence<LinearDividend> ReadLinear(TypedTexts texts) {
    // Read ahead of the rest because it also sets the scale: for m = 16 the largest remainder, 15,
    // is divided by 15 and becomes 1.
    const double m = TypedNumber(texts, 3);
    return {.dividend = {.a = TypedNumber(texts, 1), .c = TypedNumber(texts, 2)},
            .seed = TypedNumber(texts, 0),
            .modulus = m,
            .scale = m - 1.0};
}

CongruentialRecurrence<MultiplicativeDividend> ReadMultiplicative(TypedTexts texts) {
    const double m = TypedNumber(texts, 2);
    return {.dividend = {.a = TypedNumber(texts, 1)},
            .seed = TypedNumber(texts, 0),
            .modulus = m,
            .scale = m - 1.0};
}

CongruentialRecurrence<QuadraticDividend> ReadQuadratic(TypedTexts texts) {
    // With three coefficients after the seed, m is the fifth text.
    const double m = TypedNumber(texts, 4);
    return {.dividend = {.a = TypedNumber(texts, 1), .b = TypedNumber(texts, 2), .c = TypedNumber(texts, 3)},
            .seed = TypedNumber(texts, 0),
            .modulus = m,
            .scale = m - 1.0};
}

CongruentialRecurrence<SquareDividend> ReadBlumBlumShub(TypedTexts texts) {
    return {.dividend = {}, .seed = TypedNumber(texts, 0), .modulus = TypedNumber(texts, 1), .scale = 100.0};
}
