// SPDX-License-Identifier: GPL-3.0-or-later
// The text of «Copiar informe»: its lines one by one for a hand-built case,
// the number rule, the decimal-comma variant and the optional lines.
#include "analysis/report.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/hypothesis_table.h"
#include "numbers/portable.h"
#include "tests/sequence_builders.h"

namespace {

constexpr double INF = std::numeric_limits<double>::infinity();
constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

// Cuts text at every separator and keeps empty parts, so n separators give n + 1 parts and an
// empty text gives one empty part. A report that ends in LF therefore yields an extra empty part
// at the end, which the tests drop with pop_back or count in. The parts are owned strings, so a
// temporary report can be passed straight in.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        // At the last part end is npos, so the count is huge and substr cuts it to what is left.
        // After a final separator start equals the size, which substr still accepts, giving the
        // empty part.
        parts.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// Reads the whole text as one number with a decimal point. Characters left over fail the second
// check, as in «0,05», where reading stops at the comma. The checks are EXPECT because ASSERT
// cannot be used in a function that returns a value.
double Parse(std::string_view text) {
    // NaN equals nothing, itself included, so a text that could not be read also fails the
    // caller's comparison instead of passing as 0.
    double value = NOT_A_NUMBER;
    const auto [end, error] = FromChars(text.data(), text.data() + text.size(), value);
    EXPECT_EQ(error, std::errc{}) << text;
    EXPECT_EQ(end, text.data() + text.size()) << text;
    return value;
}

// No method, parameters or cycle: a plain list of numbers.
ReportInput PlainReport(std::span<const double> values, double alpha = 0.05) {
    // The input only views the values: the caller's vector must outlive every use of what is
    // returned.
    ReportInput input;
    input.alpha = alpha;
    input.values = values;
    return input;
}

ReportInput LinealReport(const std::vector<double>& values) {
    CycleSearch cycle;
    cycle.outcome = CycleSearch::Outcome::Found;
    cycle.tail = 0;
    cycle.length = 30;
    return {.method = "Lineal",
            .parameters = {{"semilla", "302"}, {"a", "40"}, {"c", "13"}, {"m", "33.0"}},
            .alpha = 0.05,
            .values = values,
            .cycle = cycle};
}

// A row as the fixtures give it: the statistic and p to the digits shown,
// the critical values from the tables.
struct Row {
    const char* name;
    double statistic;
    // Half a unit of the last digit given: 54.7194 has four decimals, hence 5e-5. Figures worked
    // out exactly get only room for rounding, such as 1e-13.
    double statisticTolerance;
    // One value, or two for a test with a lower and an upper limit, the lower one first; the
    // tolerance below serves both.
    std::vector<double> critical;
    double criticalTolerance;
    double p;
    double pTolerance;
    const char* verdict;
};

TEST(BuildReport, WritesEveryLineOfAHandBuiltCase) {
    const std::vector<double> values = LinealValues();
    const std::string report = BuildReport(LinealReport(values));
    // Stops here on an empty report, since back() needs at least one character.
    ASSERT_FALSE(report.empty());
    EXPECT_EQ(report.back(), '\n');
    EXPECT_EQ(report.find('\r'), std::string::npos);
    std::vector<std::string> lines = Split(report, '\n');
    lines.pop_back();  // after the last LF
    // One «Nota» line for each row with a note, after the eleven.
    std::vector<std::string> notes;
    // The expected notes come from the tests themselves, run on the same values and α, so a
    // reworded note does not break this comparison; only Póker's is spelled out further down.
    for (const TestResult& result : RunAllTests(values, 0.05)) {
        if (!result.note.empty()) notes.push_back("Nota\t" + std::string(result.name) + "\t" + result.note);
    }
    ASSERT_EQ(notes.size(), 4u);  // Varianza, Corridas arriba y abajo, Póker, Series en 3 dimensiones
    // 74 lines in all: the rows are 7 to 17, the notes 18 to 21, the cycle 22, the heading of the
    // values 23 and the values 24 to 73. It is an ASSERT because everything below indexes by these
    // places.
    ASSERT_EQ(lines.size(), 1u + 4u + 1u + 1u + 11u + notes.size() + 1u + 1u + 50u);

    EXPECT_EQ(lines[0], "Método\tLineal");
    EXPECT_EQ(lines[1], "Parámetro\tsemilla\t302");
    EXPECT_EQ(lines[2], "Parámetro\ta\t40");
    EXPECT_EQ(lines[3], "Parámetro\tc\t13");
    // Typed as «33.0» and expected back as «33.0»: a parameter is copied as text, not read as a
    // number and written again.
    EXPECT_EQ(lines[4], "Parámetro\tm\t33.0");
    EXPECT_EQ(lines[5], "α\t0.05");
    EXPECT_EQ(lines[6], "Prueba\tEstadístico\tValor crítico inferior\tValor crítico\tp\tResultado");

    const std::vector<Row> rows = {
        {"Medias", -0.153093, 5e-7, {1.959963984540054}, 1e-15, 0.878325, 5e-7, "No se rechaza"},
        {"Varianza", 54.7194, 5e-5, {31.554916, 70.222414}, 5e-7, 0.532981, 5e-7, "No se rechaza"},
        {"Chi-cuadrada", 2.0, 1e-13, {16.918978}, 5e-7, 0.991468, 5e-7, "No se rechaza"},
        {"Kolmogorov-Smirnov", 0.055, 1e-15, {0.18841}, 5e-6, 0.9961, 5e-5, "No se rechaza"},
        {"Corridas arriba y abajo", 0.34166, 5e-6, {1.959963984540054}, 1e-15, 0.7326, 5e-5, "No se rechaza"},
        {"Corridas arriba y abajo de la media", 0.142887, 5e-7, {1.959963984540054}, 1e-15, 0.8864, 5e-5,
         "No se rechaza"},
        // χ²(0.95; 2) = −2 ln 0.05.
        {"Póker", 17.3611, 5e-5, {-2.0 * std::log(0.05)}, 1e-13, 0.0001699, 5e-8, "Se rechaza"},
        // Good's X₀ = 159/25 with 6 gl: p = e^(−X₀/2)(1 + X₀/2 + X₀²/8).
        {"Series", 6.36, 1e-13, {12.591587}, 5e-7, 0.384093427830180, 1e-14, "No se rechaza"},
        {"Huecos", 1.38462, 5e-6, {-2.0 * std::log(0.05)}, 1e-13, 0.5004, 5e-5, "No se rechaza"},
        {"Autocorrelación", -0.0485177, 5e-8, {1.959963984540054}, 1e-15, 0.9613, 5e-5, "No se rechaza"},
        // Triples per cell 1, 3, 4, 2, 2, 0, 2, 2, 2 expected: X₀ = 10/2 with 7 gl, p = Q(7/2, 5/2) by mpmath.
        {"Series en 3 dimensiones", 5.0, 1e-13, {14.067140449340169}, 1e-12, 0.659963229694283, 1e-14,
         "No se rechaza"},
    };
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const Row& row = rows[r];
        SCOPED_TRACE(row.name);
        const std::vector<std::string> fields = Split(lines[7 + r], '\t');
        ASSERT_EQ(fields.size(), 6u) << lines[7 + r];
        EXPECT_EQ(fields[0], row.name);
        EXPECT_NEAR(Parse(fields[1]), row.statistic, row.statisticTolerance);
        // Each critical value a cell of its own: the lower one only for the variance.
        if (row.critical.size() == 2) {
            EXPECT_NEAR(Parse(fields[2]), row.critical.front(), row.criticalTolerance);
        } else {
            EXPECT_EQ(fields[2], "—");
        }
        // With a single critical value back() is that value; with two it is the upper limit, the
        // lower one having been checked in the column before.
        EXPECT_NEAR(Parse(fields[3]), row.critical.back(), row.criticalTolerance);
        EXPECT_NEAR(Parse(fields[4]), row.p, row.pTolerance);
        EXPECT_EQ(fields[5], row.verdict);
    }

