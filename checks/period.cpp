// SPDX-License-Identifier: GPL-3.0-or-later
#include "checks/checks.h"
#include "checks/first_repeat.h"
#include "numbers/number_text.h"

// Gives as text how many comparisons a pairwise search makes up to the first repeat, or NO_REPEAT
// when no two checked values are equal.
std::string FindPeriod(const GeneratedSequence& sequence, PeriodCounting counting) {
    const std::optional<RepeatedPair> pair = FindFirstRepeat(CheckedValues(sequence));
    if (!pair) return std::string(NO_REPEAT);
    // At most 1,225 comparisons at 50 values.
    return IntegerToText(static_cast<long long>(ComparisonsToRepeat(*pair, SEQUENCE_LENGTH, counting)));
}
