/*
 * Lists a run that starts from two typed seeds, writing the values to the sequence's raw and
 * scaled arrays and to the returned text. The first seed enters the first product but is not
 * listed.
 */
#include "generators/generators.h"
#include "generators/list_lines.h"
#include "generators/middle_digits.h"
#include "numbers/number_rules.h"

std::string GenerateMiddleProduct(TypedTexts texts, GeneratedSequence& sequence) {
    ClearSequence(sequence);
    const double firstSeed = TextToNumber(texts[0]);
    const double secondSeed = TextToNumber(texts[1]);
    std::string list;
    list.reserve(SEQUENCE_LENGTH * 16);
    // The second seed is the first value, listed as typed and without index.
    sequence.raw[1] = secondSeed;
    sequence.uniform[1] = sequence.raw[1] / 10'000;
    AppendValueLine(list, sequence.uniform[1]);
    double product = firstSeed * secondSeed;
    for (int i = 2; i <= SEQUENCE_LENGTH; ++i) {
        sequence.raw[i] = MiddleDigits(product);
        sequence.uniform[i] = sequence.raw[i] / 10'000;
        AppendIndexedLine(list, i, sequence.uniform[i]);
        // At i = 2 this is the second seed times x(2), so the first seed has dropped out.
        product = sequence.raw[i - 1] * sequence.raw[i];
    }
    return list;
}
