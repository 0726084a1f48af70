// SPDX-License-Identifier: GPL-3.0-or-later
// The one table of the eleven tests and the one home of α: each row is its own
// test (name, function, tooltip), the report lists the rows in the table's
// order, and the guide's tables agree with both.
#include "analysis/hypothesis_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/report.h"
#include "analysis/significance.h"
#include "analysis/table_values.h"
#include "tests/analysis_rows.h"
#include "tests/guide_text.h"
#include "tests/sequence_builders.h"

namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

// The body rows of the guide's Markdown table whose header line starts so.
std::vector<std::vector<std::string>> GuideTable(const std::vector<std::string>& guide, std::string_view header) {
    const auto top = std::find_if(guide.begin(), guide.end(),
                                  [&](const std::string& line) { return line.starts_with(header); });
    EXPECT_NE(top, guide.end()) << header;
    std::vector<std::vector<std::string>> rows;
    if (top == guide.end()) return rows;
    for (auto line = top + 2; line != guide.end() && line->starts_with("|"); ++line) {
        rows.push_back(MarkdownCells(*line));
    }
    return rows;
}

std::vector<std::string> TheGuide() { return Lines(GuideText()); }

// Values that no test refuses: Lineal 302, 40, 13, 33.
const std::vector<double>& Lineal() {
    static const std::vector<double> values = LinealValues();
    return values;
}

TEST(HypothesisTable, ListsTheTenTestsInTheWindowsOrder) {
    ASSERT_EQ(HYPOTHESIS_TESTS.size(), ANALYSIS_ROW_NAMES.size());
    for (std::size_t row = 0; row < HYPOTHESIS_TESTS.size(); ++row) {
        EXPECT_EQ(HYPOTHESIS_TESTS[row].name, ANALYSIS_ROW_NAMES[row]);
    }
}

// A row's function gives results under the row's name, whether it measures
// or refuses, so that a row cannot carry another test's function.
TEST(HypothesisTable, EachRowRunsItsOwnTest) {
    const std::vector<double> none;
    const std::vector<double> nans(50, std::numeric_limits<double>::quiet_NaN());
    for (const HypothesisTest& test : HYPOTHESIS_TESTS) {
        SCOPED_TRACE(std::string(test.name));
        EXPECT_EQ(test.run(Lineal(), DEFAULT_ALPHA).name, test.name);
        EXPECT_NE(test.run(Lineal(), DEFAULT_ALPHA).decision, Decision::NotApplicable);
        EXPECT_EQ(test.run(Lineal(), 1.5).name, test.name);
        EXPECT_EQ(test.run(none, DEFAULT_ALPHA).name, test.name);
        EXPECT_EQ(test.run(nans, DEFAULT_ALPHA).name, test.name);
        EXPECT_EQ(HypothesisTestNamed(test.name), &test);
    }
    EXPECT_EQ(HypothesisTestNamed("Medias "), nullptr);
    EXPECT_EQ(HypothesisTestNamed(""), nullptr);
}

// The words of each tooltip that only its own test fits, chosen by reading
// what each test measures; no other row's tooltip may say them.
TEST(HypothesisTable, EachTooltipExplainsItsOwnTest) {
    struct Case {
        std::string_view name;
        std::string_view words;
    };
    const Case cases[] = {
        {"Medias", "promedio"},
        {"Varianza", "varianza de los valores con 1/12"},
        {"Chi-cuadrada", "diez clases de ancho 0.1"},
        {"Kolmogorov-Smirnov", "distribución acumulada"},
        {"Corridas arriba y abajo", "subidas y bajadas"},
        {"Corridas arriba y abajo de la media", "por encima y por debajo de 0.5"},
        {"Póker", "tres primeros decimales"},
        {"Series", "cuadrícula de 3 × 3"},
        {"Huecos", "huecos"},
        {"Autocorrelación", "correlación entre cada valor y el siguiente"},
        {"Series en 3 dimensiones", "ternas"},
    };
    ASSERT_EQ(std::size(cases), HYPOTHESIS_TESTS.size());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        const HypothesisTest* own = HypothesisTestNamed(c.name);
        ASSERT_NE(own, nullptr);
        for (const HypothesisTest& test : HYPOTHESIS_TESTS) {
            EXPECT_EQ(test.explanation.find(c.words) != std::string_view::npos, &test == own) << test.name;
        }
        // One sentence that names the hypothesis.
        EXPECT_NE(own->explanation.find("; hipótesis: "), std::string_view::npos);
        EXPECT_TRUE(own->explanation.ends_with("."));
    }
}

