/*
 * Lists a run grown from one typed seed, filling the sequence's raw and scaled arrays along with
 * the returned text.
 */
#include "generators/generators.h"
#include "generators/list_lines.h"
#include "generators/middle_digits.h"
#include "numbers/number_rules.h"

std::string GenerateMiddleSquare(TypedTexts texts, GeneratedSequence& sequence) {
    ClearSequence(sequence);
    const double seed = TextToNumber(texts[0]);
    std::string list;
    list.reserve(SEQUENCE_LENGTH * 16);
    double square = seed * seed;
    for (int i = 1; i <= SEQUENCE_LENGTH; ++i) {
        // On the first step a square below 10,000 is kept whole.
        const bool keptWhole = i == 1 && square >= 0 && square < 10'000;
        // Seed 50 squares to 2,500 and is listed as 0.2500; MiddleDigits would have reduced it to
        // 250.
        sequence.raw[i] = keptWhole ? square : MiddleDigits(square);
        sequence.uniform[i] = sequence.raw[i] / 10'000;
        AppendValueLine(list, sequence.uniform[i], 4);
        square = sequence.raw[i] * sequence.raw[i];
    }
    return list;
}
