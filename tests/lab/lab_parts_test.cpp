// SPDX-License-Identifier: GPL-3.0-or-later
// The parts of velmora-lab called directly: the readers of Datos.bdl and of
// text files with their messages, the number tokens, and the reading of the
// arguments.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "analysis/report.h"
#include "lab/command_line.h"
#include "lab/file_checks.h"
#include "lab/number_tokens.h"
#include "lab/parameter_list.h"
#include "lab/repetition_output.h"
#include "lab/export_file.h"
#include "generators/method_run.h"
#include "lab/spreadsheet_hint.h"
#include "lab/value_files.h"
#include "lab/visible_text.h"

namespace {

// Expected from WholeNumber on "1e400", where a number above the double range reads as infinity
// and still counts as a number. The two file readers are stricter: below, " 1e999" in an export
// and "1e400" in a text file are both refused as not numbers.
constexpr double INF = std::numeric_limits<double>::infinity();

// 50 records written out by hand: " 0", TAB and three blanks, and so on.
std::string Records(const std::vector<std::string>& records) {
    // Built up to exactly 50 × 6 = 300 bytes however many records are given. Missing ones are
    // filled in as the zero record, so a test spells out just the records it is about, and entries
    // past the fiftieth are ignored.
    std::string bytes;
    for (std::size_t k = 0; k < 50; ++k) {
        std::string record = k < records.size() ? records[k] : " 0\t   ";
        // Pads a short record with blanks and cuts a long one to six bytes without warning. A new
        // test literal should therefore be counted by hand: " .25\t " is six bytes, since the TAB
        // is a single one.
        record.resize(6, ' ');
        bytes += record;
    }
    return bytes;
}

// --------------------------------------------------------------- Datos.bdl

TEST(ReadExportBytes, ReadsEachRecordAsTheProgramsNumberRule) {
    // The records cover a point with no zero before it, signs, and exponents that fill the record.
    // " 1.5e+" is accepted here as 1.5 although the exponent has no digits, while ReadTextValues
    // below refuses "1e": the rule for export records is looser than the one for text files.
    const ValueFileReading reading = ReadExportBytes(
        "Datos.bdl", Records({" .4567", " 1\t   ", "-1\t   ", " .02\t ", "-.5\t  ", " 1.5e+", " 1e+26", " 0\t   "}));
    // Fatal on purpose: the lines below dereference the file, which is absent on a refusal. The
    // streamed error then shows the reader's reason.
    ASSERT_TRUE(reading.file) << reading.error;
    EXPECT_TRUE(reading.error.empty());
    EXPECT_EQ(reading.file->kind, ValueFileKind::Export);
    const std::vector<double>& v = reading.file->values;
    ASSERT_EQ(v.size(), 50u);
    // Compared exactly, without a tolerance: the reader has to give the same double that the
    // literal gives.
    EXPECT_EQ(v[0], 0.4567);
    EXPECT_EQ(v[1], 1.0);
    EXPECT_EQ(v[2], -1.0);
    EXPECT_EQ(v[3], 0.02);
    EXPECT_EQ(v[4], -0.5);
    EXPECT_EQ(v[5], 1.5);  // the exponent was cut off with the record
    EXPECT_EQ(v[6], 1e26);
    for (std::size_t k = 7; k < 50; ++k) EXPECT_EQ(v[k], 0.0) << k;
}

// Shared by the refusal tests of both readers. The message is the whole text expected, compared to
// the letter, so a change of wording in a reader has to be repeated here.
struct RefusalCase {
    const char* name;
    std::string bytes;
    std::string message;
};

TEST(ReadExportBytes, RefusesWhatIsNotFiftyRecordsOfNumbers) {
    // The size is judged before the records: "abcdef" plus a LF is 301 bytes and gets the size
    // message, not one about record 1. The hint about a surplus line end needs 300 good bytes
    // before it, so that case has no hint, nor has a surplus blank. The 300-byte list (4 + 295 +
    // 1) passes the size check and fails at record 1, whose six bytes are "0.5", the LF and "11".
    // The last case keeps 49 records, 294 bytes, and appends a lone minus sign as record 50.
    const std::vector<RefusalCase> cases = {
        {"empty", "", "a.bdl: está vacío"},
        {"one byte short", Records({}).substr(1), "a.bdl: tiene 299 bytes; un Datos.bdl tiene 300 (50 registros de 6)"},
        {"one byte more", Records({}) + " ", "a.bdl: tiene 301 bytes; un Datos.bdl tiene 300 (50 registros de 6)"},
        {"one byte", "x", "a.bdl: tiene 1 byte; un Datos.bdl tiene 300 (50 registros de 6)"},
        // Near misses, told apart: a good file with a final line end, and a
        // text list saved under the name.
        {"a final LF", Records({}) + "\n",
         "a.bdl: tiene 301 bytes; un Datos.bdl tiene 300 (50 registros de 6): sobra el fin de línea del final "
         "(quítelo, o exporte de nuevo)"},
        {"a final CR LF", Records({}) + "\r\n",
         "a.bdl: tiene 302 bytes; un Datos.bdl tiene 300 (50 registros de 6): sobra el fin de línea del final "
         "(quítelo, o exporte de nuevo)"},
        {"a final LF after a bad record", Records({"abcdef"}) + "\n",
         "a.bdl: tiene 301 bytes; un Datos.bdl tiene 300 (50 registros de 6)"},
        {"a list", "1   0.4000\n2   0.0667\n",
         "a.bdl: tiene 22 bytes; un Datos.bdl tiene 300 (50 registros de 6): parece una lista de números en texto, "
         "que se lee con otro nombre (por ejemplo valores.txt)"},
        {"a list of 300 bytes", "0.5\n" + std::string(295, '1') + "\n",
         "a.bdl, registro 1: «0.5\\x0A11» no es un número: parece una lista de números en texto, que se lee con otro "
         "nombre (por ejemplo valores.txt)"},
        {"a line without its end", "0.5 0.25", "a.bdl: tiene 8 bytes; un Datos.bdl tiene 300 (50 registros de 6)"},
        {"letters", Records({" 0\t   ", " 0\t   ", " 0\t   ", " 0\t   ", " 0\t   ", " 0\t   ", "abcdef"}),
         "a.bdl, registro 7: «abcdef» no es un número"},
        {"blanks only", Records({"      "}), "a.bdl, registro 1: «      » no es un número"},
        {"not a number", Records({" nan\t "}), "a.bdl, registro 1: « nan\\t » no es un número"},
        {"infinity", Records({" inf\t "}), "a.bdl, registro 1: « inf\\t » no es un número"},
        {"overflows to infinity", Records({" 1e999"}), "a.bdl, registro 1: « 1e999» no es un número"},
        {"decimal comma", Records({" 0,5\t "}), "a.bdl, registro 1: « 0,5\\t » no es un número"},
        {"something after the TAB", Records({" 1\t  x"}), "a.bdl, registro 1: « 1\\t  x» no es un número"},
        {"control bytes", Records({std::string(" 1\0\n  ", 6)}), "a.bdl, registro 1: « 1\\x00\\x0A  » no es un número"},
        {"last record", Records(std::vector<std::string>(49, " 0\t   ")) .substr(0, 294) + "-\t    ",
         "a.bdl, registro 50: «-\\t    » no es un número"},
    };
    for (const RefusalCase& c : cases) {
        // Adds the case's name to a failure message, which would otherwise point at the same line
        // of the loop for every case.
        SCOPED_TRACE(c.name);
        const ValueFileReading reading = ReadExportBytes("a.bdl", c.bytes);
        EXPECT_FALSE(reading.file);
        // The error is compared even when the check above fails, since both are EXPECT; one bad
        // case does not hide the ones after it.
        EXPECT_EQ(reading.error, c.message);
    }
}

// -------------------------------------------------------------- text files

struct TextCase {
    // Used in the trace message, to tell which row of the table failed.
    const char* name;
    std::string bytes;
    // In the order of the file; the comparison covers the count as well as each value.
    std::vector<double> values;
};

TEST(ReadTextValues, ReadsNumbersSeparatedAsTeachersWriteThem) {
    // A comma separates when a blank, a TAB or a line end parts it from the next number, as in
    // "0.1, 0.2" or "0.1 , 0.2"; "0.1,0.2" is refused in the next test because it could be read in
    // more than one way. "1e-400" is too small for a double and becomes 0, whereas too large a
    // number is refused. The byte-order mark stands in a literal of its own because a hex escape
    // takes in every hex digit after it, and the "0" of "0.5" is one.
    const std::vector<TextCase> cases = {
        {"one per line", "0.1\n0.2\n0.3\n", {0.1, 0.2, 0.3}},
        {"no final line end", "0.1\n0.2", {0.1, 0.2}},
        {"CR LF", "0.1\r\n0.2\r\n", {0.1, 0.2}},
        {"blanks and tabs", "  0.1 0.2\t0.3\t\t 0.4  ", {0.1, 0.2, 0.3, 0.4}},
        {"comma and blank", "0.1, 0.2, 0.3\n0.4,\t0.5", {0.1, 0.2, 0.3, 0.4, 0.5}},
        {"a comma standing alone", "0.1 , 0.2", {0.1, 0.2}},
        {"empty lines", "\n\n0.1\n\n\n0.2\n\n", {0.1, 0.2}},
        {"byte-order mark", "\xEF\xBB\xBF" "0.5 0.25", {0.5, 0.25}},
        {"signs, exponents, no zero before the point", "-0.5 +0.5 .25 -.75 1e-3 2E2 5.", {-0.5, 0.5, 0.25, -0.75, 0.001, 200, 5}},
        {"below the double range", "1e-400 0.5", {0.0, 0.5}},
        {"whole numbers", "0 1 2", {0, 1, 2}},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ValueFileReading reading = ReadTextValues("v.txt", c.bytes);
        // Stops at the first refused case, because the two lines below dereference the file.
        ASSERT_TRUE(reading.file) << reading.error;
        EXPECT_EQ(reading.file->kind, ValueFileKind::Text);
        EXPECT_EQ(reading.file->values, c.values);
    }
}

TEST(ReadTextValues, RefusesNamingTheLine) {
    const std::vector<RefusalCase> cases = {
        {"empty", "", "v.txt: está vacío"},
        {"only a byte-order mark", "\xEF\xBB\xBF", "v.txt: está vacío"},
        {"only line ends", "\n\r\n \n", "v.txt: no tiene ningún número"},
        {"one number", "0.5\n", "v.txt: tiene 1 número; las pruebas necesitan al menos 2"},
        {"decimal comma", "0.1\n0,5\n", "v.txt, línea 2: «0,5» no es un número (con coma decimal, use --decimal coma)"},
        {"above the double range", "0.1\n1e400", "v.txt, línea 2: «1e400» no es un número"},
        {"below minus the double range", "0.1 -1e400", "v.txt, línea 1: «-1e400» no es un número"},
        {"comma without blank", "0.1,0.2", "v.txt, línea 1: «0.1,0.2» no es un número"},
        {"comma before the number", "0.1 ,0.2", "v.txt, línea 1: «,0.2» no es un número"},
        {"comma at the end", "0.1,\n", "v.txt, línea 1: «0.1,» no es un número"},
        {"word", "0.1\n0.2\n\nhola 0.3", "v.txt, línea 4: «hola» no es un número"},
        {"nan", "0.1 nan", "v.txt, línea 1: «nan» no es un número"},
        {"number with letters", "0.1 0.2x", "v.txt, línea 1: «0.2x» no es un número"},
        {"incomplete exponent", "0.1 1e", "v.txt, línea 1: «1e» no es un número"},
        {"two points", "1.2.3 0.1", "v.txt, línea 1: «1.2.3» no es un número"},
        {"CR inside a line", "0.1\r0.2\n", "v.txt, línea 1: «0.1\\x0D0.2» no es un número"},
        {"NUL byte", std::string("0.1\n\0", 5), "v.txt, línea 2: «\\x00» no es un número"},
        {"long word is cut", "0.1 " + std::string(100, 'x'), "v.txt, línea 1: «" + std::string(40, 'x') + "…» no es un número"},
        {"bytes that are not UTF-8", "0.1 \xFF\xFE", "v.txt, línea 1: «\\xFF\\xFE» no es un número"},
        {"UTF-8 is kept", "0.1 ñú", "v.txt, línea 1: «ñú» no es un número"},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ValueFileReading reading = ReadTextValues("v.txt", c.bytes);
        EXPECT_FALSE(reading.file);
        EXPECT_EQ(reading.error, c.message);
    }
}

// The forms of text that velmora-lab, the window and a spreadsheet write,
// each recognised by its shape and named in the note.
struct FormCase {
    // Describes the shape being tried; it goes to the trace message, not to the reader.
    const char* name;
    std::string bytes;
    // Handed to ReadTextValues as its third argument, the same choice as --decimal on the command
    // line. With ',' the text "0,25" is a number and "0.25" is not.
    char decimalPoint;
    std::vector<double> values;
    // The sentence telling the user how the file was understood. It is empty when the file is
    // plain numbers, where nothing was skipped or interpreted.
    std::string note;
};

TEST(ReadTextValues, RecognisesEachFormByItsShape) {
    // Shared by the forms in which an order number stands before the value, whether blanks, a TAB
    // or a semicolon separates the two.
    const std::string numbered = "Se leyó el valor tras el número de orden de cada línea (la forma de generar).";
    // Replaces the full stop of the sentence above with "; ", the reader's own constant and a new
    // full stop, so the wording about rounding is not copied into this test.
    const std::string rounded = numbered.substr(0, numbered.size() - 1) + "; " + std::string(ROUNDED_LIST_NOTE) + ".";
    // The rounding note needs both order numbers and four decimals in every value: 0.4000 and
    // 0.0667 get it, one 0.06667 in the list takes it away, and the middle square's list has four
    // decimals but no order numbers, so its note is empty. Only the outermost «valores» of a JSON
    // text counts, so the nested [9] is ignored. In a report the numbers before the line
    // «Valores», such as "Medias 1 2", are not taken as values. With a decimal point, commas may
    // group thousands: "1,234.5678" is 1234.5678.
    const std::vector<FormCase> cases = {
        {"generar's list: rounded", "1   0.4000\n2   0.0667\n3   0.5333\n", '.', {0.4, 0.0667, 0.5333}, rounded},
        {"numbered, one value with 5 decimals", "1   0.4000\n2   0.06667\n", '.', {0.4, 0.06667}, numbered},
        {"generar's tsv", "1\t0.4\n2\t0.06666666666666667\n", '.', {0.4, 0.06666666666666667}, numbered},
        {"the middle product's list: the first value bare", "0.5734\n2   0.7560\n3   0.3490\n", '.',
         {0.5734, 0.756, 0.349}, rounded},
        {"the middle square's list", "    0.8902\n    0.2456\n", '.', {0.8902, 0.2456}, ""},
        {"generar's json", "{\n  \"cantidad\": 2, \"lineas\": [\"1   0.4000\"],\n  \"valores\": [0.4, 1, -0.5e-1]\n}\n", '.',
         {0.4, 1.0, -0.05}, "Se leyeron los «valores» de la forma json de generar."},
        {"json after blank lines and a byte-order mark", "\xEF\xBB\xBF\n  {\"valores\": [0.25, 0.5], \"x\": {\"valores\": [9]}}",
         '.', {0.25, 0.5}, "Se leyeron los «valores» de la forma json de generar."},
        {"a copied report", "Método\tLineal\nParámetro\tValor de a\t40\nα\t0.05\nPrueba\tEstadístico\nMedias\t1\t2\n"
                            "Ciclo\t0\t30\nValores\n1\t0.46875\n2\t0.59375\n", '.', {0.46875, 0.59375},
         "Se leyeron los «Valores» de un informe."},
        {"pruebas' tsv with a comma", "Archivo\tx.txt\nα\t0,05\nValores\n1\t0,25\n2\t0,5\n", ',', {0.25, 0.5},
         "Se leyeron los «Valores» de un informe."},
        {"a header line", "valor\n0.1\n0.2\n", '.', {0.1, 0.2},
         "Se saltó la primera línea, «valor», que no es un número."},
        {"a spreadsheet column with comma, header and quotes", "\"valor\"\r\n\"0,4\"\r\n\"0,25\"\r\n", ',', {0.4, 0.25},
         "Se saltó la primera línea, «\"valor\"», que no es un número."},
        {"semicolons: the last field", "Nombre;Valor\nAna;0,4\nBeto;\"0,5\"\n", ',', {0.4, 0.5},
         "Se saltó la primera línea, «Nombre;Valor», que no es un número; se leyó el último campo de cada línea, "
         "separado por «;»."},
        {"semicolons with an index", "1;0.4\n2;0.5\n", '.', {0.4, 0.5}, numbered},
        {"tabs with a word: the last field", "ana\t0.4\nbeto\t0.5\n", '.', {0.4, 0.5},
         "Se leyó el último campo de cada línea, separado por tabuladores."},
        {"tabs between numbers stay numbers", "0.1\t0.2\t0.3\n", '.', {0.1, 0.2, 0.3}, ""},
        {"comma form, blanks between", "0,1 0,2\n-0,5\n", ',', {0.1, 0.2, -0.5}, ""},
        {"the list's grouped digits", "1   24.0100\n2   1,234.5678\n3   -12,345,678.0000\n", '.',
         {24.01, 1234.5678, -12345678.0}, rounded},
    };
    for (const FormCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ValueFileReading reading = ReadTextValues("v.txt", c.bytes, c.decimalPoint);
        ASSERT_TRUE(reading.file) << reading.error;
        EXPECT_EQ(reading.file->values, c.values);
        // Checked along with the values: the right numbers with a wrong explanation would still
        // mislead the user.
        EXPECT_EQ(reading.file->note, c.note);
    }
}

// RefusalCase with the decimal separator added, because the advice in the message depends on it:
// with '.' a comma earns the hint "--decimal coma", with ',' a point earns "--decimal punto".
struct FormRefusalCase {
    const char* name;
    std::string bytes;
    char decimalPoint;
    std::string message;
};

TEST(ReadTextValues, RefusesALineThatDoesNotFitItsForm) {
    // Once the first lines have set the form, a line that breaks it is an error and not a reason
    // to fall back on plain numbers: after "1 0.5" and "2 0.25" the line "4 0.125" is refused
    // because 3 was due. One header line may be skipped, so a second "valor" is refused. "1,234"
    // without a point could be grouped digits or a decimal comma, and is refused with a hint. JSON
    // bytes count from 1: the text cut short has 21 bytes, so its error is at byte 22, and "1e400"
    // takes up bytes 19 to 23.
    const std::vector<FormRefusalCase> cases = {
        {"a numbered line out of turn", "1 0.5\n2 0.25\n4 0.125\n", '.',
         "v.txt, línea 3: se esperaba el número 3 y un valor, como en las líneas anteriores; se leyó «4 0.125»"},
        {"two values on a numbered line", "1 0.5\n2 0.25 0.75\n", '.',
         "v.txt, línea 2: se esperaba el número 2 y un valor, como en las líneas anteriores; se leyó «2 0.25 0.75»"},
        {"a comma without --decimal coma", "valor\n0,5\n", '.',
         "v.txt, línea 2: «0,5» no es un número (con coma decimal, use --decimal coma)"},
        {"a point with --decimal coma", "0,5\n0.25\n", ',',
         "v.txt, línea 2: «0.25» no es un número (con punto decimal, use --decimal punto)"},
        {"thousands with --decimal coma", "1.234,5\n0,5\n", ',', "v.txt, línea 1: «1.234,5» no es un número"},
        {"digits grouped wrongly", "0.5 1,23.5", '.', "v.txt, línea 1: «1,23.5» no es un número"},
        {"a group of a leading zero", "0.5 0,123.5", '.', "v.txt, línea 1: «0,123.5» no es un número"},
        {"grouped digits without a point", "0.5 1,234", '.',
         "v.txt, línea 1: «1,234» no es un número (con coma decimal, use --decimal coma)"},
        {"a quoted word", "0.5\n\"x\"\n", '.', "v.txt, línea 2: «x» no es un número"},
        {"a second header", "valor\nvalor\n", '.', "v.txt, línea 2: «valor» no es un número"},
        {"a report without its values", "Método\tLineal\nα\t0.05\n", '.', "v.txt: es un informe sin su sección «Valores»"},
        {"a line of the report's values out of turn", "α\t0.05\nValores\n1\t0.5\n3\t0.5\n", '.',
         "v.txt, línea 4: se esperaba el número 2 y un valor, como en las líneas anteriores; se leyó «3\\t0.5»"},
        {"json cut short", "{\"valores\": [0.5, 0.2", '.', "v.txt: no es un JSON válido (byte 22)"},
        {"json without values", "{\"metodo\": \"lineal\"}", '.',
         "v.txt: es JSON sin «valores» (la forma de generar --formato json)"},
        {"json values of text", "{\"valores\": [0.5, \"0.2\"]}", '.', "v.txt: «valores» tiene algo que no es un número"},
        {"json values out of range", "{\"valores\": [0.5, 1e400]}", '.', "v.txt: no es un JSON válido (byte 23)"},
        {"json of one value", "{\"valores\": [0.5]}", '.', "v.txt: tiene 1 número; las pruebas necesitan al menos 2"},
    };
    for (const FormRefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ValueFileReading reading = ReadTextValues("v.txt", c.bytes, c.decimalPoint);
        // No partial result: a file that fails on its third line gives no values, not the two read
        // before it.
        EXPECT_FALSE(reading.file);
        EXPECT_EQ(reading.error, c.message);
    }
}

TEST(KindOfName, DatosBdlByItsEnding) {
    // The name alone decides, in any mix of capitals, and folders before it do not matter. The
    // point belongs to the ending, so ".bdl" is an export and "bdl" is a text. "-", the standard
    // input for pruebas, counts as text.
    EXPECT_EQ(KindOfName("Datos.bdl"), ValueFileKind::Export);
    EXPECT_EQ(KindOfName("alumnos/ana.BDL"), ValueFileKind::Export);
    EXPECT_EQ(KindOfName(".bdl"), ValueFileKind::Export);
    EXPECT_EQ(KindOfName("datos.txt"), ValueFileKind::Text);
    EXPECT_EQ(KindOfName("bdl"), ValueFileKind::Text);
    EXPECT_EQ(KindOfName("-"), ValueFileKind::Text);
}

// ------------------------------------------------------ files on the disk

class ValueFileOnDisk : public testing::Test {
protected:
    void SetUp() override {
        // The process number and the test's name keep directories apart when several tests run at
        // once, in one process or in many. The name is asked for here, and not in a constructor
        // shared by all, because it belongs to the test now running.
        directory_ = std::filesystem::temp_directory_path() /
                     ("velmora-lab-parts-" + std::to_string(getpid()) + "-" +
                      testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(directory_);
    }
    // GoogleTest calls this after a failed ASSERT in the test body too, so the directory does not
    // stay behind.
    void TearDown() override { std::filesystem::remove_all(directory_); }
    std::string Write(const std::string& name, const std::string& bytes) {
        const std::string path = (directory_ / name).string();
        // Binary mode and a std::string keep every byte, line ends and NUL included. The stream is
        // a temporary that is destroyed at the semicolon, which flushes and closes the file before
        // the path is returned to a reader.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    std::filesystem::path directory_;
};

TEST_F(ValueFileOnDisk, ReadsBothKindsByName) {
    // The path goes through ReadValueFile, so this covers the choice of reader by name together
    // with the reading from disk. The record " .25\t " is followed by 49 zero records.
    const ValueFileReading exported = ReadValueFile(Write("Datos.bdl", Records({" .25\t "})));
    ASSERT_TRUE(exported.file) << exported.error;
    EXPECT_EQ(exported.file->kind, ValueFileKind::Export);
    EXPECT_EQ(exported.file->values.front(), 0.25);

    // The same 300 bytes under another name are a text of 50 numbers.
    const ValueFileReading text = ReadValueFile(Write("datos.txt", Records({" .25\t "})));
    ASSERT_TRUE(text.file) << text.error;
    EXPECT_EQ(text.file->kind, ValueFileKind::Text);
    // The two readers meet here: blanks and TABs that pad a record in the export are separators in
    // a text, so both arrive at 0.25 and 49 zeros.
    EXPECT_EQ(text.file->values, exported.file->values);
}

TEST_F(ValueFileOnDisk, RefusesWhatCannotBeRead) {
    const std::string missing = (directory_ / "no.txt").string();
    // Each message starts with the path as it was given, so that a user who passed many files can
    // tell which one failed.
    EXPECT_EQ(ReadValueFile(missing).error, missing + ": no existe");
    // A regular file used as if it were a folder. The missing part is then in the middle of the
    // path, which is told apart from a last name that does not exist.
    const std::string underFile = Write("f.txt", "0 1") + "/x.txt";
    EXPECT_EQ(ReadValueFile(underFile).error, underFile + ": una carpeta de la ruta no existe");
    EXPECT_EQ(ReadValueFile(directory_.string()).error, directory_.string() + ": es una carpeta, no un archivo");
    // The ending .bdl would pick the export reader; the folder has to be noticed first, or the
    // message would be about bytes or records.
    const std::string folderNamedBdl = (directory_ / "x.bdl").string();
    std::filesystem::create_directory(folderNamedBdl);
    EXPECT_EQ(ReadValueFile(folderNamedBdl).error, folderNamedBdl + ": es una carpeta, no un archivo");
    // 300 characters is above the 255 bytes that common Linux file systems allow for one name, so
    // the system itself refuses the path. The test looks at the end of the message alone, since
    // the temporary directory's path varies.
    const std::string tooLong = (directory_ / std::string(300, 'n')).string();
    // The name is shown cut, the reason whole.
    EXPECT_TRUE(ReadValueFile(tooLong).error.ends_with("n…: el nombre es demasiado largo"))
        << ReadValueFile(tooLong).error;
    // The size message also holds for a file read from disk, with the real size of 1000 bytes and
    // not a count that stops soon after 300.
    const std::string bdl = Write("big.bdl", std::string(1000, ' '));
    EXPECT_EQ(ReadValueFile(bdl).error, bdl + ": tiene 1000 bytes; un Datos.bdl tiene 300 (50 registros de 6)");
    const std::string empty = Write("empty.bdl", "");
    EXPECT_EQ(ReadValueFile(empty).error, empty + ": está vacío");
}

// No size limit on the file: a line too long to be one of numbers is
// refused as it is read.
TEST_F(ValueFileOnDisk, RefusesALineAboveTheLimitAsItIsRead) {
    // Two good lines and then one of MAX_LINE_BYTES + 1 digits without a line end. It is one byte
    // over the limit, so it tests the boundary, and its digits make the length the only fault. The
    // two lines before it show that the line number is still right.
    const std::string path = Write("long.txt", "0.5\n0.25\n" + std::string(MAX_LINE_BYTES + 1, '1'));
    EXPECT_EQ(ReadValueFile(path).error, path + ", línea 3: es demasiado larga (más de 1 MiB)");
}

// A pipe found in a folder, that nobody writes to, ends at once instead of
// waiting for a writer.
TEST_F(ValueFileOnDisk, ANamedPipeReadAsItIsDoesNotWait) {
    const std::string path = (directory_ / "pipe").string();
    // Fatal, because without the pipe the reader would answer that the file does not exist and the
    // failure below would be misleading.
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    EXPECT_EQ(ReadValueFile(path, '.', PipeReading::AsItIs).error, path + ": está vacío");
}

// ----------------------------------------------------------- number tokens

struct WholeNumberCase {
    const char* text;
    // No value means that the text as a whole is not a number. Infinity is a value, so "1e400" and
    // "abc" have different results.
    std::optional<double> value;
};

TEST(NumberTokens, WholeNumbersAndTheirText) {
    // "Whole" is about the text, not about integers: 0.25 passes, but everything from the first to
    // the last character must belong to the number. So a blank on either side, a trailing "x" and
    // an exponent without digits are refused, and so are "inf", "nan" and "0x10", which the C
    // library's strtod would accept.
    const std::vector<WholeNumberCase> cases = {
        {"0.25", 0.25}, {"-7", -7.0}, {"+5", 5.0}, {".5", 0.5}, {"-1.5e3", -1500.0}, {"1e400", INF},
        {"1e-400", 0.0}, {"-1.5e3x", std::nullopt}, {"1e", std::nullopt}, {"1e+", std::nullopt},
        {"-.", std::nullopt}, {"abc", std::nullopt}, {"1,5", std::nullopt}, {" 1", std::nullopt},
        {"\t1", std::nullopt}, {"1 ", std::nullopt}, {"", std::nullopt}, {"inf", std::nullopt},
        {"nan", std::nullopt}, {"0x10", std::nullopt},
    };
    for (const WholeNumberCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(WholeNumber(c.text), c.value);
    }
}

TEST(NumberTokens, NotANumberSaysWhereAndHintsAtThePoint) {
    // The advice repeats the user's own text with the comma turned into a point, "-1,5e3" becoming
    // "-1.5e3". It is left out where that would not give a number: "0,2,5" would become "0.2.5"
    // and "," would become ".".
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"0,25", "a.txt, línea 3: «0,25» no es un número (use el punto decimal: 0.25)"},
        {"-1,5e3", "a.txt, línea 3: «-1,5e3» no es un número (use el punto decimal: -1.5e3)"},
        {"0,2,5", "a.txt, línea 3: «0,2,5» no es un número"},
        {",", "a.txt, línea 3: «,» no es un número"},
        {"abc", "a.txt, línea 3: «abc» no es un número"},
        {"a\tb", "a.txt, línea 3: «a\\tb» no es un número"},
    };
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(NotANumberMessage("a.txt, línea 3", text), message);
    }
}

