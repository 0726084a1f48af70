// SPDX-License-Identifier: GPL-3.0-or-later
// The additional tests and the whole set of ten: the worked examples, the two
// fixture sequences (statistics and p computed independently), and inputs
// that no test can judge.
#include "analysis/hypothesis_table.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "numbers/portable.h"
#include "tests/analysis_rows.h"
#include "tests/sequence_builders.h"

namespace {

constexpr double INF = std::numeric_limits<double>::infinity();
constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

using Values = std::vector<double>;

// The 15 and 25 values of the two worked examples of the runs tests.
const Values FIFTEEN = {0.6129, 0.7097, 0.9355, 0.7742, 0.7419, 0.3226, 0.0323, 0.3871,
                        0.8710, 0.9677, 0.1613, 0.0,    1.0,    0.5806, 0.2903};
const Values TWENTY_FIVE = {0.195, 0.781, 0.744, 0.764, 0.289, 0.751, 0.426, 0.313, 1.000,
                            0.530, 0.688, 0.275, 0.917, 0.150, 0.294, 0.007, 0.364, 0.695,
                            0.969, 0.098, 0.999, 0.176, 0.883, 0.047, 0.194};

// A figure as printed, and half a unit of its last digit: "-10.9331" is
// -10.9331 ± 0.00005, "8.005e-28" is 8.005e-28 ± 5e-32.
struct Printed {
    double value;
    double tolerance;
};

Printed Digits(std::string_view text) {
    Printed printed{};
    FromChars(text.data(), text.data() + text.size(), printed.value);
    const std::size_t e = text.find('e');
    const std::string_view mantissa = text.substr(0, e);
    const std::size_t point = mantissa.find('.');
    const int decimals = point == std::string_view::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
    int exponent = 0;
    if (e != std::string_view::npos) {
        std::from_chars(text.data() + e + 1, text.data() + text.size(), exponent);
    }
    printed.tolerance = 0.5 * std::pow(10.0, exponent - decimals);
    return printed;
}

void ExpectPrinted(std::optional<double> value, std::string_view printed) {
    ASSERT_TRUE(value.has_value()) << "expected " << printed;
    const Printed expected = Digits(printed);
    EXPECT_NEAR(*value, expected.value, expected.tolerance) << "printed as " << printed;
}

// ------------------------------------------------------- worked examples

TEST(KolmogorovSmirnovTest, WorkedExample) {
    const Values values = {0.05, 0.14, 0.44, 0.81, 0.93};
    const auto distances = KolmogorovSmirnovDistancesOf(values);
    ASSERT_TRUE(distances.has_value());
    EXPECT_NEAR(distances->above, 0.26, 1e-15);
    EXPECT_NEAR(distances->below, 0.21, 1e-15);
    const TestResult result = KolmogorovSmirnovTest(values, 0.05);
    ExpectPrinted(result.statistic, "0.26");
    ExpectPrinted(result.p, "0.8123");
    ExpectPrinted(result.critical, "0.56328");
    EXPECT_EQ(result.decision, Decision::NotRejected);
}

// Small p-values as tails, not 1 − K (Smirnov's sum in 50 digits).
TEST(KolmogorovSmirnovTest, GivesSmallPValuesWithTheirDigits) {
    const TestResult half = KolmogorovSmirnovTest(Values(50, 0.5), 0.05);
    EXPECT_EQ(half.statistic, 0.5);
    EXPECT_NEAR(*half.p / 4.3928535e-12, 1.0, 1e-8);
    EXPECT_EQ(half.decision, Decision::Rejected);
    const TestResult tenth = KolmogorovSmirnovTest(Values(50, 0.1), 0.05);
    EXPECT_NEAR(*tenth.p / 2.016e-50, 1.0, 5e-4);
    EXPECT_EQ(tenth.decision, Decision::Rejected);
}

TEST(KolmogorovSmirnovTest, GivesTheTableCriticalValuesAtFiftyValues) {
    const struct {
        double alpha;
        const char* critical;
    } cases[] = {{0.10, "0.16959"}, {0.05, "0.18841"}, {0.01, "0.22604"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.critical);
        ExpectPrinted(KolmogorovSmirnovTest(KFifties(), c.alpha).critical, c.critical);
    }
}

TEST(KolmogorovSmirnovTest, ClampsToTheUnitInterval) {
    // −0.5 and 1.5 count as 0 and 1; ±∞ too.
    const auto clamped = KolmogorovSmirnovDistancesOf(Values{-0.5, 0.25, 0.75, 1.5});
    const auto inside = KolmogorovSmirnovDistancesOf(Values{0.0, 0.25, 0.75, 1.0});
    const auto infinite = KolmogorovSmirnovDistancesOf(Values{-INF, 0.25, 0.75, INF});
    ASSERT_TRUE(clamped && inside && infinite);
    EXPECT_EQ(clamped->above, inside->above);
    EXPECT_EQ(clamped->below, inside->below);
    EXPECT_EQ(infinite->above, inside->above);
    EXPECT_EQ(infinite->below, inside->below);
    EXPECT_NEAR(inside->above, 0.25, 1e-15);
    EXPECT_NEAR(inside->below, 0.25, 1e-15);
    EXPECT_FALSE(KolmogorovSmirnovDistancesOf(Values{0.5, NOT_A_NUMBER}).has_value());
    EXPECT_FALSE(KolmogorovSmirnovDistancesOf(Values{}).has_value());
}

TEST(RunsUpDownTest, WorkedExamples) {
    // n = 15: S = 11000011100100, C₀ = 6, μ = 29/3, σ² = 211/90.
    const TestResult fifteen = RunsUpDownTest(FIFTEEN, 0.05);
    EXPECT_NEAR(*fifteen.statistic, (6.0 - 29.0 / 3.0) / std::sqrt(211.0 / 90.0), 1e-12);
    ExpectPrinted(fifteen.statistic, "-2.39");
    ExpectPrinted(fifteen.p, "0.0166");
    EXPECT_EQ(fifteen.decision, Decision::Rejected);
    // n = 25: C₀ = 21 (not 20), μ = 49/3, σ² = 371/90.
    const TestResult twentyFive = RunsUpDownTest(TWENTY_FIVE, 0.05);
    EXPECT_NEAR(*twentyFive.statistic, (21.0 - 49.0 / 3.0) / std::sqrt(371.0 / 90.0), 1e-12);
    ExpectPrinted(twentyFive.statistic, "2.30");
    EXPECT_EQ(twentyFive.decision, Decision::Rejected);
}

TEST(RunsUpDownTest, CountsATieAsNoRise) {
    // 0.5, 0.5, 0.7, 0.7: S = 0 1 0, three runs; μ = 7/3, σ² = 35/90.
    const TestResult result = RunsUpDownTest(Values{0.5, 0.5, 0.7, 0.7}, 0.05);
    EXPECT_NEAR(*result.statistic, (3.0 - 7.0 / 3.0) / std::sqrt(35.0 / 90.0), 1e-12);
}

TEST(RunsAboveBelowMeanTest, WorkedExample) {
    // n₀ = 13, n₁ = 12, C₀ = 15: μ = 312/25 + 1/2, σ² = 312·287/(625·24).
    const TestResult result = RunsAboveBelowMeanTest(TWENTY_FIVE, 0.05);
    EXPECT_NEAR(*result.statistic, (15.0 - 12.98) / std::sqrt(312.0 * 287.0 / 15000.0), 1e-12);
    ExpectPrinted(result.statistic, "0.8268");
    EXPECT_EQ(result.decision, Decision::NotRejected);
}

TEST(RunsAboveBelowMeanTest, PutsOneHalfAbove) {
    // 0.5 counts as above: 0.4, 0.5, 0.4, 0.5 has n₀ = n₁ = 2 and 4 runs.
    const TestResult result = RunsAboveBelowMeanTest(Values{0.4, 0.5, 0.4, 0.5}, 0.05);
    // μ = 8/4 + 1/2, σ² = 8·4/(16·3).
    EXPECT_NEAR(*result.statistic, (4.0 - 2.5) / std::sqrt(32.0 / 48.0), 1e-12);
}

TEST(GapTest, WorkedExampleOfTheGeneralRule) {
    // Interval [0.6, 0.7]: S = 1,1,0,0,0,0,1,0,0,1; three gaps of 0, 4 and 2.
    const Values values = {0.67, 0.62, 0.05, 0.49, 0.59, 0.42, 0.64, 0.06, 0.74, 0.67};
    const TestResult result = GapTest(values, 0.05, {.low = 0.6, .high = 0.7, .classes = 5});
    ASSERT_EQ(result.classes.size(), 6u);
    const double observed[] = {1, 0, 1, 0, 1, 0};
    const double w = 0.7 - 0.6;
    for (std::size_t k = 0; k < 6; ++k) {
        SCOPED_TRACE(result.classes[k].label);
        EXPECT_EQ(result.classes[k].observed, observed[k]);
        const double p = k < 5 ? w * std::pow(1.0 - w, static_cast<double>(k)) : std::pow(1.0 - w, 5.0);
        EXPECT_NEAR(result.classes[k].expected, 3.0 * p, 1e-15);
    }
    EXPECT_EQ(result.classes[0].label, "0");
    EXPECT_EQ(result.classes[5].label, "≥ 5");
    EXPECT_EQ(result.degreesOfFreedom, 5.0);
}

TEST(GapTest, UsesTheClassesZeroOneAndTwoOrMoreOnHalfTheInterval) {
    // 0.1 in, 0.9 out: gaps of 0, 1, 2 and 3.
    const Values values = {0.1, 0.1, 0.9, 0.1, 0.9, 0.9, 0.1, 0.9, 0.9, 0.9, 0.1};
    const TestResult result = GapTest(values, 0.05);
    ASSERT_EQ(result.classes.size(), 3u);
    EXPECT_EQ(result.classes[0].observed, 1.0);
    EXPECT_EQ(result.classes[1].observed, 1.0);
    EXPECT_EQ(result.classes[2].observed, 2.0);
    EXPECT_EQ(result.classes[0].expected, 2.0);
    EXPECT_EQ(result.classes[1].expected, 1.0);
    EXPECT_EQ(result.classes[2].expected, 1.0);
    // (1 − 2)²/2 + 0 + (2 − 1)²/1.
    EXPECT_EQ(result.statistic, 1.5);
    // Both ends of the interval belong to it.
    EXPECT_EQ(GapTest(Values{0.0, 0.7, 0.5}, 0.05).classes[1].observed, 1.0);
}

TEST(PokerTest, ReadsTheFirstThreeDecimalsOfTheRoundedValue) {
    struct Case {
        double value;
        int hand;  // 0 three different, 1 one pair, 2 three equal
    };
    const std::vector<Case> cases = {
        {0.123, 0}, {0.112, 1}, {0.121, 1}, {0.211, 1}, {0.777, 2}, {1.0, 2},
        {0.0, 2},   {1.0476, 0},  // |r|: "047"
        {1.0446, 1}, {-0.123, 0},
        // 0.10999999999 is written 0.1100000000 with 10 decimals: one pair.
        {0.10999999999, 1}, {0.1099999999, 0}, {123.456, 0}, {1e300, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value);
        const TestResult result = PokerTest(Values{c.value}, 0.05);
        ASSERT_EQ(result.classes.size(), 3u);
        for (int hand = 0; hand < 3; ++hand) {
            EXPECT_EQ(result.classes[static_cast<std::size_t>(hand)].observed, hand == c.hand ? 1.0 : 0.0);
        }
    }
    const TestResult fifty = PokerTest(KFifties(), 0.05);
    EXPECT_EQ(fifty.classes[0].label, "TD");
    EXPECT_EQ(fifty.classes[0].expected, 50 * 0.72);
    EXPECT_EQ(fifty.classes[1].expected, 50 * 0.27);
    EXPECT_EQ(fifty.classes[2].expected, 50 * 0.01);
    EXPECT_EQ(fifty.degreesOfFreedom, 2.0);
}

TEST(SeriesTest, PutsThirdsInTheUpperCellAndClosesTheRing) {
    // For the doubles nearest 1/3 and 2/3, ⌊3r⌋ is 1 and 2; 1.0 and 1.5 go to the last cell.
    const Values values = {1.0 / 3.0, 2.0 / 3.0, 1.0, 1.5, -0.5, std::nextafter(1.0 / 3.0, 0.0)};
    const TestResult result = SeriesTest(values, 0.05);
    ASSERT_EQ(result.classes.size(), 12u);
    // Pairs (2,3), (3,3), (3,3), (3,1), (1,1) and the ring's (1,2), cells from 1; then
    // the thirds of the six values: two in the first, one in the second, three in the last.
    const std::vector<std::pair<std::string, double>> expected = {
        {"(1, 1)", 1}, {"(1, 2)", 1}, {"(1, 3)", 0}, {"(2, 1)", 0}, {"(2, 2)", 0}, {"(2, 3)", 1},
        {"(3, 1)", 1}, {"(3, 2)", 0}, {"(3, 3)", 2}, {"(1)", 2},      {"(2)", 1},      {"(3)", 3}};
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(result.classes[k].label, expected[k].first);
        EXPECT_EQ(result.classes[k].observed, expected[k].second) << expected[k].first;
        EXPECT_EQ(result.classes[k].expected, k < 9 ? 6.0 / 9.0 : 2.0);
    }
    EXPECT_EQ(result.degreesOfFreedom, 6.0);
    // The picture keeps the n − 1 pairs, without the ring's.
    const std::vector<ClassCount> cells = ConsecutivePairCells(values);
    ASSERT_EQ(cells.size(), 9u);
    for (std::size_t k = 0; k < 9; ++k) {
        EXPECT_EQ(cells[k].label, expected[k].first);
        EXPECT_EQ(cells[k].observed, expected[k].second - (k == 1 ? 1.0 : 0.0)) << cells[k].label;
        EXPECT_EQ(cells[k].expected, 5.0 / 9.0);
    }
    EXPECT_TRUE(ConsecutivePairCells(Values{0.5}).empty());
    EXPECT_TRUE(ConsecutivePairCells(Values{0.5, NOT_A_NUMBER}).empty());
}

