// SPDX-License-Identifier: GPL-3.0-or-later
// What «pruebas» computes and prints for each file it reads.
#pragma once

#include <map>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "analysis/hypothesis_table.h"
#include "analysis/significance.h"
#include "checks/checks.h"
#include "checks/first_repeat.h"
#include "lab/aligned_columns.h"
#include "lab/value_files.h"

// The eleven tests of «Pruebas adicionales» and the first repeat of one file.
struct FileChecks {
    ValueFile file;
    double alpha = DEFAULT_ALPHA;
    char decimalPoint = '.';  // of the texto and tsv reports
    std::vector<TestResult> tests;  // RunAllTests' order
    std::optional<RepeatedPair> repeat;
    bool workings = false;  // the reports end with each test's working table (ClassWorkingOf)
};

[[nodiscard]] FileChecks RunFileChecks(ValueFile file, double alpha, char decimalPoint = '.');

// The names of the rejected tests, in order; their count is the reports' «Rechazadas».
[[nodiscard]] std::vector<std::string> RejectedTests(std::span<const TestResult> tests);

// The readable Spanish report: the file, its count of values, a line «Nota:
// …» on what a Datos.bdl keeps and one on the form of text read (the file's
// note), α, one row per test (statistic, critical value, p, verdict or why it
// does not apply), a line «Nota de <prueba>: …» for each row with a note, the
// first repeat with the comparisons the screens count, and the rejected tests.
[[nodiscard]] std::string TestsText(const FileChecks& tests);

// «Archivo» TAB the name, a «Nota» line for a Datos.bdl and one for the form
// of text read (the file's note), then exactly the report of «Copiar informe»
// (BuildReport) for the values at α, its value lines written in pieces.
void WriteTestsTsv(std::ostream& out, const FileChecks& tests);

// Every count (fueraDe01: the values outside [0, 1]), statistic, critical
// value, p and verdict, the row's note (null for none), the degrees of freedom and the classes of the chi-square tests
// (observed and expected), and the first repeat.
[[nodiscard]] nlohmann::json TestsJson(const FileChecks& tests);

// One file of a call of «pruebas» as its summary line tells it: tested, or
// refused with its message.
struct FileOutcome {
    std::string name;
    std::optional<std::vector<std::string>> rejected;  // none: the file was refused
    std::string error;
};

// «Resumen» and a line per file: its name and the tests rejected, or the
// refusal's message; the text and the tab-separated forms.
[[nodiscard]] std::string SummaryText(const std::vector<FileOutcome>& outcomes);
[[nodiscard]] std::string SummaryTsv(const std::vector<FileOutcome>& outcomes);

// One row of «pruebas --resumen»: a file read and tested, a file that could
// not be read (error), or a folder without a Datos.bdl (missing).
struct SummaryRow {
    std::string name;
    std::string error;  // why the file could not be read; empty otherwise
    bool missing = false;
    std::size_t count = 0;
    std::optional<RepeatedPair> repeat;
    std::vector<TestResult> tests;   // RunAllTests' order; empty unless tested
    std::vector<std::size_t> sameAs;  // every other row with exactly the same values, in order
    std::string link;                 // what the file's name is a symbolic link to; empty for none
    Decision decision = Decision::NotApplicable;  // HolmDecision of the tests at α; none unless tested
    ScreenFigures screen{};  // of the values, as their screen's boxes give them
    std::string parameters;  // «Parámetros» (ParametersVerdict); empty without --parametros
    std::vector<double> firstValues;  // the first 50, for the workbook's «Valores»
};

// The row of a tested file, with its Holm decision at the file's α.
[[nodiscard]] SummaryRow SummaryRowOf(const FileChecks& checks);