TEST(FullPrecisionText, ShortestRoundTripWithAZeroBeforeThePoint) {
    // The text is the shortest that reads back as the same double: 0.1 needs one digit although
    // the stored value is not exactly a tenth, and 1/3 needs sixteen. Whole values carry no point,
    // so 2.0 is "2".
    EXPECT_EQ(FullPrecisionText(0.1), "0.1");
    EXPECT_EQ(FullPrecisionText(-0.5), "-0.5");
    EXPECT_EQ(FullPrecisionText(2.0), "2");
    EXPECT_EQ(FullPrecisionText(0.0), "0");
    EXPECT_EQ(FullPrecisionText(1.0 / 3.0), "0.3333333333333333");
    EXPECT_EQ(FullPrecisionText(-1.0 / 15.0), "-0.06666666666666667");
}

TEST(VisibleText, OneLineWhateverTheBytes) {
    // A TAB has its short escape and a line feed its hex code; neither reaches the terminal, so a
    // message quoting a file stays on one line.
    EXPECT_EQ(VisibleText("a\tb\n"), "a\\tb\\x0A");
    EXPECT_EQ(VisibleText("año"), "año");
    EXPECT_EQ(VisibleText("\xC3"), "\\xC3");            // a cut sequence
    EXPECT_EQ(VisibleText("\xC0\x80"), "\\xC0\\x80");    // an overlong form
    EXPECT_EQ(VisibleText("\xED\xA0\x80"), "\\xED\\xA0\\x80");  // a surrogate
    // The limit counts the characters kept, and the "…" is added on top of it: 3 gives "abc…",
    // four characters.
    EXPECT_EQ(VisibleText("abcdef", 3), "abc…");
    // Characters, not bytes: "ó" and "α" take two bytes each in UTF-8, so this text has 9 bytes
    // and 7 characters. The column and width checks further down rely on this count.
    EXPECT_EQ(CharacterCount("Póker α"), 7u);
}

