// SPDX-License-Identifier: GPL-3.0-or-later
// The arguments of velmora-lab, read with CLI11 into one of its three
// commands, or into what to print at once (help, version, a refusal).
#pragma once

#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "analysis/significance.h"
#include "generators/method.h"

// Exit statuses: success; a test rejected under --estricto; bad input (an
// argument, a file, a value).
inline constexpr int EXIT_DONE = 0;
inline constexpr int EXIT_TEST_REJECTED = 1;
inline constexpr int EXIT_BAD_INPUT = 2;

inline constexpr int DEFAULT_COUNT = 50;
inline constexpr int MAX_COUNT = 10'000'000;

enum class ListFormat { List, Tsv, Json };
enum class ReportFormat { Text, Tsv, Json };

// generar MÉTODO TEXTO... [--cantidad N] [--formato lista|tsv|json] [--bdl RUTA]
struct GenerateCommand {
    Method method = Method::Linear;
    std::vector<std::string> texts;  // exactly InputCount(method), as typed
    int count = DEFAULT_COUNT;
    ListFormat format = ListFormat::List;
    std::optional<std::string> exportPath;
};

// pruebas [--alfa A] [--formato texto|tsv|json] [--estricto] ARCHIVO...
struct TestsCommand {
    std::vector<std::string> files;  // at least one; "-" is the standard input
    double alpha = DEFAULT_ALPHA;
    ReportFormat format = ReportFormat::Text;
    bool strict = false;
};

// tablas [--alfa A]
struct TablesCommand {
    double alpha = DEFAULT_ALPHA;
};

// teoria MÉTODO TEXTO... [--formato texto|json]
struct TheoryCommand {
    Method method = Method::Linear;
    std::vector<std::string> texts;  // exactly InputCount(method), as typed
    ReportFormat format = ReportFormat::Text;  // Text or Json
};

// What to print without running a command, and the exit status.
struct ImmediateAnswer {
    std::string out;
    std::string err;
    int status = EXIT_DONE;
};

using Command = std::variant<GenerateCommand, TestsCommand, TablesCommand, TheoryCommand, ImmediateAnswer>;

// The arguments after the program's name. "--" ends the options, and a text
// that begins with a negative number ("-7", "-.5") is a text, not an option.
// Every refusal is one Spanish line on err with EXIT_BAD_INPUT:
// {"generar", "lineal", "7", "5", "3"} → «velmora-lab: lineal lee 4 textos
// (semilla, a, c, m); se dieron 3».
Command ParseCommandLine(std::span<const std::string> arguments);
