// SPDX-License-Identifier: GPL-3.0-or-later
#include "lab/file_tests.h"

#include <algorithm>

#include "analysis/report.h"
#include "analysis/table_values.h"
#include "lab/visible_text.h"
#include "numbers/number_rules.h"

namespace {

// Runs the tests and the repeat search over one file's values and renders what they gave as
// aligned Spanish text, tab-separated text or JSON. RunFileTests fills a FileTests, and the text
// and JSON forms read its stored verdicts, statistics and repeat; the tab-separated form hands the
// values and α to BuildReport instead. RejectedTests reduces the verdicts to names. The two
// summaries work on FileOutcome records, where a missing list of rejected tests means the file was
// refused and an empty one means nothing was rejected.
std::string Count(std::uint64_t count) { return IntegerToText(static_cast<long long>(count)); }

// With a lower critical value the cell shows both bounds, lower first, as "lower – upper";
// otherwise it holds the single critical value.
std::string CriticalText(const TestResult& test) {
    if (test.lowerCritical)
        return TableValueText(test.lowerCritical) + " – " + TableValueText(test.critical);
    return TableValueText(test.critical);
}

// The reason is added only to a verdict of NotApplicable; TestsJson gives a reason whatever the
// verdict.
std::string ResultText(const TestResult& test) {
    std::string text(DecisionText(test.decision));
    if (test.decision == Decision::NotApplicable && !test.reason.empty()) text += ": " + test.reason;
    return text;
}

// The width is in CharacterCount's units, not bytes: an accented letter such as the í of
// "Estadístico" takes more than one byte in UTF-8, and counting bytes would shift the columns.
void AppendPadded(std::string& out, std::string_view text, std::size_t width, bool right) {
    // The min keeps the unsigned subtraction from wrapping when the text is wider than the column.
    // A text of 4 characters in a width of 11 gets 7 blanks; one of 12 gets none.
    const std::size_t fill = width - std::min(width, CharacterCount(text));
    if (right) out.append(fill, ' ');
    out += text;
    if (!right) out.append(fill, ' ');
}

// The rows as columns of equal width: names left, numbers right.
std::string TestTable(const std::vector<TestResult>& tests) {
    // The header is an ordinary row, so its titles count towards the widths and rows.front()
    // exists even without tests.
    std::vector<std::vector<std::string>> rows = {{"Prueba", "Estadístico", "Valor crítico", "p", "Resultado"}};
    for (const TestResult& test : tests)
        rows.push_back({std::string(test.name), TableValueText(test.statistic), CriticalText(test),
                        PValueText(test.p), ResultText(test)});
    std::vector<std::size_t> widths(rows.front().size(), 0);
    for (const auto& row : rows) {
        for (std::size_t column = 0; column < row.size(); ++column)
            widths[column] = std::max(widths[column], CharacterCount(row[column]));
    }
    std::string table;
    for (const auto& row : rows) {
        // The last column is left out of the padding, so a short verdict leaves no blanks at the
        // end of its line.
        for (std::size_t column = 0; column + 1 < row.size(); ++column) {
            AppendPadded(table, row[column], widths[column], column > 0);
            table += "  ";
        }
        table += row.back();
        table += '\n';
    }
    return table;
}

std::string RepeatText(const FileTests& tests) {
    if (!tests.repeat) return "Primera repetición: " + std::string(NO_REPEAT) + "\n";
    const RepeatedPair pair = *tests.repeat;
    const std::uint64_t n = tests.file.values.size();
    // Positions count from 1, hence the - 1: for a pair at 3 and 8 the value shown is values[2].
    // Both comparison counts come from the same pair and n and differ only in the PeriodCounting
    // passed.
    return "Primera repetición: posiciones " + Count(pair.first) + " y " + Count(pair.second) + " (valor " +
           FullPrecisionText(tests.file.values[pair.first - 1]) + "); la búsqueda de las pantallas cuenta " +
           Count(ComparisonsToRepeat(pair, n, PeriodCounting::AcrossRows)) + " comparaciones, la de Cuadrados Medios " +
           Count(ComparisonsToRepeat(pair, n, PeriodCounting::PerRow)) + "\n";
}

std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        if (!text.empty()) text += ", ";
        text += name;
    }
    return text;
}

// With 2 names out of 10 this gives "2 de 10 (A, B)"; with none, "ninguna de 10", without
// brackets.
std::string RejectedText(const std::vector<std::string>& rejected, std::size_t total) {
    if (rejected.empty()) return "ninguna de " + Count(total);
    return Count(rejected.size()) + " de " + Count(total) + " (" + Joined(rejected) + ")";
}

// An absent number becomes null rather than a dropped key, so each test's JSON object has the same
// keys.
nlohmann::json Optional(std::optional<double> value) {
    return value ? nlohmann::json(*value) : nlohmann::json(nullptr);
}

}  // namespace

