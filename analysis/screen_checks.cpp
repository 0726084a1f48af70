// SPDX-License-Identifier: GPL-3.0-or-later
// The screens' three tests with critical values and p-values, on the screens'
// own rules from checks/.
#include <algorithm>
#include <cmath>

#include "analysis/hypothesis_tests.h"
#include "analysis/verdict_rules.h"
#include "analysis/working_tables.h"
#include "checks/checks.h"
#include "statistics/distributions.h"

namespace {
// The class counts are tied together by their total, which costs one degree of freedom: ten
// classes leave 9.
constexpr double CLASS_DEGREES_OF_FREEDOM = CLASS_COUNT - 1;
// Sizes measured on 100,000 samples of 50 values from std::mt19937_64 (tests/calibration_test.cpp):
// 1.19 % at α = 10 %, 0.252 % at 5 %, 0.008 % at 1 %; at 1000 values 0.15 % and 0 at 5 % and 1 %.
// The limit: S² of uniform data varies √0.4 times as much as the normal limits assume.
constexpr std::string_view VARIANCE_NOTE =
    "Los límites de esta prueba suponen datos normales: con datos uniformes rechaza mucho menos a "
    "menudo que α (con 50 valores, ≈ 1.2 % con α = 10 %, ≈ 0.25 % con α = 5 %, ≈ 0.0080 % con α = 1 %), así "
    "que un "
    "«No se rechaza» dice poco";

// Z₀ = (mean − 0.5)·√(12n).
double MeanStatistic(double mean, std::size_t count) {
    // The mean of n independent uniform values has variance 1/(12n), so this factor standardizes
    // it: a mean of 0.55 over 50 values gives 0.05·√600 ≈ 1.22.
    return (mean - 0.5) * std::sqrt(12.0 * static_cast<double>(count));
}

// X₀ = 12n·S².
double VarianceStatistic(double sampleVariance, std::size_t count) {
    // A uniform value has variance 1/12, hence the 12. The other factor is n, not n − 1: an S² of
    // exactly 1/12 with 50 values gives X₀ = 50, read on 49 degrees of freedom.
    return 12.0 * static_cast<double>(count) * sampleVariance;
}

// X₀ = 12n·S² on n − 1 degrees of freedom and its two-sided p, for count ≥ 2.
TestMeasurement VarianceMeasurementOf(double sampleVariance, std::size_t count) {
    TestMeasurement measurement;
    const double n = static_cast<double>(count);
    const double degreesOfFreedom = n - 1.0;
    const double x = VarianceStatistic(sampleVariance, count);
    const std::optional<double> below = ChiSquareCdf(x, degreesOfFreedom);
    // The upper tail is computed on its own: as 1 − below, a very small one would be lost to
    // rounding.
    const std::optional<double> above = ChiSquareUpperTail(x, degreesOfFreedom);
    // Either tail can come back empty. The measurement then carries a reason and neither statistic
    // nor p, so callers look at the reason first.
    if (!below || !above) {
        measurement.reason = NOT_A_NUMBER_REASON;
        return measurement;
    }
    measurement.degreesOfFreedom = degreesOfFreedom;
    measurement.statistic = x;
    // Twice the smaller tail: 0.99 below and 0.01 above give p = 0.02. The two tails add up to 1,
    // so the smaller is at most one half and p does not pass 1.
    measurement.p = 2.0 * std::min(*below, *above);
    return measurement;
}

}  // namespace

// Each step pairs a formula as text with its result. The text of Z₀ shows the mean through
// TableValueText, but the result is computed from the mean itself, not from what is shown. No
// values give no steps.
std::vector<WorkingStep> MeanWorking(std::span<const double> values, char decimalPoint) {
    if (values.empty()) return {};
    const std::string n = IntegerToText(static_cast<long long>(values.size()));
    const double mean = MeanOf(values);
    return {{"n", n, static_cast<double>(values.size())},
            {"Promedio", "Σ rᵢ / " + n, mean},
            {"Z₀", "(" + TableValueText(mean, decimalPoint) + " − 0" + decimalPoint + "5)·√(12·" + n + ")",
             MeanStatistic(mean, values.size())}};
}

std::vector<WorkingStep> VarianceWorking(std::span<const double> values, char decimalPoint) {
    // S² divides by n − 1, so a single value has no variance to show.
    if (values.size() < 2) return {};
    const std::string n = IntegerToText(static_cast<long long>(values.size()));
    const double variance = SampleVarianceOf(values);
    return {{"n", n, static_cast<double>(values.size())},
            {"S²", "Σ (rᵢ − r̄)² / (" + n + " − 1)", variance},
            {"X₀", "12·" + n + "·" + TableValueText(variance, decimalPoint), VarianceStatistic(variance, values.size())}};
}

