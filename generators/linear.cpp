/*
 * Reads seed, a, c and m from the texts, in that order, and runs the congruential generation with
 * dividend a·x + c: for a = 5, c = 3, x = 7 gives 38.
 */
#include "generators/congruential.h"
#include "generators/generators.h"

std::string GenerateLinear(TypedTexts texts, GeneratedSequence& sequence) {
    const double seed = TextToNumber(texts[0]);
    const double a = TextToNumber(texts[1]);
    const double c = TextToNumber(texts[2]);
    const double m = TextToNumber(texts[3]);
    return GenerateCongruential({seed, m, m - 1.0}, [=](double x) { return a * x + c; }, sequence);
}