// Kolmogorov-Smirnov and both Series read the values clamped to [0, 1]: moving a
// value further out changes none of their figures, while the mean moves.
TEST(HypothesisTable, MarksTheTestsThatClampTheValues) {
    std::vector<std::string_view> clamping;
    for (const HypothesisTest& test : HYPOTHESIS_TESTS) {
        if (test.clampsValues) clamping.push_back(test.name);
    }
    EXPECT_EQ(clamping, (std::vector<std::string_view>{"Kolmogorov-Smirnov", "Series", "Series en 3 dimensiones"}));

    std::vector<double> clamped = Lineal();
    std::vector<double> outside = Lineal();
    clamped[3] = 1.0;
    outside[3] = 1.75;
    clamped[10] = 0.0;
    outside[10] = -0.4;
    for (const HypothesisTest& test : HYPOTHESIS_TESTS) {
        SCOPED_TRACE(std::string(test.name));
        const TestResult inside = test.run(clamped, DEFAULT_ALPHA);
        const TestResult read = test.run(outside, DEFAULT_ALPHA);
        if (test.clampsValues) {
            EXPECT_EQ(read.statistic, inside.statistic);
            EXPECT_EQ(read.p, inside.p);
        }
    }
    EXPECT_NE(MeanTest(outside, DEFAULT_ALPHA).statistic, MeanTest(clamped, DEFAULT_ALPHA).statistic);
}

TEST(HypothesisTable, RunAllTestsRunsEveryRowInOrder) {
    const std::vector<TestResult> results = RunAllTests(Lineal(), 0.01);
    ASSERT_EQ(results.size(), HYPOTHESIS_TESTS.size());
    for (std::size_t row = 0; row < results.size(); ++row) {
        const TestResult alone = HYPOTHESIS_TESTS[row].run(Lineal(), 0.01);
        EXPECT_EQ(results[row].name, HYPOTHESIS_TESTS[row].name);
        EXPECT_EQ(results[row].statistic, alone.statistic);
        EXPECT_EQ(results[row].critical, alone.critical);
        EXPECT_EQ(results[row].decision, alone.decision);
    }
}

// The rows that read order statistics read the caller's sorted copy instead
// of sorting again, and give what they give on the values alone.
TEST(HypothesisTable, TheSortedRowsReadTheCallersSortedCopy) {
    std::vector<double> spread = Lineal();
    spread[3] = -0.5;
    spread[7] = 1.5;
    for (const std::vector<double>& values : {Lineal(), spread}) {
        const std::vector<TestResult> shared = RunAllTests(values, SortValues(values), 0.05);
        const std::vector<TestResult> alone = RunAllTests(values, 0.05);
        ASSERT_EQ(shared.size(), alone.size());
        for (std::size_t row = 0; row < shared.size(); ++row) {
            EXPECT_EQ(shared[row].statistic, alone[row].statistic);
            EXPECT_EQ(shared[row].p, alone[row].p);
            EXPECT_EQ(shared[row].decision, alone[row].decision);
        }
    }
    // Handed the sorted copy of other values of the same count, a sorted row
    // measures those: it reads the copy, it does not sort the values again.
    const std::vector<double> halves(Lineal().size(), 0.5);
    int sortedRows = 0;
    for (const HypothesisTest& test : HYPOTHESIS_TESTS) {
        if (test.runSorted == nullptr) continue;
        ++sortedRows;
        EXPECT_EQ(test.runSorted(Lineal(), SortValues(halves), 0.05).statistic, test.run(halves, 0.05).statistic);
        EXPECT_NE(test.run(Lineal(), 0.05).statistic, test.run(halves, 0.05).statistic);
    }
    EXPECT_EQ(sortedRows, 1);  // Kolmogorov-Smirnov
}

TEST(HypothesisTable, TheReportListsTheRowsInTheTablesOrder) {
    ReportInput input;
    input.values = Lineal();
    const std::vector<std::string> lines = Lines(BuildReport(input));
    ASSERT_GE(lines.size(), 2 + HYPOTHESIS_TESTS.size());
    EXPECT_EQ(lines[0], "α\t0.05");
    EXPECT_EQ(lines[1], "Prueba\tEstadístico\tValor crítico inferior\tValor crítico\tp\tResultado");
    for (std::size_t row = 0; row < HYPOTHESIS_TESTS.size(); ++row) {
        EXPECT_TRUE(lines[2 + row].starts_with(std::string(HYPOTHESIS_TESTS[row].name) + "\t")) << lines[2 + row];
    }
}

// The measurements are the tests' own figures, at every α.
TEST(TestMeasurement, GivesTheTestsFiguresWithoutAnAlpha) {
    for (const double alpha : {0.2, 0.05, 1e-6}) {
        SCOPED_TRACE(alpha);
        const auto expectSame = [](const TestMeasurement& measurement, const TestResult& result) {
            EXPECT_EQ(measurement.statistic, result.statistic);
            EXPECT_EQ(measurement.p, result.p);
            EXPECT_EQ(measurement.degreesOfFreedom, result.degreesOfFreedom);
            ASSERT_EQ(measurement.classes.size(), result.classes.size());
            for (std::size_t k = 0; k < measurement.classes.size(); ++k) {
                EXPECT_EQ(measurement.classes[k].label, result.classes[k].label);
                EXPECT_EQ(measurement.classes[k].observed, result.classes[k].observed);
                EXPECT_EQ(measurement.classes[k].expected, result.classes[k].expected);
            }
            EXPECT_TRUE(measurement.reason.empty()) << measurement.reason;
            // The class note comes with the measurement; the variance's and the runs' are the tests'.
            if (!measurement.note.empty()) {
                EXPECT_EQ(measurement.note, result.note);
            }
        };
        expectSame(MeanMeasurement(Lineal()), MeanTest(Lineal(), alpha));
        expectSame(VarianceMeasurement(Lineal()), VarianceTest(Lineal(), alpha));
        expectSame(ChiSquareMeasurement(Lineal()), ChiSquareTest(Lineal(), alpha));
        expectSame(SeriesMeasurement(Lineal()), SeriesTest(Lineal(), alpha));
    }
    EXPECT_EQ(ChiSquareMeasurement(Lineal()).classes.size(), 10u);
    // Good's statistic: the nine cells of the ring and the three thirds.
    EXPECT_EQ(SeriesMeasurement(Lineal()).classes.size(), 12u);
}

