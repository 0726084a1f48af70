// SPDX-License-Identifier: GPL-3.0-or-later
// A test's working table as the cells a window shows and copies: the
// header, one row per class or step, and the lines written under it.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/hypothesis_tests.h"

struct WorkingTableText {
    std::vector<std::string> header;             // «Intervalo», «O», «E», «(O − E)²/E»; «Cantidad», «Cálculo», «Valor»
    std::vector<std::vector<std::string>> rows;  // as many cells as the header
    std::vector<std::string> below;              // «X₀ = Σ (O − E)²/E = 5.600000», the rows subtracted, if any
};

// How the figures are written: as the lab's texto table (E and (O − E)²/E with six decimals) or in full, for a copy.
enum class WorkingFigures { Shown, Full };

// The working of test (ClassWorkingOf, else StepWorkingOf on the values it read), with the given decimal
// separator; none for a test without one or that does not apply. Chi-cuadrada of Lineal 7, 5, 3, 16's 50
// values: ten rows, «0.0–0.1» with O = 7, E = 5, 0.8, and below «X₀ = Σ (O − E)²/E = 5.6» in full.
[[nodiscard]] std::optional<WorkingTableText> WorkingTableTextOf(const TestResult& test, std::span<const double> values,
                                                                char decimalPoint, WorkingFigures figures);

// Why test has no working table: «No aplica: <its reason>», else «Esta prueba no tiene tabla de desarrollo.».
[[nodiscard]] std::string NoWorkingText(const TestResult& test);

// The table tab-separated: the header line, each row, then each line below; LF endings.
[[nodiscard]] std::string WorkingTableTsv(const WorkingTableText& table);
// What a copy of tsv says it copied: «Desarrollo copiado: 12 líneas, punto decimal» (or «coma decimal»).
[[nodiscard]] std::string WorkingCopiedText(std::string_view tsv, char decimalPoint);