    for (std::size_t k = 0; k < notes.size(); ++k) EXPECT_EQ(lines[18 + k], notes[k]);
    // The notes follow the order of the rows, so Póker's is the third, after Varianza and Corridas
    // arriba y abajo.
    EXPECT_EQ(lines[18 + 2],
              "Nota\tPóker\tFrecuencia esperada menor que 5 en T (0.5): el resultado es aproximado; con 50 valores "
              "rechaza ≈ 13 % con α = 10 %, ≈ 5.6 % con α = 5 % y ≈ 2.1 % con α = 1 %");
    const std::size_t after = 18 + notes.size();
    EXPECT_EQ(lines[after], "Ciclo\t0\t30");
    EXPECT_EQ(lines[after + 1], "Valores");
    // x(1) = 12093 mod 33 = 15, x(2) = 613 mod 33 = 19, x(3) = 773 mod 33 = 14.
    EXPECT_EQ(lines[after + 2], "1\t0.46875");
    // Each x is divided by m − 1 = 32: 15/32 = 0.46875, 19/32 = 0.59375 and 14/32 = 0.4375, all
    // exact in binary and so short in the report.
    EXPECT_EQ(lines[after + 3], "2\t0.59375");
    EXPECT_EQ(lines[after + 4], "3\t0.4375");
    for (std::size_t i = 0; i < 50; ++i) {
        const std::vector<std::string> fields = Split(lines[after + 2 + i], '\t');
        ASSERT_EQ(fields.size(), 2u);
        EXPECT_EQ(fields[0], std::to_string(i + 1));
        // Exact equality, with no tolerance: the text must read back as the same double.
        EXPECT_EQ(Parse(fields[1]), values[i]);
    }
}

