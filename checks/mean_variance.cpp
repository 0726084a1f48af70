#include <cmath>

#include "checks/checks.h"
#include "checks/verdict.h"
#include "numbers/number_rules.h"

namespace {

// Summed in index order: the verdicts at a bound depend on it.
double Mean(const GeneratedSequence& sequence) {
    double sum = 0.0;
    for (int i = 1; i <= SEQUENCE_LENGTH; ++i) sum += sequence.uniform[i];
    return sum / SEQUENCE_LENGTH;
}

}  // namespace

CheckResult TestMean(const GeneratedSequence& sequence, std::string_view acceptance) {
    const double z = TextToNumber(acceptance);
    const double mean = Mean(sequence);
    // 1 / sqrt(600) is the standard deviation of the mean of 50 uniform values.
    const double halfWidth = z / std::sqrt(600.0);
    const double lower = 0.5 - halfWidth;
    const double upper = 0.5 + halfWidth;
    return {FormatNumber(mean, 4), Verdict(mean >= lower && mean <= upper)};
}

CheckResult TestVariance(const GeneratedSequence& sequence, std::string_view lower,
                         std::string_view upper) {
    const double mean = Mean(sequence);
    double squares = 0.0;
    for (int i = 1; i <= SEQUENCE_LENGTH; ++i) {
        const double d = sequence.uniform[i] - mean;
        squares += d * d;
    }
    const double variance = squares / (SEQUENCE_LENGTH - 1);
    // The typed bounds are chi-square quantiles; 600 = 12 x 50.
    const double lowerLimit = TextToNumber(lower) / 600;
    const double upperLimit = TextToNumber(upper) / 600;
    return {FormatNumber(variance, 4), Verdict(variance >= lowerLimit && variance <= upperLimit)};
}
