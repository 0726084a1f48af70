// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/verdict_rules.h"

#include <algorithm>
#include <cmath>

#include "analysis/significance.h"
#include "checks/checks.h"
#include "numbers/number_text.h"
#include "statistics/distributions.h"

namespace {

// The textbook's rule for the chi-square approximation.
constexpr double FEWEST_EXPECTED = 5.0;

// The note on the class with the smallest expected count (the first of
// equals) when that is below FEWEST_EXPECTED; empty otherwise.
std::string SmallExpectationNote(std::span<const ClassCount> classes) {
    const ClassCount* smallest = nullptr;
    for (const ClassCount& c : classes) {
        if (!smallest || c.expected < smallest->expected) smallest = &c;
    }
    // An expectation of exactly 5 gets no note. In a series test of 40 values, 39 pairs over 9
    // cells expect 4.33 each, so the first cell is named.
    if (!smallest || !(smallest->expected < FEWEST_EXPECTED)) return {};
    return "Frecuencia esperada menor que 5 en " + smallest->label + " (" + SignificantText(smallest->expected, 3) +
           "): el resultado es aproximado";
}

}  // namespace

// The empty result for a bad α is a signal: TwoSidedNormalTest finds no upper value and answers
// that the test does not apply.
CriticalValues NormalCriticalValue(double alpha) {
    if (!IsSignificanceLevel(alpha)) return {};
    return {.upper = NormalUpperQuantile(alpha / 2.0)};
}

// The degrees of freedom travel with the limit, so that a refused row can still show them.
CriticalValues ChiSquareCriticalValue(double alpha, double degreesOfFreedom) {
    if (!IsSignificanceLevel(alpha)) return {};
    return {.upper = ChiSquareUpperQuantile(alpha, degreesOfFreedom), .degreesOfFreedom = degreesOfFreedom};
}

// The limits in known are copied into the row while statistic and p stay empty. The reason is
// copied too, but name is kept as a view, so its characters must outlive the result.
TestResult NotApplicable(std::string_view name, std::string_view reason, const CriticalValues& known) {
    TestResult result;
    result.name = name;
    result.decision = Decision::NotApplicable;
    result.reason = std::string(reason);
    result.lowerCritical = known.lower;
    result.critical = known.upper;
    result.degreesOfFreedom = known.degreesOfFreedom;
    return result;
}

bool HasNaN(std::span<const double> values) {
    return std::any_of(values.begin(), values.end(), [](double u) { return std::isnan(u); });
}

// An empty string means there are enough values; having exactly fewestValues is enough.
std::string TooFewValuesReason(std::span<const double> values, std::size_t fewestValues) {
    if (values.size() >= fewestValues) return {};
    return "se necesitan al menos " + IntegerToText(static_cast<long long>(fewestValues)) + " valores";
}

// α is judged first, and that refusal leaves known out because critical values mean nothing
// without a valid α. An empty optional tells the caller to go on with the test.
std::optional<TestResult> RefuseInput(std::string_view name, std::span<const double> values,
                                      double alpha, std::size_t fewestValues, const CriticalValues& known) {
    if (!IsSignificanceLevel(alpha)) return NotApplicable(name, "α debe estar entre 0 y 1");
    const std::string tooFew = TooFewValuesReason(values, fewestValues);
    if (!tooFew.empty()) return NotApplicable(name, tooFew, known);
    return std::nullopt;
}

// Measures without α, so one measurement can be judged against different critical values. The sign
// of Z₀ is dropped and the upper tail doubled: −1.96 has about 0.025 beyond it, which gives p ≈
// 0.05.
TestMeasurement TwoSidedNormalMeasurement(double z0) {
    TestMeasurement measurement;
    if (std::isnan(z0)) {
        measurement.reason = NOT_A_NUMBER_REASON;
        return measurement;
    }
    measurement.statistic = z0;
    // When no tail can be computed, p stays empty but the statistic is kept.
    if (const std::optional<double> tail = NormalUpperTail(std::fabs(z0))) measurement.p = 2.0 * *tail;
    return measurement;
}

