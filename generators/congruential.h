// The run shared by the screens whose step is a remainder of the previous
// state: x(n) = IntegerMod(dividend(x(n-1)), m) with x(0) = seed.
#pragma once

#include <string>

#include "generators/generated_sequence.h"
#include "generators/list_lines.h"
#include "numbers/number_rules.h"

struct CongruentialRun {
    double seed = 0.0;
    double modulus = 0.0;
    double scale = 0.0;        // uniform(n) = x(n) / scale
    bool indexedLines = true;  // "n   value" or the value alone
};

// Nothing is generated for a modulus not above 1. When a dividend leaves the
// exact integer range the run stops at that step, with a line that says so.
template <typename Dividend>
std::string GenerateCongruential(const CongruentialRun& run, Dividend dividend,
                                 GeneratedSequence& sequence) {
    ClearSequence(sequence);
    std::string list;
    if (!(run.modulus > 1.0)) return list;
    list.reserve(SEQUENCE_LENGTH * 16);
    double previous = run.seed;
    for (int n = 1; n <= SEQUENCE_LENGTH; ++n) {
        const auto state = IntegerMod(dividend(previous), run.modulus);
        if (!state) {
            AppendOverflowLine(list, n);
            return list;
        }
        sequence.raw[n] = static_cast<double>(*state);
        sequence.uniform[n] = sequence.raw[n] / run.scale;
        if (run.indexedLines)
            AppendIndexedLine(list, n, sequence.uniform[n]);
        else
            AppendValueLine(list, sequence.uniform[n]);
        previous = sequence.raw[n];
    }
    return list;
}
