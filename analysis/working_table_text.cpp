// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/working_table_text.h"

#include <algorithm>

#include "analysis/working_tables.h"
#include "numbers/number_text.h"

// Tries the class table first and falls back to the steps, so a test gets one layout or the other,
// never both. Only the step route reads values; the class route uses what test already holds.
std::optional<WorkingTableText> WorkingTableTextOf(const TestResult& test, std::span<const double> values,
                                                   char decimalPoint, WorkingFigures figures) {
    const auto figure = [&](double value) {
        return figures == WorkingFigures::Full ? FullPrecisionText(value, decimalPoint)
                                               : TableValueText(value, decimalPoint);
    };
    if (const auto working = ClassWorkingOf(test)) {
        WorkingTableText table{{std::string(working->classHeader), "O", "E", "(O − E)²/E"}, {}, {}};
        // O is written in full in both modes, so figures changes only how E and the contribution
        // look.
        for (const ClassWorkingRow& row : working->rows)
            table.rows.push_back({ProseDecimals(row.label, decimalPoint), FullPrecisionText(row.observed, decimalPoint), figure(row.expected),
                                  figure(row.contribution)});
        table.below.push_back("X₀ = Σ (O − E)²/E = " + figure(working->total));
        // With nothing subtracted, subtractedFrom equals the number of rows; this check then skips
        // the note and keeps the index below within range.
        if (working->subtractedFrom < working->rows.size())
            table.below.push_back("Las filas desde " +
                                  ProseDecimals(working->rows[working->subtractedFrom].label, decimalPoint) +
                                  " se restan del total.");
        return table;
    }
    const std::vector<WorkingStep> steps = StepWorkingOf(test, values, decimalPoint);
    // Must come before steps.back() below, which needs at least one step.
    if (steps.empty()) return std::nullopt;
    WorkingTableText table{{"Cantidad", "Cálculo", "Valor"}, {}, {}};
    for (const WorkingStep& step : steps) table.rows.push_back({step.quantity, step.substituted, figure(step.value)});
    // Relies on the working functions putting the statistic last; a step added after it would be
    // printed as the result.
    const WorkingStep& statistic = steps.back();
    table.below.push_back(statistic.quantity + " = " + statistic.substituted + " = " + figure(statistic.value));
    return table;
}

std::string NoWorkingText(const TestResult& test) {
    return test.reason.empty() ? "Esta prueba no tiene tabla de desarrollo." : "No aplica: " + test.reason;
}

std::string WorkingTableTsv(const WorkingTableText& table) {
    std::string text;
    const auto addLine = [&text](const std::vector<std::string>& cells) {
        for (std::size_t k = 0; k < cells.size(); ++k) text += (k ? "\t" : "") + cells[k];
        text += '\n';
    };
    addLine(table.header);
    for (const auto& row : table.rows) addLine(row);
    for (const std::string& line : table.below) text += line + '\n';
    return text;
}

std::string WorkingCopiedText(std::string_view tsv, char decimalPoint) {
    // Each line WorkingTableTsv writes ends in a newline, so counting newlines counts lines: a
    // header, ten rows and one line below give 12.
    const auto lines = static_cast<long long>(std::count(tsv.begin(), tsv.end(), '\n'));
    return "Desarrollo copiado: " + IntegerToText(lines) + " líneas, " +
           (decimalPoint == ',' ? "coma decimal" : "punto decimal");
}
