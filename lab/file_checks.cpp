// SPDX-License-Identifier: GPL-3.0-or-later
#include "lab/file_checks.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <iterator>

#include "analysis/multiple_testing.h"
#include "analysis/report.h"
#include "analysis/second_level.h"
#include "analysis/table_values.h"
#include "analysis/working_tables.h"
#include "lab/aligned_columns.h"
#include "lab/visible_text.h"
#include "numbers/number_text.h"
#include "numbers/portable.h"

namespace {

// Tests the values of a file and writes what was found, for one file or for a whole class.
// RunFileChecks fills a FileChecks, which TestsText, WriteTestsTsv and TestsJson each render. For
// a class, SummaryRowOf reduces it to a SummaryRow, IdenticalRows links the rows whose values are
// equal, and the table and class block functions render the finished rows. Rows refer to one
// another by index, so they must not be reordered once linked. Terminal text is rounded, while the
// tsv and JSON forms carry full precision.
std::string Count(std::uint64_t count) { return IntegerToText(static_cast<long long>(count)); }


// The reason is added only to a test that could not be applied; with any other decision it is left
// out even if there is one.
std::string ResultText(const TestResult& test) {
    std::string text(DecisionText(test.decision));
    if (test.decision == Decision::NotApplicable && !test.reason.empty()) text += ": " + test.reason;
    return text;
}

std::string TestTable(const std::vector<TestResult>& tests, char decimalPoint) {
    // The first row is the header, and the cells pushed below must follow its order.
    Rows rows = {{"Prueba", "Estadístico", "Valor crítico inferior", "Valor crítico", "p", "Resultado"}};
    for (const TestResult& test : tests)
        rows.push_back({std::string(test.name), TableValueText(test.statistic, decimalPoint),
                        TableValueText(test.lowerCritical, decimalPoint), TableValueText(test.critical, decimalPoint),
                        PValueText(test.p, decimalPoint), ResultText(test)});
    return AlignedColumns(rows);
}

// «1 comparación», «500 comparaciones».
std::string Comparisons(std::uint64_t count) { return Count(count) + (count == 1 ? " comparación" : " comparaciones"); }

// Positions count from 1, hence the - 1 when indexing: a repeat at 3 and 8 shows the value at
// values[2]. The same pair gives two comparison counts, one for each order in which a search can
// walk the values.
std::string RepeatText(const FileChecks& tests) {
    if (!tests.repeat) return "Primera repetición: " + std::string(NO_REPEAT) + "\n";
    const RepeatedPair pair = *tests.repeat;
    const std::uint64_t n = tests.file.values.size();
    return "Primera repetición: posiciones " + Count(pair.first) + " y " + Count(pair.second) + " (valor " +
           FullPrecisionText(tests.file.values[pair.first - 1]) + "); la búsqueda de las pantallas cuenta " +
           Comparisons(ComparisonsToRepeat(pair, n, PeriodCounting::AcrossRows)) + ", la de Cuadrados Medios " +
           Count(ComparisonsToRepeat(pair, n, PeriodCounting::PerRow)) + "\n";
}

// The separator goes in front of a name once there is text, so two names give «A, B» and an empty
// list gives an empty string.
std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        if (!text.empty()) text += ", ";
        text += name;
    }
    return text;
}

// With two names out of eleven tests this gives «2 de 11 (A, B)».
std::string RejectedText(const std::vector<std::string>& rejected, std::size_t total) {
    if (rejected.empty()) return "ninguna de " + Count(total);
    return Count(rejected.size()) + " de " + Count(total) + " (" + Joined(rejected) + ")";
}

// The note of a file with values outside [0, 1], or empty: what each test did with them.
std::string OutsideNote(const FileChecks& tests) {
    // Element 0 of the tally counts the values that fall in no class, those outside [0, 1]. It is
    // a whole number held in a double, so comparing it with 0 and casting it are exact.
    const double outside = TallyClasses(tests.file.values)[0];
    if (outside == 0) return "";
    return Count(static_cast<std::uint64_t>(outside)) + " de " + Count(tests.file.values.size()) +
           " valores están fuera de [0, 1]: Chi-cuadrada no los cuenta en ninguna clase y "
           "Kolmogorov-Smirnov y Series los cuentan en el borde (0 o 1); las demás pruebas los usan como son.";
}

// «Desarrollo de <prueba>», then the table of its classes and the total; a line on the rows subtracted, if any.
std::string WorkingText(std::string_view test, const ClassWorking& working, char decimalPoint) {
    Rows rows = {{std::string(working.classHeader), "O", "E", "(O − E)²/E"}};
    for (const ClassWorkingRow& row : working.rows)
        rows.push_back({row.label, FullPrecisionText(row.observed, decimalPoint),
                        TableValueText(row.expected, decimalPoint), TableValueText(row.contribution, decimalPoint)});
    // The two blank cells keep the total under the contributions, in the fourth column.
    rows.push_back({"Total", "", "", TableValueText(working.total, decimalPoint)});
    std::string text = "Desarrollo de " + std::string(test) + "\n" + AlignedColumns(rows);
    // subtractedFrom is the index of the first row that is subtracted. A value not below the
    // number of rows means that there is none, so this test also protects the indexing on the next
    // line.
    if (working.subtractedFrom < working.rows.size())
        text += "Las filas desde " + working.rows[working.subtractedFrom].label + " se restan del total.\n";
    return text;
}