// Every number of a row reads back as the very double that the test
// computed, on the Lineal fixture and on k/50, whose runs p is 8.00495e-28.
TEST(BuildReport, RowsHoldTheTestsFiguresAtFullPrecision) {
    const std::vector<double> fifties = KFifties();
    for (const std::vector<double>& values : {LinealValues(), fifties}) {
        const std::vector<std::string> lines = Split(BuildReport(LinealReport(values)), '\n');
        const std::vector<TestResult> results = RunAllTests(values, 0.05);
        for (std::size_t r = 0; r < results.size(); ++r) {
            SCOPED_TRACE(results[r].name);
            const std::vector<std::string> fields = Split(lines[7 + r], '\t');
            ASSERT_EQ(fields.size(), 6u);
            // Both sequences must let every test apply, because the statistic, p and the critical
            // value are dereferenced without asking whether they are there. Only the lower limit
            // is optional in this loop.
            EXPECT_EQ(Parse(fields[1]), *results[r].statistic);
            EXPECT_EQ(Parse(fields[4]), *results[r].p);
            EXPECT_EQ(Parse(fields[3]), *results[r].critical);
            if (results[r].lowerCritical) {
                EXPECT_EQ(Parse(fields[2]), *results[r].lowerCritical);
            } else {
                EXPECT_EQ(fields[2], "—");
            }
        }
    }
    // erfc of |Z₀|/√2 to 30 digits: 8.0049491973617138e-28.
    const std::vector<std::string> runs = Split(Split(BuildReport(LinealReport(fifties)), '\n')[11], '\t');
    ASSERT_EQ(runs.size(), 6u);
    EXPECT_EQ(runs[0], "Corridas arriba y abajo");
    // The tolerance has to shrink with p: the 5e-7 used for ordinary rows would accept 0 here,
    // while 1e-40 still checks about twelve significant digits of 8.0e-28.
    EXPECT_NEAR(Parse(runs[4]), 8.0049491973617138e-28, 1e-40);
    // Scientific, not 27 positional zeros.
    EXPECT_TRUE(runs[4].starts_with("8.00494919736") && runs[4].ends_with("e-28")) << runs[4];
    EXPECT_EQ(runs[5], "Se rechaza");
}

TEST(BuildReport, SaysCalculandoWhileTheCycleIsSearched) {
    const std::vector<double> values = LinealValues();
    ReportInput input = LinealReport(values);
    // The flag wins over the cycle, which still holds tail 0 and length 30 from LinealReport: both
    // cells must say «calculando».
    input.cycleSearching = true;
    EXPECT_NE(BuildReport(input).find("\nCiclo\tcalculando\tcalculando\n"), std::string::npos);
}

