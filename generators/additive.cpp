#include "generators/generators.h"
#include "generators/list_lines.h"
#include "numbers/number_rules.h"

namespace {
constexpr int SEED_COUNT = 5;
}

std::string GenerateAdditive(TypedTexts texts, GeneratedSequence& sequence) {
    ClearSequence(sequence);
    // The seeds are stored as typed; their uniform values stay 0.
    for (int n = 1; n <= SEED_COUNT; ++n) sequence.raw[n] = TextToNumber(texts[n - 1]);
    const double m = TextToNumber(texts[SEED_COUNT]);
    std::string list;
    if (!(m > 1.0)) return list;
    list.reserve(SEQUENCE_LENGTH * 16);
    for (int i = 1; i <= SEQUENCE_LENGTH - SEED_COUNT; ++i) {
        const int n = i + SEED_COUNT;
        const auto state = IntegerMod(sequence.raw[i] + sequence.raw[n - 1], m);
        if (!state) {
            AppendOverflowLine(list, i);
            return list;
        }
        sequence.raw[n] = static_cast<double>(*state);
        sequence.uniform[n] = sequence.raw[n] / (m - 1.0);
        // Line i shows the value five places before the one just computed.
        AppendIndexedLine(list, i, sequence.uniform[i]);
    }
    return list;
}