// The tsv counterpart of WorkingText, with the expected counts and contributions at full precision
// instead of rounded as in the tables.
void WriteWorkingTsv(std::ostream& out, std::string_view test, const ClassWorking& working, char decimalPoint) {
    out << "Desarrollo\t" << test << "\n" << working.classHeader << "\tO\tE\t(O − E)²/E\n";
    for (const ClassWorkingRow& row : working.rows)
        out << row.label << '\t' << FullPrecisionText(row.observed, decimalPoint) << '\t'
            << FullPrecisionText(row.expected, decimalPoint) << '\t' << FullPrecisionText(row.contribution, decimalPoint)
            << "\n";
    // Three tabs leave O and E empty, so the total lands in the column of the contributions.
    out << "Total\t\t\t" << FullPrecisionText(working.total, decimalPoint) << "\n";
    if (working.subtractedFrom < working.rows.size())
        out << "Nota\tLas filas desde " << working.rows[working.subtractedFrom].label << " se restan del total.\n";
}

// The rows, the class under the header's own word in lower case («intervalo», «mano»…).
nlohmann::json WorkingJson(const ClassWorking& working) {
    std::string key(working.classHeader);
    // std::tolower is undefined for negative values, which the bytes of an accented UTF-8 letter
    // are where char is signed; the cast to unsigned char avoids that.
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    nlohmann::json rows = nlohmann::json::array();
    for (std::size_t k = 0; k < working.rows.size(); ++k) {
        const ClassWorkingRow& row = working.rows[k];
        nlohmann::json cell = {{key, row.label}, {"O", row.observed}, {"E", row.expected}, {"contribucion", row.contribution}};
        // The key is on all the rows of a working or on none. With five rows and subtractedFrom 3,
        // rows 0 to 2 get false and rows 3 and 4 get true.
        if (working.subtractedFrom < working.rows.size()) cell["seResta"] = k >= working.subtractedFrom;
        rows.push_back(std::move(cell));
    }
    return rows;
}

// The counterpart of WorkingText for tests explained by a chain of calculations instead of a table
// of classes: each step shows the formula with its numbers filled in and its value, rounded as in
// the tables.
std::string StepsText(std::string_view test, const std::vector<WorkingStep>& steps, char decimalPoint) {
    Rows rows = {{"Cantidad", "Cálculo", "Valor"}};
    for (const WorkingStep& step : steps)
        rows.push_back({step.quantity, step.substituted, TableValueText(step.value, decimalPoint)});
    return "Desarrollo de " + std::string(test) + "\n" + AlignedColumns(rows, 2, false, 2);
}

// The same steps with their values at full precision. The blank line that sets them apart is
// written by the caller.
void WriteStepsTsv(std::ostream& out, std::string_view test, const std::vector<WorkingStep>& steps, char decimalPoint) {
    out << "Desarrollo\t" << test << "\nCantidad\tCálculo\tValor\n";
    for (const WorkingStep& step : steps)
        out << step.quantity << '\t' << step.substituted << '\t' << FullPrecisionText(step.value, decimalPoint) << "\n";
}

nlohmann::json StepsJson(const std::vector<WorkingStep>& steps) {
    nlohmann::json rows = nlohmann::json::array();
    for (const WorkingStep& step : steps)
        rows.push_back({{"cantidad", step.quantity}, {"calculo", step.substituted}, {"valor", step.value}});
    return rows;
}

// A missing number becomes null, so the key is present in each result whether or not the test has
// that figure.
nlohmann::json Optional(std::optional<double> value) {
    return value ? nlohmann::json(*value) : nlohmann::json(nullptr);
}

}  // namespace

FileChecks RunFileChecks(ValueFile file, double alpha, char decimalPoint) {
    // The file is moved in, so the code below must use tests.file and no longer the parameter. The
    // braces follow the order of the fields; the last, workings, starts false and is set by the
    // caller that wants them.
    FileChecks tests{std::move(file), alpha, decimalPoint, {}, std::nullopt, false};
    // One sorted copy for Kolmogorov-Smirnov and the first repeat: 8 bytes a value beside the values' 8.
    const SortedValues sorted = SortValues(tests.file.values);
    tests.tests = RunAllTests(tests.file.values, sorted, alpha);
    tests.repeat = FindFirstRepeat(tests.file.values, sorted);
    return tests;
}

// Keeps the order of the tests. A test that could not be applied is not counted as rejected.
std::vector<std::string> RejectedTests(std::span<const TestResult> tests) {
    std::vector<std::string> names;
    for (const TestResult& test : tests) {
        if (test.decision == Decision::Rejected) names.emplace_back(test.name);
    }
    return names;
}

