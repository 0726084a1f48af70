#include "generators/congruential.h"
#include "generators/generators.h"

std::string GenerateQuadratic(TypedTexts texts, GeneratedSequence& sequence) {
    const double seed = TextToNumber(texts[0]);
    const double a = TextToNumber(texts[1]);
    const double b = TextToNumber(texts[2]);
    const double c = TextToNumber(texts[3]);
    const double m = TextToNumber(texts[4]);
    // This order of the operations is part of the results.
    return GenerateCongruential(
        {seed, m, m - 1.0}, [=](double x) { return ((a * x) * x + b * x) + c; }, sequence);
}
