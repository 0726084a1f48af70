// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/table_values.h"

#include "analysis/significance.h"
#include "checks/checks.h"
#include "generators/generated_sequence.h"
#include "statistics/distributions.h"

namespace {
// The screens' run and its ten classes.
constexpr double VARIANCE_DEGREES_OF_FREEDOM = SEQUENCE_LENGTH - 1;
// The class counts add up to the sample size, so the last one follows from the other nine.
constexpr double CLASS_DEGREES_OF_FREEDOM = CLASS_COUNT - 1;
}  // namespace

// An α outside (0, 1) leaves all four values empty. The two-sided tests put α/2 beyond each limit,
// 0.025 at α = 0.05, while the class test rejects only large statistics and so takes the whole α.
TableValues TableValuesFor(double alpha) {
    if (!IsSignificanceLevel(alpha)) return {};
    return {.z = NormalUpperQuantile(alpha / 2.0),
            .varianceLower = ChiSquareQuantile(alpha / 2.0, VARIANCE_DEGREES_OF_FREEDOM),
            .varianceUpper = ChiSquareUpperQuantile(alpha / 2.0, VARIANCE_DEGREES_OF_FREEDOM),
            .chiSquare = ChiSquareUpperQuantile(alpha, CLASS_DEGREES_OF_FREEDOM)};
}