TEST(FoldedWord, BlanksCaseAndAccentsAsTeachersTypeThem) {
    // Blanks and TABs go from the ends and stay inside, so "a b" keeps its blank and a word of
    // blanks alone becomes empty. Accents, the diaeresis and the tilde of "ñ" are dropped along
    // with the capitals.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"lineal", "lineal"},       {"Lineal", "lineal"},     {"LINEAL", "lineal"},
        {"lineal ", "lineal"},      {"\t lineal\t", "lineal"}, {"cuadrático", "cuadratico"},
        {"TEORÍA", "teoria"},       {"Pingüino Ñandú", "pinguino nandu"},
        {"   ", ""},                {"a b", "a b"},           {"\xC3", "\xC3"},  // a cut sequence stays
    };
    for (const auto& [typed, folded] : cases) EXPECT_EQ(FoldedWord(typed), folded) << typed;
}

// --------------------------------------------------------------- arguments

Command Parse(std::vector<std::string> arguments) { return ParseCommandLine(arguments); }

// Gives the error text of a refused command line, and checks on the way that a refusal has the
// bad-input status and prints nothing on standard output. Help and version are immediate answers
// too, so passing their arguments here would fail the status check.
std::string RefusalOf(std::vector<std::string> arguments) {
    const Command command = Parse(std::move(arguments));
    const auto* answer = std::get_if<ImmediateAnswer>(&command);
    // A visible marker instead of an empty string. The tests also stream this function into failed
    // assertions, where it explains why the arguments were refused, and it must not dereference a
    // null answer there.
    if (answer == nullptr) return "(accepted)";
    // EXPECT and not ASSERT: the fatal form returns without a value, which does not compile in a
    // function that returns a string.
    EXPECT_EQ(answer->status, EXIT_BAD_INPUT);
    EXPECT_TRUE(answer->out.empty());
    return answer->err;
}

