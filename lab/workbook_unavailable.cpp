// SPDX-License-Identifier: GPL-3.0-or-later
// The workbook where libxlsxwriter is not built for the target (WebAssembly):
// refused with the form that a Spanish spreadsheet reads right all the same.
#include "lab/visible_text.h"
#include "lab/workbook.h"

std::optional<std::string> WriteClassWorkbook(const std::string& path, const std::vector<std::vector<TableCell>>&,
                                              const std::vector<ValueColumn>&) {
    return "--salida " + VisibleText(path, 200) +
           ": esta compilación de velmora-lab no escribe libros; use --formato tsv --decimal coma";
}