// The tested rows' values, one copy of each distinct file's kept, to tell
// the rows that repeat each other exactly: bit for bit, so that 0.0 and -0.0
// differ as two submissions' texts would.
class IdenticalRows {
public:
    void Add(std::vector<double> values, std::size_t row);
    // Each added row's sameAs: the other rows added with exactly its values.
    void MarkSameAs(std::vector<SummaryRow>& rows) const;

private:
    struct BitwiseLess {
        bool operator()(const std::vector<double>& a, const std::vector<double>& b) const;
    };
    std::map<std::vector<double>, std::vector<std::size_t>, BitwiseLess> rows_;
};

// The class table: «Archivo», «n», «Primera repetición», the screen's figures
// («Pantalla: Promedio», «Pantalla: Varianza», «Pantalla: Chi-Cuadrada Exp»,
// «Pantalla: Encontrar el Período», the box's count or NO_REPEAT), «Fuera de
// [0, 1]», «<prueba> p» and «<prueba>» for each test, «Rechazadas», «Decisión»
// (Holm's over the file's tests, SummaryRow::decision), «Igual a» (the other
// rows' names, ", " between them), and «Parámetros» when a row has one; one
// row per file, an unread one as its name, «Error» and the reason, a folder
// without a Datos.bdl as its name and «sin archivo»; a name that is a link
// followed by « (enlace a <destino>)». Tab-separated with its header at full
// precision, or as JSON objects (archivo, enlace, n, primeraRepeticion,
// pantalla: {promedio, varianza, chiCuadradaExp, encontrarElPeriodo},
// fueraDe01, pruebas: name → {p, resultado}, rechazadas, decision, igualA:
// [names], parametros; or archivo, enlace and error).
[[nodiscard]] std::string SummaryTableTsv(const std::vector<SummaryRow>& rows, char decimalPoint);

// A cell of that table: its tsv text, and its number when it holds one (a
// count, a figure, a p), for a workbook that keeps numbers as numbers.
struct TableCell {
    std::string text;
    std::optional<double> number;
};
// The tsv's cells, the header first, every row as wide.
[[nodiscard]] std::vector<std::vector<TableCell>> SummaryTableCells(const std::vector<SummaryRow>& rows,
                                                                    char decimalPoint);
[[nodiscard]] nlohmann::json SummaryTableJson(const std::vector<SummaryRow>& rows);

// The class block «Clase» after the table: for each test the second level
// (ClassVerdicts) over the tested rows, «Prueba», «Archivos», «D», «p»,
// «Resultado», «Rechazadas», «Fracción rechazada», «α», «Motivo» (why it
// does not apply, below 10 files), and a «Nota» on the tests whose p is
// discrete with few values or not uniform at all; tab-separated, aligned, or as
// JSON (pruebas: [{prueba, archivos, estadistico, p, resultado, motivo,
// rechazadas, fraccionRechazada}], nota).
[[nodiscard]] std::string ClassBlockTsv(const std::vector<SummaryRow>& rows, double alpha, char decimalPoint);
[[nodiscard]] std::string ClassBlockText(const std::vector<SummaryRow>& rows, double alpha, char decimalPoint);
[[nodiscard]] nlohmann::json ClassBlockJson(const std::vector<SummaryRow>& rows, double alpha);

// The class table for a terminal, in blocks that fit 160 columns: the tests'
// p by PValueText under short heads «p1», «p2»… («*» after a rejected one,
// NO_VALUE where a test does not apply) with «Rech.», «Decisión» and the
// reasons last, and a legend of the heads; then the screen's figures with the
// first repeat; then «Parámetros» and «Igual a» when any row has them.
[[nodiscard]] std::string SummaryTableText(const std::vector<SummaryRow>& rows, char decimalPoint);

// What the class table says in place of a folder's missing Datos.bdl.
inline constexpr std::string_view MISSING_SUBMISSION = "sin archivo";

// What the reports say about a Datos.bdl.
inline constexpr std::string_view EXPORT_FILE_NOTE =
    "Datos.bdl guarda solo los primeros caracteres de cada valor (el signo o un blanco y cinco más): "
    "los valores leídos son los generados cortados a esos caracteres.";