TEST(ParseCommandLine, Generate) {
    const Command command = Parse({"generar", "lineal", "7", "5", "3", "16"});
    // The pointer leads into the command, which is why the result of Parse is kept in a named
    // variable while it is used.
    const auto* generate = std::get_if<GenerateCommand>(&command);
    ASSERT_NE(generate, nullptr);
    EXPECT_EQ(generate->method, Method::Linear);
    // The texts stay strings exactly as typed; the parser counts them but does not turn them into
    // numbers.
    EXPECT_EQ(generate->texts, (std::vector<std::string>{"7", "5", "3", "16"}));
    EXPECT_EQ(generate->count, 50);
    EXPECT_EQ(generate->format, ListFormat::List);
    EXPECT_FALSE(generate->exportPath);

    const Command withOptions =
        Parse({"generar", "--formato", "json", "aditivo", "3", "7", "--cantidad=1000", "1", "9", "4", "10", "--bdl", "x/Datos.bdl"});
    const auto* additive = std::get_if<GenerateCommand>(&withOptions);
    ASSERT_NE(additive, nullptr);
    EXPECT_EQ(additive->method, Method::Additive);
    // Options may stand before the method, among the texts or after them, with their value joined
    // by "=" or as the next argument. Once they are taken out, the six texts remain in the order
    // typed.
    EXPECT_EQ(additive->texts, (std::vector<std::string>{"3", "7", "1", "9", "4", "10"}));
    EXPECT_EQ(additive->count, 1000);
    EXPECT_EQ(additive->format, ListFormat::Json);
    EXPECT_EQ(additive->exportPath, "x/Datos.bdl");
}

