// SPDX-License-Identifier: GPL-3.0-or-later
#include "lab/commands.h"

#include <nlohmann/json.hpp>

#include "analysis/table_values.h"
#include "generators/generated_sequence.h"
#include "generators/method_run.h"
#include "lab/export_file.h"
#include "lab/file_tests.h"
#include "lab/method_names.h"
#include "lab/run_output.h"
#include "lab/theory_output.h"
#include "lab/value_files.h"

namespace {

constexpr std::string_view PREFIX = "velmora-lab: ";

// JSON of any file name or text: bytes that are not UTF-8 become U+FFFD
// instead of stopping the output.
std::string JsonText(const nlohmann::json& document) {
    return document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace

int RunGenerate(const GenerateCommand& command, std::ostream& out, std::ostream& err) {
    const MethodRun run = RunMethod(command.method, command.texts, command.count);
    switch (command.format) {
        case ListFormat::List: out << ListLines(run); break;
        case ListFormat::Tsv: out << ValueLines(run); break;
        case ListFormat::Json: out << JsonText(RunJson(command.method, command.texts, command.count, run)); break;
    }
    if (!run.stopMessage.empty()) {
        err << PREFIX << "la generación se detuvo: " << run.stopMessage << "\n";
    } else if (run.list.empty()) {
        err << PREFIX << MethodName(command.method) << " no genera valores con estos textos (como su pantalla, deja la lista vacía)\n";
    }
    if (command.exportPath) {
        // The screen's 50 values, even when fewer were asked for.
        const MethodRun screenRun =
            command.count >= SEQUENCE_LENGTH ? MethodRun{} : RunMethod(command.method, command.texts, SEQUENCE_LENGTH);
        const MethodRun& exported = command.count >= SEQUENCE_LENGTH ? run : screenRun;
        if (const std::optional<std::string> failure = WriteExportFile(exported.uniform, *command.exportPath)) {
            err << PREFIX << *failure << "\n";
            return EXIT_BAD_INPUT;
        }
    }
    return EXIT_DONE;
}

int RunTests(const TestsCommand& command, std::ostream& out, std::ostream& err) {
    std::vector<FileOutcome> outcomes;
    nlohmann::json files = nlohmann::json::array();
    bool refused = false;
    bool rejected = false;
    for (std::size_t k = 0; k < command.files.size(); ++k) {
        const std::string& name = command.files[k];
        ValueFileReading reading = ReadValueFile(name);
        if (!reading.file) {
            err << PREFIX << reading.error << "\n";
            refused = true;
            outcomes.push_back({name, std::nullopt, reading.error});
            files.push_back({{"archivo", name}, {"error", reading.error}});
            continue;
        }
        const FileTests tests = RunFileTests(std::move(*reading.file), command.alpha);
        std::vector<std::string> names = RejectedTests(tests);
        rejected = rejected || !names.empty();
        switch (command.format) {
            case ReportFormat::Text: out << (k > 0 ? "\n" : "") << TestsText(tests); break;
            case ReportFormat::Tsv: out << (k > 0 ? "\n" : "") << TestsTsv(tests); break;
            case ReportFormat::Json: files.push_back(TestsJson(tests)); break;
        }
        outcomes.push_back({name, std::move(names), ""});
    }
    const bool several = command.files.size() > 1;
    switch (command.format) {
        case ReportFormat::Text:
            if (several) out << "\n" << SummaryText(outcomes);
            break;
        case ReportFormat::Tsv:
            if (several) out << "\n" << SummaryTsv(outcomes);
            break;
        case ReportFormat::Json: out << JsonText({{"alfa", command.alpha}, {"archivos", std::move(files)}}); break;
    }
    if (refused) return EXIT_BAD_INPUT;
    return command.strict && rejected ? EXIT_TEST_REJECTED : EXIT_DONE;
}

int RunTables(const TablesCommand& command, std::ostream& out, std::ostream&) {
    const TableValues values = TableValuesFor(command.alpha);
    out << "Nivel de Aceptación\t" << TableValueText(values.z) << "\n"
        << "Límite Inferior\t" << TableValueText(values.varianceLower) << "\n"
        << "Límite Superior\t" << TableValueText(values.varianceUpper) << "\n"
        << "Chi-Cuadrada Teórica\t" << TableValueText(values.chiSquare) << "\n";
    return EXIT_DONE;
}

int RunLab(std::span<const std::string> arguments, std::ostream& out, std::ostream& err) {
    const Command command = ParseCommandLine(arguments);
    if (const auto* answer = std::get_if<ImmediateAnswer>(&command)) {
        out << answer->out;
        err << answer->err;
        return answer->status;
    }
    if (const auto* generate = std::get_if<GenerateCommand>(&command)) return RunGenerate(*generate, out, err);
    if (const auto* tests = std::get_if<TestsCommand>(&command)) return RunTests(*tests, out, err);
    if (const auto* theory = std::get_if<TheoryCommand>(&command)) return RunTheory(*theory, out, err);
    return RunTables(std::get<TablesCommand>(command), out, err);
}
