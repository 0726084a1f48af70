// SPDX-License-Identifier: GPL-3.0-or-later
// The eight generation methods. Each takes its screen's typed texts in the
// order given here, refills the sequence and returns the list's text.
#pragma once

#include "generators/generated_sequence.h"
#include "generators/method.h"

// The method's screen generator by its Method: GenerateForScreen(Method::Linear,
// texts, sequence) is GenerateLinear(texts, sequence).
std::string GenerateForScreen(Method method, TypedTexts texts, GeneratedSequence& sequence);

// seed, a, c, m: x(i) = (a x(i-1) + c) mod m, scaled by m - 1.
std::string GenerateLinear(TypedTexts texts, GeneratedSequence& sequence);
// seed, a, m: x(i) = a x(i-1) mod m, scaled by m - 1.
std::string GenerateMultiplicative(TypedTexts texts, GeneratedSequence& sequence);
// five seeds, m: x(n) = (x(n-5) + x(n-1)) mod m, 45 steps, scaled by m - 1.
std::string GenerateAdditive(TypedTexts texts, GeneratedSequence& sequence);
// seed, a, b, c, m: x(i) = (a x^2 + b x + c) mod m, scaled by m - 1.
std::string GenerateQuadratic(TypedTexts texts, GeneratedSequence& sequence);
// seed: the middle digits of each square, scaled by 10,000.
std::string GenerateMiddleSquare(TypedTexts texts, GeneratedSequence& sequence);
// first seed, second seed: the middle digits of each product of the last two.
std::string GenerateMiddleProduct(TypedTexts texts, GeneratedSequence& sequence);
// seed, constant: the middle digits of each product with the constant.
std::string GenerateConstantMultiplier(TypedTexts texts, GeneratedSequence& sequence);
// seed, m: x(i) = x(i-1)^2 mod m, scaled by 100.
std::string GenerateBlumBlumShub(TypedTexts texts, GeneratedSequence& sequence);
