/*
 * Fills the sequence and returns its listing by repeatedly multiplying the last middle digits by
 * one fixed constant, starting from the seed.
 */
#include "generators/generators.h"
#include "generators/list_lines.h"
#include "generators/middle_digits.h"
#include "numbers/number_rules.h"

std::string GenerateConstantMultiplier(TypedTexts texts, GeneratedSequence& sequence) {
    ClearSequence(sequence);
    const double seed = TextToNumber(texts[0]);
    const double constant = TextToNumber(texts[1]);
    std::string list;
    list.reserve(SEQUENCE_LENGTH * 16);
    double product = seed * constant;
    for (int i = 1; i <= SEQUENCE_LENGTH; ++i) {
        sequence.raw[i] = MiddleDigits(product);
        sequence.uniform[i] = sequence.raw[i] / 10'000;
        AppendIndexedLine(list, i, sequence.uniform[i]);
        // The next product takes the unscaled digits, not the uniform just listed.
        product = sequence.raw[i] * constant;
    }
    return list;
}