TEST(SeriesTest, JudgesWithGoodsStatistic) {
    // 0.1, 0.5, 0.9: the ring's pairs (1,2), (2,3), (3,1), one value in each third.
    // ψ²₂ = 3·(1 − 1/3)²·3 + 6·(1/3)²·3 = 6, ψ²₁ = 0; p = e⁻³(1 + 3 + 9/2) with 6 gl.
    const TestResult result = SeriesTest(Values{0.1, 0.5, 0.9}, 0.05);
    EXPECT_NEAR(*result.statistic, 6.0, 1e-14);
    EXPECT_NEAR(*result.p, 8.5 * std::exp(-3.0), 1e-15);
    EXPECT_NEAR(*result.critical, 12.591587243743977, 1e-12);
    EXPECT_EQ(result.decision, Decision::NotRejected);
    // All values in one third: ψ²₂ = (n − n/9)²/(n/9) + 8·n/9 = 8n, ψ²₁ = 2n; X₀ = 6n.
    const TestResult constant = SeriesTest(Values(50, 0.5), 0.05);
    EXPECT_NEAR(*constant.statistic, 300.0, 1e-11);
    EXPECT_EQ(constant.decision, Decision::Rejected);
}

TEST(Series3dTest, ChoosesTheDivisionsSoThatEachCellExpectsFiveTriples) {
    // d is the largest up to 10 with ⌊n/3⌋ ≥ 5·d³, and 2 below 5·27 triples.
    const std::vector<std::pair<std::size_t, std::size_t>> cases = {
        {24, 2}, {50, 2}, {404, 2}, {405, 3}, {959, 3}, {960, 4}, {10000, 8},
        {14999, 9}, {15000, 10}, {100000, 10}, {300000, 10}};
    for (const auto& [count, divisions] : cases) EXPECT_EQ(TripleDivisions(count), divisions) << count;
}

