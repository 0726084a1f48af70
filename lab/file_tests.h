// SPDX-License-Identifier: GPL-3.0-or-later
// What «pruebas» computes and prints for each file it reads.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "analysis/hypothesis_table.h"
#include "analysis/significance.h"
#include "checks/first_repeat.h"
#include "lab/value_files.h"

// The ten tests of «Pruebas adicionales» and the first repeat of one file.
struct FileTests {
    ValueFile file;
    double alpha = DEFAULT_ALPHA;
    std::vector<TestResult> tests;  // RunAllTests' order
    std::optional<RepeatedPair> repeat;
};

FileTests RunFileTests(ValueFile file, double alpha);

// The names of the rejected tests, in order.
std::vector<std::string> RejectedTests(const FileTests& tests);

// The readable Spanish report: the file, its count of values, α, a note on
// what a Datos.bdl keeps, one row per test (statistic, critical value, p,
// verdict or why it does not apply), the first repeat with the comparisons
// the screens count, and the rejected tests.
std::string TestsText(const FileTests& tests);

// «Archivo» TAB the name, for a Datos.bdl a «Nota» line, then exactly the
// report of «Copiar informe» (BuildReport) for the values at α.
std::string TestsTsv(const FileTests& tests);

// Every count, statistic, critical value, p and verdict, the degrees of
// freedom and the classes of the chi-square tests (observed and expected),
// and the first repeat.
nlohmann::json TestsJson(const FileTests& tests);

// One file of a call of «pruebas» as its summary line tells it: tested, or
// refused with its message.
struct FileOutcome {
    std::string name;
    std::optional<std::vector<std::string>> rejected;  // none: the file was refused
    std::string error;
};

// «Resumen» and a line per file: its name and the tests rejected, or the
// refusal's message; the text and the tab-separated forms.
std::string SummaryText(const std::vector<FileOutcome>& outcomes);
std::string SummaryTsv(const std::vector<FileOutcome>& outcomes);

// What the reports say about a Datos.bdl.
inline constexpr std::string_view EXPORT_FILE_NOTE =
    "Datos.bdl guarda solo los primeros caracteres de cada valor (el signo o un blanco y cinco más): "
    "los valores leídos son los generados cortados a esos caracteres.";
