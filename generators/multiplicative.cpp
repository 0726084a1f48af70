/*
 * Hands the typed seed, a and m to the shared congruential generator, with a * x as the step.
 */
#include "generators/congruential.h"
#include "generators/generators.h"

std::string GenerateMultiplicative(TypedTexts texts, GeneratedSequence& sequence) {
    const double seed = TextToNumber(texts[0]);
    const double a = TextToNumber(texts[1]);
    const double m = TextToNumber(texts[2]);
    return GenerateCongruential({seed, m, m - 1.0}, [=](double x) { return a * x; }, sequence);
}
