// SPDX-License-Identifier: GPL-3.0-or-later
// A run's working, step by step: for each line of the method's list, the
// state the step starts from, its arithmetic written out with the actual
// numbers, the state it gives and the value as the list shows it. Every
// value comes from the method's own recurrence step.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "generators/generated_sequence.h"
#include "generators/method.h"

// One step, as text. For Lineal 7 5 3 16, the first row:
// {"1", "7", "5·7 + 3 = 38; 38 mod 16 = 6", "6", "6 / 15 = 0.4000", "x(i) / (m − 1)"}.
struct WorkingRow {
    std::string n{};          // the list's line number
    std::string state{};      // «Estado»: x, the five seeds, or four digits
    std::string operation{};  // «Operación»
    std::string next{};       // «Siguiente estado»; NO_VALUE when the step is refused
    std::string number{};     // «Número»: the division and the list's value text; NO_VALUE when refused
    std::string note{};       // «Nota»: the method's rules where they act, "; " between them; may be empty
};

// The rows of the list lines of the method's run of count positions, as
// RunMethod(method, texts, count).list has them (the additive method's last
// five positions are not listed),
// then, when the run is refused, one row for the refused step whose note is
// its RefusalLine. No rows when the method generates nothing.
[[nodiscard]] std::vector<WorkingRow> WorkingRows(Method method, TypedTexts texts, int count);

// The columns' headers, in the order of WorkingCells.
inline constexpr std::array<std::string_view, 6> WORKING_HEADERS = {"n",      "Estado", "Operación",
                                                                    "Siguiente estado", "Número", "Nota"};

// The row's six cells in the order of WORKING_HEADERS, each decimal point of a
// number as decimalPoint: ("6 / 15 = 0.4000", ',') → "6 / 15 = 0,4000".
[[nodiscard]] std::array<std::string, 6> WorkingCells(const WorkingRow& row, char decimalPoint);

// The columns separated by TAB, one line (ended by LF) a row, the header line
// first: what a spreadsheet reads from «Desarrollo» and velmora-lab.
[[nodiscard]] std::string WorkingTsv(std::span<const WorkingRow> rows, char decimalPoint);
