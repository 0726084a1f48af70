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

std::optional<TestResult> RefuseInput(std::string_view name, std::span<const double> values,
                                      double alpha, std::size_t fewestValues) {
    if (!IsSignificanceLevel(alpha)) return NotApplicable(name, "α debe estar entre 0 y 1");
    if (values.size() < fewestValues) {
        return NotApplicable(name, "se necesitan al menos " +
                                       IntegerToText(static_cast<long long>(fewestValues)) +
                                       " valores");
    }
    return std::nullopt;
}

TestResult TwoSidedNormalTest(std::string_view name, double z0, double alpha) {
    if (std::isnan(z0)) return NotApplicable(name, NOT_A_NUMBER_REASON);
    const std::optional<double> critical = NormalQuantile(1.0 - alpha / 2.0);
    if (!critical) return NotApplicable(name, NO_CRITICAL_VALUE_REASON);
    TestResult result;
    result.name = name;
    result.critical = critical;
    result.statistic = z0;
    if (const std::optional<double> tail = NormalUpperTail(std::fabs(z0))) result.p = 2.0 * *tail;
    result.decision = std::fabs(z0) > *result.critical ? Decision::Rejected : Decision::NotRejected;
    return result;
}

TestResult ChiSquareClassTest(std::string_view name, std::vector<ClassCount> classes,
                              double degreesOfFreedom, double alpha) {
    std::vector<double> observed;
    std::vector<double> expected;
    for (const ClassCount& c : classes) {
        // (O − E)²/E needs every E above 0; the gaps' longest classes can underflow.
        if (!(c.expected > 0.0)) return NotApplicable(name, "hay una clase con frecuencia esperada 0");
        observed.push_back(c.observed);
        expected.push_back(c.expected);
    }
    const double x0 = ChiSquareStatistic(observed, expected);
    if (std::isnan(x0)) return NotApplicable(name, NOT_A_NUMBER_REASON);
    const std::optional<double> critical = ChiSquareQuantile(1.0 - alpha, degreesOfFreedom);
    if (!critical) return NotApplicable(name, NO_CRITICAL_VALUE_REASON);
    TestResult result;
    result.name = name;
    result.degreesOfFreedom = degreesOfFreedom;
    result.classes = std::move(classes);
    result.critical = critical;
    result.statistic = x0;
    result.p = ChiSquareUpperTail(x0, degreesOfFreedom);
    result.decision =
        ChiSquareWithinLimit(x0, *result.critical) ? Decision::NotRejected : Decision::Rejected;
    return result;
}
