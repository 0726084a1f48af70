// SPDX-License-Identifier: GPL-3.0-or-later
// What the student guide says of the parameters it suggests, held against
// the program: every row of its table «Algunos parámetros para empezar» is
// generated, run through the screen's three checks with the tables' values
// for α = 0.05 and through the eleven tests of «Pruebas adicionales», and the
// guide's table of what each one fails must be exactly what they give.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/report.h"
#include "analysis/table_values.h"
#include "analysis/hypothesis_table.h"
#include "analysis/hypothesis_tests.h"
#include "analysis/significance.h"
#include "analysis/theory_report.h"
#include "checks/checks.h"
#include "generators/cycle.h"
#include "generators/generators.h"
#include "numbers/number_rules.h"
#include "tests/guide_text.h"

namespace {

// The guide's text with every run of blanks and line ends as one blank, as it reads.
std::string Prose() {
    std::string prose;
    for (const char c : GuideText()) {
        const bool blank = c == ' ' || c == '\n';
        if (blank && (prose.empty() || prose.back() == ' ')) continue;
        prose += blank ? ' ' : c;
    }
    return prose;
}

// The table that starts after the line holding heading, as rows of trimmed cells.
std::vector<std::vector<std::string>> TableAfter(const std::string& guide, const std::string& heading) {
    std::vector<std::vector<std::string>> rows;
    const std::size_t start = guide.find(heading);
    if (start == std::string::npos) return rows;
    std::istringstream lines(guide.substr(start));
    std::string line;
    bool inTable = false;
    while (std::getline(lines, line)) {
        if (!line.starts_with("|")) {
            if (inTable) break;
            continue;
        }
        inTable = true;
        if (line.starts_with("|---")) continue;
        rows.push_back(MarkdownCells(line));
    }
    if (!rows.empty()) rows.erase(rows.begin());  // the header
    return rows;
}

// Each suggested row of the guide and the texts a student types for it.
struct Suggested {
    const char* method;      // as the guide's table names it
    const char* parameters;  // as the guide's table writes them
    Method generator;
    std::vector<std::string> texts;
};

const std::vector<Suggested> SUGGESTED = {
    {"Lineal", "semilla 7, a 5, c 3, m 16", Method::Linear, {"7", "5", "3", "16"}},
    {"Congruencial Multiplicativo", "semilla 7, a 5, m 17", Method::Multiplicative, {"7", "5", "17"}},
    {"Congruencial Aditivo", "semillas 3, 7, 1, 9, 4, m 10", Method::Additive, {"3", "7", "1", "9", "4", "10"}},
    {"Congruencial Cuadrático", "semilla 2, a 1, b 1, c 1, m 16", Method::Quadratic, {"2", "1", "1", "1", "16"}},
    {"Cuadrados Medios", "semilla 5735", Method::MiddleSquare, {"5735"}},
    {"Productos Medios", "semillas 5015 y 5734", Method::MiddleProduct, {"5015", "5734"}},
    {"Multiplicador Constante", "semilla 9803, constante 6965", Method::ConstantMultiplier, {"9803", "6965"}},
    {"Blum, Blum y Shub", "semilla 3, m 77", Method::BlumBlumShub, {"3", "77"}},
};

std::string Joined(const std::vector<std::string>& names) {
    if (names.empty()) return "ninguna";
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) text += i + 1 == names.size() ? " y " : ", ";
        text += names[i];
    }
    return text;
}

// The guide's row for a suggested set, as the program computes it: the
// screen's checks that reject with the tables' values at α = 0.05, the ten
// tests that reject at α = 0.05, and the true cycle.
std::vector<std::string> ComputedRow(const Suggested& suggested) {
    GeneratedSequence sequence;
    (void)GenerateForScreen(suggested.generator, suggested.texts, sequence);
    const TableValues tables = TableValuesFor(DEFAULT_ALPHA);
    ClassCounts counts{};
    std::vector<std::string> checks;
    if (TestMean(sequence, TableValueText(tables.z)).verdict == REJECTED) checks.push_back("Medias");
    if (TestVariance(sequence, TableValueText(tables.varianceLower), TableValueText(tables.varianceUpper)).verdict ==
        REJECTED)
        checks.push_back("Varianza");
    if (TestChiSquare(sequence, TableValueText(tables.chiSquare), counts).verdict == REJECTED)
        checks.push_back("Chi-cuadrada");
    std::vector<std::string> tests;
    for (const TestResult& result : RunAllTests(CheckedValues(sequence), DEFAULT_ALPHA)) {
        if (result.decision == Decision::Rejected) tests.emplace_back(result.name);
    }
    const CycleSearch cycle = FindCycle(suggested.generator, suggested.texts);
    const std::string cycleText = cycle.outcome == CycleSearch::Outcome::Found
                                      ? TailAndCycleText({cycle.tail, cycle.length})
                                      : CycleDescription(cycle);
    return {suggested.method, Joined(checks), Joined(tests), cycleText};
}

TEST(Guide, SuggestsExactlyTheParameterSetsThisTestRuns) {
    const std::vector<std::vector<std::string>> rows = TableAfter(GuideText(), "Algunos parámetros para empezar");
    ASSERT_EQ(rows.size(), SUGGESTED.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ASSERT_GE(rows[i].size(), 2u);
        EXPECT_EQ(rows[i][0], SUGGESTED[i].method);
        EXPECT_EQ(rows[i][1], SUGGESTED[i].parameters);
    }
}

TEST(Guide, SaysTruthfullyWhatEachSuggestedSetFails) {
    const std::vector<std::vector<std::string>> rows =
        TableAfter(GuideText(), "| Método | Rechazan en la pantalla | Rechazan en «Pruebas adicionales» | Ciclo |");
    ASSERT_EQ(rows.size(), SUGGESTED.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(SUGGESTED[i].method);
        EXPECT_EQ(rows[i], ComputedRow(SUGGESTED[i]));
    }
}

// The figures the guide's notes give, computed here.
TEST(Guide, GivesTheFiguresOfItsNotesAsTheProgramComputesThem) {
    const std::string guide = Prose();
    GeneratedSequence constant;
    (void)GenerateForScreen(Method::ConstantMultiplier, std::vector<std::string>{"9803", "6965"}, constant);
    const TestResult mean = MeanTest(CheckedValues(constant), DEFAULT_ALPHA);
    const std::string meanNote =
        "Z₀ = " + FormatNumber(*mean.statistic, 4) + ", p = " + PValueText(mean.p);
    EXPECT_NE(guide.find(meanNote), std::string::npos) << meanNote;

    GeneratedSequence bbs;
    (void)GenerateForScreen(Method::BlumBlumShub, std::vector<std::string>{"3", "77"}, bbs);
    std::string ring;
    double highest = 0;
    for (int i = 1; i <= 4; ++i) {
        ring += (i > 1 ? ", " : "") + std::to_string(static_cast<int>(bbs.raw[i]));
        highest = std::max(highest, bbs.uniform[i]);
    }
    EXPECT_NE(guide.find("ciclo " + ring), std::string::npos) << ring;
    EXPECT_NE(guide.find("no pasan de " + FullPrecisionText(highest)), std::string::npos) << highest;
    const CycleSearch square = FindCycle(Method::MiddleSquare, std::vector<std::string>{"5735"});
    EXPECT_NE(guide.find(TailAndCycleText({square.tail, square.length})), std::string::npos);
}

}  // namespace
