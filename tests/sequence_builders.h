// Sequences built for the tests of the checks and the export.
#pragma once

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