TEST(Series3dTest, CountsTriplesWithoutOverlapInTheClampedCells) {
    // Eight triples and two values left over; −0.5 and 0.0 fall in the first half,
    // 0.5, 1.0 and 1.5 in the second. Cells (1, 1, 1) 2, (1, 1, 2) 1, (1, 2, 1) 1,
    // (2, 1, 2) 1, (2, 2, 1) 1, (2, 2, 2) 2, the other two 0; 1 expected in each.
    const Values values = {0.1, 0.2, 0.3, -0.5, 0.0, 0.4999, 0.5, 1.0, 1.5, 0.7, 0.2, 0.9, 0.3, 0.6,
                           0.1, 0.5, 0.5, 0.5, 0.2, 0.2, 0.7, 0.9, 0.9, 0.1, 0.9, 0.9};
    const TestResult result = Series3dTest(values, 0.05);
    ASSERT_EQ(result.classes.size(), 8u);
    const std::vector<std::pair<std::string, double>> expected = {
        {"(1, 1, 1)", 2}, {"(1, 1, 2)", 1}, {"(1, 2, 1)", 1}, {"(1, 2, 2)", 0},
        {"(2, 1, 1)", 0}, {"(2, 1, 2)", 1}, {"(2, 2, 1)", 1}, {"(2, 2, 2)", 2}};
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(result.classes[k].label, expected[k].first);
        EXPECT_EQ(result.classes[k].observed, expected[k].second) << expected[k].first;
        EXPECT_EQ(result.classes[k].expected, 1.0);
    }
    // X₀ = 1 + 1 + 1 + 1 = 4 with 7 gl; p = Q(7/2, 2) and χ²(0.05, 7) from mpmath.
    EXPECT_EQ(result.degreesOfFreedom, 7.0);
    EXPECT_NEAR(*result.statistic, 4.0, 1e-14);
    EXPECT_NEAR(*result.p, 0.7797774084757159, 1e-14);
    EXPECT_NEAR(*result.critical, 14.067140449340169, 1e-12);
    EXPECT_EQ(result.decision, Decision::NotRejected);
    EXPECT_NE(result.note.find("menos de 5 ternas (1)"), std::string::npos) << result.note;
    EXPECT_EQ(Series3dTest(Values(23, 0.5), 0.05).reason, "se necesitan al menos 24 valores");
}