std::string TestsText(const FileChecks& tests) {
    const bool exported = tests.file.kind == ValueFileKind::Export;
    std::string text = "Archivo: " + DisplayName(tests.file.name) + "\n";
    text += "Valores: " + Count(tests.file.values.size()) + (exported ? " (Datos.bdl)" : " (texto)") + "\n";
    if (exported) text += "Nota: " + std::string(EXPORT_FILE_NOTE) + "\n";
    // An export can have both notes, its fixed one and that of its own reading, each on its own
    // line. TestsJson has a single «nota» and prefers the fixed one.
    if (!tests.file.note.empty()) text += "Nota: " + tests.file.note + "\n";
    if (const std::string outside = OutsideNote(tests); !outside.empty()) text += "Nota: " + outside + "\n";
    text += "α = " + FullPrecisionText(tests.alpha, tests.decimalPoint) + "\n\n";
    text += TestTable(tests.tests, tests.decimalPoint);
    for (const TestResult& test : tests.tests) {
        if (!test.note.empty()) text += "Nota de " + std::string(test.name) + ": " + ProseDecimals(test.note, tests.decimalPoint) + "\n";
    }
    text += '\n';
    text += RepeatText(tests);
    text += "Rechazadas: " + RejectedText(RejectedTests(tests.tests), tests.tests.size()) + "\n";
    if (!tests.workings) return text;
    for (const TestResult& test : tests.tests) {
        // A test can have a table of classes, a list of steps, both or neither, and whatever it
        // has is printed.
        if (const auto working = ClassWorkingOf(test)) text += "\n" + WorkingText(test.name, *working, tests.decimalPoint);
        const auto steps = StepWorkingOf(test, tests.file.values, tests.decimalPoint);
        if (!steps.empty()) text += "\n" + StepsText(test.name, steps, tests.decimalPoint);
    }
    return text;
}

void WriteTestsTsv(std::ostream& out, const FileChecks& tests) {
    out << "Archivo\t" << DisplayName(tests.file.name) << "\n";
    if (tests.file.kind == ValueFileKind::Export) out << "Nota\t" << EXPORT_FILE_NOTE << "\n";
    if (!tests.file.note.empty()) out << "Nota\t" << tests.file.note << "\n";
    if (const std::string outside = OutsideNote(tests); !outside.empty()) out << "Nota\t" << outside << "\n";
    // The head comes from the same report input as elsewhere in the analysis, while the values are
    // written separately below, piece by piece.
    ReportInput input;
    input.alpha = tests.alpha;
    input.values = tests.file.values;
    input.results = tests.tests;
    out << ReportHead(input, tests.decimalPoint);
    // 16384 values at a time, so a large file is never turned into one huge string. With 40000
    // values the pieces start at 0, 16384 and 32768 and the last holds 7232; first + 1 keeps the
    // numbering running from one piece to the next.
    constexpr std::size_t PIECE = std::size_t{1} << 14;
    const std::span<const double> values = tests.file.values;
    for (std::size_t first = 0; first < values.size(); first += PIECE)
        out << NumberedValueLines(values.subspan(first, std::min(PIECE, values.size() - first)), tests.decimalPoint,
                                  first + 1);
    // The workings come last, after the values, each with a blank line before it.
    if (!tests.workings) return;
    for (const TestResult& test : tests.tests) {
        if (const auto working = ClassWorkingOf(test)) {
            out << "\n";
            WriteWorkingTsv(out, test.name, *working, tests.decimalPoint);
        }
        const auto steps = StepWorkingOf(test, tests.file.values, tests.decimalPoint);
        if (!steps.empty()) {
            out << "\n";
            WriteStepsTsv(out, test.name, steps, tests.decimalPoint);
        }
    }
}

nlohmann::json TestsJson(const FileChecks& tests) {
    nlohmann::json rows = nlohmann::json::array();
    for (const TestResult& test : tests.tests) {
        nlohmann::json classes = nlohmann::json::array();
        for (const ClassCount& count : test.classes)
            classes.push_back({{"clase", count.label}, {"observados", count.observed}, {"esperados", count.expected}});
        // Absent figures and empty texts are written as null and not left out, so the objects have
        // the same keys for each test.
        rows.push_back({
            {"prueba", test.name},
            {"estadistico", Optional(test.statistic)},
            {"valorCriticoInferior", Optional(test.lowerCritical)},
            {"valorCritico", Optional(test.critical)},
            {"p", Optional(test.p)},
            {"resultado", DecisionText(test.decision)},
            {"motivo", test.reason.empty() ? nlohmann::json(nullptr) : nlohmann::json(test.reason)},
            {"nota", test.note.empty() ? nlohmann::json(nullptr) : nlohmann::json(test.note)},
            {"gradosDeLibertad", Optional(test.degreesOfFreedom)},
            {"clases", std::move(classes)},
        });
        if (tests.workings) {
            const auto working = ClassWorkingOf(test);
            const auto steps = StepWorkingOf(test, tests.file.values);
            // A single key holds the working, so a table of classes wins over steps when a test
            // has both, unlike in the text and tsv. rows.back() is the object pushed just above.
            rows.back()["desarrollo"] = working          ? WorkingJson(*working)
                                        : !steps.empty() ? StepsJson(steps)
                                                         : nlohmann::json(nullptr);
        }
    }
    // Stays null when no value repeats. Otherwise the positions are kept counting from 1, as in
    // the text.
    nlohmann::json repeat = nullptr;
    if (tests.repeat) {
        const std::uint64_t n = tests.file.values.size();
        repeat = {
            {"posiciones", {tests.repeat->first, tests.repeat->second}},
            {"valor", tests.file.values[tests.repeat->first - 1]},
            {"comparaciones", ComparisonsToRepeat(*tests.repeat, n, PeriodCounting::AcrossRows)},
            {"comparacionesEnLaFila", ComparisonsToRepeat(*tests.repeat, n, PeriodCounting::PerRow)},
        };
    }
    const bool exported = tests.file.kind == ValueFileKind::Export;
    // For an export «nota» is the fixed note of such files, for a text file its own note if it has
    // one, and otherwise null.
    return {
        {"archivo", tests.file.name},
        {"tipo", exported ? "Datos.bdl" : "texto"},
        {"nota", exported                  ? nlohmann::json(EXPORT_FILE_NOTE)
                 : tests.file.note.empty() ? nlohmann::json(nullptr)
                                           : nlohmann::json(tests.file.note)},
        {"n", tests.file.values.size()},
        {"fueraDe01", static_cast<std::size_t>(TallyClasses(tests.file.values)[0])},
        {"alfa", tests.alpha},
        {"pruebas", std::move(rows)},
        {"primeraRepeticion", std::move(repeat)},
        {"rechazadas", RejectedTests(tests.tests)},
    };
}

