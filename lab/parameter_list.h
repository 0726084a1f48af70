// SPDX-License-Identifier: GPL-3.0-or-later
// pruebas --parametros: the list of each student's method and texts, and
// whether a submission is what generar … --bdl writes for them.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "generators/method.h"

// One line of the list: «carpeta TAB método TAB texto1 TAB texto2 …».
struct StudentParameters {
    std::string folder;  // as written, without a final "/"
    Method method = Method::Linear;
    std::vector<std::string> texts;  // exactly InputCount(method), as written
    std::size_t line = 0;            // from 1
};

// The list or its refusal: the error is empty when it was read.
struct ParameterList {
    std::vector<StudentParameters> students;
    std::string error;  // «lista.tsv, línea 3: «cuadratico» lee 5 textos; hay 4»
};

// The lines of the list: empty lines, CR LF, a byte-order mark, empty
// fields at the end of a line (a spreadsheet's) and a first line that names
// no method (a header) are skipped; every other line needs a folder, a
// method's name and its texts. Refuses a line without them, an unknown
// method, the wrong number of texts and a folder named twice, naming the line.
[[nodiscard]] ParameterList ReadParameterList(std::string_view name, std::string_view bytes);

// The first bytes of a file, a little more than MAX_LINE_BYTES at most (enough to tell a Datos.bdl),
// none if it cannot be read, with errno at *error when error is given.
[[nodiscard]] std::optional<std::string> SmallFileBytes(const std::string& path, int* error = nullptr);

// The named file through ReadParameterList; refuses one that cannot be read.
[[nodiscard]] ParameterList ReadParameterListFile(const std::string& name);

// The student whose folder holds the submission: its folder is the
// submission's folder or one of its parent folders, or is the path itself
// for a folder without a Datos.bdl; the most specific folder wins.
[[nodiscard]] const StudentParameters* StudentOf(const std::vector<StudentParameters>& students,
                                                 std::string_view submissionPath, bool isFolder);

// What the row says: «coinciden» when the bytes are those of generar … --bdl
// with the student's texts, «difieren desde el registro k» (from 1) otherwise,
// «sin parámetros» for no student.
[[nodiscard]] std::string ParametersVerdict(const StudentParameters* student, std::optional<std::string_view> bytes);

inline constexpr std::string_view NO_PARAMETERS = "sin parámetros";