TEST(Series3dTest, RejectsRanduWhoseTriplesLieOnFifteenPlanes) {
    // RANDU: x(i) = 65539·x(i − 1) mod 2³¹ from x(0) = 1, listed as x/2³¹.
    Values values;
    std::uint64_t x = 1;
    for (int i = 0; i < 300000; ++i) {
        x = 65539 * x % (std::uint64_t{1} << 31);
        values.push_back(static_cast<double>(x) / 0x1.0p31);
    }
    const std::vector<TestResult> results = RunAllTests(values, 0.05);
    const TestResult& result = results.back();
    ASSERT_EQ(result.name, "Series en 3 dimensiones");
    EXPECT_EQ(result.decision, Decision::Rejected);
    ASSERT_TRUE(result.p.has_value());
    EXPECT_LT(*result.p, 1e-10);
    // mpmath's upper incomplete gamma at the same 1000 counts: X₀ = 1593.26, 999 gl.
    EXPECT_NEAR(*result.statistic, 1593.26, 1e-9);
    EXPECT_NEAR(*result.p / 4.9047281869204478e-30, 1.0, 1e-6);
    EXPECT_EQ(result.classes.size(), 1000u);
    EXPECT_TRUE(result.note.empty());
    // The rows of one and two dimensions see nothing.
    for (std::size_t row = 0; row + 1 < results.size(); ++row)
        EXPECT_EQ(results[row].decision, Decision::NotRejected) << results[row].name;
}