TestMeasurement MeanMeasurement(std::span<const double> values) {
    TestMeasurement measurement;
    measurement.reason = TooFewValuesReason(values, 1);
    // An empty reason means that there are enough values; otherwise the measurement goes back with
    // the reason alone, before a mean of nothing is taken.
    if (!measurement.reason.empty()) return measurement;
    return TwoSidedNormalMeasurement(MeanStatistic(MeanOf(values), values.size()));
}

TestResult MeanTest(std::span<const double> values, double alpha) {
    // The normal critical value depends on α alone, so it is ready before the values are examined
    // and can be handed to the refusal.
    const CriticalValues known = NormalCriticalValue(alpha);
    if (auto refusal = RefuseInput(MEAN_TEST_NAME, values, alpha, 1, known)) return *refusal;
    const double n = static_cast<double>(values.size());
    const double mean = MeanOf(values);
    TestResult result = TwoSidedNormalTest(MEAN_TEST_NAME, MeanStatistic(mean, values.size()), known);
    // The screen's comparison of the mean with its limits decides, so that
    // both always agree.
    if (result.statistic) {
        // Only the decision is replaced; the statistic and p stay as TwoSidedNormalTest gave them.
        // A result without a statistic has no verdict to replace and is left alone.
        result.decision = MeanWithinLimits(mean, *result.critical, n) ? Decision::NotRejected
                                                                       : Decision::Rejected;
    }
    return result;
}

TestMeasurement VarianceMeasurement(std::span<const double> values) {
    TestMeasurement measurement;
    measurement.reason = TooFewValuesReason(values, 2);
    if (!measurement.reason.empty()) return measurement;
    return VarianceMeasurementOf(SampleVarianceOf(values), values.size());
}

TestResult VarianceTest(std::span<const double> values, double alpha) {
    // Here the refusal comes before the critical values, because these depend on n: with fewer
    // than two values there would be no positive degrees of freedom to ask a quantile for.
    if (auto refusal = RefuseInput(VARIANCE_TEST_NAME, values, alpha, 2)) return *refusal;
    const double n = static_cast<double>(values.size());
    const double degreesOfFreedom = n - 1.0;
    // The chi-square distribution is not symmetric, so each side needs its own quantile: α = 0.05
    // leaves 0.025 below the lower limit and 0.025 above the upper one.
    const CriticalValues known = {.lower = ChiSquareQuantile(alpha / 2.0, degreesOfFreedom),
                                  .upper = ChiSquareUpperQuantile(alpha / 2.0, degreesOfFreedom),
                                  .degreesOfFreedom = degreesOfFreedom};
    // Both limits are dereferenced for the decision below, so neither may be missing from here on.
    if (!known.lower || !known.upper) return NotApplicable(VARIANCE_TEST_NAME, NO_CRITICAL_VALUE_REASON);
    // RefuseInput has seen the two values the measurement needs.
    const double sampleVariance = SampleVarianceOf(values);
    const TestMeasurement measurement = VarianceMeasurementOf(sampleVariance, values.size());
    if (!measurement.reason.empty()) return NotApplicable(VARIANCE_TEST_NAME, measurement.reason, known);

    TestResult result;
    result.name = VARIANCE_TEST_NAME;
    result.degreesOfFreedom = degreesOfFreedom;
    result.lowerCritical = known.lower;
    result.critical = known.upper;
    result.note = std::string(VARIANCE_NOTE);
    result.statistic = measurement.statistic;
    result.p = measurement.p;
    // The decision compares S² with its limits, while X₀ and p come from the measurement; both
    // start from the same sampleVariance.
    result.decision =
        VarianceWithinLimits(sampleVariance, *result.lowerCritical, *result.critical, n)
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
    // The tally is indexed from 1 and LABELS from 0, hence the k − 1 in the loop.
    const ClassTally tally = TallyClasses(values);
    // The expected count takes in every value, also one that falls in no class: 50 values expect 5
    // per class even if the observed counts add up to less.
    const double expected = static_cast<double>(values.size()) / CLASS_COUNT;
    std::vector<ClassCount> classes;
    for (int k = 1; k <= CLASS_COUNT; ++k) {
        classes.push_back({std::string(LABELS[k - 1]), tally[k], expected});
    }
    // Values outside [0, 1] count in no class, as on the screens.
    return ChiSquareClassMeasurement(std::move(classes), CLASS_DEGREES_OF_FREEDOM);
}

TestResult ChiSquareTest(std::span<const double> values, double alpha) {
    const CriticalValues known = ChiSquareCriticalValue(alpha, CLASS_DEGREES_OF_FREEDOM);
    if (auto refusal = RefuseInput(CHI_SQUARE_TEST_NAME, values, alpha, 1, known)) return *refusal;
    // The measurement needs no α; the verdict joins it to the critical value, so both have to use
    // the same degrees of freedom.
    return ChiSquareVerdict(CHI_SQUARE_TEST_NAME, ChiSquareMeasurement(values), known);
}
