// SPDX-License-Identifier: GPL-3.0-or-later
// The screens' three tests with critical values and p-values, on the screens'
// own rules from checks/.
#include <algorithm>
#include <cmath>

#include "analysis/hypothesis_tests.h"
#include "analysis/verdict_rules.h"
#include "checks/checks.h"
#include "statistics/distributions.h"

namespace {
constexpr double CLASS_DEGREES_OF_FREEDOM = CLASS_COUNT - 1;
}  // namespace

namespace {

// Z₀ = (mean − 0.5)·√(12n).
double MeanStatistic(double mean, std::size_t count) {
    return (mean - 0.5) * std::sqrt(12.0 * static_cast<double>(count));
}

}  // namespace

TestMeasurement MeanMeasurement(std::span<const double> values) {
    TestMeasurement measurement;
    measurement.reason = TooFewValuesReason(values, 1);
    if (!measurement.reason.empty()) return measurement;
    return TwoSidedNormalMeasurement(MeanStatistic(MeanOf(values), values.size()));
}

TestResult MeanTest(std::span<const double> values, double alpha) {
    if (auto refusal = RefuseInput(MEAN_TEST_NAME, values, alpha, 1)) return *refusal;
    const double n = static_cast<double>(values.size());
    const double mean = MeanOf(values);
    TestResult result = TwoSidedNormalTest(MEAN_TEST_NAME, MeanStatistic(mean, values.size()), alpha);
    // The screen's comparison of the mean with its limits decides, so that
    // both always agree.
    if (result.statistic) {
        result.decision = MeanWithinLimits(mean, *result.critical, n) ? Decision::NotRejected
                                                                       : Decision::Rejected;
    }
    return result;
}

TestMeasurement VarianceMeasurement(std::span<const double> values) {
    TestMeasurement measurement;
    measurement.reason = TooFewValuesReason(values, 2);
    if (!measurement.reason.empty()) return measurement;
    const double n = static_cast<double>(values.size());
    const double degreesOfFreedom = n - 1.0;
    const double x = 12.0 * n * SampleVarianceOf(values);
    const std::optional<double> below = ChiSquareCdf(x, degreesOfFreedom);
    const std::optional<double> above = ChiSquareUpperTail(x, degreesOfFreedom);
    if (!below || !above) {
        measurement.reason = NOT_A_NUMBER_REASON;
        return measurement;
    }
    measurement.degreesOfFreedom = degreesOfFreedom;
    measurement.statistic = x;
    measurement.p = 2.0 * std::min(*below, *above);
    return measurement;
}

TestResult VarianceTest(std::span<const double> values, double alpha) {
    if (auto refusal = RefuseInput(VARIANCE_TEST_NAME, values, alpha, 2)) return *refusal;
    TestMeasurement measurement = VarianceMeasurement(values);
    if (!measurement.reason.empty()) return NotApplicable(VARIANCE_TEST_NAME, measurement.reason);
    const double n = static_cast<double>(values.size());
    const double degreesOfFreedom = *measurement.degreesOfFreedom;
    const std::optional<double> lower = ChiSquareQuantile(alpha / 2.0, degreesOfFreedom);
    const std::optional<double> upper = ChiSquareQuantile(1.0 - alpha / 2.0, degreesOfFreedom);
    if (!lower || !upper) return NotApplicable(VARIANCE_TEST_NAME, NO_CRITICAL_VALUE_REASON);

    TestResult result;
    result.name = VARIANCE_TEST_NAME;
    result.degreesOfFreedom = degreesOfFreedom;
    result.lowerCritical = lower;
    result.critical = upper;
    result.statistic = measurement.statistic;
    result.p = measurement.p;
    result.decision =
        VarianceWithinLimits(SampleVarianceOf(values), *result.lowerCritical, *result.critical, n)
            ? Decision::NotRejected
            : Decision::Rejected;
    return result;
}

TestMeasurement ChiSquareMeasurement(std::span<const double> values) {
    TestMeasurement measurement;
    measurement.reason = TooFewValuesReason(values, 1);
    if (!measurement.reason.empty()) return measurement;
    static constexpr std::string_view LABELS[CLASS_COUNT] = {
        "0.0–0.1", "0.1–0.2", "0.2–0.3", "0.3–0.4", "0.4–0.5",
        "0.5–0.6", "0.6–0.7", "0.7–0.8", "0.8–0.9", "0.9–1.0"};
    const ClassTally tally = TallyClasses(values);
    const double expected = static_cast<double>(values.size()) / CLASS_COUNT;
    std::vector<ClassCount> classes;
    for (int k = 1; k <= CLASS_COUNT; ++k) {
        classes.push_back({std::string(LABELS[k - 1]), tally[k], expected});
    }
    // Values outside [0, 1] count in no class, as on the screens.
    return ChiSquareClassMeasurement(std::move(classes), CLASS_DEGREES_OF_FREEDOM);
}

TestResult ChiSquareTest(std::span<const double> values, double alpha) {
    if (auto refusal = RefuseInput(CHI_SQUARE_TEST_NAME, values, alpha, 1)) return *refusal;
    return ChiSquareVerdict(CHI_SQUARE_TEST_NAME, ChiSquareMeasurement(values), alpha);
}
