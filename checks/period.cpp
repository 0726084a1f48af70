#include <cstdint>

#include "checks/checks.h"
#include "numbers/number_rules.h"

std::string FindPeriod(const GeneratedSequence& sequence, PeriodCounting counting) {
    const auto& u = sequence.uniform;
    // At most 1,225 comparisons: a 16-bit counter cannot overflow.
    std::int16_t comparisons = 0;
    for (int i = 1; i <= SEQUENCE_LENGTH; ++i) {
        if (counting == PeriodCounting::PerRow) comparisons = 0;
        for (int j = i + 1; j <= SEQUENCE_LENGTH; ++j) {
            ++comparisons;  // the comparison that finds the repeat counts too
            if (u[i] == u[j]) return IntegerToText(comparisons);
        }
    }
    return std::string(NO_REPEAT);
}
