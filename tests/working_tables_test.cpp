// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/working_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "analysis/hypothesis_table.h"

namespace {

// Lineal with x₀ = 7, a = 5, c = 3, m = 16: the states 6, 1, 8, 11, … 7 of the whole period, over m − 1.
std::vector<double> LinealRun() {
    // The values stay in the order in which they were generated. The interval counts do not depend
    // on it, but the runs and the autocorrelation below do.
    std::vector<double> values;
    // The divisor is written as 15.0 because x is an int; dividing by a plain 15 would turn every
    // state but 15 into 0.
    for (const int x : {6, 1, 8, 11, 10, 5, 12, 15, 14, 9, 0, 3, 2, 13, 4, 7}) values.push_back(x / 15.0);
    return values;
}

TEST(ClassWorking, ChiSquareOfTheLinealRunByHand) {
    // By hand: six intervals hold 2 values, four hold 1; E = 1.6, so 0.1 and 0.225 each, X₀ = 1.5.
    const auto working = ClassWorkingOf(ChiSquareTest(LinealRun(), 0.05));
    // The result has to be checked before it is dereferenced: a test without a table gives an
    // empty one.
    ASSERT_TRUE(working);
    EXPECT_EQ(working->classHeader, "Intervalo");
    // The counts add up to 16. The last interval holds both 14/15 and 15/15, so the value 1
    // belongs to it.
    const std::vector<double> observed = {2, 1, 2, 1, 2, 1, 2, 1, 2, 2};
    ASSERT_EQ(working->rows.size(), observed.size());
    for (std::size_t k = 0; k < observed.size(); ++k) {
        SCOPED_TRACE(working->rows[k].label);
        EXPECT_EQ(working->rows[k].observed, observed[k]);
        EXPECT_DOUBLE_EQ(working->rows[k].expected, 1.6);
        // (2 − 1.6)²/1.6 = 0.16/1.6 = 0.1 and (1 − 1.6)²/1.6 = 0.36/1.6 = 0.225. Six of the first
        // and four of the second make the total, 0.6 + 0.9 = 1.5.
        EXPECT_DOUBLE_EQ(working->rows[k].contribution, observed[k] == 2 ? 0.1 : 0.225);
    }
    EXPECT_EQ(working->rows[1].label, "0.1–0.2");
    EXPECT_DOUBLE_EQ(working->total, 1.5);
}

TEST(ClassWorking, PokerHandsByHand) {
    // TD, 1P, T, TD against 2.88, 1.08, 0.04: 0.88²/2.88 + 0.08²/1.08 + 0.96²/0.04 = 1259/54.
    const auto working = ClassWorkingOf(PokerTest(std::vector<double>{0.123, 0.112, 0.111, 0.456}, 0.05));
    ASSERT_TRUE(working);
    EXPECT_EQ(working->classHeader, "Mano");
    // The hands are read from three decimals: 123 and 456 are all different, 112 is a pair, 111
    // three alike. The expected counts are 4 times 0.72, 0.27 and 0.01.
    ASSERT_EQ(working->rows.size(), 3u);
    EXPECT_EQ(working->rows[2].label, "T");
    EXPECT_EQ(working->rows[2].observed, 1.0);
    // The single hand of three alike dominates the total: (1 − 0.04)²/0.04 = 0.9216/0.04 = 23.04.
    EXPECT_DOUBLE_EQ(working->rows[2].contribution, 23.04);
    EXPECT_DOUBLE_EQ(working->total, 1259.0 / 54.0);
}

TEST(ClassWorking, EveryTableAddsUpToItsTestsStatistic) {
    std::vector<double> values = LinealRun();
    for (int k = 0; k < 40; ++k) values.push_back((k * 37 % 101) / 100.0);  // enough for the 3-D series
    std::size_t tables = 0;
    for (const TestResult& test : RunAllTests(values, 0.05)) {
        SCOPED_TRACE(std::string(test.name));
        const auto working = ClassWorkingOf(test);
        if (!working) {
            // A missing table is accepted for two reasons: the test has no classes, or it gave no
            // statistic for these values.
            EXPECT_TRUE(test.classes.empty() || !test.statistic);
            continue;
        }
        ++tables;
        ASSERT_TRUE(test.statistic);
        // Exact equality is meant here: the total shown must be the test's own statistic, not a
        // sum formed again with slightly different rounding.
        EXPECT_EQ(working->total, *test.statistic);
        // The rows as a student adds them: the thirds of Series subtracted.
        double sum = 0.0;
        // Rows from index subtractedFrom onwards count with a minus sign; where nothing is
        // subtracted, that index has to lie at or beyond the end.
        for (std::size_t row = 0; row < working->rows.size(); ++row)
            sum += row < working->subtractedFrom ? working->rows[row].contribution : -working->rows[row].contribution;
        // Adding in another order may change the last digits, so the tolerance grows with the
        // total. The 1 keeps it above zero for a total of 0.
        EXPECT_NEAR(sum, working->total, 1e-12 * (1.0 + working->total));
    }
    // Without this count the loop would also pass if no test had a table at all.
    EXPECT_EQ(tables, 5u);  // Chi-cuadrada, Póker, Series, Huecos, Series en 3 dimensiones
}

TEST(StepWorking, MeanAndVarianceOfTheLinealRunByHand) {
    // The states are 0 … 15 once each: r̄ = 120/(15·16) = 0.5, Z₀ = 0; S² = (16·17/12)/15² = 68/675,
    // X₀ = 12·16·68/675 = 13056/675.
    const std::vector<double> values = LinealRun();
    const auto mean = StepWorkingOf(MeanTest(values, 0.05), values);
    ASSERT_EQ(mean.size(), 3u);
    EXPECT_DOUBLE_EQ(mean[1].value, 0.5);
    // The substituted text shows six decimals, while the value beside it is kept in full; that is
    // why one is compared as text and the other as a number.
    EXPECT_EQ(mean[2].substituted, "(0.500000 − 0.5)·√(12·16)");
    EXPECT_EQ(mean[2].value, *MeanTest(values, 0.05).statistic);
    // The sixteen quotients are not exact in binary, so their mean may miss 0.5 by a rounding
    // error, which the formula then multiplies by √192.
    EXPECT_NEAR(mean[2].value, 0.0, 1e-12);
    const auto variance = StepWorkingOf(VarianceTest(values, 0.05), values, ',');
    ASSERT_EQ(variance.size(), 3u);
    // The squared deviations of the states add up to 340. Divided by n − 1 = 15, not by 16, that
    // is 16·17/12, and by 15² for the scale 68/675 ≈ 0.100741.
    EXPECT_DOUBLE_EQ(variance[1].value, 68.0 / 675.0);
    EXPECT_EQ(variance[2].substituted, "12·16·0,100741");
    EXPECT_EQ(variance[2].value, *VarianceTest(values, 0.05).statistic);
    EXPECT_DOUBLE_EQ(variance[2].value, 13056.0 / 675.0);
}

TEST(StepWorking, KolmogorovSmirnovMaximaOfTheLinealRunByHand) {
    // Sorted, r₍ᵢ₎ = (i − 1)/15: i/16 − r₍ᵢ₎ = (16 − i)/240 is largest at i = 1 and r₍ᵢ₎ − (i − 1)/16 = (i − 1)/240
    // at i = 16, both 15/240 = 0.0625.
    const std::vector<double> values = LinealRun();
    const auto steps = StepWorkingOf(KolmogorovSmirnovTest(values, 0.05), values);
    ASSERT_EQ(steps.size(), 3u);
    // The label carries the position at which the maximum was found, counted from 1 in the sorted
    // values.
    EXPECT_EQ(steps[0].quantity, "D⁺ (i = 1)");
    EXPECT_EQ(steps[0].substituted, "1/16 − 0.000000");
    EXPECT_EQ(steps[1].quantity, "D⁻ (i = 16)");
    EXPECT_EQ(steps[1].substituted, "1.000000 − 15/16");
    EXPECT_DOUBLE_EQ(steps[0].value, 0.0625);
    EXPECT_DOUBLE_EQ(steps[1].value, 0.0625);
    // The statistic is the larger of the two maxima above, which are equal here.
    EXPECT_EQ(steps[2].value, *KolmogorovSmirnovTest(values, 0.05).statistic);
}

// The test is named so that it can be picked from the results of RunAllTests; the rest is the
// working expected of it.
struct RunsCase {
    const char* test;
    const char* signs;
    double runs, mean, variance;
};

TEST(StepWorking, RunsOfTheLinealRunByHand) {
    // Up and down: 15 signs in 10 runs, μ = 31/3, σ² = 227/90. About the mean: 8 values on each side,
    // 7 runs, μ = 2·8·8/16 + 1/2 = 8.5, σ² = 128·112/(16²·15) = 56/15.
    const std::vector<double> values = LinealRun();
    // The signs are grouped by run, so the number of groups is the number of runs. 6 → 1 falls, 1
    // → 8 → 11 rises twice, and so on: 15 signs for 16 values. About the mean 0.5, which is 7.5 in
    // states, each value has a sign of its own, giving 16. For up and down, μ = (2·16 − 1)/3 and
    // σ² = (16·16 − 29)/90.
    const RunsCase cases[] = {
        {"Corridas arriba y abajo", "− ++ −− ++ −−− + − + − +", 10, 31.0 / 3.0, 227.0 / 90.0},
        {"Corridas arriba y abajo de la media", "−− +++ − ++++ −−− + −−", 7, 8.5, 56.0 / 15.0},
    };
    for (const RunsCase& c : cases) {
        SCOPED_TRACE(c.test);
        for (const TestResult& test : RunAllTests(values, 0.05)) {
            if (test.name != c.test) continue;
            const auto steps = StepWorkingOf(test, values);
            ASSERT_EQ(steps.size(), 4u);
            EXPECT_EQ(steps[0].substituted, c.signs);
            EXPECT_EQ(steps[0].value, c.runs);
            EXPECT_DOUBLE_EQ(steps[1].value, c.mean);
            EXPECT_DOUBLE_EQ(steps[2].value, c.variance);
            EXPECT_EQ(steps[3].value, *test.statistic);
            // The last step standardizes the runs, (runs − μ)/σ, so the variance enters through
            // its root.
            EXPECT_DOUBLE_EQ(steps[3].value, (c.runs - c.mean) / std::sqrt(c.variance));
        }
    }
}

TEST(StepWorking, AutocorrelationOfTheLinealRunByHand) {
    // Σ xₖxₖ₊₁ of the states = 950, so Σ = 950/225, ρ̂ = 950/(225·15) − 1/4 = 17/540, σ = √189/180, M = 14.
    const std::vector<double> values = LinealRun();
    const TestResult test = AutocorrelationTest(values, 0.05);
    const auto steps = StepWorkingOf(test, values, ',');
    ASSERT_EQ(steps.size(), 5u);
    // M is the largest number for which 1 + (M + 1)·1 ≤ 16, which gives 14 and hence M + 1 = 15
    // products. The same 15 divides their sum two steps later.
    EXPECT_EQ(steps[0].value, 14.0);
    EXPECT_EQ(steps[1].substituted, "r1·r2 + … + r15·r16");
    EXPECT_DOUBLE_EQ(steps[1].value, 950.0 / 225.0);
    EXPECT_EQ(steps[2].substituted, "4,222222/15 − 0,25");
    EXPECT_DOUBLE_EQ(steps[2].value, 17.0 / 540.0);
    // From σ = √(13M + 7) / (12(M + 1)): 13·14 + 7 = 189 and 12·15 = 180.
    EXPECT_DOUBLE_EQ(steps[3].value, std::sqrt(189.0) / 180.0);
    EXPECT_EQ(steps[4].value, *test.statistic);
    // Lag 2 from value 3: the pairs (3, 5) … (13, 15), M = 5.
    const auto lagged = AutocorrelationWorking(values, '.', 3, 2);
    // From value 3 with lag 2 the products need 3 + (M + 1)·2 ≤ 16. M = 5 reaches value 15, while
    // M = 6 would ask for value 17.
    ASSERT_EQ(lagged.size(), 5u);
    EXPECT_EQ(lagged[1].substituted, "r3·r5 + … + r13·r15");
    EXPECT_EQ(lagged[4].value, *AutocorrelationTest(values, 0.05, 3, 2).statistic);
    // Starting at the last value leaves no partner at lag 1, so there are no steps to show.
    EXPECT_TRUE(AutocorrelationWorking(values, '.', 16, 1).empty());
}

TEST(StepWorking, NoneForAnotherTestOrOneThatDoesNotApply) {
    const std::vector<double> one = {0.3};
    // A single value has no variance with the divisor n − 1 = 0, so the test does not apply.
    EXPECT_TRUE(StepWorkingOf(VarianceTest(one, 0.05), one).empty());
    // The chi-square test is worked as a table of classes, so it has no steps even though it
    // applies.
    EXPECT_TRUE(StepWorkingOf(ChiSquareTest(LinealRun(), 0.05), LinealRun()).empty());
}

TEST(ClassWorking, NoneForATestWithoutClassesOrThatDoesNotApply) {
    EXPECT_FALSE(ClassWorkingOf(MeanTest(LinealRun(), 0.05)));
    // With no values there is no statistic either, and no table is given rather than one full of
    // zeros.
    EXPECT_FALSE(ClassWorkingOf(ChiSquareTest(std::vector<double>{}, 0.05)));
}

}  // namespace
