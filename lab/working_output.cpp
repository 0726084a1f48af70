// SPDX-License-Identifier: GPL-3.0-or-later
#include "lab/working_output.h"

#include <algorithm>
#include <array>

#include "lab/visible_text.h"
#include "numbers/number_text.h"

namespace {

constexpr std::size_t COLUMNS = 6;
constexpr std::array<std::string_view, COLUMNS> HEADERS = {"n",      "Estado", "Operación", "Siguiente estado",
                                                           "Número", "Nota"};

std::array<std::string, COLUMNS> Cells(const WorkingRow& row, char decimalPoint) {
    std::array<std::string, COLUMNS> cells = {row.n, row.state, row.operation, row.next, row.number, row.note};
    for (std::string& cell : cells) cell = ProseDecimals(std::move(cell), decimalPoint);
    return cells;
}

}  // namespace

std::string WorkingText(std::span<const WorkingRow> rows, char decimalPoint) {
    std::vector<std::array<std::string, COLUMNS>> table;
    table.push_back({});
    std::copy(HEADERS.begin(), HEADERS.end(), table.back().begin());
    for (const WorkingRow& row : rows) table.push_back(Cells(row, decimalPoint));
    std::array<std::size_t, COLUMNS> widths{};
    for (const auto& cells : table) {
        for (std::size_t k = 0; k < COLUMNS; ++k) widths[k] = std::max(widths[k], CharacterCount(cells[k]));
    }
    std::string text;
    for (const auto& cells : table) {
        std::string line;
        for (std::size_t k = 0; k < COLUMNS; ++k) {
            line += cells[k];
            if (k + 1 < COLUMNS) line += std::string(widths[k] - CharacterCount(cells[k]) + 2, ' ');
        }
        line.erase(line.find_last_not_of(' ') + 1);
        text += line + "\n";
    }
    return text;
}

std::string WorkingTsv(std::span<const WorkingRow> rows, char decimalPoint) {
    std::string text;
    const auto addLine = [&text](const auto& cells) {
        for (std::size_t k = 0; k < COLUMNS; ++k) {
            text += cells[k];
            text += k + 1 < COLUMNS ? "\t" : "\n";
        }
    };
    addLine(HEADERS);
    for (const WorkingRow& row : rows) addLine(Cells(row, decimalPoint));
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