TEST(AdditionalTests, NoteWhereTheTextbooksRuleIsWeak) {
    // Poker at 50 values expects 0.5 hands in T.
    EXPECT_EQ(PokerTest(KFifties(), 0.05).note,
              "Frecuencia esperada menor que 5 en T (0.5): el resultado es aproximado; con 50 valores rechaza ≈ 13 % con α = "
              "10 %, ≈ 5.6 % con α = 5 % y ≈ 2.1 % con α = 1 %");
    EXPECT_EQ(PokerTest(KFifties(1000), 0.05).note, "");
    // Series at 40 values: 40/9 in each cell.
    EXPECT_EQ(SeriesTest(KFifties(40), 0.05).note,
              "Frecuencia esperada menor que 5 en (1, 1) (4.44): el resultado es aproximado");
    EXPECT_EQ(SeriesTest(KFifties(), 0.05).note, "");
    // Gaps: 3 gaps in the worked example.
    const Values gaps = {0.67, 0.62, 0.05, 0.49, 0.59, 0.42, 0.64, 0.06, 0.74, 0.67};
    EXPECT_EQ(GapTest(gaps, 0.05, {.low = 0.6, .high = 0.7, .classes = 5}).note,
              "Frecuencia esperada menor que 5 en 4 (0.197): el resultado es aproximado");
    // The variance always: its limits assume normal data.
    const std::string variance = VarianceTest(KFifties(), 0.05).note;
    EXPECT_NE(variance.find("suponen datos normales"), std::string::npos) << variance;
    EXPECT_NE(variance.find("≈ 0.25 % con α = 5 %"), std::string::npos) << variance;
    // Runs up and down below 400 values, with the size measured at 50.
    EXPECT_NE(RunsUpDownTest(KFifties(), 0.05).note.find("≈ 5.8 % con α = 5 %"), std::string::npos);
    EXPECT_EQ(RunsUpDownTest(KFifties(400), 0.05).note, "");
    // No note on a row that does not apply.
    EXPECT_EQ(PokerTest(Values{NOT_A_NUMBER}, 0.05).note, "");
}

TEST(AutocorrelationTest, FollowsTheStartAndTheLag) {
    const Values values = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7};
    // i = 2, m = 2: M = 1 (2 + 2·2 ≤ 7 < 2 + 3·2); ρ̂ = (0.2·0.4 + 0.4·0.6)/2 − 0.25.
    const TestResult result = AutocorrelationTest(values, 0.05, 2, 2);
    const double rho = (0.2 * 0.4 + 0.4 * 0.6) / 2.0 - 0.25;
    const double sigma = std::sqrt(13.0 + 7.0) / 24.0;
    EXPECT_NEAR(*result.statistic, rho / sigma, 1e-12);
    // 48 products at n = 50, i = 1, m = 1: M = 48.
    const Values fifty = KFifties();
    double sum = 0.0;
    for (int k = 0; k <= 48; ++k) sum += fifty[static_cast<std::size_t>(k)] * fifty[static_cast<std::size_t>(k) + 1];
    EXPECT_NEAR(*AutocorrelationTest(fifty, 0.05).statistic,
                (sum / 49.0 - 0.25) / (std::sqrt(13.0 * 48 + 7.0) / (12.0 * 49.0)), 1e-12);
    // Exactly i + m values: M = 0.
    EXPECT_TRUE(AutocorrelationTest(Values{0.5, 0.5, 0.5}, 0.05, 2, 1).statistic.has_value());
    EXPECT_EQ(AutocorrelationTest(Values{0.5, 0.5, 0.5}, 0.05, 2, 2).decision, Decision::NotApplicable);
    EXPECT_EQ(AutocorrelationTest(values, 0.05, 0, 1).decision, Decision::NotApplicable);
    EXPECT_EQ(AutocorrelationTest(values, 0.05, 1, 0).decision, Decision::NotApplicable);
    EXPECT_EQ(AutocorrelationTest(values, 0.05, 1, -3).decision, Decision::NotApplicable);
}

