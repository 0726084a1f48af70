// SPDX-License-Identifier: GPL-3.0-or-later
// Sequences built for the tests of the checks, the export and the analysis
// unit, and for the analysis benchmark.
#pragma once

#include <vector>

#include "generators/generated_sequence.h"

// A sequence whose uniform value at index i (1 to 50) is valueAt(i).
template <class ValueAt>
GeneratedSequence Sequence(ValueAt valueAt) {
    GeneratedSequence sequence;
    for (int i = 1; i <= SEQUENCE_LENGTH; ++i) {
        sequence.uniform[i] = valueAt(i);
    }
    return sequence;
}

inline GeneratedSequence Filled(double value) {
    return Sequence([value](int) { return value; });
}

// 0, 0.02, 0.04, ..., 0.98: five values in each class of width 0.1.
inline GeneratedSequence Steps() {
    return Sequence([](int i) { return (i - 1) / 50.0; });
}

// k/50 for k = 0 .. n − 1 as a plain list; at 50 the values of Steps(): 0, 0.02, ..., 0.98.
inline std::vector<double> KFifties(int n = SEQUENCE_LENGTH) {
    std::vector<double> values;
    for (int k = 0; k < n; ++k) values.push_back(k / 50.0);
    return values;
}

// Lineal with x(0) = 302, a 40, c 13, m 33: x(i) = (40·x(i − 1) + 13) mod 33,
// listed as u = x/32; worked out here apart from the generator.
inline std::vector<double> LinealValues() {
    std::vector<double> values;
    long long x = 302;
    for (int i = 1; i <= SEQUENCE_LENGTH; ++i) {
        x = (40 * x + 13) % 33;
        values.push_back(static_cast<double>(x) / 32.0);
    }
    return values;
}
