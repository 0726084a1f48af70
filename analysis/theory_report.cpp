// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/theory_report.h"

#include "generators/congruential.h"
#include "numbers/number_rules.h"

namespace {

// a, c and m as the spectral test takes them, read as the screen reads them.
std::vector<SpectralRow> SpectralOf(double a, double c, double modulus) {
    const std::optional<std::uint64_t> wholeA = WholeValue(a), wholeC = WholeValue(c);
    if (!wholeA || !wholeC || !(modulus > 1.0)) return {};
    const std::optional<std::uint64_t> m = WholeValue(RoundHalfEven(modulus));
    if (!m || *m < 2) return {};
    return SpectralTest(*wholeA, *wholeC, *m);
}

}  // namespace

TheoryReport TheoryReportOf(Method method, TypedTexts texts) {
    TheoryReport report;
    report.method = method;
    report.theory = PeriodTheoryOf(method, texts);
    report.measured = FindCycle(method, texts);
    if (method == Method::Linear) {
        const auto linear = ReadLinear(texts);
        report.spectral = SpectralOf(linear.dividend.a, linear.dividend.c, linear.modulus);
    } else if (method == Method::Multiplicative) {
        const auto multiplicative = ReadMultiplicative(texts);
        report.spectral = SpectralOf(multiplicative.dividend.a, 0.0, multiplicative.modulus);
    }
    return report;
}

Agreement AgreementOf(const TheoryReport& report) {
    const std::optional<TailAndCycle>& predicted = report.theory.prediction;
    if (!predicted) return Agreement::NotCompared;
    switch (report.measured.outcome) {
        case CycleSearch::Outcome::Found:
            return *predicted == TailAndCycle{report.measured.tail, report.measured.length} ? Agreement::Agrees
                                                                                          : Agreement::Disagrees;
        case CycleSearch::Outcome::OverLimit:
            return predicted->tail + predicted->length > CYCLE_STEP_LIMIT ? Agreement::Agrees : Agreement::Disagrees;
        case CycleSearch::Outcome::Overflow:
        case CycleSearch::Outcome::NotGenerated: return Agreement::Disagrees;
    }
    return Agreement::NotCompared;
}
