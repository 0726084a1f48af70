// SPDX-License-Identifier: GPL-3.0-or-later
// The arguments of velmora-lab, read with CLI11 into one of its commands, or
// into what to print at once (help, version, a refusal).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "analysis/exercises.h"
#include "analysis/repetition.h"
#include "analysis/significance.h"
#include "generators/method.h"

// Exit statuses: success; a test rejected under --estricto; bad input (an
// argument, a file, a value) or output that could not be written, which wins
// over the others; a run that the screen stops with its overflow warning.
inline constexpr int EXIT_DONE = 0;
inline constexpr int EXIT_TEST_REJECTED = 1;
inline constexpr int EXIT_BAD_INPUT = 2;
inline constexpr int EXIT_RUN_STOPPED = 3;

inline constexpr int DEFAULT_COUNT = 50;
inline constexpr int MAX_COUNT = 10'000'000;

enum class ListFormat { List, Tsv, Json };
enum class ReportFormat { Text, Tsv, Json };

// --decimal punto|coma: the decimal separator of the texto and tsv outputs
// and of the numbers read from text files; JSON always has the point.
inline constexpr char DECIMAL_POINT = '.';
inline constexpr char DECIMAL_COMMA = ',';

// A method and its typed texts, as generar, ciclo and every command on one
// method's run read them: MÉTODO TEXTO... (texts after "--" as they are).
struct MethodTexts {
    Method method = Method::Linear;
    std::vector<std::string> texts;  // exactly InputCount(method), as typed
};

// generar MÉTODO TEXTO... [--cantidad N] [--formato lista|tsv|json] [--decimal punto|coma] [--bdl RUTA]
struct GenerateCommand : MethodTexts {
    int count = DEFAULT_COUNT;
    ListFormat format = ListFormat::List;
    char decimalPoint = DECIMAL_POINT;  // of the tsv values
    std::optional<std::string> exportPath;
};

// pruebas [--alfa A] [--formato texto|tsv|json|xlsx] [--salida RUTA] [--decimal punto|coma] [--resumen [--parametros LISTA]]
//         [--estricto] [--desarrollo] ARCHIVO...; xlsx is the class table (--resumen implied), written only to --salida
struct TestsCommand {
    std::vector<std::string> files;  // at least one; "-" is the standard input; folders allowed
    double alpha = DEFAULT_ALPHA;
    ReportFormat format = ReportFormat::Text;
    char decimalPoint = DECIMAL_POINT;  // of the files read and of texto and tsv
    bool summary = false;               // one row per file and nothing else
    bool strict = false;
    bool workings = false;              // --desarrollo: each report gains the tests' working tables
    std::optional<std::string> parametersList;  // --parametros: each student's method and texts (with --resumen)
    std::optional<std::string> workbookPath;    // --formato xlsx --salida RUTA: the class table as a workbook
};

// tablas [--alfa A]
struct TablesCommand {
    double alpha = DEFAULT_ALPHA;
};

// ciclo MÉTODO TEXTO... [--formato texto|json]
struct CycleCommand : MethodTexts {
    ReportFormat format = ReportFormat::Text;  // Text or Json
};

// teoria MÉTODO TEXTO... [--formato texto|json]
struct TheoryCommand : MethodTexts {
    ReportFormat format = ReportFormat::Text;  // Text or Json
};

// desarrollo MÉTODO TEXTO... [--cantidad N] [--formato texto|tsv|json] [--decimal punto|coma]
struct WorkingCommand : MethodTexts {
    int count = DEFAULT_COUNT;  // up to MAX_WORKING_COUNT: every row is held as text
    ReportFormat format = ReportFormat::Text;
    char decimalPoint = DECIMAL_POINT;  // of texto and tsv
};
inline constexpr int MAX_WORKING_COUNT = 100'000;

// repetir MÉTODO TEXTO... [--veces K] [--cantidad N] [--semillas consecutivas|bloques] [--alfa A]
//         [--formato texto|tsv|json] [--decimal punto|coma]
struct RepeatCommand : MethodTexts {
    RepetitionPlan plan;
    ReportFormat format = ReportFormat::Text;
    char decimalPoint = DECIMAL_POINT;  // of texto and tsv
};

// ejercicios --semilla N [--cantidad K] [--formato texto|json]
struct ExercisesCommand {
    std::uint64_t seed = 0;  // 0 to MOST_EXERCISE_SEED
    int count = DEFAULT_EXERCISES;  // 1 to MOST_EXERCISES
    ReportFormat format = ReportFormat::Text;  // Text or Json
};

// What to print without running a command, and the exit status.
struct ImmediateAnswer {
    std::string out;
    std::string err;
    int status = EXIT_DONE;
};

using Command =
    std::variant<GenerateCommand, TestsCommand, TablesCommand, CycleCommand, TheoryCommand, WorkingCommand, RepeatCommand,
                 ExercisesCommand, ImmediateAnswer>;

// The arguments after the program's name. "--" ends the options, and a text
// that begins with a negative number ("-7", "-.5") is a text, not an option.
// Every refusal is one Spanish line on err with EXIT_BAD_INPUT:
// {"generar", "lineal", "7", "5", "3"} → «velmora-lab: lineal lee 4 textos
// (semilla, a, c, m); se dieron 3».
[[nodiscard]] Command ParseCommandLine(std::span<const std::string> arguments);
