// SPDX-License-Identifier: GPL-3.0-or-later
// The tab-separated report of «Copiar informe», built once for the window and
// the command line.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "analysis/hypothesis_tests.h"
#include "analysis/significance.h"
#include "generators/cycle.h"
#include "numbers/number_text.h"

struct ReportParameter {
    std::string name;  // the method's own name for it (ParameterNames): «semilla», «a»
    std::string text;  // the typed text, exactly
};

struct ReportInput {
    std::string method;  // the screen's caption without its leading blank or final point; empty: no «Método» line
    std::vector<ReportParameter> parameters;
    double alpha = DEFAULT_ALPHA;
    std::span<const double> values;
    std::optional<CycleSearch> cycle;  // none: no «Ciclo» line
    bool cycleSearching = false;       // the «Ciclo» line says «calculando»
    std::span<const TestResult> results = {};  // RunAllTests(values, alpha) when already run; empty: run here
};

// Lines ended by LF, numbers by the shortest round-trip rule with a zero
// before the point and the given decimal point, "—" where there is none:
//   Método TAB method, Parámetro TAB name TAB text (one per parameter),
//   α TAB 0.05, the header Prueba TAB Estadístico TAB Valor crítico inferior TAB
//   Valor crítico TAB p TAB Resultado, the ten rows of RunAllTests (only the
//   variance has a lower critical value; p by PValueFullText), Nota TAB test
//   TAB note for each row with a note, Ciclo TAB μ TAB λ ("—" for both unless
//   a cycle was found, «calculando» for both while it is still searched),
//   Valores, and one line i TAB value per value. No number has a thousands
//   separator, so that a spreadsheet of either decimal separator reads each
//   cell as one number. The typed texts stay as they are.
[[nodiscard]] std::string BuildReport(const ReportInput& input, char decimalPoint = '.');

// BuildReport up to and including its «Valores» line, without the values'
// lines: a report of many values can go out piece by piece after it.
[[nodiscard]] std::string ReportHead(const ReportInput& input, char decimalPoint = '.');

// One line "i TAB value" per value, i from first, the value by
// FullPrecisionText, each ended by LF: {0.5, 0.25} → "1\t0.5\n2\t0.25\n".
// The report's «Valores».
[[nodiscard]] std::string NumberedValueLines(std::span<const double> values, char decimalPoint = '.',
                                             std::size_t first = 1);

// Appends NumberedValueLines' line for the value at the given position to text.
void AppendNumberedValueLine(std::string& text, std::size_t position, double value, char decimalPoint = '.');
