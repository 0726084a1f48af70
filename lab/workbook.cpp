// SPDX-License-Identifier: GPL-3.0-or-later
#include "lab/workbook.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include <xlsxwriter.h>

#include "lab/value_files.h"

namespace {

// Excel's limit on a cell's text.
constexpr std::size_t MAX_CELL_TEXT = 32767;

// A number takes precedence over the cell's text, and a cell with neither is left unwritten. Only
// text in row 0 is bold, which makes that row the header of both sheets.
void WriteCell(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, const TableCell& cell, lxw_format* bold) {
    if (cell.number) {
        worksheet_write_number(sheet, row, column, *cell.number, nullptr);
    } else if (!cell.text.empty()) {
        worksheet_write_string(sheet, row, column, cell.text.substr(0, MAX_CELL_TEXT).c_str(), row == 0 ? bold : nullptr);
    }
}

// The workbook's bytes into the open temporary file's path; an error of libxlsxwriter or none.
lxw_error WriteSheets(const std::string& temporary, const std::vector<std::vector<TableCell>>& table,
                      const std::vector<ValueColumn>& values) {
    // The library assembles the file when the book is closed, so a path that can't be written
    // usually shows up there and not here.
    lxw_workbook* book = workbook_new(temporary.c_str());
    if (book == nullptr) return LXW_ERROR_CREATING_XLSX_FILE;
    lxw_format* bold = workbook_add_format(book);
    format_set_bold(bold);
    lxw_worksheet* summary = workbook_add_worksheet(book, "Resumen");
    for (std::size_t row = 0; row < table.size(); ++row) {
        for (std::size_t column = 0; column < table[row].size(); ++column)
            WriteCell(summary, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(column), table[row][column], bold);
    }
    worksheet_freeze_panes(summary, 1, 1);
    lxw_worksheet* sheet = workbook_add_worksheet(book, "Valores");
    for (std::size_t column = 0; column < values.size(); ++column) {
        const auto col = static_cast<lxw_col_t>(column);
        WriteCell(sheet, 0, col, {values[column].name, std::nullopt}, bold);
        // Row 0 holds the name, so values[0] lands in the sheet's second row.
        for (std::size_t row = 0; row < values[column].values.size(); ++row)
            worksheet_write_number(sheet, static_cast<lxw_row_t>(row + 1), col, values[column].values[row], nullptr);
    }
    worksheet_freeze_panes(sheet, 1, 0);
    // Closing writes the file and also frees the book with its sheets and formats, even on an
    // error, so none of them may be used afterwards.
    return workbook_close(book);
}

}  // namespace

std::optional<std::string> WriteClassWorkbook(const std::string& path, const std::vector<std::vector<TableCell>>& table,
                                              const std::vector<ValueColumn>& values) {
    const std::string place = "--salida " + DisplayName(path) + ": ";
    struct stat status {};
    // A path that doesn't exist yet is accepted. When stat fails, the zeroed status later counts
    // as not regular, which selects the permissions of a new file.
    if (stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
        if (S_ISDIR(status.st_mode)) return place + "es una carpeta, no un archivo";
        if (S_ISCHR(status.st_mode)) return place + "es una terminal u otro dispositivo, no un archivo";
        return place + "no es un archivo regular";
    }
    const std::size_t slash = path.find_last_of('/');
    // The slash is kept: "notas/clase.xlsx" gives "notas/", and a bare name gives the current
    // folder. Sharing the folder lets the final rename replace the target in one step, without
    // crossing file systems.
    const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    std::string temporary = folder + ".velmora-libro-XXXXXX";
    // mkstemp fills in the X's in place, so temporary holds the real name from here on.
    const int fd = mkstemp(temporary.data());
    if (fd < 0) {
        if (errno == ENOENT) return place + "la carpeta de destino no existe";
        return place + "no se puede crear el archivo: " + FileReadingReason(errno);
    }
    // Only the reserved name is needed, since the library opens the file by its path.
    close(fd);
    // A regular file replaced keeps its permissions.
    if (S_ISREG(status.st_mode)) chmod(temporary.c_str(), status.st_mode & 07777);
    else {
        // The mask can only be read by setting it, so it is put back at once. With a mask of 022
        // the new file gets 0644 instead of mkstemp's 0600.
        const mode_t mask = umask(0);
        umask(mask);
        chmod(temporary.c_str(), 0666 & ~mask);
    }
    // On failure only the temporary file is removed; whatever was at path is still untouched.
    if (const lxw_error error = WriteSheets(temporary, table, values); error != LXW_NO_ERROR) {
        std::remove(temporary.c_str());
        return place + "no se pudo escribir el libro (" + lxw_strerror(error) + ")";
    }
    if (rename(temporary.c_str(), path.c_str()) != 0) {
        // Saved first because the removal may overwrite errno.
        const int error = errno;
        std::remove(temporary.c_str());
        return place + "no se puede escribir: " + FileReadingReason(error);
    }
    return std::nullopt;
}