// One line per file, in the order given. A file that was tested always has a list of names, even
// if empty, so the absence of the list is what tells a refused file.
std::string SummaryText(const std::vector<FileOutcome>& outcomes) {
    std::string text = "Resumen\n";
    for (const FileOutcome& outcome : outcomes) {
        // A refused file's message already names it.
        if (!outcome.rejected) {
            text += outcome.error + "\n";
            continue;
        }
        const std::size_t count = outcome.rejected->size();
        text += DisplayName(outcome.name) + ": ";
        if (count == 0) text += "ninguna prueba rechazada\n";
        else text += Count(count) + (count == 1 ? " prueba rechazada (" : " pruebas rechazadas (") +
                     Joined(*outcome.rejected) + ")\n";
    }
    return text;
}

// A refused file keeps the three columns: NO_VALUE stands in place of the count and the error
// takes the column of the test names.
std::string SummaryTsv(const std::vector<FileOutcome>& outcomes) {
    std::string text = "Resumen\nArchivo\tRechazadas\tPruebas\n";
    for (const FileOutcome& outcome : outcomes) {
        text += DisplayName(outcome.name) + "\t";
        if (!outcome.rejected) text += std::string(NO_VALUE) + "\t" + outcome.error + "\n";
        else text += Count(outcome.rejected->size()) + "\t" + Joined(*outcome.rejected) + "\n";
    }
    return text;
}

SummaryRow SummaryRowOf(const FileChecks& checks) {
    const std::span<const double> values = checks.file.values;
    // span::first requires that many values to exist, so the count is capped at the size for files
    // with fewer than SEQUENCE_LENGTH values.
    const std::span<const double> first = values.first(std::min<std::size_t>(values.size(), SEQUENCE_LENGTH));
    // The braces follow the order of SummaryRow's fields. The first values are copied because the
    // caller moves the full list away afterwards. Three fields are left empty for later steps: the
    // equal rows, the link and the parameters. The decision weighs all the tests together by
    // Holm's method at the file's alpha.
    return {checks.file.name, "", false, values.size(), checks.repeat, checks.tests, {}, "",
            HolmDecision(checks.tests, checks.alpha), ScreenFiguresOf(values), "", {first.begin(), first.end()}};
}

bool IdenticalRows::BitwiseLess::operator()(const std::vector<double>& a, const std::vector<double>& b) const {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](double x, double y) {
        return BitCast<std::uint64_t>(x) < BitCast<std::uint64_t>(y);
    });
}

// The whole list is the key, so equality rests on the values themselves and not on a hash. The
// first file with some values opens a group, and later ones with the same values join it.
void IdenticalRows::Add(std::vector<double> values, std::size_t row) { rows_[std::move(values)].push_back(row); }

// Each row of a group gets the others and not itself: for the group 0, 3, 5, row 0 gets 3 and 5,
// and row 3 gets 0 and 5. The indexes are appended, so a second call would list them twice. All
// the rows given to Add must already be in the vector.
void IdenticalRows::MarkSameAs(std::vector<SummaryRow>& rows) const {
    for (const auto& [values, group] : rows_) {
        // A list that only one file has is not a copy of anything.
        if (group.size() < 2) continue;
        for (const std::size_t row : group) {
            std::copy_if(group.begin(), group.end(), std::back_inserter(rows[row].sameAs),
                         [row](std::size_t other) { return other != row; });
        }
    }
}

