#include <cstdint>

#include "checks/checks.h"
#include "checks/verdict.h"
#include "numbers/number_rules.h"

namespace {

constexpr int CLASS_COUNT = 10;
constexpr std::int16_t EXPECTED_PER_CLASS = 5;
// Class k holds CLASS_BOUNDS[k-1] <= u < CLASS_BOUNDS[k]; the last class
// also holds 1.0. Each bound is the double of its decimal literal.
constexpr double CLASS_BOUNDS[CLASS_COUNT + 1] = {0.0, 0.1, 0.2, 0.3, 0.4, 0.5,
                                                  0.6, 0.7, 0.8, 0.9, 1.0};

bool InClass(double u, int k) {
    const double lower = CLASS_BOUNDS[k - 1];
    const double upper = CLASS_BOUNDS[k];
    return u >= lower && (k == CLASS_COUNT ? u <= upper : u < upper);
}

}  // namespace

CheckResult TestChiSquare(const GeneratedSequence& sequence, std::string_view theoretical,
                          ClassCounts& counts) {
    const double limit = TextToNumber(theoretical);
    counts.fill(0);
    for (int i = 1; i <= SEQUENCE_LENGTH; ++i) {
        for (int k = 1; k <= CLASS_COUNT; ++k) {
            if (InClass(sequence.uniform[i], k)) ++counts[k];
        }
    }
    double statistic = 0.0;
    for (int k = 1; k <= CLASS_COUNT; ++k) {
        const int deviation = EXPECTED_PER_CLASS - counts[k];
        statistic += static_cast<double>(deviation * deviation) / 5.0;
    }
    return {FormatNumber(statistic, 1), Verdict(!(statistic > limit))};
}
