// SPDX-License-Identifier: GPL-3.0-or-later
// The files that «pruebas» reads: a Datos.bdl written by the screens, or a
// text file of numbers in any of the forms that velmora-lab, the window and
// a spreadsheet write. Every refusal is one Spanish line that names the file
// and the record or line.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class ValueFileKind {
    Export,  // 50 records of 6 bytes, as «Exportar Datos» writes them
    Text,    // numbers in lines, or generar's json
};

struct ValueFile {
    std::string name;  // as given; "-" for the standard input
    ValueFileKind kind = ValueFileKind::Text;
    std::vector<double> values;
    std::string note;  // which form of text was read, when it is not plain numbers
};

// A file or its refusal: exactly one of the two is set.
struct ValueFileReading {
    std::optional<ValueFile> file;
    std::string error;  // «alumno.txt, línea 3: «0,5» no es un número (con coma decimal, use --decimal coma)»
};

// The text is read in pieces and only its values are kept (8 bytes each);
// the limits keep a broken or endless input from exhausting the memory: far
// above the 10 000 000 values that generar writes at most.
inline constexpr std::size_t MAX_VALUES = 100'000'000;
inline constexpr std::size_t MAX_LINE_BYTES = std::size_t{1} << 20;

// How a file is named in messages and reports: "-" is «entrada estándar»,
// any other name as VisibleText shows it, up to 200 characters.
[[nodiscard]] std::string DisplayName(std::string_view name);

// Why a file could not be opened or read, from its errno: «no existe».
[[nodiscard]] std::string SystemReason(int error);

// A name ending in ".bdl" (any case) is read as a Datos.bdl, any other one
// (and "-") as text.
[[nodiscard]] ValueFileKind KindOfName(std::string_view name);

// The 300 bytes of a Datos.bdl: each record is read by TextToNumber and must
// hold a finite number, then nothing, a TAB and blanks, or the cut start of
// an exponent. Refuses another size, an empty file and a record that is not
// a number, naming the record from 1.
[[nodiscard]] ValueFileReading ReadExportBytes(std::string_view name, std::string_view bytes);

// The note's words on generar's list form when every value has 4 decimals.
inline constexpr std::string_view ROUNDED_LIST_NOTE =
    "los valores están redondeados a 4 decimales, como los escribe la lista de generar "
    "(una repetición o un estadístico puede venir del redondeo): para los valores completos use generar --formato tsv";

// The values of a text, recognised by its shape (and said in the note):
// - generar's json: its "valores";
// - a report of «Copiar informe» or of pruebas --formato tsv: its «Valores»;
// - lines "n value" (generar's list and tsv), n counting the lines from 1;
//   a line of the value alone is allowed among them; when every value has
//   4 decimals the note adds ROUNDED_LIST_NOTE;
// - lines of fields separated by ";" (or TAB, with a field that is not a
//   number): the last field of each;
// - numbers one per line or separated by blanks, tabs or a comma followed by
//   a blank (the point form only).
// Each number is read by TextToNumber with the given decimal separator and
// must be finite; a number may stand in double quotes; with the point, the
// list's grouping of a large value by commas ("1,234.5678") is read too. A first line with no
// number (a header such as «valor») is skipped and named in the note. Empty
// lines, CR LF and a leading UTF-8 byte-order mark are allowed. Refuses an
// empty file, a word that is not a number and a line that does not fit the
// form of the lines before it (naming its line from 1), and fewer than 2
// numbers.
[[nodiscard]] ValueFileReading ReadTextValues(std::string_view name, std::string_view bytes,
                                              char decimalPoint = '.');

// Whether a named pipe is read when its writer comes, or as it is now: a
// pipe found in a class's folder must not stop the grading of the others.
enum class PipeReading { WaitForWriter, AsItIs };

// The Spanish reason of a failed open or read: ENOENT → «no existe».
[[nodiscard]] std::string FileReadingReason(int error);

// Reads the named file ("-": the standard input, as text) as its kind, text
// in pieces through ReadTextValues' rules. Refuses a missing or unreadable
// file.
[[nodiscard]] ValueFileReading ReadValueFile(const std::string& name, char decimalPoint = '.',
                                             PipeReading pipe = PipeReading::WaitForWriter);
