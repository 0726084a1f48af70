// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <string>
#include <vector>

#include "analysis/hypothesis_tests.h"
#include "analysis/verdict_rules.h"
#include "numbers/number_text.h"

// Measures how many values fall outside [low, high] between each one inside and the next, and
// compares those gap lengths with a geometric law. One pass tallies the gaps by length, the
// expected counts are scaled to the number of gaps found, and ChiSquareClassTest judges both.
// Unusable input returns early, with the critical values whenever the class count allowed
// computing them.
TestResult GapTest(std::span<const double> values, double alpha, GapInterval interval) {
    // A gap has at most n − 2 zeros: more classes than values stay empty.
    const bool classesValid = interval.classes >= 1 && static_cast<std::size_t>(interval.classes) <= values.size();
    const CriticalValues known =
        classesValid ? ChiSquareCriticalValue(alpha, static_cast<double>(interval.classes)) : CriticalValues{};
    if (auto refusal = RefuseInput(GAP_TEST_NAME, values, alpha, 2, known)) return *refusal;
    const double width = interval.high - interval.low;
    // Written as a negation so that a NaN width is refused too.
    if (!(width > 0.0 && width < 1.0)) {
        return NotApplicable(GAP_TEST_NAME, "el ancho del intervalo b − a debe estar entre 0 y 1", known);
    }
    // Must precede the cast below, where a negative count would become a huge vector size.
    if (!classesValid) {
        return NotApplicable(GAP_TEST_NAME, "el número de clases de huecos debe estar entre 1 y el de valores");
    }
    const auto classes = static_cast<std::size_t>(interval.classes);

    // Gaps of 0 .. classes − 1, then the longer ones together.
    std::vector<double> observed(classes + 1, 0.0);
    double gaps = 0.0;
    bool seenOne = false;
    double zeros = 0.0;
    for (const double u : values) {
        if (u >= interval.low && u <= interval.high) {
            // Values outside before the first one inside close no gap; nor do those after the
            // last.
            if (seenOne) {
                // With 2 classes, 0.2 0.7 0.9 0.8 0.4 on [0, 0.5] gives zeros = 3, counted in
                // observed[2].
                ++observed[zeros < interval.classes ? static_cast<std::size_t>(zeros) : classes];
                ++gaps;
            }
            seenOne = true;
            zeros = 0.0;
        } else {
            ++zeros;
        }
    }
    if (gaps == 0.0) {
        return NotApplicable(GAP_TEST_NAME,
                             "no hay huecos: menos de dos valores en [" + ShortestText(interval.low) + ", " +
                                 ShortestText(interval.high) + "]",
                             known);
    }

    std::vector<ClassCount> counts;
    for (std::size_t k = 0; k < classes; ++k) {
        const double p = width * std::pow(1.0 - width, static_cast<double>(k));
        counts.push_back({IntegerToText(static_cast<long long>(k)), observed[k], gaps * p});
    }
    // The tail makes the probabilities sum to 1: width 0.5 and 2 classes give 0.5 + 0.25 + 0.25.
    counts.push_back({"≥ " + IntegerToText(interval.classes), observed[classes],
                      gaps * std::pow(1.0 - width, static_cast<double>(interval.classes))});
    return ChiSquareClassTest(GAP_TEST_NAME, std::move(counts), static_cast<double>(interval.classes), known);
}
