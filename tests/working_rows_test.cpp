// SPDX-License-Identifier: GPL-3.0-or-later
// A run's working follows its list line by line: the same values, each
// step starting where the one before ended, and the arithmetic by hand.
#include "generators/working_rows.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "generators/list_lines.h"
#include "generators/method_run.h"
#include "numbers/number_text.h"
#include "tests/generator_cases.h"

namespace {

// Fixes the count at 50 for the tests that look at how a run ends or whether it starts at all.
std::vector<WorkingRow> RowsOf(Method method, const std::vector<std::string>& texts) {
    return WorkingRows(method, texts, 50);
}

// Splits a list at its CR LF pairs. A line counts when its line break is found, so text after the
// last break would be dropped, and an empty list gives no lines.
std::vector<std::string> Lines(const std::string& list) {
    std::vector<std::string> lines;
    // The search resumes two characters on, past both CR and LF, so neither ends up in a line.
    for (std::size_t start = 0, end; (end = list.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(list.substr(start, end - start));
    return lines;
}

// The value text of a list line: what follows its last blank.
std::string ValueOf(const std::string& line) { return line.substr(line.find_last_of(' ') + 1); }

// The value a «Número» cell ends with, after its division.
std::string ValueOfCell(const std::string& cell) {
    // Takes the last " = ", so that "6 / 15 = 0.4000" gives 0.4000. A cell without a division,
    // such as the 0.0000 of the additive seeds, is already the value and comes back whole.
    const std::size_t at = cell.rfind(" = ");
    return at == std::string::npos ? cell : cell.substr(at + 3);
}

// Produces the same run twice, as working rows and as the method's list, and compares them by
// text. Row k has to show the value on line k and to end in the state from which row k + 1 starts.
// An error in either the arithmetic or the bookkeeping of the states breaks one of the two links.
void ExpectRowsFollowTheList(Method method, const std::vector<std::string>& texts, int count) {
    SCOPED_TRACE(std::string(WordsOf(method).labName));
    const std::vector<WorkingRow> rows = WorkingRows(method, texts, count);
    const std::vector<std::string> lines = Lines(RunMethod(method, texts, count).list);
    // This has to be an assertion, since the loop indexes both with k. It returns from this helper
    // only, so the calling test goes on to its next case. Parameters that generate nothing pass
    // with both sides empty.
    ASSERT_EQ(rows.size(), lines.size());
    for (std::size_t k = 0; k < rows.size(); ++k) {
        SCOPED_TRACE("fila " + rows[k].n);
        // A row without a next state is one at which the generation stopped. It has to be the
        // last, and its note must be the list's refusal line word for word; it has no value to
        // compare.
        if (rows[k].next == NO_VALUE) {
            EXPECT_EQ(k + 1, rows.size());
            EXPECT_EQ(rows[k].note, lines[k]);
            continue;
        }
        EXPECT_EQ(rows[k].n, std::to_string(k + 1));
        // The values are compared as text, so the rounding to four decimals has to agree as well.
        EXPECT_EQ(ValueOfCell(rows[k].number), ValueOf(lines[k]));
        // The state of a row that stopped the run is left out of the chain. For methods with
        // several seeds the state is the whole window, such as "3, 7, 1, 9, 4", so the comparison
        // also checks that the window slid along correctly.
        if (k + 1 < rows.size() && rows[k + 1].next != NO_VALUE) {
            EXPECT_EQ(rows[k].next, rows[k + 1].state);
        }
    }
}

TEST(WorkingRows, FollowTheListOfEveryGeneratorCase) {
    for (Method method : ALL_METHODS) {
        for (const GeneratorCase& c : GeneratorCases(method)) {
            SCOPED_TRACE(c.name);
            ExpectRowsFollowTheList(method, c.texts, 50);
        }
    }
}

TEST(WorkingRows, FollowTheListOfTheGuidesExamples) {
    for (const MethodWords& words : METHOD_WORDS) {
        // The functions take vectors of std::string, so the guide's examples are copied into one
        // first.
        const std::vector<std::string> texts(words.examples.All().begin(), words.examples.All().end());
        ExpectRowsFollowTheList(words.method, texts, 50);
    }
}

TEST(WorkingRows, FollowTheListOfRandomParameters) {
    // The fixed seed repeats the same parameters on every run with the same standard library. The
    // distributions' algorithm is left to the implementation, so another library may draw other
    // numbers.
    std::mt19937 random(20270103);
    // Small parameters make short cycles and also reach the edges: an m of 0 or 1 generates
    // nothing, and then rows and list must both be empty.
    std::uniform_int_distribution<int> small(0, 200);
    std::uniform_int_distribution<int> digits(0, 9999);
    for (int round = 0; round < 40; ++round) {
        for (Method method : ALL_METHODS) {
            std::vector<std::string> texts;
            // The three methods that cut out middle digits get numbers of up to four digits, the
            // size their rule modulo 10000 works with. The draw includes shorter ones, which bring
            // in the padding with zeros.
            const bool middle = method == Method::MiddleSquare || method == Method::MiddleProduct ||
                                method == Method::ConstantMultiplier;
            for (int k = 0; k < InputCount(method); ++k)
                texts.push_back(std::to_string(middle ? digits(random) : small(random)));
            ExpectRowsFollowTheList(method, texts, 30);
        }
    }
}

// One row of a run as it should read in full. The row counts from 1, like the n shown in the
// table, so 1 is subtracted before indexing.
struct HandCase {
    Method method;
    std::vector<std::string> texts;
    std::size_t row;  // from 1
    WorkingRow expected;
};

// Worked by hand from each method's rule in docs/guia.md.
TEST(WorkingRows, WorkedExamplesByHand) {
    // Beyond one plain step a method, the cases pick the places where the rules part. With m =
    // 10.5 the remainder is taken modulo 10, the even neighbour of the tie, but the division uses
    // 10.5 − 1 = 9.5. The product 1.25·2 = 2.5 rounds to 2 for the same reason. A first square
    // below 10000 is kept whole (7² = 0049), while the second step already divides: 2401 / 10 =
    // 240.1 ≈ 240. Negative dividends keep their sign: −10 mod 16 = −10.
    const std::vector<HandCase> cases = {
        {Method::Linear, {"7", "5", "3", "16"}, 1,
         {"1", "7", "5·7 + 3 = 38; 38 mod 16 = 6", "6", "6 / 15 = 0.4000", "x(i) / (m − 1)"}},
        {Method::Linear, {"7", "5", "3", "16"}, 2,
         {"2", "6", "5·6 + 3 = 33; 33 mod 16 = 1", "1", "1 / 15 = 0.0667", "x(i) / (m − 1)"}},
        {Method::Multiplicative, {"7", "5", "17"}, 1,
         {"1", "7", "5·7 = 35; 35 mod 17 = 1", "1", "1 / 16 = 0.0625", "x(i) / (m − 1)"}},
        {Method::Additive, {"3", "7", "1", "9", "4", "10"}, 5,
         {"5", "3, 7, 1, 9, 4", "semilla 5: 4", "3, 7, 1, 9, 4", "0.0000", "los puestos de las cinco semillas valen 0"}},
        {Method::Additive, {"3", "7", "1", "9", "4", "10"}, 6,
         {"6", "3, 7, 1, 9, 4", "3 + 4 = 7; 7 mod 10 = 7", "7, 1, 9, 4, 7", "7 / 9 = 0.7778", "x(i) / (m − 1)"}},
        {Method::Quadratic, {"2", "1", "1", "1", "16"}, 1,
         {"1", "2", "1·2² + 1·2 + 1 = 7; 7 mod 16 = 7", "7", "7 / 15 = 0.4667", "x(i) / (m − 1)"}},
        {Method::MiddleSquare, {"5735"}, 1,
         {"1", "5735", "5735² = 32890225; 32890225 / 100 = 328902.25 ≈ 328902; 328902 mod 10000 = 8902", "8902",
          "8902 / 10000 = 0.8902",
          "redondeando cada cociente al entero más cercano (un empate va al par); x(i) / 10 000"}},
        {Method::MiddleSquare, {"7"}, 1,
         {"1", "0007", "0007² = 0049", "0049", "0049 / 10000 = 0.0049",
          "en el primer paso de Cuadrados Medios, un cuadrado menor que 10 000 se guarda entero; los dígitos "
          "centrales se escriben con cuatro cifras; x(i) / 10 000"}},
        {Method::MiddleSquare, {"7"}, 2,
         {"2", "0049", "0049² = 2401; 2401 / 10 = 240.1 ≈ 240", "0240", "0240 / 10000 = 0.0240",
          "redondeando cada cociente al entero más cercano (un empate va al par); los dígitos centrales se "
          "escriben con cuatro cifras; x(i) / 10 000"}},
        {Method::MiddleSquare, {"-70"}, 1,
         {"1", "-70", "(-70)² = 4900", "4900", "4900 / 10000 = 0.4900",
          "en el primer paso de Cuadrados Medios, un cuadrado menor que 10 000 se guarda entero; x(i) / 10 000"}},
        {Method::MiddleProduct, {"5015", "5734"}, 1,
         {"1", "5015, 5734", "segunda semilla: 5734", "5015, 5734", "5734 / 10000 = 0.5734",
          "el primer valor es la segunda semilla; x(i) / 10 000"}},
        {Method::MiddleProduct, {"5015", "5734"}, 2,
         {"2", "5015, 5734", "5015·5734 = 28756010; 28756010 / 100 = 287560.1 ≈ 287560; 287560 mod 10000 = 7560",
          "5734, 7560", "7560 / 10000 = 0.7560",
          "redondeando cada cociente al entero más cercano (un empate va al par); x(i) / 10 000"}},
        {Method::ConstantMultiplier, {"9803", "6965"}, 1,
         {"1", "9803", "9803·6965 = 68277895; 68277895 / 100 = 682778.95 ≈ 682779; 682779 mod 10000 = 2779",
          "2779", "2779 / 10000 = 0.2779",
          "redondeando cada cociente al entero más cercano (un empate va al par); x(i) / 10 000"}},
        {Method::BlumBlumShub, {"3", "77"}, 2,
         {"2", "9", "9² = 81; 81 mod 77 = 4", "4", "4 / 100 = 0.0400", "x(i) / 100, sea cual sea m"}},
        {Method::Linear, {"7", "5", "3", "10.5"}, 1,
         {"1", "7", "5·7 + 3 = 38; 38 mod 10 = 8", "8", "8 / 9.5 = 0.8421",
          "cada operando se redondea al entero más cercano (un empate, como 2.5, va al par); x(i) / (m − 1); "
          "al dividir entre m − 1 se usa m tal como se escribió"}},
        {Method::Linear, {"2", "1.5", "0", "16"}, 1,
         {"1", "2", "1.5·2 + 0 = 3; 3 mod 16 = 3", "3", "3 / 15 = 0.2000", "x(i) / (m − 1)"}},
        {Method::Linear, {"2", "1.25", "0", "16"}, 1,
         {"1", "2", "1.25·2 + 0 = 2.5; 2 mod 16 = 2", "2", "2 / 15 = 0.1333",
          "cada operando se redondea al entero más cercano (un empate, como 2.5, va al par); x(i) / (m − 1)"}},
        {Method::Linear, {"-2", "3", "-4", "16"}, 1,
         {"1", "-2", "3·(-2) + (-4) = -10; -10 mod 16 = -10", "-10", "-10 / 15 = -0.6667",
          "el resto conserva el signo del dividendo; x(i) / (m − 1)"}},
        {Method::Multiplicative, {"3", "-5", "7"}, 1,
         {"1", "3", "-5·3 = -15; -15 mod 7 = -1", "-1", "-1 / 6 = -0.1667",
          "el resto conserva el signo del dividendo; x(i) / (m − 1)"}},
    };
    for (const HandCase& c : cases) {
        SCOPED_TRACE(std::string(WordsOf(c.method).labName) + " fila " + std::to_string(c.row));
        const std::vector<WorkingRow> rows = WorkingRows(c.method, c.texts, 50);
        // The run must be long enough for the row asked for, or the indexing below would go past
        // its end.
        ASSERT_GE(rows.size(), c.row);
        const WorkingRow& row = rows[c.row - 1];
        // The fields are compared one by one, so a failure names the cell that differs.
        EXPECT_EQ(row.n, c.expected.n);
        EXPECT_EQ(row.state, c.expected.state);
        EXPECT_EQ(row.operation, c.expected.operation);
        EXPECT_EQ(row.next, c.expected.next);
        EXPECT_EQ(row.number, c.expected.number);
        EXPECT_EQ(row.note, c.expected.note);
    }
}

TEST(WorkingRows, TsvHasTheHeaderThenOneLinePerRowWithTheGivenDecimalSeparator) {
    // 5·7 + 3 = 38 ≡ 6 (mod 16), 6/15 = 0.4; 5·6 + 3 = 33 ≡ 1, 1/15 = 0.0667.
    const std::vector<WorkingRow> rows = WorkingRows(Method::Linear, std::vector<std::string>{"7", "5", "3", "16"}, 2);
    // The rows themselves hold 0.4000 with a point; the comma comes in when the text is written.
    // With tabs between the columns it cannot be taken for a separator.
    EXPECT_EQ(WorkingTsv(rows, ','),
              "n\tEstado\tOperación\tSiguiente estado\tNúmero\tNota\n"
              "1\t7\t5·7 + 3 = 38; 38 mod 16 = 6\t6\t6 / 15 = 0,4000\tx(i) / (m − 1)\n"
              "2\t6\t5·6 + 3 = 33; 33 mod 16 = 1\t1\t1 / 15 = 0,0667\tx(i) / (m − 1)\n");
    // Without rows the header still comes out, ending in its line break.
    EXPECT_EQ(WorkingTsv({}, '.'), "n\tEstado\tOperación\tSiguiente estado\tNúmero\tNota\n");
}

TEST(WorkingRows, AStepOutOfTheExactRangeEndsWithTheListsRefusal) {
    const std::vector<WorkingRow> rows = RowsOf(Method::Multiplicative, {"3", "1e16", "7"});
    // The first product, 3e16, already exceeds 2^53 ≈ 9.007e15, so the run consists of the refused
    // step alone.
    ASSERT_EQ(rows.size(), 1u);
    // The refused step still shows its multiplication, so the reader sees which number became too
    // large, but it leaves out the remainder that was never taken.
    EXPECT_EQ(rows[0].operation, "1e+16·3 = 3e+16");
    EXPECT_EQ(rows[0].next, NO_VALUE);
    EXPECT_EQ(rows[0].note, "Paso 1: el valor excede el rango de enteros exactos (±2^53); generación detenida.");
}

TEST(WorkingRows, NothingWhenTheMethodGeneratesNothing) {
    // With m = 1 the divisor m − 1 would be 0, so there is no value to show and not even a refusal
    // row.
    EXPECT_TRUE(RowsOf(Method::Linear, {"7", "5", "3", "1"}).empty());
    // Here m = 0, and a remainder modulo 0 does not exist. The rows for the five seeds are left
    // out too, although they need no remainder.
    EXPECT_TRUE(RowsOf(Method::Additive, {"3", "7", "1", "9", "4", "0"}).empty());
}

}  // namespace
