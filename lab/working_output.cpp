// SPDX-License-Identifier: GPL-3.0-or-later
#include "lab/working_output.h"

#include <algorithm>
#include <array>

#include "lab/visible_text.h"

namespace {

// Renders a run's rows either as aligned text columns or as a JSON array. The text form first
// gathers the headings and each row's cells in one table, then measures the widest cell of each
// column, and only then writes lines, because no padding is known before the last row is seen. The
// JSON form takes the rows' fields directly, in one pass.
constexpr std::size_t COLUMNS = WORKING_HEADERS.size();

}  // namespace

std::string WorkingText(std::span<const WorkingRow> rows, char decimalPoint) {
    std::vector<std::array<std::string, COLUMNS>> table;
    table.push_back({});
    std::copy(WORKING_HEADERS.begin(), WORKING_HEADERS.end(), table.back().begin());
    for (const WorkingRow& row : rows) table.push_back(WorkingCells(row, decimalPoint));
    std::array<std::size_t, COLUMNS> widths{};
    for (const auto& cells : table) {
        for (std::size_t k = 0; k < COLUMNS; ++k) widths[k] = std::max(widths[k], CharacterCount(cells[k]));
    }
    std::string text;
    for (const auto& cells : table) {
        std::string line;
        for (std::size_t k = 0; k < COLUMNS; ++k) {
            line += cells[k];
            // The subtraction cannot wrap, since widths[k] is the maximum over these same counts:
            // 3 characters in a column of 5 get 2 + 2 = 4 blanks.
            if (k + 1 < COLUMNS) line += std::string(widths[k] - CharacterCount(cells[k]) + 2, ' ');
        }
        // Empty cells at the end of a row leave padding behind. If the line is all blanks, npos +
        // 1 is 0 and everything goes.
        line.erase(line.find_last_not_of(' ') + 1);
        text += line + "\n";
    }
    return text;
}

nlohmann::json WorkingJson(std::span<const WorkingRow> rows) {
    nlohmann::json list = nlohmann::json::array();
    for (const WorkingRow& row : rows) {
        list.push_back({{"n", row.n},
                        {"estado", row.state},
                        {"operacion", row.operation},
                        {"siguiente", row.next},
                        {"numero", row.number},
                        {"nota", row.note}});
    }
    return list;
}
