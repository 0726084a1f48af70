// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target of the additional tests and the report: any values (NaN,
// infinities and values outside [0, 1] included), any α and any parameters
// of the gap and autocorrelation tests. Every result is whole: a verdict
// with its figures, or «No aplica» with its reason and no statistic or p.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/hypothesis_table.h"
#include "analysis/report.h"
#include "fuzz/fuzz_input.h"

namespace {

constexpr std::size_t FUZZ_MAX_VALUES = 400;

void CheckResult(const TestResult& result) {
    Check(!result.name.empty());
    if (result.decision == Decision::NotApplicable) {
        Check(!result.reason.empty());
        // The critical value may stay: α and the degrees of freedom fix it.
        Check(!result.statistic && !result.p && result.note.empty());
    } else {
        Check(result.reason.empty());
        Check(result.statistic.has_value() && result.critical.has_value() && result.p.has_value());
        Check(*result.p >= 0.0 && *result.p <= 1.0);
    }
    for (const ClassCount& cell : result.classes) Check(!cell.label.empty());
    const std::string p = PValueText(result.p);
    Check(!p.empty());
}

std::size_t Lines(const std::string& text) {
    std::size_t lines = 0;
    for (const char c : text) lines += c == '\n';
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    const std::uint8_t kind = input.Byte();
    const double alpha = kind % 2 == 0 ? input.AnyDouble() : (1 + input.Byte()) / 257.0;
    GapInterval interval;
    interval.low = input.AnyDouble();
    interval.high = input.AnyDouble();
    interval.classes = static_cast<int>(static_cast<std::int8_t>(input.Byte()));
    const int start = static_cast<std::int8_t>(input.Byte());
    const int lag = static_cast<std::int8_t>(input.Byte());
    const std::vector<std::string> texts = input.Texts(2);
    const std::vector<double> values = input.Doubles(FUZZ_MAX_VALUES);

    const std::vector<TestResult> all = RunAllTests(values, alpha);
    Check(all.size() == 11);
    for (const TestResult& result : all) CheckResult(result);
    CheckResult(GapTest(values, alpha, interval));
    CheckResult(AutocorrelationTest(values, alpha, start, lag));
    if (const auto distances = KolmogorovSmirnovDistancesOf(values)) {
        Check(distances->above >= 0.0 && distances->above <= 1.0);
        Check(distances->below >= 0.0 && distances->below <= 1.0);
    }
    if (std::isfinite(alpha)) {
        (void)NormalImpliedAlpha(alpha);
        (void)ChiSquareImpliedAlpha(alpha, 1 + kind % 40);
    }

    ReportInput report;
    report.method = texts[0];
    report.parameters = {{"Introducir Semilla:", texts[1]}};
    report.alpha = alpha;
    report.values = values;
    if (kind % 3 == 0) {
        report.cycle = CycleSearch{CycleSearch::Outcome::Found, kind, 1u + kind, 0};
    }
    const char point = kind % 5 == 0 ? ',' : '.';
    const std::string text = BuildReport(report, point);
    Check(text.ends_with("\n"));
    // The typed texts stay as they are, each on its own line when it has no
    // line break of its own.
    if (texts[0].find('\n') == std::string::npos && texts[1].find('\n') == std::string::npos) {
        // Método, one Parámetro, α, the header, a row per test, a Nota for each row with a note, Ciclo, Valores.
        const auto notes = static_cast<std::size_t>(
            std::count_if(all.begin(), all.end(), [](const TestResult& result) { return !result.note.empty(); }));
        const std::size_t fixed =
            (report.method.empty() ? 0 : 1) + 1 + 1 + 1 + HYPOTHESIS_TESTS.size() + notes + (report.cycle ? 1 : 0) + 1;
        Check(Lines(text) == fixed + values.size());
    }
    for (const double value : values) {
        const std::string full = FullPrecisionText(value, point);
        Check(!full.empty() && full.front() != ' ');
    }
    return 0;
}