FileTests RunFileTests(ValueFile file, double alpha) {
    // The file is moved into the result first, so the two calls below must read tests.file.values;
    // the parameter no longer holds the values.
    FileTests tests{std::move(file), alpha, {}, std::nullopt};
    tests.tests = RunAllTests(tests.file.values, alpha);
    tests.repeat = FindFirstRepeat(tests.file.values);
    return tests;
}

// The names are copied into strings, so the list stays valid after the FileTests is gone.
std::vector<std::string> RejectedTests(const FileTests& tests) {
    std::vector<std::string> names;
    for (const TestResult& test : tests.tests) {
        if (test.decision == Decision::Rejected) names.emplace_back(test.name);
    }
    return names;
}

std::string TestsText(const FileTests& tests) {
    const bool exported = tests.file.kind == ValueFileKind::Export;
    std::string text = "Archivo: " + DisplayName(tests.file.name) + "\n";
    text += "Valores: " + Count(tests.file.values.size()) + (exported ? " (Datos.bdl)" : " (texto)") + "\n";
    if (exported) text += "Nota: " + std::string(EXPORT_FILE_NOTE) + "\n";
    text += "α = " + FullPrecisionText(tests.alpha) + "\n\n";
    text += TestTable(tests.tests);
    for (const TestResult& test : tests.tests) {
        if (!test.note.empty()) text += "Nota de " + std::string(test.name) + ": " + test.note + "\n";
    }
    text += '\n';
    text += RepeatText(tests);
    // The total counts the tests that do not apply as well: 2 rejected and 3 not applicable among
    // 10 still reads "2 de 10".
    text += "Rechazadas: " + RejectedText(RejectedTests(tests), tests.tests.size()) + "\n";
    return text;
}

// Neither tests.tests nor tests.repeat is read here; BuildReport gets only α and the values, and
// the other fields of ReportInput keep their defaults.
std::string TestsTsv(const FileTests& tests) {
    std::string text = "Archivo\t" + DisplayName(tests.file.name) + "\n";
    if (tests.file.kind == ValueFileKind::Export) text += "Nota\t" + std::string(EXPORT_FILE_NOTE) + "\n";
    ReportInput input;
    input.alpha = tests.alpha;
    input.values = tests.file.values;
    text += BuildReport(input);
    return text;
}

// nlohmann::json keeps an object's keys sorted, so the order written in these braces is not the
// order printed.
nlohmann::json TestsJson(const FileTests& tests) {
    nlohmann::json rows = nlohmann::json::array();
    for (const TestResult& test : tests.tests) {
        nlohmann::json classes = nlohmann::json::array();
        for (const ClassCount& count : test.classes)
            classes.push_back({{"clase", count.label}, {"observados", count.observed}, {"esperados", count.expected}});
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
    }
    // Stays null when no value repeats, so "primeraRepeticion" is present either way.
    nlohmann::json repeat = nullptr;
    if (tests.repeat) {
        const std::uint64_t n = tests.file.values.size();
        // The inner braces hold two numbers and become an array; nlohmann makes an object of a
        // braced list only when every item is a pair that starts with a string.
        repeat = {
            {"posiciones", {tests.repeat->first, tests.repeat->second}},
            {"valor", tests.file.values[tests.repeat->first - 1]},
            {"comparaciones", ComparisonsToRepeat(*tests.repeat, n, PeriodCounting::AcrossRows)},
            {"comparacionesEnLaFila", ComparisonsToRepeat(*tests.repeat, n, PeriodCounting::PerRow)},
        };
    }
    const bool exported = tests.file.kind == ValueFileKind::Export;
    // The name goes in as it is, without DisplayName, unlike in the text forms.
    return {
        {"archivo", tests.file.name},
        {"tipo", exported ? "Datos.bdl" : "texto"},
        {"nota", exported ? nlohmann::json(EXPORT_FILE_NOTE) : nlohmann::json(nullptr)},
        {"n", tests.file.values.size()},
        {"alfa", tests.alpha},
        {"pruebas", std::move(rows)},
        {"primeraRepeticion", std::move(repeat)},
        {"rechazadas", RejectedTests(tests)},
    };
}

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
        // Three wordings: 0 gives "ninguna prueba rechazada", 1 gives "1 prueba rechazada (A)", 2
        // gives "2 pruebas rechazadas (A, B)".
        if (count == 0) text += "ninguna prueba rechazada\n";
        else text += Count(count) + (count == 1 ? " prueba rechazada (" : " pruebas rechazadas (") +
                     Joined(*outcome.rejected) + ")\n";
    }
    return text;
}

// A refused file fills the same columns as a tested one: "—" stands for the count and its message
// takes the place of the test names. A file with no rejections shows 0 and an empty last column.
std::string SummaryTsv(const std::vector<FileOutcome>& outcomes) {
    std::string text = "Resumen\nArchivo\tRechazadas\tPruebas\n";
    for (const FileOutcome& outcome : outcomes) {
        text += DisplayName(outcome.name) + "\t";
        if (!outcome.rejected) text += "—\t" + outcome.error + "\n";
        else text += Count(outcome.rejected->size()) + "\t" + Joined(*outcome.rejected) + "\n";
    }
    return text;
}
