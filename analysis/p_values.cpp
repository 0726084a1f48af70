// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/hypothesis_tests.h"
#include "numbers/number_text.h"
#include "statistics/distributions.h"

// Puts a decision into words and turns a normal or chi-square statistic into the α at which it
// would just be significant.
std::string_view DecisionText(Decision decision) {
    switch (decision) {
        case Decision::NotRejected: return NOT_REJECTED;
        case Decision::Rejected: return REJECTED;
        case Decision::NotApplicable: break;
    }
    return "No aplica";
}

std::optional<double> NormalImpliedAlpha(double z) {
    // Negated so that a NaN is turned away along with negative z.
    if (!(z >= 0.0)) return std::nullopt;
    const std::optional<double> tail = NormalUpperTail(z);
    if (!tail) return std::nullopt;
    // Both tails count: z = 1.96 gives about 0.05.
    return 2.0 * *tail;
}

std::optional<double> ChiSquareImpliedAlpha(double x, double degreesOfFreedom) {
    return ChiSquareUpperTail(x, degreesOfFreedom);
}
