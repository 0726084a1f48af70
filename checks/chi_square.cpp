// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>
#include <cstdint>

#include "checks/checks.h"
#include "checks/verdict.h"
#include "numbers/number_rules.h"
#include "numbers/number_text.h"

namespace {

// Class k holds CLASS_BOUNDS[k-1] <= u < CLASS_BOUNDS[k]; the last class
// also holds 1.0. Each bound is the double of its decimal literal.
constexpr double CLASS_BOUNDS[CLASS_COUNT + 1] = {0.0, 0.1, 0.2, 0.3, 0.4, 0.5,
                                                  0.6, 0.7, 0.8, 0.9, 1.0};

// k must be 1 to 10, since k - 1 and k both index the bounds. A value equal to an inner bound
// belongs to the class above it: 0.3 fails u < 0.3 for class 3 and passes u >= 0.3 for class 4.
bool InClass(double u, int k) {
    const double lower = CLASS_BOUNDS[k - 1];
    const double upper = CLASS_BOUNDS[k];
    return u >= lower && (k == CLASS_COUNT ? u <= upper : u < upper);
}

// The class that holds u, 1 to 10; 0 for a value outside [0, 1] or NaN.
int ClassOf(double u) {
    // NaN fails every comparison in InClass, so it falls through the loop just as -0.2 or 1.5
    // does.
    for (int k = 1; k <= CLASS_COUNT; ++k) {
        if (InClass(u, k)) return k;
    }
    return 0;
}

}  // namespace

ClassTally TallyClasses(std::span<const double> values) {
    ClassTally tally{};
    for (const double u : values) ++tally[ClassOf(u)];
    return tally;
}

double ChiSquareContribution(double observed, double expected) {
    const double deviation = expected - observed;
    return deviation * deviation / expected;
}

double ChiSquareStatistic(std::span<const double> observed, std::span<const double> expected) {
    double statistic = 0.0;
    // Both spans are read with the same index, so expected needs at least as many entries as
    // observed.
    for (std::size_t k = 0; k < observed.size(); ++k) statistic += ChiSquareContribution(observed[k], expected[k]);
    return statistic;
}

double TenClassChiSquare(const ClassTally& tally, double n) {
    std::array<double, CLASS_COUNT> expected;
    expected.fill(n / static_cast<double>(CLASS_COUNT));
    // Dropping index 0 lines class 1 up with expected[0]. With n = 50 each class expects 5, so
    // counts of 7 and 3 with fives elsewhere give 4/5 + 4/5 = 1.6.
    return ChiSquareStatistic(std::span<const double>(tally).subspan(1), expected);
}

ScreenFigures ScreenFiguresOf(std::span<const double> values) {
    const ClassTally tally = TallyClasses(values);
    const double n = static_cast<double>(values.size());
    return {MeanOf(values), SampleVarianceOf(values), TenClassChiSquare(tally, n), tally[0]};
}

// The negated > lets a NaN statistic or limit count as within; <= would turn it down.
bool ChiSquareWithinLimit(double statistic, double limit) { return !(statistic > limit); }

CheckResult TestChiSquare(const GeneratedSequence& sequence, std::string_view theoretical,
                          ClassCounts& counts) {
    const ClassTally tally = TallyClasses(CheckedValues(sequence));
    // The screen keeps the counts of the ten classes only.
    counts.fill(0);
    for (int k = 1; k <= CLASS_COUNT; ++k) counts[k] = static_cast<std::int16_t>(tally[k]);
    const double statistic = TenClassChiSquare(tally, SEQUENCE_LENGTH);
    // The verdict compares the unformatted statistic, not the text shown.
    return {FormatNumber(statistic, 1),
            Verdict(ChiSquareWithinLimit(statistic, TextToNumber(theoretical)))};
}
