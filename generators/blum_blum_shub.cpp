#include "generators/congruential.h"
#include "generators/generators.h"

std::string GenerateBlumBlumShub(TypedTexts texts, GeneratedSequence& sequence) {
    const double seed = TextToNumber(texts[0]);
    const double m = TextToNumber(texts[1]);
    // Scaled by 100 whatever m is, and listed without an index.
    return GenerateCongruential({seed, m, 100.0, false}, [](double x) { return x * x; }, sequence);
}
