// SPDX-License-Identifier: GPL-3.0-or-later
#include "generators/middle_digits.h"

#include <cmath>

#include "numbers/number_rules.h"

namespace {

// The quotients here stay below 1,000,000, well inside IntegerMod's range.
double LastFourDigits(double quotient) { return static_cast<double>(*IntegerMod(quotient, 10'000)); }

}  // namespace

DigitsCut DigitsCutOf(double product) {
    if (product >= 1'000'000 && product < 100'000'000) return {.divisor = 100, .lastFour = true};
    if (product >= 100'000 && product < 1'000'000) return {.divisor = 10, .lastFour = true};
    if (product >= 0 && product < 100'000) return {.divisor = 10, .lastFour = false};
    // NaN fails every comparison above, so it ends here along with negative and too large
    // products.
    return {};
}

double MiddleDigits(double product) {
    const DigitsCut cut = DigitsCutOf(product);
    // Divisor 0 marks a product without a range and must be caught before the division. Otherwise
    // 32890225 / 100 = 328902.25 rounds to 328902, whose last four digits are 8902.
    if (cut.divisor == 0.0) return 0.0;
    const double quotient = RoundHalfEven(product / cut.divisor);
    return cut.lastFour ? LastFourDigits(quotient) : quotient;
}

Stepped<double> MiddleSquareRecurrence::Start() const {
    const double square = seed * seed;
    // Seed 50 starts at 2500 here, where Step would have given 250. A NaN square fails the test
    // and becomes 0 in Step.
    if (square >= 0 && square < 10'000) return {.state = square};
    return Step(seed);
}

Stepped<MiddleProductRecurrence::State> MiddleProductRecurrence::Start() const {
    // The first seed needs no such check: it is never listed and enters only the first product,
    // where a result that is not finite gives 0.
    if (!std::isfinite(seeds[1])) return {.refusal = Refusal::NotFinite};
    return {.state = seeds};
}

MiddleSquareRecurrence ReadMiddleSquare(TypedTexts texts) { return {.seed = TypedNumber(texts, 0)}; }

MiddleProductRecurrence ReadMiddleProduct(TypedTexts texts) {
    return {.seeds = {TypedNumber(texts, 0), TypedNumber(texts, 1)}};
}

ConstantMultiplierRecurrence ReadConstantMultiplier(TypedTexts texts) {
    return {.seed = TypedNumber(texts, 0), .constant = TypedNumber(texts, 1)};
}