TEST(PValueFullText, IsScientificBelowOneTenThousandth) {
    struct Case {
        double p;
        char point;
        const char* text;
    };
    // The limit is strict: 9.99e-5 is scientific and 1e-4 is positional. Zero lies below it too
    // but stays «0». The exponent has at least two digits, and the comma replaces only the point
    // of the mantissa. 5e-324 is the smallest positive double.
    const std::vector<Case> cases = {
        {1.2366430528914157e-88, '.', "1.2366430528914157e-88"},
        {1.5e-5, ',', "1,5e-05"},
        {9.99e-5, '.', "9.99e-05"},
        {1e-4, '.', "0.0001"},
        {0.0045, '.', "0.0045"},
        {0.878325, ',', "0,878325"},
        {1.0, '.', "1"},
        {0.0, '.', "0"},
        {5e-324, '.', "5e-324"},
    };
    for (const Case& c : cases) EXPECT_EQ(PValueFullText(c.p, c.point), c.text) << c.text;
}

TEST(BuildReport, WithADecimalCommaChangesOnlyTheNumbers) {
    const std::vector<double> values = LinealValues();
    ReportInput input = LinealReport(values);
    // A name and a text with points and a comma of their own, to show that what the user typed is
    // not taken for a number of the report.
    input.parameters.push_back({"Otro.", "1.5, 2.5"});
    const std::string withPoint = BuildReport(input);
    const std::string withComma = BuildReport(input, ',');
    const std::vector<std::string> pointLines = Split(withPoint, '\n');
    const std::vector<std::string> commaLines = Split(withComma, '\n');
    // Checked before the loop, which uses one index for both reports.
    ASSERT_EQ(pointLines.size(), commaLines.size());
    for (std::size_t i = 0; i < pointLines.size(); ++i) {
        SCOPED_TRACE(pointLines[i]);
        if (pointLines[i].starts_with("Parámetro")) {
            // The typed texts: exactly as they are.
            EXPECT_EQ(commaLines[i], pointLines[i]);
            continue;
        }
        if (pointLines[i].starts_with("Nota")) {
            // The notes' words stay; their numbers take the comma, «≈ 5,9 %».
            EXPECT_EQ(commaLines[i], ProseDecimals(pointLines[i], ','));
            // A literal check beside the one above, which compares with ProseDecimals and would
            // share its mistakes.
            EXPECT_EQ(commaLines[i].find("0.2 %"), std::string::npos);
            continue;
        }
        // In the lines that remain, α, the table, the cycle and the values, a point can only be a
        // decimal point, so replacing every one gives the expected text.
        std::string expected = pointLines[i];
        std::replace(expected.begin(), expected.end(), '.', ',');
        EXPECT_EQ(commaLines[i], expected);
    }
    EXPECT_NE(withComma.find("α\t0,05\n"), std::string::npos);
    EXPECT_NE(withComma.find("\n1\t0,46875\n"), std::string::npos);
    EXPECT_NE(withComma.find("Parámetro\tOtro.\t1.5, 2.5\n"), std::string::npos);
}

TEST(BuildReport, LeavesOutTheLinesItHasNothingFor) {
    const std::vector<double> values = {0.25, 0.75};
    const std::string report = BuildReport(PlainReport(values, 0.01));
    std::vector<std::string> lines = Split(report, '\n');
    lines.pop_back();
    // Notes on six rows: Varianza, Chi-cuadrada, Corridas arriba y abajo, Póker, Series,
    // and Autocorrelación with its single pair.
    ASSERT_EQ(lines.size(), 1u + 1u + 11u + 6u + 1u + 2u);
    EXPECT_EQ(lines[0], "α\t0.01");
    EXPECT_EQ(lines[1], "Prueba\tEstadístico\tValor crítico inferior\tValor crítico\tp\tResultado");
    EXPECT_EQ(lines[13], "Nota\tVarianza\t" + VarianceTest(values, 0.01).note);
    // Two values over ten classes give 0.2 expected in each; the note names the first class.
    EXPECT_EQ(lines[14], "Nota\tChi-cuadrada\tFrecuencia esperada menor que 5 en 0.0–0.1 (0.2): el resultado es aproximado");
    EXPECT_EQ(lines[18], "Nota\tAutocorrelación\tCon un solo par (menos de 10) la aproximación normal de ρ es burda: el "
                         "veredicto dice poco");
    EXPECT_EQ(lines[19], "Valores");
    EXPECT_EQ(lines[20], "1\t0.25");
    EXPECT_EQ(lines[21], "2\t0.75");
    // Two values: the runs above and below the mean, the gaps and the triples cannot
    // apply; their critical values stay.
    EXPECT_EQ(lines[7], "Corridas arriba y abajo de la media\t—\t—\t" + FullPrecisionText(2.5758293035489008) +
                            "\t—\tNo aplica");
    // χ²(0.99; 2) = −2 ln 0.01 ≈ 9.21. It depends on α and not on the values, so it is shown even
    // where the statistic and p are dashes. Being compared as text, it must match to the last
    // digit.
    EXPECT_EQ(lines[10], "Huecos\t—\t—\t" + FullPrecisionText(-2.0 * std::log(0.01)) + "\t—\tNo aplica");
    // χ²(0.99; 7), the same 7 degrees of freedom as with 50 values.
    EXPECT_EQ(lines[12], "Series en 3 dimensiones\t—\t—\t" + FullPrecisionText(18.475306906582364) +
                             "\t—\tNo aplica");
}