// Texts are kept exactly, whatever they begin with.
TEST(ParseCommandLine, NegativeNumbersAndOddTextsAreTexts) {
    // Four texts in each row, because lineal reads four and another count would be refused before
    // the comparison. "-5x" and "-1,5" start like negative numbers and are kept as texts, while
    // "-x" is an unknown option in the refusals below. An empty text counts as one of the four.
    const std::vector<std::vector<std::string>> textsCases = {
        {"-7", "5", "3", "16"},
        {"-.5", "-1e3", "-0", "-16"},
        {"1,5", "", " 2", "abc"},
        {"\x1f", "\x1f-5", "-5x", "-1,5"},
    };
    for (const auto& texts : textsCases) {
        std::vector<std::string> arguments = {"generar", "lineal"};
        arguments.insert(arguments.end(), texts.begin(), texts.end());
        const Command command = Parse(arguments);
        const auto* generate = std::get_if<GenerateCommand>(&command);
        ASSERT_NE(generate, nullptr) << RefusalOf(arguments);
        EXPECT_EQ(generate->texts, texts);
    }
    // After "--" even option-like texts.
    const Command ended = Parse({"generar", "cuadrados-medios", "--", "--cantidad"});
    const auto* generate = std::get_if<GenerateCommand>(&ended);
    ASSERT_NE(generate, nullptr) << RefusalOf({"generar", "cuadrados-medios", "--", "--cantidad"});
    EXPECT_EQ(generate->texts, std::vector<std::string>{"--cantidad"});
    // The word after "--" was not also taken as an option: the count keeps its default.
    EXPECT_EQ(generate->count, 50);
}

TEST(ParseCommandLine, OrdersAndMethodsInAnyCaseAccentsAndBlanks) {
    // Orders and methods are compared in folded form, so "Pruebas", " TABLAS " and "Teoría" all
    // find theirs.
    EXPECT_TRUE(std::holds_alternative<TestsCommand>(Parse({"Pruebas", "x.bdl"})));
    EXPECT_TRUE(std::holds_alternative<TablesCommand>(Parse({" TABLAS "})));
    const Command theory = Parse({"Teoría", "Lineal", "7", "5", "3", "16"});
    const auto* read = std::get_if<TheoryCommand>(&theory);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->method, Method::Linear);
    // A text that spells an order stays a text; the refusal names the method as the help does.
    const Command texts = Parse({"generar", "bbs", "pruebas", "Tablas"});
    ASSERT_TRUE(std::holds_alternative<GenerateCommand>(texts));
    EXPECT_EQ(std::get<GenerateCommand>(texts).texts, (std::vector<std::string>{"pruebas", "Tablas"}));
    // One text against four: the count is checked after the method is found, and the method
    // appears in its usual lower-case form, not as typed.
    EXPECT_EQ(RefusalOf({"generar", "LINEAL", "7"}),
              "velmora-lab: lineal lee 4 textos (semilla, a, c, m); se dio 1\n");
    // Folding does not stretch to near misses: "Prueba" is no order, and it is quoted as typed.
    // The 43 are bytes, not characters, since « and » take two each; the cut leaves out the list
    // of orders, which the refusals below check in full.
    EXPECT_EQ(RefusalOf({"Prueba", "x"}).substr(0, 43), "velmora-lab: orden desconocida «Prueba»; ");
}

TEST(ParseCommandLine, TestsAndTables) {
    const Command command = Parse({"pruebas", "--alfa", "0.01", "a.txt", "-", "Datos.bdl", "--estricto", "--formato", "tsv"});
    const auto* tests = std::get_if<TestsCommand>(&command);
    ASSERT_NE(tests, nullptr);
    // The files keep the order given although options stand before, between and after them. A lone
    // "-" is a file here, not the start of an option.
    EXPECT_EQ(tests->files, (std::vector<std::string>{"a.txt", "-", "Datos.bdl"}));
    EXPECT_EQ(tests->alpha, 0.01);
    EXPECT_EQ(tests->format, ReportFormat::Tsv);
    EXPECT_TRUE(tests->strict);

    // A file named like a command, or like a negative number, is a file.
    const Command named = Parse({"pruebas", "tablas", "-5.txt"});
    const auto* odd = std::get_if<TestsCommand>(&named);
    ASSERT_NE(odd, nullptr) << RefusalOf({"pruebas", "tablas", "-5.txt"});
    EXPECT_EQ(odd->files, (std::vector<std::string>{"tablas", "-5.txt"}));
    EXPECT_FALSE(odd->strict);
    EXPECT_EQ(odd->format, ReportFormat::Text);

    const Command tables = Parse({"tablas", "--alfa=0.1"});
    ASSERT_NE(std::get_if<TablesCommand>(&tables), nullptr);
    EXPECT_EQ(std::get<TablesCommand>(tables).alpha, 0.1);
    // The default α of 0.05, the same that repetir uses below.
    EXPECT_EQ(std::get<TablesCommand>(Parse({"tablas"})).alpha, 0.05);
}

TEST(ParseCommandLine, DecimalSummaryAndCycle) {
    const Command tests = Parse({"pruebas", "--resumen", "--decimal", "coma", "entregas", "--formato=tsv"});
    const auto* read = std::get_if<TestsCommand>(&tests);
    ASSERT_NE(read, nullptr) << RefusalOf({"pruebas", "--resumen", "--decimal", "coma", "entregas"});
    EXPECT_TRUE(read->summary);
    // The word "coma" is turned into the character that the readers take as their separator;
    // without the option it is a point.
    EXPECT_EQ(read->decimalPoint, ',');
    EXPECT_EQ(read->format, ReportFormat::Tsv);
    EXPECT_EQ(read->files, std::vector<std::string>{"entregas"});
    const Command plain = Parse({"pruebas", "a.txt"});
    EXPECT_FALSE(std::get<TestsCommand>(plain).summary);
    EXPECT_EQ(std::get<TestsCommand>(plain).decimalPoint, '.');

    const Command generate = Parse({"generar", "bbs", "7", "10403", "--formato", "tsv", "--decimal", "coma"});
    EXPECT_EQ(std::get<GenerateCommand>(generate).decimalPoint, ',');

    const Command cycle = Parse({"ciclo", "lineal", "-7", "5", "3", "16", "--formato", "json"});
    const auto* cycleRead = std::get_if<CycleCommand>(&cycle);
    ASSERT_NE(cycleRead, nullptr) << RefusalOf({"ciclo", "lineal", "-7", "5", "3", "16"});
    EXPECT_EQ(cycleRead->method, Method::Linear);
    EXPECT_EQ(cycleRead->texts, (std::vector<std::string>{"-7", "5", "3", "16"}));
    EXPECT_EQ(cycleRead->format, ReportFormat::Json);
    const Command ended = Parse({"ciclo", "cuadrados-medios", "--", "--formato"});
    ASSERT_NE(std::get_if<CycleCommand>(&ended), nullptr);
    EXPECT_EQ(std::get<CycleCommand>(ended).texts, std::vector<std::string>{"--formato"});
    // "--formato" came after "--", so it was the seed's text and the format kept its default.
    EXPECT_EQ(std::get<CycleCommand>(ended).format, ReportFormat::Text);

    // Options belong to their own order: ciclo has no --cantidad, though generar does, and it
    // refuses tsv, which pruebas accepts. The list of valid words in each message is therefore
    // that of the order being read.
    const std::vector<std::pair<std::vector<std::string>, std::string>> refusals = {
        {{"pruebas", "a.txt", "--decimal", "punto-y-coma"},
         "--decimal: «punto-y-coma» no es un separador; use punto, coma"},
        {{"ciclo", "lineal", "7", "5", "3"}, "lineal lee 4 textos (semilla, a, c, m); se dieron 3"},
        {{"ciclo"}, "falta el método: lineal, multiplicativo, aditivo, cuadratico, cuadrados-medios, "
                    "productos-medios, multiplicador-constante, bbs"},
        {{"ciclo", "bbs", "7", "77", "--formato", "tsv"}, "--formato: «tsv» no es un formato; use texto, json"},
        {{"ciclo", "bbs", "7", "77", "--cantidad", "5"}, "opción desconocida «--cantidad»; vea velmora-lab --ayuda"},
    };
    for (const auto& [arguments, message] : refusals) {
        SCOPED_TRACE(testing::PrintToString(arguments));
        // RefusalOf returns the text as printed, so the program's name in front and the single
        // line end are part of what is compared.
        EXPECT_EQ(RefusalOf(arguments), "velmora-lab: " + message + "\n");
    }
}