TestResult TwoSidedNormalTest(std::string_view name, double z0, const CriticalValues& known) {
    // This check comes first because the decision below dereferences the critical value.
    if (!known.upper) return NotApplicable(name, NO_CRITICAL_VALUE_REASON);
    const TestMeasurement measurement = TwoSidedNormalMeasurement(z0);
    if (!measurement.reason.empty()) return NotApplicable(name, measurement.reason, known);
    TestResult result;
    result.name = name;
    result.critical = known.upper;
    result.statistic = measurement.statistic;
    result.p = measurement.p;
    // Strictly greater, so a statistic equal to the limit is not rejected. At 1.959964, a Z₀ of
    // −2.1 is rejected.
    result.decision = std::fabs(z0) > *result.critical ? Decision::Rejected : Decision::NotRejected;
    return result;
}

// Classes before index subtractedFrom add their (O − E)²/E and the rest subtract theirs. With
// subtractedFrom = 1, a class with 6 observed and 4 expected adds 1, and a second with 3 observed
// and 2 expected takes away 0.5, giving 0.5.
double ClassesChiSquare(std::span<const ClassCount> classes, std::size_t subtractedFrom) {
    std::vector<double> observed;
    std::vector<double> expected;
    for (const ClassCount& c : classes) {
        observed.push_back(c.observed);
        expected.push_back(c.expected);
    }
    // Capping the split keeps first and subspan within the lists; an index at or past the end
    // makes every class add.
    const std::size_t split = std::min(subtractedFrom, classes.size());
    const double added = ChiSquareStatistic(std::span(observed).first(split), std::span(expected).first(split));
    if (split == classes.size()) return added;
    return added - ChiSquareStatistic(std::span(observed).subspan(split), std::span(expected).subspan(split));
}

TestMeasurement ChiSquareClassMeasurement(std::vector<ClassCount> classes, double degreesOfFreedom) {
    // (O − E)²/E needs every E above 0; the gaps' longest classes can underflow.
    for (const ClassCount& c : classes) {
        // Written as a negation so that a NaN expectation is refused along with zero and negative
        // ones.
        if (!(c.expected > 0.0)) {
            TestMeasurement measurement;
            measurement.reason = "hay una clase con frecuencia esperada 0";
            return measurement;
        }
    }
    // Passing the full size means nothing is subtracted. The statistic needs its own statement
    // before the classes are moved away in the next one.
    const double x0 = ClassesChiSquare(classes, classes.size());
    return ChiSquareStatisticMeasurement(std::move(classes), x0, degreesOfFreedom);
}

// Takes a statistic already computed, for callers whose X₀ is not the plain sum over the classes.
// A NaN returns only the reason, without classes or degrees of freedom.
TestMeasurement ChiSquareStatisticMeasurement(std::vector<ClassCount> classes, double x0,
                                              double degreesOfFreedom) {
    TestMeasurement measurement;
    if (std::isnan(x0)) {
        measurement.reason = NOT_A_NUMBER_REASON;
        return measurement;
    }
    measurement.degreesOfFreedom = degreesOfFreedom;
    // The note reads the classes, so it has to be built before they are moved into the
    // measurement.
    measurement.note = SmallExpectationNote(classes);
    measurement.classes = std::move(classes);
    measurement.statistic = x0;
    measurement.p = ChiSquareUpperTail(x0, degreesOfFreedom);
    return measurement;
}

// The measurement is taken by value so that its classes and note can be moved into the result. A
// missing critical value is reported ahead of the measurement's own reason.
TestResult ChiSquareVerdict(std::string_view name, TestMeasurement measurement, const CriticalValues& known) {
    if (!known.upper) return NotApplicable(name, NO_CRITICAL_VALUE_REASON);
    if (!measurement.reason.empty()) return NotApplicable(name, measurement.reason, known);
    TestResult result;
    result.name = name;
    // The degrees come from the measurement here, while a refused row takes them from known, so
    // callers must give both the same number.
    result.degreesOfFreedom = measurement.degreesOfFreedom;
    result.classes = std::move(measurement.classes);
    result.note = std::move(measurement.note);
    result.critical = known.upper;
    result.statistic = measurement.statistic;
    result.p = measurement.p;
    result.decision =
        ChiSquareWithinLimit(*result.statistic, *result.critical) ? Decision::NotRejected : Decision::Rejected;
    return result;
}

// Measures first and judges afterwards, so an expected count of 0 reaches the row as the reason
// for refusal.
TestResult ChiSquareClassTest(std::string_view name, std::vector<ClassCount> classes,
                              double degreesOfFreedom, const CriticalValues& known) {
    return ChiSquareVerdict(name, ChiSquareClassMeasurement(std::move(classes), degreesOfFreedom), known);
}
