#include "generators/middle_digits.h"

#include "numbers/number_rules.h"

namespace {

// The quotients here stay below 1,000,000, well inside IntegerMod's range.
double LastFourDigits(double quotient) { return static_cast<double>(*IntegerMod(quotient, 10'000)); }

}  // namespace

double MiddleDigits(double product) {
    if (product >= 1'000'000 && product < 100'000'000) return LastFourDigits(RoundHalfEven(product / 100));
    if (product >= 100'000 && product < 1'000'000) return LastFourDigits(RoundHalfEven(product / 10));
    if (product >= 0 && product < 100'000) return RoundHalfEven(product / 10);
    return 0.0;
}