namespace {

// A submission reached through a link also shows where the link leads, so two rows for the same
// file can be told apart from two copies.
std::string NameCell(const SummaryRow& row) {
    const std::string name = DisplayName(row.name);
    return row.link.empty() ? name : name + " (enlace a " + VisibleText(row.link, 200) + ")";
}

std::string RepeatCell(const SummaryRow& row) {
    if (!row.repeat) return "ninguna";
    return Count(row.repeat->first) + " y " + Count(row.repeat->second);
}

// What the screen's «Encontrar el Período» box shows for the row's values.
std::string PeriodCell(const SummaryRow& row) {
    if (!row.repeat) return std::string(NO_REPEAT);
    return Count(ComparisonsToRepeat(*row.repeat, row.count, PeriodCounting::AcrossRows));
}

// The other rows with the same values, ", " between their names.
std::string SameAsCell(const std::vector<SummaryRow>& rows, const SummaryRow& row) {
    // sameAs holds indexes into the full table, so this needs all the rows and not only the one
    // being written.
    std::vector<std::string> same;
    for (const std::size_t other : row.sameAs) same.push_back(DisplayName(rows[other].name));
    return Joined(same);
}

// The other cells rely on this test: a missing or refused row has a count of 0 and no tests, which
// must not be shown as results.
bool Tested(const SummaryRow& row) { return !row.missing && row.error.empty(); }

// Decides whether the «Parámetros» column exists at all; one row with a verdict is enough to give
// it to the whole table.
bool AnyParameters(const std::vector<SummaryRow>& rows) {
    return std::any_of(rows.begin(), rows.end(), [](const SummaryRow& row) { return !row.parameters.empty(); });
}

// An untested row's cell after its name: «sin archivo», or «Error» and its reason.
std::vector<std::string> UntestedCells(const SummaryRow& row) {
    // One cell for a missing file but two for a refused one, so callers must pad the line to the
    // width of the table.
    if (row.missing) return {std::string(MISSING_SUBMISSION)};
    return {"Error", row.error};
}

// The order is shared with the cells written in SummaryTableCells and ScreenBlock: mean, variance,
// chi-square, period. A change here needs the same change there.
constexpr std::string_view SCREEN_HEADS[] = {"Promedio", "Varianza", "Chi-Cuadrada Exp", "Encontrar el Período"};
constexpr std::string_view OUTSIDE_HEAD = "Fuera de [0, 1]";

// A cell that holds a number: its full-precision text and the number itself.
TableCell NumberCell(double value, char decimalPoint) { return {FullPrecisionText(value, decimalPoint), value}; }
// Without a number beside it, the cell is text for whoever reads the table.
TableCell TextCell(std::string text) { return {std::move(text), std::nullopt}; }

// The period box's count as a number, NO_REPEAT as text.
TableCell PeriodNumberCell(const SummaryRow& row) {
    if (!row.repeat) return TextCell(PeriodCell(row));
    // A count has no decimals, so the mark passed does not matter.
    return NumberCell(static_cast<double>(ComparisonsToRepeat(*row.repeat, row.count, PeriodCounting::AcrossRows)), '.');
}

}  // namespace

// Builds the table once for both the tsv and the workbook: each cell has its text and, where it is
// a number, the number too. The header sets the width, and each line is brought to it.
std::vector<std::vector<TableCell>> SummaryTableCells(const std::vector<SummaryRow>& rows, char decimalPoint) {
    std::vector<std::vector<TableCell>> cells;
    std::vector<TableCell> header = {TextCell("Archivo"), TextCell("n"), TextCell("Primera repetición")};
    for (const std::string_view head : SCREEN_HEADS) header.push_back(TextCell("Pantalla: " + std::string(head)));
    header.push_back(TextCell(std::string(OUTSIDE_HEAD)));
    // Two columns per test, its p and its result. The lines below walk row.tests instead, so those
    // must have the same tests in the same order.
    for (const HypothesisTest& test : HYPOTHESIS_TESTS) {
        const std::string_view name = test.name;
        header.push_back(TextCell(std::string(name) + " p"));
        header.push_back(TextCell(std::string(name)));
    }
    header.push_back(TextCell("Rechazadas"));
    header.push_back(TextCell("Decisión"));
    header.push_back(TextCell("Igual a"));
    // This column must stay the last one, since its cell is filled through line.back().
    const bool parameters = AnyParameters(rows);
    if (parameters) header.push_back(TextCell("Parámetros"));
    cells.push_back(std::move(header));
    for (const SummaryRow& row : rows) {
        std::vector<TableCell> line = {TextCell(NameCell(row))};
        if (!Tested(row)) {
            for (std::string& cell : UntestedCells(row)) line.push_back(TextCell(std::move(cell)));
        } else {
            line.push_back(NumberCell(static_cast<double>(row.count), '.'));
            line.push_back(TextCell(RepeatCell(row)));
            line.push_back(NumberCell(row.screen.mean, decimalPoint));
            line.push_back(NumberCell(row.screen.variance, decimalPoint));
            line.push_back(NumberCell(row.screen.chiSquare, decimalPoint));
            line.push_back(PeriodNumberCell(row));
            line.push_back(NumberCell(row.screen.outside, '.'));
            for (const TestResult& test : row.tests) {
                // The cell keeps p itself beside its text; a test without p gets NO_VALUE as plain
                // text.
                line.push_back(test.p ? TableCell{PValueFullText(*test.p, decimalPoint), *test.p}
                                      : TextCell(std::string(NO_VALUE)));
                line.push_back(TextCell(ResultText(test)));
            }
            line.push_back(NumberCell(static_cast<double>(RejectedTests(row.tests).size()), '.'));
            line.push_back(TextCell(std::string(DecisionText(row.decision))));
            line.push_back(TextCell(SameAsCell(rows, row)));
        }
        // Pads the short lines of untested rows. A tested row has written everything but
        // «Parámetros», so with that column it is one cell short: with eleven tests it has 33
        // cells, the header 34, and the resize adds the one that the next line fills. Without the
        // resize, that line would overwrite «Igual a».
        line.resize(cells.front().size());
        if (parameters) line.back() = TextCell(row.parameters);
        cells.push_back(std::move(line));
    }
    return cells;
}