// Fewer than 10 pairs: the verdict stands, with a note that it says little.
TEST(AutocorrelationTest, NotesFewPairs) {
    const struct {
        std::size_t n;
        std::string note;
    } cases[] = {
        {2, "Con un solo par (menos de 10) la aproximación normal de ρ es burda: el veredicto dice poco"},
        {10, "Con solo 9 pares (menos de 10) la aproximación normal de ρ es burda: el veredicto dice poco"},
        {11, ""},  // i = 1, m = 1: M = 9, ten pairs
    };
    const Values fifty = KFifties();
    for (const auto& c : cases) {
        const Values values(fifty.begin(), fifty.begin() + static_cast<std::ptrdiff_t>(c.n));
        const TestResult result = AutocorrelationTest(values, 0.05);
        EXPECT_NE(result.decision, Decision::NotApplicable) << c.n;
        EXPECT_EQ(result.note, c.note) << c.n;
    }
}

// Only Kolmogorov-Smirnov and Series clamp: the others read the values as
// stored, so a value outside [0, 1] counts as what it is.
TEST(AdditionalTests, ReadTheStoredValuesAsTheyAre) {
    // 1.5, 2.0, 1.2: S = 1 0, two runs (clamped, 1 1 1 would tie: one run).
    const TestResult runs = RunsUpDownTest(Values{1.5, 2.0, 1.2}, 0.05);
    EXPECT_NEAR(*runs.statistic, (2.0 - 5.0 / 3.0) / std::sqrt(19.0 / 90.0), 1e-12);
    // −0.5 lies outside [0, 0.5]: S = 0 1 0 1, one gap of 1 (clamped: three of 0).
    const TestResult gaps = GapTest(Values{-0.5, 0.2, -0.5, 0.2}, 0.05);
    ASSERT_EQ(gaps.classes.size(), 3u);
    EXPECT_EQ(gaps.classes[0].observed, 0.0);
    EXPECT_EQ(gaps.classes[1].observed, 1.0);
    // 1.5·1.5 twice: ρ̂ = 2.25 − 0.25 = 2 (clamped: 0.75), σ = √20/24.
    const TestResult autocorrelation = AutocorrelationTest(Values{1.5, 1.5, 1.5}, 0.05);
    EXPECT_NEAR(*autocorrelation.statistic, 2.0 / (std::sqrt(20.0) / 24.0), 1e-12);
    // The runs about the mean put 1.5 above and −0.5 below, as clamping would.
    const TestResult mean = RunsAboveBelowMeanTest(Values{1.5, -0.5, 1.5, -0.5}, 0.05);
    EXPECT_NEAR(*mean.statistic, (4.0 - 2.5) / std::sqrt(32.0 / 48.0), 1e-12);
}