TEST(ParseCommandLine, ReadsRepetirWithItsDefaultsAndItsOptions) {
    const std::vector<std::string> plain = {"repetir", "lineal", "7", "5", "3", "16"};
    const Command defaults = ParseCommandLine(plain);
    ASSERT_NE(std::get_if<RepeatCommand>(&defaults), nullptr);
    // A reference into the variant above, valid as long as that variable lives; the ASSERT before
    // it keeps std::get from throwing.
    const RepeatCommand& byDefault = std::get<RepeatCommand>(defaults);
    EXPECT_EQ(byDefault.plan.runs, 100);
    EXPECT_EQ(byDefault.plan.count, 50);
    EXPECT_EQ(byDefault.plan.seeds, RepetitionSeeds::Consecutive);
    EXPECT_EQ(byDefault.plan.alpha, 0.05);
    EXPECT_EQ(byDefault.format, ReportFormat::Text);

    // Each value differs from its default above, so an option that was read and then dropped would
    // show. The texts come before the options and must still be the four of lineal.
    const std::vector<std::string> given = {"repetir", "lineal", "7", "5", "3", "16", "--veces", "10000",
                                            "--cantidad", "1", "--semillas", "bloques", "--alfa", "0.01",
                                            "--formato", "json"};
    const Command read = ParseCommandLine(given);
    ASSERT_NE(std::get_if<RepeatCommand>(&read), nullptr);
    const RepeatCommand& repeat = std::get<RepeatCommand>(read);
    EXPECT_EQ(repeat.texts, (std::vector<std::string>{"7", "5", "3", "16"}));
    EXPECT_EQ(repeat.plan.runs, 10000);
    EXPECT_EQ(repeat.plan.count, 1);
    EXPECT_EQ(repeat.plan.seeds, RepetitionSeeds::Blocks);
    EXPECT_EQ(repeat.plan.alpha, 0.01);
    EXPECT_EQ(repeat.format, ReportFormat::Json);
}

TEST(ParseCommandLine, ReadsExercises) {
    // Both numbers are the largest allowed, 999999999 for the seed and 100 for the count; the
    // refusals below have the messages with these ranges.
    const std::vector<std::string> given = {"ejercicios", "--semilla", "999999999", "--cantidad", "100", "--formato",
                                            "json"};
    const Command read = ParseCommandLine(given);
    ASSERT_NE(std::get_if<ExercisesCommand>(&read), nullptr);
    EXPECT_EQ(std::get<ExercisesCommand>(read).seed, 999'999'999u);
    EXPECT_EQ(std::get<ExercisesCommand>(read).count, 100);
    EXPECT_EQ(std::get<ExercisesCommand>(read).format, ReportFormat::Json);
    const Command plain = ParseCommandLine(std::vector<std::string>{"ejercicios", "--semilla", "0"});
    ASSERT_NE(std::get_if<ExercisesCommand>(&plain), nullptr);
    // Zero is a valid seed and must not be confused with a missing one: ejercicios without
    // --semilla is refused, not run with 0.
    EXPECT_EQ(std::get<ExercisesCommand>(plain).seed, 0u);
    EXPECT_EQ(std::get<ExercisesCommand>(plain).count, DEFAULT_EXERCISES);
    EXPECT_EQ(std::get<ExercisesCommand>(plain).format, ReportFormat::Text);
}

TEST(ParseCommandLine, RefusesInSpanishOnOneLine) {
    // Each kind of mistake has a message that names the option or the text. An option takes the
    // next argument as its value even if that starts with a minus sign, so "--cantidad -5" fails
    // on its range and not as an unknown option. The bounds of --cantidad are inclusive, so the
    // first count refused is 10000001; those of --alfa are exclusive, so 0 and 1 are refused. The
    // wording follows the number: "se dio 1", but "se dieron 0".
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{}, "falta la orden: generar, pruebas, tablas, ciclo, teoria, desarrollo, repetir o ejercicios; vea velmora-lab --ayuda"},
        {{"generate"}, "orden desconocida «generate»; las órdenes son generar, pruebas, tablas, ciclo, teoria, desarrollo, repetir y ejercicios"},
        {{"--foo"}, "opción desconocida «--foo»; vea velmora-lab --ayuda"},
        {{"ejercicios"}, "ejercicios necesita --semilla N, un número entero de 0 a 999999999"},
        {{"ejercicios", "--semilla", "2.5"}, "--semilla debe ser un número entero de 0 a 999999999; se dio «2.5»"},
        {{"ejercicios", "--semilla", "1", "--cantidad", "0"}, "--cantidad debe ser un número entero de 1 a 100; se dio «0»"},
        {{"generar"}, "falta el método: lineal, multiplicativo, aditivo, cuadratico, cuadrados-medios, "
                      "productos-medios, multiplicador-constante, bbs"},
        {{"generar", "Lineales", "7", "5", "3", "16"},
         "método desconocido «Lineales»; los métodos son lineal, multiplicativo, aditivo, cuadratico, "
         "cuadrados-medios, productos-medios, multiplicador-constante, bbs"},
        {{"generar", "lineal", "7", "5", "3"}, "lineal lee 4 textos (semilla, a, c, m); se dieron 3"},
        {{"generar", "cuadrados-medios"}, "cuadrados-medios lee 1 texto (semilla); se dieron 0"},
        {{"generar", "bbs", "7"}, "bbs lee 2 textos (semilla, m); se dio 1"},
        {{"generar", "aditivo", "1", "2", "3", "4", "5", "6", "7"},
         "aditivo lee 6 textos (cinco semillas, m); se dieron 7"},
        {{"generar", "lineal", "7", "5", "3", "16", "--cantidad", "0"},
         "--cantidad debe ser un número entero de 1 a 10000000; se dio «0»"},
        {{"generar", "lineal", "7", "5", "3", "16", "--cantidad", "2.5"},
         "--cantidad debe ser un número entero de 1 a 10000000; se dio «2.5»"},
        {{"generar", "lineal", "7", "5", "3", "16", "--cantidad", "10000001"},
         "--cantidad debe ser un número entero de 1 a 10000000; se dio «10000001»"},
        {{"generar", "lineal", "7", "5", "3", "16", "--cantidad", "-5"},
         "--cantidad debe ser un número entero de 1 a 10000000; se dio «-5»"},
        {{"generar", "lineal", "7", "5", "3", "16", "--cantidad"}, "a la opción --cantidad le falta su valor"},
        {{"generar", "lineal", "7", "5", "3", "16", "--formato", "csv"},
         "--formato: «csv» no es un formato; use lista, tsv, json"},
        {{"generar", "lineal", "7", "5", "3", "16", "--bdl", ""}, "--bdl necesita una ruta"},
        {{"generar", "lineal", "7", "5", "3", "16", "-x"}, "opción desconocida «-x»; vea velmora-lab --ayuda"},
        {{"pruebas"}, "pruebas necesita al menos un archivo (o - para la entrada estándar)"},
        {{"pruebas", "a.txt", "--alfa", "0,05"}, "--alfa: «0,05» no es un número (use el punto decimal: 0.05)"},
        {{"pruebas", "a.txt", "--alfa", "1"}, "--alfa debe estar entre 0 y 1, sin incluirlos; se dio 1"},
        {{"pruebas", "a.txt", "--alfa", "-.5"}, "--alfa debe estar entre 0 y 1, sin incluirlos; se dio -.5"},
        {{"pruebas", "a.txt", "--formato", "lista"}, "--formato: «lista» no es un formato; use texto, tsv, json o xlsx"},
        {{"pruebas", "a.txt", "--cantidad", "5"}, "opción desconocida «--cantidad»; vea velmora-lab --ayuda"},
        {{"tablas", "--alfa", "0"}, "--alfa debe estar entre 0 y 1, sin incluirlos; se dio 0"},
        {{"tablas", "x"}, "argumento de más «x»; vea velmora-lab --ayuda"},
        {{"tablas", "--alfa"}, "a la opción --alfa le falta su valor"},
    };
    for (const auto& [arguments, message] : cases) {
        SCOPED_TRACE(testing::PrintToString(arguments));
        EXPECT_EQ(RefusalOf(arguments), "velmora-lab: " + message + "\n");
    }
}

