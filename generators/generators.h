// SPDX-License-Identifier: GPL-3.0-or-later
// A method screen's generation: its typed texts, in the order method.h gives
// them, refill the sequence and make the list's text.
#pragma once

#include "generators/generated_sequence.h"
#include "generators/method.h"

// The method's screen generation: reads the texts its screen lists (InputCount(method)
// of them, top to bottom), refills the sequence from zeros and returns the list's
// text, every line ended by CR LF. GenerateForScreen(Method::Linear, {"7", "5", "3",
// "16"}, sequence) lists the Lineal screen's worked example.
std::string GenerateForScreen(Method method, TypedTexts texts, GeneratedSequence& sequence);

