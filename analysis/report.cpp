// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/report.h"

#include "analysis/hypothesis_table.h"
#include "numbers/number_text.h"

namespace {

// Writes the results as plain text, one record per line with tab-separated fields, the first of
// which usually labels the record. ReportHead gives everything down to the heading of the values,
// and NumberedValueLines the values themselves; BuildReport joins both. Since the value lines take
// a starting position, they can also be produced in portions and appended after the head.
constexpr std::string_view CYCLE_SEARCHING = "calculando";

std::string OptionalText(std::optional<double> value, char decimalPoint) {
    return value ? FullPrecisionText(*value, decimalPoint) : std::string(NO_VALUE);
}

// The fields are only views: temporary strings built in a call live until that call ends, and the
// text is copied here before then.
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

std::string BuildReport(const ReportInput& input, char decimalPoint) {
    return ReportHead(input, decimalPoint) + NumberedValueLines(input.values, decimalPoint);
}

std::string ReportHead(const ReportInput& input, char decimalPoint) {
    std::string report;
    report.reserve(1024);
    if (!input.method.empty()) AppendLine(report, {"Método", input.method});
    for (const ReportParameter& parameter : input.parameters) {
        AppendLine(report, {"Parámetro", parameter.name, parameter.text});
    }
    AppendLine(report, {"α", FullPrecisionText(input.alpha, decimalPoint)});
    AppendLine(report, {"Prueba", "Estadístico", "Valor crítico inferior", "Valor crítico", "p", "Resultado"});
    // Declared outside the condition because the span below may point into it for the rest of the
    // function.
    std::vector<TestResult> computed;
    // Results handed in are reused as they are; the tests run here only when there are none.
    if (input.results.empty()) computed = RunAllTests(input.values, input.alpha);
    const std::span<const TestResult> results =
        input.results.empty() ? std::span<const TestResult>(computed) : input.results;
    for (const TestResult& result : results) {
        AppendLine(report, {result.name, OptionalText(result.statistic, decimalPoint),
                            OptionalText(result.lowerCritical, decimalPoint), OptionalText(result.critical, decimalPoint),
                            result.p ? PValueFullText(*result.p, decimalPoint) : std::string(NO_VALUE),
                            DecisionText(result.decision)});
    }
    // A second pass keeps the notes after the whole table instead of splitting its rows.
    for (const TestResult& result : results) {
        if (!result.note.empty()) AppendLine(report, {"Nota", result.name, ProseDecimals(result.note, decimalPoint)});
    }
    // A running search takes precedence over any cycle present, and with neither the line is left
    // out.
    if (input.cycleSearching) {
        AppendLine(report, {"Ciclo", CYCLE_SEARCHING, CYCLE_SEARCHING});
    } else if (input.cycle) {
        const bool found = input.cycle->outcome == CycleSearch::Outcome::Found;
        const auto count = [found](std::uint64_t value) {
            // Tail and length are shown only for a found cycle, so a real tail of 0 prints as 0
            // and stays distinct from no value.
            return found ? IntegerToText(static_cast<long long>(value)) : std::string(NO_VALUE);
        };
        AppendLine(report, {"Ciclo", count(input.cycle->tail), count(input.cycle->length)});
    }
    AppendLine(report, {"Valores"});
    return report;
}

std::string NumberedValueLines(std::span<const double> values, char decimalPoint, std::size_t first) {
    std::string lines;
    lines.reserve(24 * values.size());
    // Positions count from first: with first = 101, values[0] is written as number 101.
    for (std::size_t i = 0; i < values.size(); ++i) AppendNumberedValueLine(lines, first + i, values[i], decimalPoint);
    return lines;
}

void AppendNumberedValueLine(std::string& text, std::size_t position, double value, char decimalPoint) {
    // The position, a tab, the value and LF, without a string of their own.
    char line[2 * NUMBER_TEXT_ROOM];
    // Each writer returns the end of what it wrote, where the next one continues; the buffer has
    // room for two numbers, the position and the value.
    char* end = WriteInteger(line, static_cast<long long>(position));
    *end++ = '\t';
    end = WriteFullPrecision(end, value, decimalPoint);
    *end++ = '\n';
    // Appends by range, so the buffer needs no terminating null.
    text.append(line, end);
}