namespace {

// Items joined by ", " in lines of at most TERMINAL_WIDTH characters.
std::string WrappedList(const std::vector<std::string>& items) {
    std::string text;
    std::size_t lineLength = 0;
    for (const std::string& item : items) {
        // Counted in characters and not bytes, since an accented letter takes two bytes in UTF-8
        // but one place on the screen.
        const std::size_t length = CharacterCount(item);
        // The 2 is the separator. With a limit of 20 and 12 characters on the line, an item of 6
        // fits exactly (12 + 2 + 6) and one of 7 moves to the next line. The first condition lets
        // an item longer than the limit stand on a line of its own without an empty line before
        // it.
        if (lineLength > 0 && lineLength + 2 + length > TERMINAL_WIDTH) {
            text += ",\n";
            lineLength = 0;
        } else if (lineLength > 0) {
            text += ", ";
            lineLength += 2;
        }
        text += item;
        lineLength += length;
    }
    return text + "\n";
}

// Index 0 is «p1». The short heads keep the columns narrow, and the legend under the table gives
// the names behind them.
std::string TestHead(std::size_t index) { return "p" + Count(index + 1); }

// Block one: the tests' p, the count rejected, the reasons last.
std::string TestsBlock(const std::vector<SummaryRow>& rows, char decimalPoint) {
    Rows cells;
    std::vector<std::string> header = {"Archivo", "n"};
    for (std::size_t k = 0; k < HYPOTHESIS_TESTS.size(); ++k) header.push_back(TestHead(k));
    // The «*» count the rejected tests: the block's columns go to «Decisión»,
    // so that eleven tests and a long name still fit the terminal.
    header.insert(header.end(), {"Decisión", "Motivos"});
    cells.push_back(std::move(header));
    for (const SummaryRow& row : rows) {
        std::vector<std::string> line = {NameCell(row)};
        // Brought to full width first, because the cells are then filled by index: 0 the name, 1
        // the count, from 2 on the tests, and the last two the decision and the reasons.
        line.resize(cells.front().size());
        if (!Tested(row)) {
            std::string reason;
            // Puts the reason in the last column, as «Error: …» for a refused file and «sin
            // archivo» for a missing one, and leaves the other columns blank.
            for (const std::string& cell : UntestedCells(row)) reason += (reason.empty() ? "" : ": ") + cell;
            line.back() = std::move(reason);
            cells.push_back(std::move(line));
            continue;
        }
        line[1] = Count(row.count);
        std::vector<std::string> reasons;
        for (std::size_t k = 0; k < row.tests.size(); ++k) {
            const TestResult& test = row.tests[k];
            // The asterisk marks the test as rejected. A test that could not be applied gives its
            // reason instead, under its short head, so the reader can match it to the column.
            line[2 + k] = PValueText(test.p, decimalPoint) + (test.decision == Decision::Rejected ? "*" : "");
            if (test.decision == Decision::NotApplicable) reasons.push_back(TestHead(k) + ": " + test.reason);
        }
        // This is «Decisión» only because the row has as many tests as the header has heads: with
        // eleven, the p take columns 2 to 12, the decision 13 and the reasons 14.
        line[2 + row.tests.size()] = DecisionText(row.decision);
        for (const std::string& reason : reasons) line.back() += (line.back().empty() ? "" : "; ") + reason;
        cells.push_back(std::move(line));
    }
    // Explains the short heads in the order of HYPOTHESIS_TESTS, the same order that numbered
    // them.
    std::vector<std::string> legend;
    for (std::size_t k = 0; k < HYPOTHESIS_TESTS.size(); ++k)
        legend.push_back(TestHead(k) + ": " + std::string(HYPOTHESIS_TESTS[k].name));
    legend.emplace_back("*: se rechaza (su número es «Rechazadas»)");
    legend.emplace_back("Decisión: de Holm–Bonferroni sobre las p de la entrega");
    return AlignedColumns(cells, 1, true) + WrappedList(legend);
}

// Block two: what the screen's boxes show, the values outside [0, 1] and the first repeat.
std::string ScreenBlock(const std::vector<SummaryRow>& rows, char decimalPoint) {
    Rows cells;
    std::vector<std::string> header = {"Archivo"};
    header.insert(header.end(), std::begin(SCREEN_HEADS), std::end(SCREEN_HEADS));
    header.insert(header.end(), {std::string(OUTSIDE_HEAD), "Primera repetición"});
    cells.push_back(std::move(header));
    for (const SummaryRow& row : rows) {
        // Untested files have no figures, and the first block has already told why, so they are
        // skipped here.
        if (!Tested(row)) continue;
        // Rounded for reading, four decimals for mean and variance and one for chi-square; the tsv
        // has the full figures.
        cells.push_back({DisplayName(row.name), FixedText(row.screen.mean, 4, decimalPoint),
                         FixedText(row.screen.variance, 4, decimalPoint), FixedText(row.screen.chiSquare, 1, decimalPoint),
                         PeriodCell(row), FullPrecisionText(row.screen.outside), RepeatCell(row)});
    }
    // Only the header is there, so no file was tested and the block is left out with its title.
    if (cells.size() == 1) return "";
    return "\nPantalla\n" + AlignedColumns(cells);
}

// Block three, when any row has them: «Parámetros» and «Igual a».
std::string SubmissionBlock(const std::vector<SummaryRow>& rows) {
    const bool parameters = AnyParameters(rows);
    const bool copies = std::any_of(rows.begin(), rows.end(), [](const SummaryRow& row) { return !row.sameAs.empty(); });
    // Without parameters and without copies the block would be a list of names with nothing beside
    // them.
    if (!parameters && !copies) return "";
    Rows cells = {{"Archivo"}};
    if (parameters) cells.front().emplace_back("Parámetros");
    cells.front().emplace_back("Igual a");
    for (const SummaryRow& row : rows) {
        // Includes the missing and refused rows, which can also have something to say under
        // «Parámetros».
        std::vector<std::string> line = {DisplayName(row.name)};
        if (parameters) line.push_back(row.parameters);
        line.push_back(SameAsCell(rows, row));
        cells.push_back(std::move(line));
    }
    return "\nEntregas\n" + AlignedColumns(cells, 2, false, cells.front().size());
}

}  // namespace

