// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/report.h"

#include <algorithm>

#include "analysis/hypothesis_table.h"
#include "numbers/number_rules.h"

namespace {

constexpr std::string_view NONE = "—";

std::string OptionalText(std::optional<double> value, char decimalPoint) {
    return value ? FullPrecisionText(*value, decimalPoint) : std::string(NONE);
}

std::string CriticalText(const TestResult& result, char decimalPoint) {
    if (!result.lowerCritical) return OptionalText(result.critical, decimalPoint);
    return FullPrecisionText(*result.lowerCritical, decimalPoint) + " " +
           OptionalText(result.critical, decimalPoint);
}

void AppendLine(std::string& report, std::initializer_list<std::string_view> fields) {
    bool first = true;
    for (const std::string_view field : fields) {
        if (!first) report += '\t';
        report += field;
        first = false;
    }
    report += '\n';
}

}  // namespace

std::string FullPrecisionText(double value, char decimalPoint) {
    std::string text = NumberToText(value);
    if (text.front() == ' ') text.erase(0, 1);
    const std::size_t digits = text.front() == '-' ? 1 : 0;
    if (text[digits] == '.') text.insert(digits, "0");
    std::replace(text.begin(), text.end(), '.', decimalPoint);
    return text;
}

std::string BuildReport(const ReportInput& input, char decimalPoint) {
    std::string report;
    report.reserve(1024 + 32 * input.values.size());
    if (!input.method.empty()) AppendLine(report, {"Método", input.method});
    for (const ReportParameter& parameter : input.parameters) {
        AppendLine(report, {"Parámetro", parameter.label, parameter.text});
    }
    AppendLine(report, {"α", FullPrecisionText(input.alpha, decimalPoint)});
    AppendLine(report, {"Prueba", "Estadístico", "Valor crítico", "p", "Resultado"});
    for (const TestResult& result : RunAllTests(input.values, input.alpha)) {
        AppendLine(report, {result.name, OptionalText(result.statistic, decimalPoint),
                            CriticalText(result, decimalPoint), OptionalText(result.p, decimalPoint),
                            DecisionText(result.decision)});
    }
    if (input.cycle) {
        const bool found = input.cycle->outcome == CycleSearch::Outcome::Found;
        const auto count = [found](std::uint64_t value) {
            return found ? IntegerToText(static_cast<long long>(value)) : std::string(NONE);
        };
        AppendLine(report, {"Ciclo", count(input.cycle->tail), count(input.cycle->length)});
    }
    AppendLine(report, {"Valores"});
    report += NumberedValueLines(input.values, decimalPoint);
    return report;
}

std::string NumberedValueLines(std::span<const double> values, char decimalPoint) {
    std::string lines;
    lines.reserve(24 * values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        AppendLine(lines, {IntegerToText(static_cast<long long>(i + 1)),
                           FullPrecisionText(values[i], decimalPoint)});
    }
    return lines;
}
