// SPDX-License-Identifier: GPL-3.0-or-later
// The run of values that each method screen owns for the life of the program.
#pragma once

#include <array>
#include <span>
#include <string>

inline constexpr int SEQUENCE_LENGTH = 50;
inline constexpr int SEQUENCE_CAPACITY = 100;

// Indices run from 1, as in the methods' formulas; index 0 is never used.
// Only 1 to SEQUENCE_LENGTH are ever written.
struct GeneratedSequence {
    // The generator's own values before scaling; no one else reads them.
    std::array<double, SEQUENCE_CAPACITY + 1> raw{};
    // The scaled values that the list shows and the checks and export read.
    std::array<double, SEQUENCE_CAPACITY + 1> uniform{};
};

// Every generation starts from zeros at 1 to SEQUENCE_LENGTH, so that no
// value of an earlier run can leak into the new one.
inline void ClearSequence(GeneratedSequence& sequence) {
    for (int i = 1; i <= SEQUENCE_LENGTH; ++i) {
        sequence.raw[i] = 0.0;
        sequence.uniform[i] = 0.0;
    }
}

// The texts of a method screen's input boxes, in the order its screen lists
// them (top to bottom).
using TypedTexts = std::span<const std::string>;
