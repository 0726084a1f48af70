// SPDX-License-Identifier: GPL-3.0-or-later
#include "lab/commands.h"

#include <nlohmann/json.hpp>

#include "analysis/table_values.h"
#include "generators/cycle.h"
#include "generators/generated_sequence.h"
#include "generators/method_run.h"
#include "lab/export_file.h"
#include "lab/file_checks.h"
#include "lab/method_names.h"
#include "lab/run_output.h"
#include "lab/theory_output.h"
#include "lab/submissions.h"
#include "lab/value_files.h"

namespace {

constexpr std::string_view PREFIX = "velmora-lab: ";

// JSON of any file name or text: bytes that are not UTF-8 become U+FFFD
// instead of stopping the output.
std::string JsonText(const nlohmann::json& document) {
    return document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

// A file of the arguments or of a folder, or why a folder given gives none.
ValueFileReading ReadSubmission(const Submission& submission, char decimalPoint) {
    if (!submission.error.empty()) return {std::nullopt, DisplayName(submission.path) + ": " + submission.error};
    return ReadValueFile(submission.path, decimalPoint);
}

int TestsStatus(bool refused, bool rejected, bool strict) {
    if (refused) return EXIT_BAD_INPUT;
    return strict && rejected ? EXIT_TEST_REJECTED : EXIT_DONE;
}

// The plain reports, one per file, and with several files their summary.
int RunTestReports(const TestsCommand& command, std::span<const Submission> submissions, std::ostream& out,
                   std::ostream& err) {
    std::vector<FileOutcome> outcomes;
    nlohmann::json files = nlohmann::json::array();
    bool refused = false;
    bool rejected = false;
    for (std::size_t k = 0; k < submissions.size(); ++k) {
        const std::string& name = submissions[k].path;
        // A file not read, or a folder without one: said on err, kept in the summary.
        const auto unread = [&](const std::string& message) {
            err << PREFIX << message << "\n";
            outcomes.push_back({name, std::nullopt, message});
            files.push_back({{"archivo", name}, {"error", message}});
        };
        if (submissions[k].missing) {
            unread(DisplayName(name) + ": " + std::string(MISSING_SUBMISSION));
            continue;
        }
        ValueFileReading reading = ReadSubmission(submissions[k], command.decimalPoint);
        if (!reading.file) {
            refused = true;
            unread(reading.error);
            continue;
        }
        const FileChecks tests = RunFileChecks(std::move(*reading.file), command.alpha, command.decimalPoint);
        std::vector<std::string> names = RejectedTests(tests.tests);
        rejected = rejected || !names.empty();
        switch (command.format) {
            case ReportFormat::Text: out << (k > 0 ? "\n" : "") << TestsText(tests); break;
            case ReportFormat::Tsv:
                out << (k > 0 ? "\n" : "");
                WriteTestsTsv(out, tests);
                break;
            case ReportFormat::Json: files.push_back(TestsJson(tests)); break;
        }
        outcomes.push_back({name, std::move(names), ""});
    }
    const bool several = submissions.size() > 1;
    switch (command.format) {
        case ReportFormat::Text:
            if (several) out << "\n" << SummaryText(outcomes);
            break;
        case ReportFormat::Tsv:
            if (several) out << "\n" << SummaryTsv(outcomes);
            break;
        case ReportFormat::Json: out << JsonText({{"alfa", command.alpha}, {"archivos", std::move(files)}}); break;
    }
    return TestsStatus(refused, rejected, command.strict);
}

// --resumen: one row per file, refused ones included; a folder without a
// Datos.bdl has its row alone.
int RunTestSummary(const TestsCommand& command, std::span<const Submission> submissions, std::ostream& out,
                   std::ostream& err) {
    std::vector<SummaryRow> rows;
    IdenticalRows identical;
    bool refused = false;
    bool rejected = false;
    for (const Submission& submission : submissions) {
        if (submission.missing) {
            rows.push_back({submission.path, "", true, 0, std::nullopt, {}, std::nullopt});
            continue;
        }
        ValueFileReading reading = ReadSubmission(submission, command.decimalPoint);
        if (!reading.file) {
            err << PREFIX << reading.error << "\n";
            refused = true;
            rows.push_back({submission.path, reading.error, false, 0, std::nullopt, {}, std::nullopt});
            continue;
        }
        FileChecks checks = RunFileChecks(std::move(*reading.file), command.alpha, command.decimalPoint);
        SummaryRow row = SummaryRowOf(checks);
        row.sameAs = identical.Add(std::move(checks.file.values), rows.size());
        rejected = rejected || !RejectedTests(row.tests).empty();
        rows.push_back(std::move(row));
    }
    switch (command.format) {
        case ReportFormat::Text: out << SummaryTableText(rows, command.decimalPoint); break;
        case ReportFormat::Tsv: out << SummaryTableTsv(rows, command.decimalPoint); break;
        case ReportFormat::Json: out << JsonText({{"alfa", command.alpha}, {"resumen", SummaryTableJson(rows)}}); break;
    }
    return TestsStatus(refused, rejected, command.strict);
}

}  // namespace

int RunGenerate(const GenerateCommand& command, std::ostream& out, std::ostream& err) {
    RunEnding ending;
    switch (command.format) {
        case ListFormat::List: ending = WriteListLines(out, command.method, command.texts, command.count); break;
        case ListFormat::Tsv:
            ending = WriteValueLines(out, command.method, command.texts, command.count, command.decimalPoint);
            break;
        case ListFormat::Json:
            ending = WriteRunJson(out, command.method, command.texts, command.count,
                                  FindCycle(command.method, command.texts));
            break;
    }
    if (!ending.stopMessage.empty()) {
        err << PREFIX << "la generación se detuvo: " << ending.stopMessage << "\n";
    } else if (ending.listEmpty) {
        err << PREFIX << MethodName(command.method) << " no genera valores con estos textos (como su pantalla, deja la lista vacía)\n";
    }
    if (command.exportPath) {
        // The screen's 50 values, even when fewer were asked for.
        const MethodRun screenRun = RunMethod(command.method, command.texts, SEQUENCE_LENGTH);
        if (const std::optional<std::string> failure = WriteExportFile(screenRun.uniform, *command.exportPath)) {
            err << PREFIX << *failure << "\n";
            return EXIT_BAD_INPUT;
        }
    }
    return EXIT_DONE;
}

int RunTests(const TestsCommand& command, std::ostream& out, std::ostream& err) {
    const std::vector<Submission> submissions = ListSubmissions(command.files);
    return command.summary ? RunTestSummary(command, submissions, out, err)
                           : RunTestReports(command, submissions, out, err);
}

int RunTables(const TablesCommand& command, std::ostream& out, std::ostream&) {
    const TableValues values = TableValuesFor(command.alpha);
    out << "Nivel de Aceptación\t" << TableValueText(values.z) << "\n"
        << "Límite Inferior\t" << TableValueText(values.varianceLower) << "\n"
        << "Límite Superior\t" << TableValueText(values.varianceUpper) << "\n"
        << "Chi-Cuadrada Teórica\t" << TableValueText(values.chiSquare) << "\n";
    return EXIT_DONE;
}

int RunCycle(const CycleCommand& command, std::ostream& out, std::ostream&) {
    const CycleSearch search = FindCycle(command.method, command.texts, LongSearchLimit(command.method, command.texts));
    if (command.format == ReportFormat::Json) {
        nlohmann::json document = {{"metodo", MethodName(command.method)}, {"textos", command.texts}};
        document.update(CycleJson(search));
        out << JsonText(document);
    } else {
        out << CycleText(search);
    }
    return EXIT_DONE;
}

int RunTheory(const TheoryCommand& command, std::ostream& out, std::ostream& err) {
    const TheoryReport report = TheoryReportOf(command.method, command.texts);
    if (command.format == ReportFormat::Json) out << JsonText(TheoryJson(report));
    else out << TheoryText(report);
    if (!report.theory.refusal) return EXIT_DONE;
    err << *report.theory.refusal << "\n";
    return EXIT_BAD_INPUT;
}

int RunLab(std::span<const std::string> arguments, std::ostream& out, std::ostream& err) {
    const Command command = ParseCommandLine(arguments);
    struct Runner {
        std::ostream& out;
        std::ostream& err;
        int operator()(const ImmediateAnswer& answer) const {
            out << answer.out;
            err << answer.err;
            return answer.status;
        }
        int operator()(const GenerateCommand& generate) const { return RunGenerate(generate, out, err); }
        int operator()(const TestsCommand& tests) const { return RunTests(tests, out, err); }
        int operator()(const TablesCommand& tables) const { return RunTables(tables, out, err); }
        int operator()(const CycleCommand& cycle) const { return RunCycle(cycle, out, err); }
        int operator()(const TheoryCommand& theory) const { return RunTheory(theory, out, err); }
    };
    return std::visit(Runner{out, err}, command);
}