TEST(BuildReport, WritesDashesForACycleNotFound) {
    const std::vector<double> values = {0.25, 0.5, 0.75};
    for (const auto outcome : {CycleSearch::Outcome::OverLimit, CycleSearch::Outcome::Overflow,
                               CycleSearch::Outcome::NotGenerated}) {
        CycleSearch cycle;
        cycle.outcome = outcome;
        // Set for all three outcomes, though only one is an overflow: the step must not show up in
        // the line.
        cycle.overflowStep = 3;
        ReportInput input = PlainReport(values);
        // A search that ended without a cycle keeps its line, with dashes; an input with no cycle
        // at all, as in the test before, has no such line.
        input.cycle = cycle;
        const std::string report = BuildReport(input);
        EXPECT_NE(report.find("\nCiclo\t—\t—\n"), std::string::npos);
    }
}

TEST(BuildReport, ReportsAnythingWithoutFailing) {
    const std::vector<double> odd = {NOT_A_NUMBER, INF, -INF, -0.0, 1e300, -1e-300, 5e-324};
    // α is NaN as well, so the tests run with a level that no comparison holds for, and the report
    // must still come out.
    const std::string report = BuildReport(PlainReport(odd, NOT_A_NUMBER), ',');
    EXPECT_NE(report.find("α\tnan\n"), std::string::npos);
    // Negative zero is written «0», without its sign, while −inf keeps it.
    EXPECT_NE(report.find("\n1\tnan\n2\tinf\n3\t-inf\n4\t0\n"), std::string::npos);
    EXPECT_NE(report.find("\n5\t1e+300\n"), std::string::npos);
    // No values at all: α, the header, eleven rows and «Valores» make 14 lines without a single
    // note, and the empty part after the last LF is the fifteenth.
    EXPECT_EQ(Split(BuildReport(PlainReport({})), '\n').size(), 15u);
}

TEST(FullPrecisionText, WritesTheShortestRoundTripWithAZeroBeforeThePoint) {
    struct Case {
        double value;
        char point;
        const char* text;
    };
    // The fewest digits that still read back as the same double: 0.1 + 0.2 needs all 17, 0.4567
    // only four. Large values go scientific, 1e20 as «1e+20», but small ones such as 2.5e-5 stay
    // positional, unlike in PValueFullText. The separator leaves nan and inf untouched.
    const std::vector<Case> cases = {
        {0.4567, '.', "0.4567"}, {-0.5, '.', "-0.5"},  {1.0, '.', "1"},
        {0.0, '.', "0"},         {-0.0, '.', "0"},     {0.02, ',', "0,02"},
        {123456.789, '.', "123456.789"},                {1.0 / 3.0, '.', "0.3333333333333333"},
        {0.1 + 0.2, '.', "0.30000000000000004"},        {-12.25, ',', "-12,25"},
        {1e20, '.', "1e+20"},    {2.5e-5, '.', "0.000025"},
        {NOT_A_NUMBER, '.', "nan"}, {INF, '.', "inf"}, {-INF, ',', "-inf"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FullPrecisionText(c.value, c.point), c.text);
    }
}

}  // namespace