// Takes the text of each cell and ignores the number. Tabs go between the cells, so a line padded
// with empty cells still has all its columns.
std::string SummaryTableTsv(const std::vector<SummaryRow>& rows, char decimalPoint) {
    std::string text;
    for (const auto& line : SummaryTableCells(rows, decimalPoint)) {
        for (std::size_t column = 0; column < line.size(); ++column) {
            if (column > 0) text += '\t';
            text += line[column].text;
        }
        text += '\n';
    }
    return text;
}

// The first block has a line for each submission; the other two bring their own blank line and
// title and can be empty strings, so joining them needs no separators.
std::string SummaryTableText(const std::vector<SummaryRow>& rows, char decimalPoint) {
    return TestsBlock(rows, decimalPoint) + ScreenBlock(rows, decimalPoint) + SubmissionBlock(rows);
}

nlohmann::json SummaryTableJson(const std::vector<SummaryRow>& rows) {
    nlohmann::json table = nlohmann::json::array();
    for (const SummaryRow& row : rows) {
        const nlohmann::json link = row.link.empty() ? nlohmann::json(nullptr) : nlohmann::json(row.link);
        nlohmann::json line;
        // An untested row has the name, the link and the error, and none of the result keys. A
        // reader can tell the two kinds apart by «error».
        if (!Tested(row)) {
            line = {{"archivo", row.name},
                    {"enlace", link},
                    {"error", row.missing ? std::string(MISSING_SUBMISSION) : row.error}};
        } else {
            // An object keyed by the name of the test, for looking one up directly. The library
            // sorts object keys by default, so the order of the tests is not kept.
            nlohmann::json tests = nlohmann::json::object();
            for (const TestResult& test : row.tests)
                tests[std::string(test.name)] = {{"p", Optional(test.p)}, {"resultado", DecisionText(test.decision)}};
            // The positions and the period come from the same pair, so both are filled or both are
            // null.
            nlohmann::json repeat = nullptr;
            nlohmann::json period = nullptr;
            if (row.repeat) {
                repeat = {row.repeat->first, row.repeat->second};
                period = ComparisonsToRepeat(*row.repeat, row.count, PeriodCounting::AcrossRows);
            }
            nlohmann::json same = nlohmann::json::array();
            // Names are given as they are and not in their display form, so they match the
            // «archivo» of the other rows.
            for (const std::size_t other : row.sameAs) same.push_back(rows[other].name);
            line = {
                {"archivo", row.name},
                {"enlace", link},
                {"n", row.count},
                {"primeraRepeticion", std::move(repeat)},
                {"pantalla",
                 {{"promedio", row.screen.mean},
                  {"varianza", row.screen.variance},
                  {"chiCuadradaExp", row.screen.chiSquare},
                  {"encontrarElPeriodo", std::move(period)}}},
                {"fueraDe01", static_cast<std::size_t>(row.screen.outside)},
                {"pruebas", std::move(tests)},
                {"rechazadas", RejectedTests(row.tests).size()},
                {"decision", DecisionText(row.decision)},
                {"igualA", std::move(same)},
            };
        }
        // The key appears only on rows with a verdict, so it is absent when no parameter list was
        // given.
        if (!row.parameters.empty()) line["parametros"] = row.parameters;
        table.push_back(std::move(line));
    }
    return table;
}

