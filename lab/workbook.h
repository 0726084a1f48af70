// SPDX-License-Identifier: GPL-3.0-or-later
// pruebas --formato xlsx: the class table as a workbook, whose numbers are
// numbers in any spreadsheet under any locale (libxlsxwriter).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lab/file_checks.h"

// One column of the sheet «Valores»: the file's name and its first values.
struct ValueColumn {
    std::string name;
    std::vector<double> values;
};

// Writes a workbook of two sheets: «Resumen», the cells as they are (a cell
// with a number as that number, the others as text), and «Valores», a column
// per file under its name. The file at path is replaced only once the new
// one is complete, through a temporary file beside it; a terminal or another
// device is refused. Nothing on success, otherwise a Spanish message naming
// the path.
[[nodiscard]] std::optional<std::string> WriteClassWorkbook(const std::string& path,
                                                            const std::vector<std::vector<TableCell>>& table,
                                                            const std::vector<ValueColumn>& values);
