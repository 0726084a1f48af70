// SPDX-License-Identifier: GPL-3.0-or-later
#include "lab/commands.h"

#include <nlohmann/json.hpp>

#include "analysis/table_values.h"
#include "generators/cycle.h"
#include "generators/generated_sequence.h"
#include "generators/method_run.h"
#include "lab/exercise_output.h"
#include "lab/export_file.h"
#include "lab/file_checks.h"
#include "lab/method_names.h"
#include "lab/parameter_list.h"
#include "lab/repetition_output.h"
#include "lab/run_output.h"
#include "lab/spreadsheet_hint.h"
#include "lab/theory_output.h"
#include "lab/workbook.h"
#include "lab/working_output.h"
#include "lab/submissions.h"
#include "lab/value_files.h"
#include "lab/visible_text.h"
#include "numbers/reading_hints.h"

namespace {

// Runs the program's commands: RunLab parses the arguments into a variant and std::visit hands it
// to the matching Run function. That function calls the generators or the analysis, writes results
// to out and messages to err, and returns the exit status. Testing files takes one of two paths,
// separate reports or one class table; both read through ReadSubmission and end in TestsStatus, so
// refusals and rejections weigh the same in either. Results go to out and notes to err, so
// redirected output holds the results alone.
constexpr std::string_view PREFIX = "velmora-lab: ";

// JSON of any file name or text: bytes that are not UTF-8 become U+FFFD
// instead of stopping the output.
std::string JsonText(const nlohmann::json& document) {
    return document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

// A file of the arguments or of a folder, or why a folder given gives none.
ValueFileReading ReadSubmission(const Submission& submission, char decimalPoint) {
    // A listing error takes the same shape as a failed read, an empty file with a message, so the
    // callers need to test only reading.file.
    if (!submission.error.empty()) return {std::nullopt, DisplayName(submission.path) + ": " + submission.error};
    // Opening a pipe normally blocks until something writes to it. That is accepted for a path
    // given as an argument, but a pipe that merely lies in a folder must not hold up the other
    // files.
    return ReadValueFile(submission.path, decimalPoint,
                         submission.inFolder ? PipeReading::AsItIs : PipeReading::WaitForWriter);
}

// A tsv with the point, for a user whose spreadsheet reads the comma.
void HintSpreadsheet(bool tsv, char decimalPoint, std::ostream& err) {
    // The hint needs all three conditions: tsv output, numbers written with the point, and an
    // environment that uses the comma. Asking for the comma therefore silences it.
    if (tsv && decimalPoint == DECIMAL_POINT && EnvironmentHasDecimalComma()) err << PREFIX << SPREADSHEET_HINT << "\n";
}

// A refused file outranks a rejected test: with both, the status is EXIT_BAD_INPUT even under
// strict. A rejection alone changes the status only when strict is set; otherwise it is EXIT_DONE.
int TestsStatus(bool refused, bool rejected, bool strict) {
    if (refused) return EXIT_BAD_INPUT;
    return strict && rejected ? EXIT_TEST_REJECTED : EXIT_DONE;
}

// The plain reports, one per file, and with several files their summary.
int RunTestReports(const TestsCommand& command, std::span<const Submission> submissions, std::ostream& out,
                   std::ostream& err) {
    // One outcome per submission, in their order. The text and tsv summaries are built from it
    // after the loop, while json uses the files array instead.
    std::vector<FileOutcome> outcomes;
    nlohmann::json files = nlohmann::json::array();
    bool refused = false;
    bool rejected = false;
    for (std::size_t k = 0; k < submissions.size(); ++k) {
        const std::string& name = submissions[k].path;
        // A file not read, or a folder without one: said on err, kept in the summary.
        const auto unread = [&](const std::string& message) {
            err << PREFIX << message << "\n";
            // The nullopt marks a file that was not tested. An empty list of names would mean that
            // it was tested and nothing was rejected.
            outcomes.push_back({name, std::nullopt, message});
            files.push_back({{"archivo", name}, {"error", message}});
        };
        // A folder without a file is reported but leaves refused unset, so by itself it does not
        // turn the status into EXIT_BAD_INPUT.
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
        // The values are moved out of the reading, so from here on they are reached through
        // tests.file and not through reading.
        FileChecks tests = RunFileChecks(std::move(*reading.file), command.alpha, command.decimalPoint);
        // RunFileChecks leaves workings false, so it has to be set before any of the three writers
        // below looks at it.
        tests.workings = command.workings;
        std::vector<std::string> names = RejectedTests(tests.tests);
        rejected = rejected || !names.empty();
        // Text and tsv go out as soon as a file is tested, with a blank line before the second and
        // later submissions. Json has to be one document, so its reports are gathered and printed
        // after the loop.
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
    // Counts the submissions and not the files read: two arguments of which one is refused still
    // get a summary, and that summary names the refusal.
    const bool several = submissions.size() > 1;
    switch (command.format) {
        case ReportFormat::Text:
            if (several) out << "\n" << SummaryText(outcomes);
            break;
        case ReportFormat::Tsv:
            if (several) out << "\n" << SummaryTsv(outcomes);
            break;
        // The document is printed for any number of files, and «archivos» is an array even for a
        // single one, so a reader needs no special case.
        case ReportFormat::Json: out << JsonText({{"alfa", command.alpha}, {"archivos", std::move(files)}}); break;
    }
    return TestsStatus(refused, rejected, command.strict);
}

// --parametros: each row's «Parámetros», and a «sin archivo» row for each
// student of the list that no row belongs to.
void CheckParameters(const std::vector<StudentParameters>& students, std::vector<SummaryRow>& rows) {
    // One flag per student, at the same index. Flags still false after the first loop are the
    // students for whom a row is added.
    std::vector<bool> found(students.size(), false);
    for (SummaryRow& row : rows) {
        const StudentParameters* student = StudentOf(students, row.name, row.missing);
        // The subtraction turns the pointer into an index, which holds only while StudentOf
        // returns an element of this same vector. A pointer to the third student gives 2.
        if (student != nullptr) found[static_cast<std::size_t>(student - students.data())] = true;
        // A missing submission has no bytes to check. It gets NO_VALUE when its student is on the
        // list and NO_PARAMETERS when not; the other rows have their file's bytes read again by
        // name.
        if (row.missing) row.parameters = student != nullptr ? std::string(NO_VALUE) : std::string(NO_PARAMETERS);
        else row.parameters = ParametersVerdict(student, SmallFileBytes(row.name));
    }
    // The new rows are added in a loop of their own because push_back may reallocate rows, which
    // would invalidate the iterators of the loop above.
    for (std::size_t k = 0; k < students.size(); ++k) {
        if (found[k]) continue;
        // The third field marks the row as missing, so the tables show it as «sin archivo» and the
        // class block, which skips rows without tests, leaves it out.
        SummaryRow row{students[k].folder, "", true, 0, std::nullopt, {}, {}, "", Decision::NotApplicable, {}, "", {}};
        row.parameters = std::string(NO_VALUE);
        rows.push_back(std::move(row));
    }
}

// --resumen: one row per file, refused ones included; a folder without a
// Datos.bdl has its row alone.
int RunTestSummary(const TestsCommand& command, std::span<const Submission> submissions, std::ostream& out,
                   std::ostream& err) {
    // The list is read before any submission, so a bad list ends the command without testing a
    // file or writing a partial table.
    ParameterList parameters;
    if (command.parametersList) {
        parameters = ReadParameterListFile(*command.parametersList);
        if (!parameters.error.empty()) {
            err << PREFIX << parameters.error << "\n";
            return EXIT_BAD_INPUT;
        }
    }
    std::vector<SummaryRow> rows;
    IdenticalRows identical;
    bool refused = false;
    bool rejected = false;
    for (const Submission& submission : submissions) {
        if (submission.missing) {
            // Unlike in the separate reports, nothing goes to err here and refused stays false:
            // the row itself tells that the file is missing.
            rows.push_back({submission.path, "", true, 0, std::nullopt, {}, {}, submission.link,
                            Decision::NotApplicable, {}, "", {}});
            continue;
        }
        ValueFileReading reading = ReadSubmission(submission, command.decimalPoint);
        // The refusal is said on err and also kept in the row's error field. The row has no tests,
        // so it does not count in the class verdicts.
        if (!reading.file) {
            err << PREFIX << reading.error << "\n";
            refused = true;
            rows.push_back({submission.path, reading.error, false, 0, std::nullopt, {}, {}, submission.link,
                            Decision::NotApplicable, {}, "", {}});
            continue;
        }
        FileChecks checks = RunFileChecks(std::move(*reading.file), command.alpha, command.decimalPoint);
        // The row must be made before the values are moved away below, since it copies the first
        // ones and computes figures from all of them.
        SummaryRow row = SummaryRowOf(checks);
        row.link = submission.link;
        // rows.size() is the index this row is about to get. Nothing may be added to rows between
        // this call and the push_back below, or the group would point at another row.
        identical.Add(std::move(checks.file.values), rows.size());
        rejected = rejected || !RejectedTests(row.tests).empty();
        rows.push_back(std::move(row));
    }
    // Runs once all the tested rows exist, because it writes into them by index. CheckParameters
    // only appends afterwards, so the indexes stored in sameAs stay valid.
    identical.MarkSameAs(rows);
    if (command.parametersList) CheckParameters(parameters.students, rows);
    // A workbook replaces the printed table: nothing is written to out and the format is not
    // looked at, but the status follows the same rule.
    if (command.workbookPath) {
        std::vector<ValueColumn> columns;
        for (const SummaryRow& row : rows) {
            // Missing and refused rows have no first values and get no column, so there can be
            // fewer columns than rows in the table.
            if (!row.firstValues.empty()) columns.push_back({DisplayName(row.name), row.firstValues});
        }
        // The cells are built with the point whatever the command's decimal mark, since the
        // numeric cells also carry the number itself beside its text.
        if (const std::optional<std::string> failure =
                WriteClassWorkbook(*command.workbookPath, SummaryTableCells(rows, DECIMAL_POINT), columns)) {
            err << PREFIX << *failure << "\n";
            return EXIT_BAD_INPUT;
        }
        return TestsStatus(refused, rejected, command.strict);
    }
    switch (command.format) {
        case ReportFormat::Text:
            out << SummaryTableText(rows, command.decimalPoint) << ClassBlockText(rows, command.alpha, command.decimalPoint);
            break;
        case ReportFormat::Tsv:
            out << SummaryTableTsv(rows, command.decimalPoint) << ClassBlockTsv(rows, command.alpha, command.decimalPoint);
            break;
        case ReportFormat::Json:
            // No decimal mark is passed: the values are JSON numbers, whose syntax has only the
            // point.
            out << JsonText({{"alfa", command.alpha},
                             {"resumen", SummaryTableJson(rows)},
                             {"clase", ClassBlockJson(rows, command.alpha)}});
            break;
    }
    return TestsStatus(refused, rejected, command.strict);
}

// What the screen's boxes would hint beside a text not read whole, one line
// each: «velmora-lab: semilla «1,5»: Se leyó 1: …».
void WriteReadingHints(const MethodTexts& command, std::ostream& err) {
    // Texts and names are paired by position, and the loop stops at the shorter of the two so that
    // neither is read past its end.
    const std::span<const std::string_view> names = ParameterNames(command.method);
    for (std::size_t k = 0; k < command.texts.size() && k < names.size(); ++k) {
        if (const std::optional<std::string> hint = ReadingHint(command.texts[k]))
            err << PREFIX << names[k] << " " << Quoted(command.texts[k]) << ": " << *hint << "\n";
    }
}

}  // namespace

int RunGenerate(const GenerateCommand& command, std::ostream& out, std::ostream& err) {
    WriteReadingHints(command, err);
    HintSpreadsheet(command.format == ListFormat::Tsv, command.decimalPoint, err);
    // Each writer reports how its run ended, and the messages and the exit status below are taken
    // from that alone.
    RunEnding ending;
    switch (command.format) {
        case ListFormat::List: ending = WriteListLines(out, command.method, command.texts, command.count); break;
        case ListFormat::Tsv:
            ending = WriteValueLines(out, command.method, command.texts, command.count, command.decimalPoint);
            break;
        case ListFormat::Json:
            // The cycle search is an argument of this call, so its cost is paid for json and not
            // for the other two formats.
            ending = WriteRunJson(out, command.method, command.texts, command.count,
                                  FindCycle(command.method, command.texts));
            break;
    }
    // At most one of these notes is written, and the order decides which: a stopped run is
    // reported as stopped even if its list is also empty or all zeros.
    if (!ending.stopMessage.empty()) {
        err << PREFIX << "la generación se detuvo: " << ending.stopMessage << "\n";
    } else if (ending.listEmpty) {
        err << PREFIX << MethodName(command.method) << " no genera valores con estos textos (como su pantalla, deja la lista vacía)\n";
    } else if (ending.allZero) {
        err << PREFIX << "nota: todos los valores son 0, como en la pantalla con estos textos\n";
    }
    // The export comes after the list and is also written for a stopped run, with zeros in place
    // of the values it lacks. If it cannot be written, EXIT_BAD_INPUT replaces the status of the
    // run.
    if (command.exportPath) {
        // The screen's 50 values, even when fewer were asked for.
        const MethodRun screenRun = RunMethod(command.method, command.texts, SEQUENCE_LENGTH);
        if (const std::optional<std::string> failure = WriteExportFile(screenRun.uniform, *command.exportPath)) {
            err << PREFIX << *failure << "\n";
            return EXIT_BAD_INPUT;
        }
    }
    // Only a stop changes the status. An empty list or one of zeros gets its note on err and still
    // ends with EXIT_DONE.
    return ending.stopMessage.empty() ? EXIT_DONE : EXIT_RUN_STOPPED;
}

int RunTests(const TestsCommand& command, std::ostream& out, std::ostream& err) {
    HintSpreadsheet(command.format == ReportFormat::Tsv, command.decimalPoint, err);
    // The folders are expanded here, once, so both ways of reporting get the same submissions in
    // the same order.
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
    // Passes a limit worked out from the method and its texts, whereas the json of RunGenerate
    // calls FindCycle without one.
    const CycleSearch search = FindCycle(command.method, command.texts, LongSearchLimit(command.method, command.texts));
    if (command.format == ReportFormat::Json) {
        nlohmann::json document = {{"metodo", MethodName(command.method)}, {"textos", command.texts}};
        // Merges the keys of the search into the same object, next to «metodo» and «textos»,
        // instead of nesting them.
        document.update(CycleJson(search));
        out << JsonText(document);
    } else {
        out << CycleText(search);
    }
    // Finding no cycle is an answer too, already part of the output, so it does not change the
    // status.
    return EXIT_DONE;
}

int RunTheory(const TheoryCommand& command, std::ostream& out, std::ostream& err) {
    const TheoryReport report = TheoryReportOf(command.method, command.texts);
    // The report is written before the refusal is looked at, so a refused theory still leaves a
    // complete text or document on out and repeats its reason on err.
    if (command.format == ReportFormat::Json) out << JsonText(TheoryJson(report));
    else out << TheoryText(report);
    if (!report.theory.refusal) return EXIT_DONE;
    err << *report.theory.refusal << "\n";
    return EXIT_BAD_INPUT;
}

int RunWorking(const WorkingCommand& command, std::ostream& out, std::ostream& err) {
    WriteReadingHints(command, err);
    HintSpreadsheet(command.format == ReportFormat::Tsv, command.decimalPoint, err);
    const std::vector<WorkingRow> rows = WorkingRows(command.method, command.texts, command.count);
    switch (command.format) {
        case ReportFormat::Text: out << WorkingText(rows, command.decimalPoint); break;
        case ReportFormat::Tsv: out << WorkingTsv(rows, command.decimalPoint); break;
        case ReportFormat::Json: out << JsonText(WorkingJson(rows)); break;
    }
    // An empty list must be tested first, since back() needs a row. A last row whose next is
    // NO_VALUE marks a stopped run, and its note holds the reason. Only that case returns
    // EXIT_RUN_STOPPED.
    if (rows.empty()) {
        err << PREFIX << MethodName(command.method) << " no genera valores con estos textos (como su pantalla, deja la lista vacía)\n";
    } else if (rows.back().next == NO_VALUE) {
        err << PREFIX << "la generación se detuvo: " << rows.back().note << "\n";
        return EXIT_RUN_STOPPED;
    }
    return EXIT_DONE;
}

int RunRepeat(const RepeatCommand& command, std::ostream& out, std::ostream& err) {
    HintSpreadsheet(command.format == ReportFormat::Tsv, command.decimalPoint, err);
    const Repetition repetition = RepeatTests(command.method, command.texts, command.plan);
    // With no usable run there are no fractions to print, so this returns before anything reaches
    // out.
    if (repetition.runs == 0) {
        err << PREFIX << "ninguna corrida dio " << command.plan.count
            << " valores con estos textos (la generación se detuvo o dio menos)\n";
        return EXIT_BAD_INPUT;
    }
    switch (command.format) {
        case ReportFormat::Text:
            out << RepetitionText(repetition, command.method, command.plan, command.decimalPoint);
            break;
        case ReportFormat::Tsv: out << RepetitionTsv(repetition, command.plan, command.decimalPoint); break;
        case ReportFormat::Json: out << JsonText(RepetitionJson(repetition, command.method, command.plan)); break;
    }
    // The fractions cover the runs that were kept, so the note tells how many were not: with 100
    // runs planned and 3 refused it says «se omitieron 3 de 100».
    if (repetition.refused > 0)
        err << PREFIX << "nota: se omitieron " << repetition.refused << " de " << command.plan.runs
            << " corridas (la generación se detuvo o dio menos de " << command.plan.count << " valores)\n";
    return EXIT_DONE;
}

int RunExercises(const ExercisesCommand& command, std::ostream& out, std::ostream&) {
    const std::vector<Exercise> exercises = DrawExercises(command.seed, command.count);
    if (command.format == ReportFormat::Json) {
        out << JsonText(ExercisesJson(command.seed, exercises));
    } else {
        out << ExercisesText(command.seed, exercises);
    }
    return EXIT_DONE;
}

int RunLab(std::span<const std::string> arguments, std::ostream& out, std::ostream& err) {
    const Command command = ParseCommandLine(arguments);
    // One overload per kind of command. std::visit must be able to call Runner with each
    // alternative of the variant, so a new command without an overload here fails to compile. The
    // streams are held by reference and must outlive the visit, which they do as RunLab's own
    // parameters.
    struct Runner {
        std::ostream& out;
        std::ostream& err;
        // The parser has already settled this answer, both texts and the status, so it is only
        // passed on.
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
        int operator()(const WorkingCommand& working) const { return RunWorking(working, out, err); }
        int operator()(const RepeatCommand& repeat) const { return RunRepeat(repeat, out, err); }
        int operator()(const ExercisesCommand& exercises) const { return RunExercises(exercises, out, err); }
    };
    return std::visit(Runner{out, err}, command);
}