TEST(TestMeasurement, GivesTheTestsReasonsWhenTheyDoNotApply) {
    const std::vector<double> one = {0.5};
    const std::vector<double> withNan = {0.5, std::numeric_limits<double>::quiet_NaN(), 0.25};
    const std::vector<double> none;
    EXPECT_EQ(MeanMeasurement(none).reason, MeanTest(none, DEFAULT_ALPHA).reason);
    EXPECT_EQ(VarianceMeasurement(one).reason, "se necesitan al menos 2 valores");
    EXPECT_EQ(ChiSquareMeasurement(none).reason, ChiSquareTest(none, DEFAULT_ALPHA).reason);
    EXPECT_EQ(SeriesMeasurement(withNan).reason, SeriesTest(withNan, DEFAULT_ALPHA).reason);
    EXPECT_FALSE(SeriesMeasurement(withNan).reason.empty());
    EXPECT_TRUE(SeriesMeasurement(withNan).classes.empty());
    EXPECT_FALSE(SeriesMeasurement(withNan).statistic);
}

TEST(Significance, OffersThreeLevelsStartingAtTheDefault) {
    std::vector<std::string> texts;
    for (const double alpha : OFFERED_ALPHAS) texts.push_back(AlphaLevelText(alpha));
    EXPECT_EQ(texts, (std::vector<std::string>{"0.10", "0.05", "0.01"}));
    EXPECT_EQ(AlphaLevelText(DEFAULT_ALPHA), "0.05");
    EXPECT_NE(std::find(OFFERED_ALPHAS.begin(), OFFERED_ALPHAS.end(), DEFAULT_ALPHA), OFFERED_ALPHAS.end());
    EXPECT_EQ(ReportInput{}.alpha, DEFAULT_ALPHA);
}

// The guide's «Valores de tablas» table has one row per offered level with
// the program's four values, its menu and window name the same levels, and
// its list of tests follows the table.
TEST(TheGuide, FollowsTheLevelsAndTheTestsTable) {
    const std::vector<std::string> guide = TheGuide();
    const std::vector<std::vector<std::string>> levels = GuideTable(guide, "| α | Nivel de Aceptación |");
    ASSERT_EQ(levels.size(), OFFERED_ALPHAS.size());
    for (std::size_t k = 0; k < OFFERED_ALPHAS.size(); ++k) {
        const TableValues values = TableValuesFor(OFFERED_ALPHAS[k]);
        EXPECT_EQ(levels[k], (std::vector<std::string>{AlphaLevelText(OFFERED_ALPHAS[k]), TableValueText(values.z),
                                                       TableValueText(values.varianceLower),
                                                       TableValueText(values.varianceUpper),
                                                       TableValueText(values.chiSquare)}));
    }

    std::string menu = "(con ";
    std::string window = "Arriba se elige el nivel de significancia α: ";
    for (std::size_t k = 0; k < OFFERED_ALPHAS.size(); ++k) {
        const std::string level = AlphaLevelText(OFFERED_ALPHAS[k]);
        const std::string separator = k == 0 ? "" : k + 1 == OFFERED_ALPHAS.size() ? " y " : ", ";
        menu += separator + "**α = " + level + "**";
        window += (k == 0 ? "" : k + 1 == OFFERED_ALPHAS.size() ? " o " : ", ") + level +
                  (OFFERED_ALPHAS[k] == DEFAULT_ALPHA ? " (al abrir)" : "");
    }
    const auto contains = [&](const std::string& text) {
        return std::any_of(guide.begin(), guide.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(contains(menu + ")")) << menu;
    EXPECT_TRUE(contains(window + ".")) << window;

    const std::vector<std::vector<std::string>> tests = GuideTable(guide, "| Prueba | Qué mide |");
    ASSERT_EQ(tests.size(), HYPOTHESIS_TESTS.size());
    for (std::size_t row = 0; row < tests.size(); ++row) {
        ASSERT_FALSE(tests[row].empty());
        EXPECT_EQ(tests[row][0], HYPOTHESIS_TESTS[row].name);
    }
}

}  // namespace