TEST(GapTest, DoesNotApplyWithoutGapsOrWithAnIntervalOfNoWidthOrAllOfIt) {
    // One gap of 538 values outside [0, 0.75].
    Values many(540, 0.9);
    many.front() = 0.2;
    many.back() = 0.2;
    const struct {
        const char* name;
        Values values;
        GapInterval interval;
    } cases[] = {
        {"no value in [a, b]", Values{0.7, 0.8, 0.9}, {}},
        {"one value in [a, b]: no gap", Values{0.7, 0.2, 0.9}, {}},
        {"b − a = 0", Values{0.5, 0.5, 0.5}, {.low = 0.5, .high = 0.5}},
        {"b − a < 0", Values{0.65, 0.65, 0.65}, {.low = 0.7, .high = 0.6}},
        {"b − a = 1", Values{0.2, 0.9, 0.3}, {.low = 0.0, .high = 1.0}},
        {"b − a > 1", Values{0.2, 0.9, 0.3}, {.low = -0.5, .high = 1.0}},
        {"a NaN bound", Values{0.2, 0.9, 0.3}, {.low = NOT_A_NUMBER, .high = 0.5}},
        {"no class", Values{0.2, 0.9, 0.3}, {.classes = 0}},
        {"more classes than values", Values{0.2, 0.9, 0.3}, {.classes = 4}},
        // (1 − w)^538 = 2^−1076 rounds to 0, and that class holds the gap
        // while every other one expects a little: no class may expect none.
        {"a class that expects nothing", many, {.low = 0.0, .high = 0.75, .classes = 538}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TestResult result = GapTest(c.values, 0.05, c.interval);
        EXPECT_EQ(result.decision, Decision::NotApplicable);
        EXPECT_FALSE(result.statistic.has_value());
        EXPECT_FALSE(result.p.has_value());
        EXPECT_FALSE(result.reason.empty());
    }
    // The reason names the interval the student's values were held against.
    EXPECT_EQ(GapTest(Values{0.7, 0.2, 0.9}, 0.05).reason, "no hay huecos: menos de dos valores en [0, 0.5]");
    EXPECT_EQ(GapTest(Values{0.7, 0.9}, 0.05, {.low = 0.25, .high = 0.75}).reason,
              "no hay huecos: menos de dos valores en [0.25, 0.75]");
    // Just inside both limits of the width it applies.
    EXPECT_NE(GapTest(Values{0.5, 0.5}, 0.05, {.low = 0.5, .high = std::nextafter(0.5, 1.0)}).decision,
              Decision::NotApplicable);
    EXPECT_NE(GapTest(Values{0.5, 0.5}, 0.05, {.low = 0.0, .high = std::nextafter(1.0, 0.0)}).decision,
              Decision::NotApplicable);
}

// ------------------------------------------------------------- fixtures

struct FixtureRow {
    const char* statistic;
    const char* p;
    Decision decision;
};

void ExpectFixture(const Values& values, const std::vector<FixtureRow>& rows) {
    const std::vector<TestResult> results = RunAllTests(values, 0.05);
    ASSERT_EQ(results.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(results[i].name);
        ExpectPrinted(results[i].statistic, rows[i].statistic);
        ExpectPrinted(results[i].p, rows[i].p);
        EXPECT_EQ(results[i].decision, rows[i].decision);
    }
}

constexpr Decision KEPT = Decision::NotRejected;
constexpr Decision REJECTED = Decision::Rejected;

TEST(RunAllTests, NamesTheElevenRowsInTheWindowsOrder) {
    for (const Values& values : {KFifties(), Values{}, Values{NOT_A_NUMBER}}) {
        const std::vector<TestResult> results = RunAllTests(values, 0.05);
        ASSERT_EQ(results.size(), ANALYSIS_ROW_NAMES.size());
        for (std::size_t i = 0; i < results.size(); ++i) EXPECT_EQ(results[i].name, ANALYSIS_ROW_NAMES[i]);
    }
}

TEST(RunAllTests, UniformButNotIndependent) {
    // The screens' three: (0.49 − 0.5)·√600; 600·S² = 51; every class holds 5.
    ExpectFixture(KFifties(), {{"-0.244949", "0.806496", KEPT},
                               {"51.0000", "0.789832", KEPT},
                               {"0.000000", "1.000000", KEPT},
                               // p = 1 − 50!/50⁵⁰.
                               {"0.02", "1.000000", KEPT},
                               {"-10.9331", "8.005e-28", REJECTED},
                               {"-6.71568", "1.872e-11", REJECTED},
                               {"1.85185", "0.3962", KEPT},
                               // Good's X₀ = 2079/25; p = e^(−X₀/2)(1 + X₀/2 + X₀²/8).
                               {"83.16", "7.937e-16", REJECTED},
                               {"25.000000", "3.727e-06", REJECTED},
                               {"1.63855", "0.1013", KEPT},
                               // Triples: 8 in (1, 1, 1), 1 in (1, 2, 2), 7 in (2, 2, 2), 2 expected in
                               // each of 8: X₀ = (36 + 1 + 25 + 5·4)/2 = 41, 7 gl.
                               {"41.0000", "8.096e-07", REJECTED}});
    // From the complementary function, not 1 − Φ (which gives 0): erfc of
    // |Z₀|/√2 to 30 digits, 8.0049491973617138e-28, within the error of the
    // double Z₀.
    EXPECT_NEAR(*RunAllTests(KFifties(), 0.05)[4].p, 8.0049491973617138e-28, 1e-40);
}

TEST(RunAllTests, LinealFixture) {
    ExpectFixture(LinealValues(), {{"-0.153093", "0.878325", KEPT},
                                    {"54.7194", "0.532981", KEPT},
                                    {"2.000000", "0.991468", KEPT},
                                    {"0.055", "0.9961", KEPT},
                                    {"0.34166", "0.7326", KEPT},
                                    {"0.142887", "0.8864", KEPT},
                                    {"17.3611", "0.0001699", REJECTED},
                                    {"6.36", "0.3841", KEPT},
                                    {"1.38462", "0.5004", KEPT},
                                    {"-0.0485177", "0.9613", KEPT},
                                    // Triples per cell 1, 3, 4, 2, 2, 0, 2, 2: X₀ = 10/2.
                                    {"5.00000", "0.6600", KEPT}});
}

// ------------------------------------------------------ degenerate inputs

// Every row either judges, with a statistic, a critical value and a p in
// [0, 1] that agree with its verdict, or does not apply and says why.
void ExpectSound(const std::vector<TestResult>& results) {
    for (const TestResult& r : results) {
        SCOPED_TRACE(r.name);
        if (r.decision == Decision::NotApplicable) {
            EXPECT_FALSE(r.statistic.has_value());
            EXPECT_FALSE(r.p.has_value());
            EXPECT_FALSE(r.reason.empty());
            EXPECT_TRUE(r.note.empty());
            continue;
        }
        EXPECT_TRUE(r.reason.empty());
        ASSERT_TRUE(r.statistic && r.critical && r.p);
        EXPECT_FALSE(std::isnan(*r.statistic));
        EXPECT_GE(*r.p, 0.0);
        EXPECT_LE(*r.p, 1.0);
        if (r.name == "Varianza") continue;  // two limits, decided by the screens' rule
        const bool beyond = r.name == "Medias" || r.name.starts_with("Corridas") || r.name == "Autocorrelación"
                                ? std::fabs(*r.statistic) > *r.critical
                                : *r.statistic > *r.critical;
        EXPECT_EQ(r.decision == Decision::Rejected, beyond);
    }
}

struct DegenerateCase {
    const char* name;
    Values values;
    std::set<std::string_view> notApplicable;
};

TEST(RunAllTests, JudgesDegenerateInputsSoundly) {
    const std::set<std::string_view> all = {"Medias", "Varianza", "Chi-cuadrada", "Kolmogorov-Smirnov",
                                            "Corridas arriba y abajo", "Corridas arriba y abajo de la media",
                                            "Póker", "Series", "Huecos", "Autocorrelación",
                                            "Series en 3 dimensiones"};
    Values withNan = KFifties();
    withNan[7] = NOT_A_NUMBER;
    Values withInfinity = KFifties();
    withInfinity[7] = INF;
    Values withBoth = KFifties();
    withBoth[7] = INF;
    withBoth[9] = -INF;
    Values outside = KFifties();
    for (std::size_t i = 0; i < outside.size(); i += 3) outside[i] = i % 2 == 0 ? 1.5 : -0.5;
    const std::vector<DegenerateCase> cases = {
        {"50 zeros", Values(50, 0.0), {"Corridas arriba y abajo de la media"}},
        {"50 values of 0.7", Values(50, 0.7), {"Corridas arriba y abajo de la media", "Huecos"}},
        {"50 values of 1e300", Values(50, 1e300), {"Corridas arriba y abajo de la media", "Huecos"}},
        {"values outside [0, 1]", outside, {}},
        {"a NaN", withNan, {"Medias", "Varianza", "Kolmogorov-Smirnov", "Póker", "Series", "Autocorrelación", "Series en 3 dimensiones"}},
        {"50 NaN", Values(50, NOT_A_NUMBER), {"Medias", "Varianza", "Kolmogorov-Smirnov", "Corridas arriba y abajo de la media", "Póker", "Series", "Huecos", "Autocorrelación", "Series en 3 dimensiones"}},
        {"an infinity", withInfinity, {"Varianza", "Póker"}},
        // The products around them add ∞ and −∞.
        {"∞ and −∞", withBoth, {"Medias", "Varianza", "Póker", "Autocorrelación"}},
        {"n = 2", Values{0.2, 0.7}, {"Corridas arriba y abajo de la media", "Huecos", "Series en 3 dimensiones"}},
        {"n = 1", Values{0.2}, {"Varianza", "Corridas arriba y abajo", "Corridas arriba y abajo de la media", "Series", "Huecos", "Autocorrelación", "Series en 3 dimensiones"}},
        {"no values", Values{}, all},
    };
    for (const DegenerateCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (const double alpha : {0.10, 0.05, 0.01}) {
            const std::vector<TestResult> results = RunAllTests(c.values, alpha);
            ExpectSound(results);
            for (const TestResult& r : results) {
                EXPECT_EQ(r.decision == Decision::NotApplicable, c.notApplicable.contains(r.name)) << r.name;
                // A valid α: only the statistic and p are missing, but where the degrees of
                // freedom depend on the values that are missing (the variance and the
                // gaps' classes below 2 values, Kolmogorov-Smirnov with none).
                const bool degreesUnknown = (c.values.size() < 2 && (r.name == "Varianza" || r.name == "Huecos")) ||
                                            (c.values.empty() && r.name == "Kolmogorov-Smirnov");
                EXPECT_EQ(r.critical.has_value(), !degreesUnknown) << r.name;
                EXPECT_EQ(r.lowerCritical.has_value(), r.name == "Varianza" && !degreesUnknown) << r.name;
            }
        }
    }
}

TEST(RunAllTests, RefusesEveryRowForAnAlphaOutsideZeroToOne) {
    for (const double alpha : {0.0, 1.0, -0.05, 1.5, NOT_A_NUMBER, INF}) {
        const std::vector<TestResult> results = RunAllTests(KFifties(), alpha);
        ExpectSound(results);
        for (const TestResult& r : results) {
            EXPECT_EQ(r.decision, Decision::NotApplicable) << r.name;
            EXPECT_FALSE(r.critical.has_value()) << r.name;
        }
    }
    // A tiny α still has every critical value.
    ExpectSound(RunAllTests(KFifties(), 1e-12));
}

TEST(RunAllTests, GeneraliseToMoreValues) {
    Values thousand;
    for (int k = 0; k < 1000; ++k) thousand.push_back(std::fmod(k * 0.618033988749895, 1.0));
    const std::vector<TestResult> results = RunAllTests(thousand, 0.05);
    ExpectSound(results);
    ExpectPrinted(results[3].critical, "0.0427765");
    EXPECT_EQ(results[1].degreesOfFreedom, 999.0);
    EXPECT_EQ(results[2].classes[0].expected, 100.0);
    EXPECT_EQ(results[7].classes[0].expected, 1000.0 / 9.0);
}

}  // namespace
