// SPDX-License-Identifier: GPL-3.0-or-later
// The screens' three tests with critical values and p-values, the p-value
// text and the α behind a typed value. Golden p-values: the incomplete gamma
// and erfc to 30 digits (mpmath), or the published tables.
#include "analysis/hypothesis_tests.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "checks/checks.h"
#include "numbers/number_text.h"
#include "statistics/distributions.h"
#include "tests/sequence_builders.h"

namespace {

constexpr double INF = std::numeric_limits<double>::infinity();
// NaN compares unequal to everything, itself included, so the checks below use has_value(),
// isfinite() or the printed text where a NaN could turn up.
constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
constexpr double ALPHAS[] = {0.10, 0.05, 0.01};

using Values = std::vector<double>;

// A constant sequence has its own value as mean, so the mean statistic can be set directly: 50
// values of 0.5 + t/√600 give Z = t. Its variance is zero apart from rounding. n must not be
// negative, because the cast would turn it into a huge size.
Values FilledWith(double value, int n = 50) { return Values(static_cast<std::size_t>(n), value); }

// n values alternating 0.5 − d and 0.5 + d.
Values AroundHalf(double d, int n = 50) {
    // With an even n the two values pair off, the mean stays at 0.5 and S² = n·d²/(n − 1), so d
    // alone sets the variance statistic. For n = 50 and d = 0.35 that is 600·50·0.1225/49 = 75,
    // above the upper limit 70.22 at α = 0.05.
    Values values;
    for (int i = 0; i < n; ++i) values.push_back(i % 2 == 0 ? 0.5 - d : 0.5 + d);
    return values;
}

// 50 values with the given counts in the ten classes (each value the class's middle).
Values WithClassCounts(const std::array<int, 10>& counts) {
    // Class middles keep the values 0.05 away from the class edges, so rounding cannot move one
    // into a neighbouring class. The total is not checked here: the counts passed in must add up
    // to 50 for the expected 5 per class to hold.
    Values values;
    for (int k = 0; k < 10; ++k) {
        for (int j = 0; j < counts[static_cast<std::size_t>(k)]; ++j) values.push_back(k / 10.0 + 0.05);
    }
    return values;
}

GeneratedSequence SequenceOf(const Values& values) {
    GeneratedSequence sequence;
    // The sequence numbers its values from 1, so values[0] goes to uniform[1] and slot 0 is left
    // as constructed.
    for (std::size_t i = 0; i < values.size(); ++i) sequence.uniform[i + 1] = values[i];
    return sequence;
}

// The shortest text that reads back as the same double, as a student could type it.
std::string Typed(double value) { return ShortestText(value); }

// ------------------------------------------------------------------ texts

TEST(DecisionText, NamesTheThreeVerdicts) {
    // DecideAsTheScreensChecks compares the screens' verdict strings with these texts, so the
    // wording must match there to the letter.
    EXPECT_EQ(DecisionText(Decision::NotRejected), "No se rechaza");
    EXPECT_EQ(DecisionText(Decision::Rejected), "Se rechaza");
    EXPECT_EQ(DecisionText(Decision::NotApplicable), "No aplica");
}

TEST(PValueText, KeepsFourSignificantDigits) {
    struct Case {
        std::optional<double> p;
        const char* text;
    };
    // Rounding and the lower cut are separate steps. 0.0499957… rounds up to 0.05000 although it
    // is below 0.05, so the text can show α while the verdict rejects. 0.000099999 would round to
    // 0.0001000 but prints as "< 0.0001", because the cut looks at the unrounded p; exactly 0.0001
    // is still printed in digits.
    const std::vector<Case> cases = {
        {std::nullopt, "—"},
        {NOT_A_NUMBER, "—"},
        {0.350485212323361342, "0.3505"},
        {0.0499957902964408683, "0.05000"},
        {0.8123, "0.8123"},
        {1.0, "1.000"},
        {0.99996, "1.000"},
        {0.99994, "0.9999"},
        {0.0166, "0.01660"},
        {0.00016994, "0.0001699"},
        {0.0001, "0.0001000"},
        {0.000099999, "< 0.0001"},
        {8.00495e-28, "< 0.0001"},
        {0.0, "< 0.0001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PValueText(c.p), c.text);
    }
}

TEST(ImpliedAlpha, IsTheTailBeyondTheTypedValue) {
    // The normal version is two-sided: it gives P(|Z| > z), hence 1 at z = 0 and 0 at infinity. A
    // negative limit has no meaning there and yields no value.
    EXPECT_NEAR(*NormalImpliedAlpha(1.96), 0.0499957902964408683, 1e-15);
    // These limits are rounded to nine decimals, so α comes back only to about 1e-10, not to the
    // 1e-15 asked of the golden value above.
    EXPECT_NEAR(*NormalImpliedAlpha(2.575829304), 0.01, 1e-10);
    EXPECT_NEAR(*NormalImpliedAlpha(1.644853627), 0.10, 1e-10);
    EXPECT_EQ(*NormalImpliedAlpha(0.0), 1.0);
    EXPECT_EQ(*NormalImpliedAlpha(INF), 0.0);
    EXPECT_FALSE(NormalImpliedAlpha(-1.0).has_value());
    EXPECT_FALSE(NormalImpliedAlpha(NOT_A_NUMBER).has_value());

    EXPECT_NEAR(*ChiSquareImpliedAlpha(16.919, 9), 0.0499996408483498018, 1e-15);
    EXPECT_NEAR(*ChiSquareImpliedAlpha(10, 9), 0.3505, 5e-5);
    // The chi-square version takes only the upper tail. The distribution has no mass below zero,
    // so a negative limit leaves all of it beyond and gives 1 instead of being refused as in the
    // normal case.
    EXPECT_EQ(*ChiSquareImpliedAlpha(-1, 9), 1.0);
    EXPECT_FALSE(ChiSquareImpliedAlpha(NOT_A_NUMBER, 9).has_value());
    EXPECT_FALSE(ChiSquareImpliedAlpha(10, 0).has_value());
}

// ------------------------------------------------------ the screens' tests

struct ExpectedRow {
    const char* name;
    // Computed while the table is being built, so ExpectRow only compares and never runs a test
    // itself.
    TestResult result;
    double statistic;
    double p;
    Decision decision;
};

void ExpectRow(const ExpectedRow& row) {
    SCOPED_TRACE(row.name);
    // A failed ASSERT leaves only this helper, so the caller's loop still goes on to the remaining
    // rows. The ASSERTs must come before the dereferences below, and the reason is printed because
    // a refused test explains itself there.
    ASSERT_TRUE(row.result.statistic.has_value()) << row.result.reason;
    ASSERT_TRUE(row.result.p.has_value());
    // The tolerance is relative for statistics above 1 in size and absolute below, so an expected
    // 0 still has room for rounding.
    EXPECT_NEAR(*row.result.statistic, row.statistic, 1e-9 * std::max(1.0, std::fabs(row.statistic)));
    // The absolute part dominates for tiny p: with an expected 1.7e-34 this only shows that p is
    // within about 1e-12 of zero.
    EXPECT_NEAR(*row.result.p, row.p, 1e-12 + 1e-9 * row.p);
    EXPECT_EQ(row.result.decision, row.decision);
    EXPECT_TRUE(row.result.reason.empty());
}

TEST(ScreenTests, GiveStatisticPAndVerdict) {
    // The statistics can be worked by hand. Z = (mean − 0.5)·√(12n), so 50 zeros give −0.5·√600 =
    // −12.247. The variance uses X = 12n·S². With 5 expected per class, the counts 0, 0, 9, 8, 8
    // and five 5s give (25 + 25 + 16 + 9 + 9)/5 = 16.8. The two rows at 17.2 share p = 0.0457, and
    // only α changes the verdict.
    const std::vector<ExpectedRow> rows = {
        // (0.49 − 0.5)·√600; the k/50 variance is 0.085 exactly, 600·S² = 51.
        {"mean of k/50", MeanTest(KFifties(), 0.05), -0.244948974278317810, 0.806495940507340082,
         Decision::NotRejected},
        {"mean of 50 zeros", MeanTest(FilledWith(0.0), 0.05), -12.2474487139158905,
         1.73364324571783055e-34, Decision::Rejected},
        {"mean of 100 values of 0.55: √1200", MeanTest(FilledWith(0.55, 100), 0.05),
         1.73205080756887729, 0.0832645166635503, Decision::NotRejected},
        {"variance of k/50", VarianceTest(KFifties(), 0.05), 51.0, 0.789832105089293104,
         Decision::NotRejected},
        {"variance of 50 zeros", VarianceTest(FilledWith(0.0), 0.05), 0.0, 0.0, Decision::Rejected},
        {"chi-square of k/50", ChiSquareTest(KFifties(), 0.05), 0.0, 1.0, Decision::NotRejected},
        {"chi-square 10, 0, 5, ...", ChiSquareTest(WithClassCounts({10, 0, 5, 5, 5, 5, 5, 5, 5, 5}), 0.05),
         10.0, 0.350485212323361342, Decision::NotRejected},
        {"chi-square 16.8", ChiSquareTest(WithClassCounts({0, 0, 9, 8, 8, 5, 5, 5, 5, 5}), 0.05), 16.8,
         0.0519416397955240768, Decision::NotRejected},
        {"chi-square 17.2", ChiSquareTest(WithClassCounts({0, 1, 3, 9, 9, 8, 5, 5, 5, 5}), 0.05), 17.2,
         0.0456745744118201983, Decision::Rejected},
        {"chi-square 17.2 at α 0.01", ChiSquareTest(WithClassCounts({0, 1, 3, 9, 9, 8, 5, 5, 5, 5}), 0.01),
         17.2, 0.0456745744118201983, Decision::NotRejected},
    };
    for (const ExpectedRow& row : rows) ExpectRow(row);
}

TEST(ScreenTests, GiveTheCriticalValuesAtFullPrecision) {
    for (const double alpha : ALPHAS) {
        SCOPED_TRACE(testing::Message() << "α = " << alpha);
        const TestResult mean = MeanTest(KFifties(), alpha);
        // Comparing optionals with EXPECT_EQ demands a value on both sides and the same double, so
        // the tests may not round their limits. The mean and the variance split α over two tails,
        // while the chi-square test puts all of it in the upper one.
        EXPECT_EQ(mean.critical, NormalUpperQuantile(alpha / 2.0));
        // The normal limits are symmetric, ±z, so one critical value is enough and the lower one
        // stays empty.
        EXPECT_FALSE(mean.lowerCritical.has_value());
        const TestResult variance = VarianceTest(KFifties(), alpha);
        EXPECT_EQ(variance.lowerCritical, ChiSquareQuantile(alpha / 2.0, 49));
        EXPECT_EQ(variance.critical, ChiSquareUpperQuantile(alpha / 2.0, 49));
        EXPECT_EQ(variance.degreesOfFreedom, 49.0);
        const TestResult chi = ChiSquareTest(KFifties(), alpha);
        EXPECT_EQ(chi.critical, ChiSquareUpperQuantile(alpha, 9));
        EXPECT_EQ(chi.degreesOfFreedom, 9.0);
    }
    // The loop above only ties the tests to the quantile functions, so an error in those would
    // pass unnoticed. These table values pin the numbers themselves.
    EXPECT_NEAR(*MeanTest(KFifties(), 0.05).critical, 1.959963985, 1e-9);
    EXPECT_NEAR(*VarianceTest(KFifties(), 0.05).lowerCritical, 31.554916, 1e-6);
    EXPECT_NEAR(*VarianceTest(KFifties(), 0.05).critical, 70.222414, 1e-6);
    EXPECT_NEAR(*ChiSquareTest(KFifties(), 0.05).critical, 16.918978, 1e-6);
    // n values: n − 1 degrees for the variance, 9 for the classes always.
    EXPECT_NEAR(*VarianceTest(KFifties(100), 0.05).critical, 128.421989, 1e-6);
    EXPECT_EQ(VarianceTest(KFifties(100), 0.05).degreesOfFreedom, 99.0);
}

TEST(ScreenTests, ListTheClassesWithTheirCounts) {
    const TestResult chi = ChiSquareTest(WithClassCounts({10, 0, 5, 5, 5, 5, 5, 5, 5, 5}), 0.05);
    ASSERT_EQ(chi.classes.size(), 10u);
    EXPECT_EQ(chi.classes[0].label, "0.0–0.1");
    EXPECT_EQ(chi.classes[9].label, "0.9–1.0");
    EXPECT_EQ(chi.classes[0].observed, 10.0);
    EXPECT_EQ(chi.classes[1].observed, 0.0);
    EXPECT_EQ(chi.classes[2].observed, 5.0);
    for (const ClassCount& c : chi.classes) EXPECT_EQ(c.expected, 5.0);
    // 100 values: 10 expected per class; values outside [0, 1] count nowhere.
    Values values;
    for (int k = 0; k < 100; ++k) values.push_back(k / 100.0);
    // This overwrites 0.00 and 0.01, so 98 of the 100 values can be counted. The expected count
    // still comes from all 100 values, which keeps it at 10 per class.
    values[0] = -0.5;
    values[1] = NOT_A_NUMBER;
    const TestResult hundred = ChiSquareTest(values, 0.05);
    for (const ClassCount& c : hundred.classes) EXPECT_EQ(c.expected, 10.0);
    // Only the total is checked, so it does not matter on which side of a class edge a value such
    // as 0.30 falls.
    double counted = 0.0;
    for (const ClassCount& c : hundred.classes) counted += c.observed;
    EXPECT_EQ(counted, 98.0);
}

// Just inside and just outside each table value of α, the verdict rejects
// exactly when p < α; at the table value itself p is α.
TEST(ScreenTests, VerdictAndPAgreeAtTheTableValues) {
    // The margin is relative and far above double rounding, so each probe lands clearly on its
    // side of the limit, yet small enough for p/α to stay within 1e-7 of 1.
    const double margin = 1e-9;
    for (const double alpha : ALPHAS) {
        SCOPED_TRACE(testing::Message() << "α = " << alpha);
        const double z = *NormalUpperQuantile(alpha / 2.0);
        const double lower = *ChiSquareQuantile(alpha / 2.0, 49);
        const double upper = *ChiSquareUpperQuantile(alpha / 2.0, 49);
        struct Probe {
            const char* name;
            TestResult result;
        };
        std::vector<Probe> probes;
        // For the mean and the upper variance limit the factor above 1 is the rejecting side; for
        // the lower variance limit it is the factor below 1. Each α gets eight probes, four per
        // factor.
        for (const double factor : {1.0 - margin, 1.0 + margin}) {
            for (const double side : {-1.0, 1.0}) {
                probes.push_back({"mean", MeanTest(FilledWith(0.5 + side * z * factor / std::sqrt(600.0)), alpha)});
            }
            // 25 pairs 0.5 ± d have X = 600·50·d²/49.
            for (const double quantile : {lower, upper}) {
                // Solves X = quantile·factor for d. At α = 0.05 and factor 1, the upper limit
                // 70.222 gives d ≈ 0.3387 and the lower limit 31.555 gives d ≈ 0.2270.
                const double d = std::sqrt(quantile * factor * 49.0 / (600.0 * 50.0));
                probes.push_back({"variance", VarianceTest(AroundHalf(d), alpha)});
            }
        }
        for (const Probe& probe : probes) {
            SCOPED_TRACE(probe.name);
            ASSERT_TRUE(probe.result.p.has_value());
            // A ratio of 1 at both variance limits requires p to be twice the smaller tail, since
            // each limit cuts off only α/2.
            EXPECT_NEAR(*probe.result.p / alpha, 1.0, 1e-7);
            // The comparison is strict, and it covers both directions: a rejection with p ≥ α
            // fails, and so does a p below α without a rejection.
            EXPECT_EQ(probe.result.decision == Decision::Rejected, *probe.result.p < alpha)
                << "p = " << *probe.result.p;
        }
        EXPECT_NEAR(*MeanTest(FilledWith(0.5 + z / std::sqrt(600.0)), alpha).p / alpha, 1.0, 1e-12);
    }
}

// The screens' check and the test of the same values decide alike when the
// student types the full-precision table values.
TEST(ScreenTests, DecideAsTheScreensChecks) {
    // Each sequence must have 50 values, because the variance limits typed below are taken at 49
    // degrees of freedom.
    std::vector<Values> sequences = {KFifties(), FilledWith(0.0), FilledWith(0.5), FilledWith(0.42),
                                     AroundHalf(0.25), AroundHalf(0.2), AroundHalf(0.35)};
    for (const double alpha : ALPHAS) {
        const double z = *NormalUpperQuantile(alpha / 2.0);
        for (const double side : {-1.0, 1.0}) {
            sequences.push_back(FilledWith(0.5 + side * z / std::sqrt(600.0)));
            // These two lines move the limiting value by one double, first towards 0.5 and then
            // away from it. This is where two routes to the same statistic would disagree if they
            // rounded differently. Sequences built for one α are later judged at the other two as
            // well.
            sequences.push_back(FilledWith(std::nextafter(0.5 + side * z / std::sqrt(600.0), 0.5)));
            sequences.push_back(FilledWith(std::nextafter(0.5 + side * z / std::sqrt(600.0), side * INF)));
        }
    }
    for (const double alpha : ALPHAS) {
        // The typed limit must read back as the very double that MeanTest uses. With a rounded
        // 1.96, a Z between 1.959964 and 1.96 could be judged differently by the two sides.
        const std::string z = Typed(*NormalUpperQuantile(alpha / 2.0));
        const std::string lower = Typed(*ChiSquareQuantile(alpha / 2.0, 49));
        const std::string upper = Typed(*ChiSquareUpperQuantile(alpha / 2.0, 49));
        const std::string chi = Typed(*ChiSquareUpperQuantile(alpha, 9));
        for (std::size_t s = 0; s < sequences.size(); ++s) {
            SCOPED_TRACE(testing::Message() << "α = " << alpha << ", sequence " << s);
            const GeneratedSequence sequence = SequenceOf(sequences[s]);
            EXPECT_EQ(TestMean(sequence, z).verdict, DecisionText(MeanTest(sequences[s], alpha).decision));
            EXPECT_EQ(TestVariance(sequence, lower, upper).verdict,
                      DecisionText(VarianceTest(sequences[s], alpha).decision));
            // Starts zeroed for each sequence because the call needs it; only the verdict is
            // compared here.
            ClassCounts counts{};
            EXPECT_EQ(TestChiSquare(sequence, chi, counts).verdict,
                      DecisionText(ChiSquareTest(sequences[s], alpha).decision));
        }
    }
}

TEST(ScreenTests, RefuseWhatTheyCannotJudge) {
    struct Case {
        const char* name;
        TestResult result;
    };
    // One infinite value still gives the mean test an infinite statistic to judge, as
    // JudgeExtremeValuesSoundly shows, but ∞ and −∞ add up to NaN and leave nothing to compare.
    // The variance needs at least two values, since one leaves 0 degrees of freedom.
    const std::vector<Case> cases = {
        {"mean, α 0", MeanTest(KFifties(), 0.0)},
        {"mean, α 1", MeanTest(KFifties(), 1.0)},
        {"mean, α NaN", MeanTest(KFifties(), NOT_A_NUMBER)},
        {"mean, α below 0", MeanTest(KFifties(), -0.05)},
        {"mean, no values", MeanTest({}, 0.05)},
        {"mean, a NaN value", MeanTest(FilledWith(NOT_A_NUMBER), 0.05)},
        {"mean, ∞ and −∞", MeanTest(Values{INF, -INF}, 0.05)},
        {"variance, α 0", VarianceTest(KFifties(), 0.0)},
        {"variance, α 1", VarianceTest(KFifties(), 1.0)},
        {"variance, α NaN", VarianceTest(KFifties(), NOT_A_NUMBER)},
        {"variance, one value", VarianceTest(Values{0.5}, 0.05)},
        {"variance, a NaN value", VarianceTest(Values{0.5, NOT_A_NUMBER, 0.25}, 0.05)},
        {"variance, an infinite value", VarianceTest(Values{0.5, INF, 0.25}, 0.05)},
        {"chi-square, α 0", ChiSquareTest(KFifties(), 0.0)},
        {"chi-square, α 1", ChiSquareTest(KFifties(), 1.0)},
        {"chi-square, α NaN", ChiSquareTest(KFifties(), NOT_A_NUMBER)},
        {"chi-square, no values", ChiSquareTest({}, 0.05)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.result.decision, Decision::NotApplicable);
        EXPECT_FALSE(c.result.statistic.has_value());
        EXPECT_FALSE(c.result.p.has_value());
        // The reverse of ExpectRow: a refusal must carry a reason, while a judged test must leave
        // it empty.
        EXPECT_FALSE(c.result.reason.empty());
        // The critical value stays wherever α is valid and the degrees of freedom known.
        const std::string_view name = c.name;
        // The case names drive the expectation: an "α" in the name marks an invalid α. A new case
        // with a valid α must not have that letter in its name, and renaming "variance, one value"
        // would break the line below.
        const bool alphaValid = name.find("α") == std::string_view::npos;
        const bool degreesKnown = name != "variance, one value";
        EXPECT_EQ(c.result.critical.has_value(), alphaValid && degreesKnown);
    }
    EXPECT_EQ(MeanTest({}, 0.05).critical, NormalUpperQuantile(0.025));
    EXPECT_EQ(ChiSquareTest({}, 0.01).critical, ChiSquareUpperQuantile(0.01, 9));
    const TestResult variance = VarianceTest(Values{0.5, NOT_A_NUMBER, 0.25}, 0.05);
    // The NaN counts as one of the three values, so the degrees of freedom are 2 even though no
    // statistic comes out.
    EXPECT_EQ(variance.lowerCritical, ChiSquareQuantile(0.025, 2));
    EXPECT_EQ(variance.critical, ChiSquareUpperQuantile(0.025, 2));
    EXPECT_EQ(variance.degreesOfFreedom, 2.0);
}

// Nearly constant data has a tiny S², far below the lower limit, at any n: a
// finite X and «Se rechaza», never NaN (from 3511 values the chi-square CDF
// failed there).
TEST(ScreenTests, VarianceRejectsNearlyConstantDataAtAnyN) {
    Values band;
    // A fixed seed gives the same data on each run. The unsigned multiplication wraps modulo 2^64
    // by definition.
    std::uint64_t state = 12345;
    for (int i = 0; i < 10000; ++i) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        // The shift keeps the top 53 bits, as many as a double holds exactly, and 2^-53 scales
        // them into [0, 1). The values then lie in a band 1e-7 wide starting at 0.3, with S² near
        // 1e-14/12, so X = 12·10000·S² is about 1e-10.
        band.push_back(0.3 + 1e-7 * static_cast<double>(state >> 11) * 0x1.0p-53);
    }
    struct Case {
        const char* name;
        Values values;
    };
    const std::vector<Case> cases = {{"3510 × 0.01", FilledWith(0.01, 3510)},
                                     {"3511 × 0.01", FilledWith(0.01, 3511)},
                                     {"5000 × 0.01", FilledWith(0.01, 5000)},
                                     {"10⁶ × 0.01", FilledWith(0.01, 1000000)},
                                     {"10⁴ in a band of 1e-7", band}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TestResult result = VarianceTest(c.values, 0.05);
        EXPECT_EQ(result.decision, Decision::Rejected) << result.reason;
        ASSERT_TRUE(result.statistic.has_value());
        EXPECT_TRUE(std::isfinite(*result.statistic));
        EXPECT_TRUE(result.lowerCritical.has_value());
        EXPECT_TRUE(result.critical.has_value());
        ASSERT_TRUE(result.p.has_value());
        // This rules out NaN as well, which would print as "—".
        EXPECT_EQ(PValueText(result.p), "< 0.0001");
    }
}

TEST(ScreenTests, JudgeExtremeValuesSoundly) {
    // One infinite value: the mean is infinite, far beyond any limit.
    const TestResult mean = MeanTest(Values{0.5, INF}, 0.05);
    // No limit is infinite, so the verdict is certain, and the tail beyond infinity is exactly 0.
    EXPECT_EQ(mean.decision, Decision::Rejected);
    EXPECT_EQ(mean.p, 0.0);
    // Two values: 1 degree of freedom.
    const TestResult variance = VarianceTest(Values{0.25, 0.75}, 0.05);
    EXPECT_EQ(variance.degreesOfFreedom, 1.0);
    // The deviations are ±0.25, so S² = (0.0625 + 0.0625)/1 = 0.125 and X = 12·2·0.125 = 3.
    EXPECT_NEAR(*variance.statistic, 12.0 * 2.0 * 0.125, 1e-15);
    EXPECT_NE(variance.decision, Decision::NotApplicable);
    // Every value outside [0, 1]: no class holds any, X₀ = Σ E = n.
    const TestResult chi = ChiSquareTest(FilledWith(2.0), 0.05);
    // Each of the ten classes adds (0 − 5)²/5 = 5, giving 50, well above the limit 16.919.
    EXPECT_EQ(chi.statistic, 50.0);
    EXPECT_EQ(chi.decision, Decision::Rejected);
}

}  // namespace
