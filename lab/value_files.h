// SPDX-License-Identifier: GPL-3.0-or-later
// The files that «pruebas» reads: a Datos.bdl written by the screens, or a
// text file of numbers. Every refusal is one Spanish line that names the file
// and the record or line.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class ValueFileKind {
    Export,  // 50 records of 6 bytes, as «Exportar Datos» writes them
    Text,    // numbers separated by line ends, blanks, tabs or ", "
};

struct ValueFile {
    std::string name;  // as given; "-" for the standard input
    ValueFileKind kind = ValueFileKind::Text;
    std::vector<double> values;
};

// A file or its refusal: exactly one of the two is set.
struct ValueFileReading {
    std::optional<ValueFile> file;
    std::string error;  // «alumno.txt, línea 3: «0,5» no es un número (use el punto decimal: 0.5)»
};

// The largest file read, so that no input can exhaust the memory.
inline constexpr std::size_t MAX_FILE_BYTES = std::size_t{128} << 20;

// How a file is named in messages and reports: "-" is «entrada estándar»,
// any other name as VisibleText shows it, up to 200 characters.
std::string DisplayName(std::string_view name);

// A name ending in ".bdl" (any case) is read as a Datos.bdl, any other one
// (and "-") as text.
ValueFileKind KindOfName(std::string_view name);

// The 300 bytes of a Datos.bdl: each record is read by TextToNumber and must
// hold a number, then nothing, a TAB and blanks, or the cut start of an
// exponent. Refuses another size, an empty file and a record that is not a
// number, naming the record from 1.
ValueFileReading ReadExportBytes(std::string_view name, std::string_view bytes);

// Numbers one per line or separated by blanks, tabs or a comma followed by a
// blank, "." as the point; each read by TextToNumber. Empty lines, a final
// CR of each line and a leading UTF-8 byte-order mark are allowed. Refuses an
// empty file, a word that is not a number (naming its line from 1) and fewer
// than 2 numbers.
ValueFileReading ReadTextValues(std::string_view name, std::string_view bytes);

// Reads the named file ("-": the standard input, as text) and hands its bytes
// to the reader of its kind. Refuses a missing, unreadable or too large file.
ValueFileReading ReadValueFile(const std::string& name);