namespace {

// Missing and refused files have no tests and are left out, so they neither count as files nor
// lower the fraction of rejections.
std::vector<ClassVerdict> ClassVerdictsOf(const std::vector<SummaryRow>& rows, double alpha) {
    std::vector<std::vector<TestResult>> tests;
    for (const SummaryRow& row : rows) {
        if (!row.tests.empty()) tests.push_back(row.tests);
    }
    return ClassVerdicts(tests, alpha);
}

std::optional<double> RejectedFraction(const ClassVerdict& verdict) {
    // A test that applied to no file has no fraction, and dividing would give 0/0. With 3
    // rejections in 12 files the result is 0.25.
    if (verdict.files == 0) return std::nullopt;
    return static_cast<double>(verdict.rejected) / static_cast<double>(verdict.files);
}

// For a terminal (brief), D and the fraction with 4 decimals and p as the
// table does; otherwise every number at full precision.
Rows ClassCells(const std::vector<ClassVerdict>& verdicts, double alpha, char decimalPoint, bool brief) {
    // Serves both D and the rejected fraction: 0.25 gives «0.2500» in the brief form with the
    // point, and a missing value gives NO_VALUE in either form.
    const auto fraction = [&](std::optional<double> value) {
        if (!value) return std::string(NO_VALUE);
        return brief ? FixedText(*value, 4, decimalPoint) : FullPrecisionText(*value, decimalPoint);
    };
    Rows cells = {{"Prueba", "Archivos", "D", "p", "Resultado", "Rechazadas", "Fracción rechazada", "α", "Motivo"}};
    for (const ClassVerdict& verdict : verdicts) {
        const TestResult& uniformity = verdict.uniformity;
        // Nine cells in the order of the header. The decision here is that of the second-level
        // test on the p of all the files, while the rejected count and its fraction come from the
        // single files.
        cells.push_back({std::string(uniformity.name), Count(verdict.files),
                         fraction(uniformity.statistic),
                         brief ? PValueText(uniformity.p, decimalPoint)
                               : (uniformity.p ? PValueFullText(*uniformity.p, decimalPoint) : std::string(NO_VALUE)),
                         std::string(DecisionText(uniformity.decision)), Count(verdict.rejected),
                         fraction(RejectedFraction(verdict)),
                         FullPrecisionText(alpha, decimalPoint), uniformity.reason});
    }
    return cells;
}

// The caveats on the rows whose p is not uniform on good generators, when any of them
// applied: those whose statistic counts, and those whose p is not uniform at all; empty otherwise.
std::string ClassNote(const std::vector<ClassVerdict>& verdicts) {
    std::vector<std::string> counting;
    std::vector<std::string> skewed;
    // The same index is used for the verdicts and for HYPOTHESIS_TESTS, so ClassVerdicts must
    // return one verdict per test in that order.
    for (std::size_t row = 0; row < verdicts.size(); ++row) {
        // A test without a second-level p gave no result that would need a caveat. One with a p
        // can enter both lists, since the two conditions are independent.
        if (!verdicts[row].uniformity.p) continue;
        if (HYPOTHESIS_TESTS[row].countsValues) counting.emplace_back(HYPOTHESIS_TESTS[row].name);
        if (!HYPOTHESIS_TESTS[row].uniformP) skewed.emplace_back(HYPOTHESIS_TESTS[row].name);
    }
    std::string note;
    if (!counting.empty())
        note = "Con pocos valores por archivo (50 en un Datos.bdl) la p de " + Joined(counting) +
               " toma pocos valores distintos: su prueba de segundo nivel es aproximada";
    // Either half can stand alone; the «; » is written only when the first one is there.
    if (!skewed.empty())
        note += (note.empty() ? "" : "; ") + std::string("la p de ") + Joined(skewed) +
                " no es uniforme ni con valores uniformes (sus límites suponen datos normales): con muchos "
                "archivos su segundo nivel rechaza también a un buen generador";
    return note;
}

}  // namespace

// The leading line break sets the block apart from the table printed just before it. The figures
// are at full precision, as in the rest of the tsv.
std::string ClassBlockTsv(const std::vector<SummaryRow>& rows, double alpha, char decimalPoint) {
    const std::vector<ClassVerdict> verdicts = ClassVerdictsOf(rows, alpha);
    std::string text = "\nClase\n";
    for (const auto& line : ClassCells(verdicts, alpha, decimalPoint, false)) {
        for (std::size_t column = 0; column < line.size(); ++column) {
            if (column > 0) text += '\t';
            text += line[column];
        }
        text += '\n';
    }
    const std::string note = ClassNote(verdicts);
    // Kept on one line in two columns, since a line break inside it would start a new row for
    // whoever reads the tsv.
    if (!note.empty()) text += "Nota\t" + note + "\n";
    return text;
}

std::string ClassBlockText(const std::vector<SummaryRow>& rows, double alpha, char decimalPoint) {
    const std::vector<ClassVerdict> verdicts = ClassVerdictsOf(rows, alpha);
    std::string text = "\nClase\n" + AlignedColumns(ClassCells(verdicts, alpha, decimalPoint, true));
    const std::string note = ClassNote(verdicts);
    // The note is long, so for the terminal it is broken between words, where the tsv keeps it
    // whole.
    if (!note.empty()) {
        for (const std::string& line : WrappedWords("Nota: " + note, TERMINAL_WIDTH)) text += line + "\n";
    }
    return text;
}

// Takes no decimal mark and does not repeat alpha in the verdicts, because the caller writes it
// once at the top of the document as «alfa».
nlohmann::json ClassBlockJson(const std::vector<SummaryRow>& rows, double alpha) {
    const std::vector<ClassVerdict> verdicts = ClassVerdictsOf(rows, alpha);
    nlohmann::json tests = nlohmann::json::array();
    for (const ClassVerdict& verdict : verdicts) {
        const TestResult& uniformity = verdict.uniformity;
        tests.push_back({
            {"prueba", uniformity.name},
            {"archivos", verdict.files},
            {"estadistico", Optional(uniformity.statistic)},
            {"p", Optional(uniformity.p)},
            {"resultado", DecisionText(uniformity.decision)},
            {"motivo", uniformity.reason.empty() ? nlohmann::json(nullptr) : nlohmann::json(uniformity.reason)},
            {"rechazadas", verdict.rejected},
            {"fraccionRechazada", Optional(RejectedFraction(verdict))},
        });
    }
    const std::string note = ClassNote(verdicts);
    return {{"pruebas", std::move(tests)}, {"nota", note.empty() ? nlohmann::json(nullptr) : nlohmann::json(note)}};
}
