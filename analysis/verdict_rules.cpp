// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/verdict_rules.h"

#include <cmath>

#include "checks/checks.h"
#include "numbers/number_rules.h"
#include "statistics/distributions.h"

namespace {
bool IsSignificanceLevel(double alpha) { return alpha > 0.0 && alpha < 1.0; }
}  // namespace

TestResult NotApplicable(std::string_view name, std::string_view reason) {
    TestResult result;
    result.name = name;
    result.decision = Decision::NotApplicable;
    result.reason = std::string(reason);
    return result;
}

std::string TooFewValuesReason(std::span<const double> values, std::size_t fewestValues) {
    if (values.size() >= fewestValues) return {};
    return "se necesitan al menos " + IntegerToText(static_cast<long long>(fewestValues)) + " valores";
}

std::optional<TestResult> RefuseInput(std::string_view name, std::span<const double> values,
                                      double alpha, std::size_t fewestValues) {
    if (!IsSignificanceLevel(alpha)) return NotApplicable(name, "α debe estar entre 0 y 1");
    const std::string tooFew = TooFewValuesReason(values, fewestValues);
    if (!tooFew.empty()) return NotApplicable(name, tooFew);
    return std::nullopt;
}

TestMeasurement TwoSidedNormalMeasurement(double z0) {
    TestMeasurement measurement;
    if (std::isnan(z0)) {
        measurement.reason = NOT_A_NUMBER_REASON;
        return measurement;
    }
    measurement.statistic = z0;
    if (const std::optional<double> tail = NormalUpperTail(std::fabs(z0))) measurement.p = 2.0 * *tail;
    return measurement;
}

TestResult TwoSidedNormalTest(std::string_view name, double z0, double alpha) {
    const TestMeasurement measurement = TwoSidedNormalMeasurement(z0);
    if (!measurement.reason.empty()) return NotApplicable(name, measurement.reason);
    const std::optional<double> critical = NormalQuantile(1.0 - alpha / 2.0);
    if (!critical) return NotApplicable(name, NO_CRITICAL_VALUE_REASON);
    TestResult result;
    result.name = name;
    result.critical = critical;
    result.statistic = measurement.statistic;
    result.p = measurement.p;
    result.decision = std::fabs(z0) > *result.critical ? Decision::Rejected : Decision::NotRejected;
    return result;
}

TestMeasurement ChiSquareClassMeasurement(std::vector<ClassCount> classes, double degreesOfFreedom) {
    TestMeasurement measurement;
    std::vector<double> observed;
    std::vector<double> expected;
    for (const ClassCount& c : classes) {
        // (O − E)²/E needs every E above 0; the gaps' longest classes can underflow.
        if (!(c.expected > 0.0)) {
            measurement.reason = "hay una clase con frecuencia esperada 0";
            return measurement;
        }
        observed.push_back(c.observed);
        expected.push_back(c.expected);
    }
    const double x0 = ChiSquareStatistic(observed, expected);
    if (std::isnan(x0)) {
        measurement.reason = NOT_A_NUMBER_REASON;
        return measurement;
    }
    measurement.degreesOfFreedom = degreesOfFreedom;
    measurement.classes = std::move(classes);
    measurement.statistic = x0;
    measurement.p = ChiSquareUpperTail(x0, degreesOfFreedom);
    return measurement;
}

TestResult ChiSquareVerdict(std::string_view name, TestMeasurement measurement, double alpha) {
    if (!measurement.reason.empty()) return NotApplicable(name, measurement.reason);
    const std::optional<double> critical = ChiSquareQuantile(1.0 - alpha, *measurement.degreesOfFreedom);
    if (!critical) return NotApplicable(name, NO_CRITICAL_VALUE_REASON);
    TestResult result;
    result.name = name;
    result.degreesOfFreedom = measurement.degreesOfFreedom;
    result.classes = std::move(measurement.classes);
    result.critical = critical;
    result.statistic = measurement.statistic;
    result.p = measurement.p;
    result.decision =
        ChiSquareWithinLimit(*result.statistic, *result.critical) ? Decision::NotRejected : Decision::Rejected;
    return result;
}

TestResult ChiSquareClassTest(std::string_view name, std::vector<ClassCount> classes,
                              double degreesOfFreedom, double alpha) {
    return ChiSquareVerdict(name, ChiSquareClassMeasurement(std::move(classes), degreesOfFreedom), alpha);
}