TEST(ParseCommandLine, HelpAndVersion) {
    for (const std::vector<std::string>& arguments :
         std::vector<std::vector<std::string>>{{"--help"}, {"--ayuda"}, {"-h"}}) {
        const Command command = Parse(arguments);
        const auto* answer = std::get_if<ImmediateAnswer>(&command);
        ASSERT_NE(answer, nullptr);
        // Asking for help is a success: the text goes to standard output and the error text is
        // empty, the reverse of a refusal.
        EXPECT_EQ(answer->status, EXIT_DONE);
        EXPECT_TRUE(answer->err.empty());
        EXPECT_NE(answer->out.find("Uso: velmora-lab"), std::string::npos) << answer->out;
        // The loop's variable hides the Command of the same name; the answer still points into the
        // outer one, which lives until the end of the round.
        for (const char* command : {"generar", "pruebas", "tablas", "ciclo"})
            EXPECT_NE(answer->out.find(command), std::string::npos) << command;
    }
    // A command's help names its own options.
    const Command generateHelp = Parse({"generar", "--ayuda"});
    const auto& answer = std::get<ImmediateAnswer>(generateHelp);
    EXPECT_EQ(answer.status, EXIT_DONE);
    EXPECT_NE(answer.out.find("--cantidad"), std::string::npos) << answer.out;
    EXPECT_NE(answer.out.find("--bdl"), std::string::npos) << answer.out;
    // pruebas' examples are its own, each with an option or a form of input
    // that the general ones do not show.
    const std::string testsHelp = std::get<ImmediateAnswer>(Parse({"pruebas", "--ayuda"})).out;
    const std::size_t examples = testsHelp.find("Ejemplos:\n");
    ASSERT_NE(examples, std::string::npos) << testsHelp;
    // Takes the text from the heading up to the next empty line. If the examples end the help,
    // find gives npos, the length becomes huge and substr stops at the end of the text. The checks
    // below need this cut, because the rest of the help is free to mention other orders.
    const std::string block = testsHelp.substr(examples, testsHelp.find("\n\n", examples) - examples);
    EXPECT_EQ(block.find("ciclo"), std::string::npos) << block;
    EXPECT_EQ(block.find("teoria"), std::string::npos) << block;
    for (const char* shown : {"--alfa", "--estricto", "--resumen", "| velmora-lab pruebas -"})
        EXPECT_NE(block.find(shown), std::string::npos) << shown;

    const Command version = Parse({"--version"});
    const auto& versionAnswer = std::get<ImmediateAnswer>(version);
    EXPECT_EQ(versionAnswer.status, EXIT_DONE);
    // Checks the start alone, so that a new version number does not break the test.
    EXPECT_TRUE(versionAnswer.out.starts_with("velmora-lab ")) << versionAnswer.out;
}

// «repetir» texto: aligned columns, and Varianza's band around its noted size at n = 50, by hand
// 0.00252 ± 2√(0.00252 · 0.99748 / 100) = 0 – 0.01255 (4 significant digits), the others' around α,
// 0.05 ± 2√(0.05 · 0.95 / 100) = 0.006411 – 0.09359.
TEST(RepetitionOutput, AlignsItsColumnsAndCentresANotedTestsBandOnItsSize) {
    Repetition repetition;
    repetition.runs = 100;
    // A row for every test of the program, each run 100 times and never rejected. This share of 0
    // lies inside Varianza's band, which starts at 0, and below the 0.006411 where the band of
    // Medias starts, so one set of numbers gives both verdicts, "dentro" and "fuera".
    for (const HypothesisTest& test : HYPOTHESIS_TESTS)
        repetition.tests.push_back({.name = test.name, .tested = 100, .rejected = 0});
    const RepetitionPlan plan{.runs = 100, .count = 50};
    const std::string text = RepetitionText(repetition, Method::Multiplicative, plan, '.');
    EXPECT_NE(text.find("Centro: en Varianza, Corridas arriba y abajo, Póker, Series en 3 dimensiones, el tamaño "
                        "verdadero con 50 valores que da su nota\n"),
              std::string::npos)
        << text;
    // Finds a row by its first word at the start of a line. The blank after the word keeps it from
    // matching a longer name, and the line end before it keeps a mention inside a sentence from
    // matching. A row that is missing gives an empty string, on which the checks below fail
    // instead of reading out of range.
    const auto lineOf = [&text](std::string_view start) {
        const std::size_t at = text.find("\n" + std::string(start) + " ");
        return at == std::string::npos ? std::string() : text.substr(at + 1, text.find('\n', at + 1) - at - 1);
    };
    const std::string header = lineOf("Prueba");
    const std::string variance = lineOf(VARIANCE_TEST_NAME);
    const std::string mean = lineOf(MEAN_TEST_NAME);
    // The columns are aligned with blanks; a TAB would end at a different place in each terminal
    // and make the widths below meaningless.
    EXPECT_EQ(header.find('\t'), std::string::npos) << header;
    // The lower bound works out as 0.00252 − 0.01003, below zero, and is shown as 0, since a share
    // of rejections cannot be negative.
    EXPECT_TRUE(variance.ends_with("0 (0 de 100)  0.00252         0 – 0.01255  dentro")) << variance;
    EXPECT_TRUE(mean.ends_with("0 (0 de 100)     0.05  0.006411 – 0.09359  fuera")) << mean;
    // The columns line up: each row as long as the header up to its verdict.
    const auto beforeVerdict = [](const std::string& line) {
        // The last pair of blanks stands just before the verdict, so the count covers everything
        // up to the last column. It counts characters because the "–" of the band takes three
        // bytes in UTF-8 and the header has none at that place.
        return CharacterCount(line.substr(0, line.rfind("  ") + 2));
    };
    EXPECT_EQ(beforeVerdict(variance), beforeVerdict(header));
    // With 30 values no note applies: every band around α.
    const std::string thirty = RepetitionText(repetition, Method::Multiplicative, {.runs = 100, .count = 30}, '.');
    // The sizes in the notes hold for 50 values, so with another count the sentence naming those
    // tests must go as well as their centres.
    EXPECT_EQ(thirty.find("Centro: "), std::string::npos);
}

}  // namespace

// Values 1 and 2 equal: the screens' search stops at its first comparison.
TEST(TestsText, CountsOneComparisonInTheSingular) {
    ValueFile file;
    file.name = "dos.txt";
    // The first two values are equal, and the third and fourth differ from them and from each
    // other.
    file.values = {0.25, 0.25, 0.5, 0.75};
    const std::string text = TestsText(RunFileChecks(std::move(file), 0.05));
    // The text is "1 comparación", not "1 comparaciones"; the line end after it fixes the whole
    // end of the sentence.
    EXPECT_NE(text.find("cuenta 1 comparación, la de Cuadrados Medios 1\n"), std::string::npos) << text;
}

TEST(NumericLocaleName, FollowsThePosixPrecedence) {
    // The first argument that is neither null nor empty wins, in the way POSIX lets LC_ALL
    // override LC_NUMERIC, and that one LANG. A variable set to nothing counts as not set, and
    // with none left the answer is an empty name.
    EXPECT_EQ(NumericLocaleName("C", "es_ES.UTF-8", "es_ES.UTF-8"), "C");
    EXPECT_EQ(NumericLocaleName("", "es_ES.UTF-8", "C"), "es_ES.UTF-8");
    EXPECT_EQ(NumericLocaleName(nullptr, nullptr, "es_AR"), "es_AR");
    EXPECT_EQ(NumericLocaleName(nullptr, "", nullptr), "");
}

TEST(HasDecimalComma, SpanishWithoutTheSystemsLocaleAndNeverTheCLocale) {
    // An empty name, "C" and "POSIX" mean a decimal point, with or without a character set after
    // "C".
    EXPECT_FALSE(HasDecimalComma(""));
    EXPECT_FALSE(HasDecimalComma("C"));
    EXPECT_FALSE(HasDecimalComma("C.UTF-8"));
    EXPECT_FALSE(HasDecimalComma("POSIX"));
    // A name no system has: the language decides.
    EXPECT_TRUE(HasDecimalComma("es_ZZ.nada"));
    EXPECT_FALSE(HasDecimalComma("en_ZZ.nada"));
}

