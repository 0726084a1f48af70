// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>

#include "checks/checks.h"
#include "checks/verdict.h"
#include "numbers/number_rules.h"
#include "numbers/number_text.h"

// Judges a run's mean and sample variance against limits for uniform values between 0 and 1, and
// pairs each figure's text with its verdict. Both tests read the run through one view that skips
// slot 0, so uniform needs at least SEQUENCE_LENGTH + 1 entries and must outlive the view. The
// limits arrive as text and become numbers before the comparison.
std::span<const double> CheckedValues(const GeneratedSequence& sequence) {
    return std::span<const double>(sequence.uniform).subspan(1, SEQUENCE_LENGTH);
}

double MeanOf(std::span<const double> values) {
    double sum = 0.0;
    for (const double u : values) sum += u;
    return sum / static_cast<double>(values.size());
}

double SampleVarianceOf(std::span<const double> values) {
    const double mean = MeanOf(values);
    double squares = 0.0;
    for (const double u : values) {
        const double d = u - mean;
        squares += d * d;
    }
    // Needs two values or more, as a single one gives 0/0: {0.2, 0.4, 0.6} → 0.08 / 2 = 0.04.
    return squares / (static_cast<double>(values.size()) - 1.0);
}

bool MeanWithinLimits(double mean, double z, double n) {
    // 1 / sqrt(12n) is the standard deviation of the mean of n uniform values.
    const double halfWidth = z / std::sqrt(12.0 * n);
    // z = 1.96 and n = 50 give about 0.42 to 0.58, both ends accepted.
    const double lower = 0.5 - halfWidth;
    const double upper = 0.5 + halfWidth;
    return mean >= lower && mean <= upper;
}

bool VarianceWithinLimits(double variance, double lowerQuantile, double upperQuantile, double n) {
    return variance >= lowerQuantile / (12.0 * n) && variance <= upperQuantile / (12.0 * n);
}

CheckResult TestMean(const GeneratedSequence& sequence, std::string_view acceptance) {
    const double mean = MeanOf(CheckedValues(sequence));
    // The verdict is taken from the mean itself, not from its formatted text.
    return {FormatNumber(mean, 4),
            Verdict(MeanWithinLimits(mean, TextToNumber(acceptance), SEQUENCE_LENGTH))};
}

CheckResult TestVariance(const GeneratedSequence& sequence, std::string_view lower,
                         std::string_view upper) {
    const double variance = SampleVarianceOf(CheckedValues(sequence));
    // The typed bounds are chi-square quantiles.
    return {FormatNumber(variance, 4),
            Verdict(VarianceWithinLimits(variance, TextToNumber(lower), TextToNumber(upper),
                                         SEQUENCE_LENGTH))};
}