TEST(ReadParameterList, ReadsEachStudentsMethodAndTexts) {
    // The sample mixes what a spreadsheet or an editor may leave: a byte-order mark, a header,
    // both kinds of line end, an empty line and empty fields at the end of a row. The empty fields
    // after "10403" are not texts; counted, they would make four where bbs reads two.
    const ParameterList list = ReadParameterList(
        "lista.tsv", "\xEF\xBB\xBF" "carpeta\tmétodo\ttextos\r\nana/\tlineal\t7\t5\t3\t16\r\n\nbeto\tbbs\t7\t10403\t\t\n");
    ASSERT_EQ(list.error, "");
    ASSERT_EQ(list.students.size(), 2u);
    // The slash after the folder is dropped, so "ana/" and "ana" are the same student; the
    // duplicate check in the next test depends on it.
    EXPECT_EQ(list.students[0].folder, "ana");
    EXPECT_EQ(list.students[0].method, Method::Linear);
    EXPECT_EQ(list.students[0].texts, (std::vector<std::string>{"7", "5", "3", "16"}));
    EXPECT_EQ(list.students[0].line, 2u);
    EXPECT_EQ(list.students[1].method, Method::BlumBlumShub);
    // Line numbers are those of the file, with the header and the empty line counted, so a message
    // leads to the right place in an editor.
    EXPECT_EQ(list.students[1].line, 4u);
}

TEST(ReadParameterList, RefusesAMalformedLineNamingIt) {
    // The first line is good in several cases, so that the number in the message has to come from
    // the line at fault. A header alone and an empty text give the same message, because neither
    // has a line of parameters. "ana/" after "ana" is a repeated folder.
    const struct {
        const char* bytes;
        const char* error;
    } cases[] = {
        {"ana\tlineal\t7\t5\t3\t16\nbeto\n", "lista.tsv, línea 2: se esperaba «carpeta TAB método TAB textos…»"},
        {"ana\tlineal\t7\t5\t3\t16\nbeto\tlinea\t1\n", "lista.tsv, línea 2: «linea» no es un método ("},
        {"ana\tlineal\t7\t5\t3\n", "lista.tsv, línea 1: lineal lee 4 textos; hay 3"},
        {"ana\tbbs\t7\t10403\n\tbbs\t7\t10403\n", "lista.tsv, línea 2: se esperaba «carpeta TAB método TAB textos…»"},
        {"ana\tbbs\t7\t10403\nana/\tbbs\t7\t10403\n", "lista.tsv, línea 2: la carpeta «ana» ya está en la lista"},
        {"carpeta\tmétodo\n", "lista.tsv: no tiene ninguna línea de parámetros"},
        {"", "lista.tsv: no tiene ninguna línea de parámetros"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        const ParameterList list = ReadParameterList("lista.tsv", c.bytes);
        // The start alone is compared, because the message about an unknown method goes on after
        // the parenthesis.
        EXPECT_TRUE(list.error.starts_with(c.error)) << list.error;
        // All or nothing: the good first line is not kept when the second one is refused.
        EXPECT_TRUE(list.students.empty());
    }
}

TEST(StudentOf, FindsTheStudentsFolderAmongTheSubmissionsParents) {
    // "ana/tarea" lies inside "ana", and "be" is the beginning of "beto"; the lookups below turn
    // on these two traps.
    const ParameterList list = ReadParameterList("l", "ana\tbbs\t7\t10403\nana/tarea\tbbs\t7\t10403\nbe\tbbs\t7\t10403\n");
    ASSERT_EQ(list.error, "");
    // The result is a pointer to an element of the list, compared by address, so the list has to
    // outlive it. The last argument is true where the path itself is a folder and may be the
    // student's own; with false its last part is a file name.
    EXPECT_EQ(StudentOf(list.students, "entregas/ana/Datos.bdl", false), &list.students[0]);
    // Both "ana" and "ana/tarea" contain this file; the deeper folder wins, although "ana" comes
    // first in the list.
    EXPECT_EQ(StudentOf(list.students, "entregas/ana/tarea/Datos.bdl", false), &list.students[1]);
    EXPECT_EQ(StudentOf(list.students, "entregas/ana/", true), &list.students[0]);
    // Folders are compared by whole names: "be" must not claim the work in "beto".
    EXPECT_EQ(StudentOf(list.students, "entregas/beto/Datos.bdl", false), nullptr);
    EXPECT_EQ(StudentOf(list.students, "Datos.bdl", false), nullptr);
}

// The bytes of «Exportar Datos» for lineal 7 5 3 16 start with x₁ = (5·7 + 3) mod 16 = 6, u₁ = 6/15 = 0.4:
// " .4", its TAB and two blanks (golden generar-lineal); a changed record 3 is named from 1.
TEST(ParametersVerdict, ComparesWithTheExportOfTheStudentsTexts) {
    const ParameterList list = ReadParameterList("l", "ana\tlineal\t7\t5\t3\t16\n");
    ASSERT_EQ(list.error, "");
    const StudentParameters* ana = &list.students[0];
    // The expected export is made by the program's own generator and writer from the student's
    // texts. The verdict compares bytes and not numbers, so the starting point is a file equal to
    // the last blank.
    std::string bytes = ExportFileBytes(RunMethod(Method::Linear, ana->texts, 50).uniform);
    ASSERT_EQ(bytes.size(), 300u);
    EXPECT_EQ(bytes.substr(0, 6), " .4\t  ");
    EXPECT_EQ(ParametersVerdict(ana, bytes), "coinciden");
    // No student was found for the file, which is what the null pointer from StudentOf means. This
    // is not a difference.
    EXPECT_EQ(ParametersVerdict(nullptr, bytes), "sin parámetros");
    // Byte 13 from 0, the second of the third record, since the first two take bytes 0 to 11. That
    // record is " .5333": x₂ = (5·6 + 3) mod 16 = 1, x₃ = (5·1 + 3) mod 16 = 8 and 8/15 = 0.5333.
    // The point becomes a 9, so the byte does change.
    bytes[2 * 6 + 1] = '9';
    EXPECT_EQ(ParametersVerdict(ana, bytes), "difieren desde el registro 3");
    // The first 12 bytes are two untouched records, so the difference is that the third is
    // missing. A file that ends early is said to differ from its first absent record.
    EXPECT_EQ(ParametersVerdict(ana, bytes.substr(0, 12)), "difieren desde el registro 3");
    EXPECT_EQ(ParametersVerdict(ana, ""), "difieren desde el registro 1");
    // No bytes at all, as opposed to an empty text, gets the same answer as one.
    EXPECT_EQ(ParametersVerdict(ana, std::nullopt), "difieren desde el registro 1");
}

// A name of 50 characters, so that the reasons' column would start near the
// edge: the reasons go on under the row, and no line passes 160 characters.
TEST(SummaryTableText, KeepsEveryLineWithinTheTerminal) {
    std::vector<double> high;  // all above 0.5: Huecos has no gap to count
    // From 0.6 to 0.6 + 0.007 · 49 = 0.943, so the values stay between 0.5 and 1 and none repeats.
    for (int k = 0; k < 50; ++k) high.push_back(0.6 + 0.007 * k);
    // 9 + 31 + 10 characters make the 50. A shorter name might leave room for the reasons in the
    // row itself, and the check below expects them on a line of their own.
    ValueFile file{"entregas/" + std::string(31, 'x') + "/Datos.bdl", ValueFileKind::Export, high, ""};
    const std::vector<SummaryRow> rows = {SummaryRowOf(RunFileChecks(file, DEFAULT_ALPHA))};
    const std::string text = SummaryTableText(rows, '.');
    // The reasons start on a new line with four blanks in front, and those of two tests are joined
    // by "; " on that line.
    EXPECT_NE(text.find("\n    p6: σ² ≤ 0: hay muy pocos valores a uno de los lados de 0.5; p9: no hay huecos"),
              std::string::npos) << text;
    std::size_t start = 0;
    // Goes from one line end to the next, and start moves to the character after it. Anything
    // after the last line end is not measured.
    for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        // The width is counted in characters: "σ²" and "≤" take several bytes each, and a byte
        // count would refuse lines that fit.
        EXPECT_LE(CharacterCount(text.substr(start, end - start)), TERMINAL_WIDTH) << text.substr(start, end - start);
        start = end + 1;
    }
}
