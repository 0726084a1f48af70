// SPDX-License-Identifier: GPL-3.0-or-later
// The tests repeated over k runs: a good generator's fractions rejected lie
// near α (or near the sizes the noted tests are known to have), a bad one's
// far above, and the repetition stops, reports progress and leaves nothing
// out on its own.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "analysis/hypothesis_table.h"
#include "analysis/hypothesis_tests.h"
#include "analysis/repetition.h"

namespace {

const std::vector<std::string> MINIMAL_STANDARD = {"1", "16807", "2147483647"};
const std::vector<std::string> SHORT_LINEAR = {"7", "5", "3", "16"};

// The sizes with 50 uniform values at α = 0.05 of the tests whose note says they
// stray from α, as their notes give them (measured on 100,000 samples).
double KnownSize(std::string_view name) {
    const std::pair<std::string_view, double> sizes[] = {
        {POKER_TEST_NAME, 0.056}, {VARIANCE_TEST_NAME, 0.0025}, {RUNS_UP_DOWN_TEST_NAME, 0.058},
        {SERIES_3D_TEST_NAME, 0.038}};
    for (const auto& [test, size] : sizes) {
        if (test == name) return size;
    }
    return 0.05;
}

TEST(Repetition, AGoodGeneratorIsRejectedAtItsSizeWithinThreeStandardErrors) {
    // Blocks of one long run: seeds 1…k would start every run of this generator near 0
    // (16807·i/(2³¹ − 1) < 0.008), which Póker notices.
    for (const RepetitionSeeds seeds : {RepetitionSeeds::Blocks}) {
        const Repetition repetition =
            RepeatTests(Method::Multiplicative, MINIMAL_STANDARD, {.runs = 1000, .count = 50, .seeds = seeds});
        ASSERT_EQ(repetition.runs, 1000U);
        ASSERT_EQ(repetition.tests.size(), HYPOTHESIS_TESTS.size());
        for (std::size_t row = 0; row < HYPOTHESIS_TESTS.size(); ++row) {
            const TestRepetition& test = repetition.tests[row];
            EXPECT_EQ(test.name, HYPOTHESIS_TESTS[row].name);
            EXPECT_EQ(test.tested, 1000U) << test.name;
            EXPECT_EQ(std::accumulate(test.histogram.begin(), test.histogram.end(), std::size_t{0}), test.tested);
            const double size = KnownSize(test.name);
            EXPECT_NEAR(RejectedFraction(test), size, 1.5 * RejectionBand(size, test.tested)) << test.name;  // 3 s.e.
        }
    }
}

TEST(Repetition, APeriodSixteenGeneratorFallsOutsideTheBandInEveryTest) {
    // 16 values repeated: every block of 50 holds each of 0, 1/15, …, 1 about three times, too
    // even for any test to reject it but Póker, whose three decimals of k/15 are mostly pairs
    // and triples (0.0667, 0.1333, 0.2000…), so that it rejects every block.
    const Repetition repetition =
        RepeatTests(Method::Linear, SHORT_LINEAR, {.runs = 1000, .count = 50, .seeds = RepetitionSeeds::Blocks});
    ASSERT_EQ(repetition.runs, 1000U);
    for (const TestRepetition& test : repetition.tests) {
        EXPECT_FALSE(WithinBand(test, 0.05)) << test.name;
        EXPECT_EQ(RejectedFraction(test), test.name == POKER_TEST_NAME ? 1.0 : 0.0) << test.name;
    }
}

TEST(Repetition, TheBandIsTwoStandardErrorsOfTheFraction) {
    // 2√(0.05 · 0.95 / 100) = 0.0435889894…, 2√(0.01 · 0.99 / 10000) = 0.00198997487…
    EXPECT_NEAR(RejectionBand(0.05, 100), 0.04358898943540674, 1e-15);
    EXPECT_NEAR(RejectionBand(0.01, 10000), 0.001989974874213240, 1e-15);
    TestRepetition seven{.name = MEAN_TEST_NAME, .tested = 100, .rejected = 7};
    EXPECT_DOUBLE_EQ(RejectedFraction(seven), 0.07);
    EXPECT_TRUE(WithinBand(seven, 0.05));
    TestRepetition ten{.name = MEAN_TEST_NAME, .tested = 100, .rejected = 10};
    EXPECT_FALSE(WithinBand(ten, 0.05));
    EXPECT_FALSE(WithinBand(TestRepetition{}, 0.05));
    const RepetitionPlan plan{.runs = 100, .count = 50, .alpha = 0.05};
    EXPECT_EQ(BandVerdict(seven, plan), "dentro");
    EXPECT_EQ(BandVerdict(ten, plan), "fuera");
    EXPECT_EQ(BandVerdict(TestRepetition{}, plan), "no aplica");
}

TEST(Repetition, TheSeedsAndTheBinsInWords) {
    EXPECT_EQ(SeedsDescription(RepetitionSeeds::Consecutive, 100), "semillas 1…100");
    EXPECT_EQ(SeedsDescription(RepetitionSeeds::Blocks, 100), "bloques seguidos de una corrida");
    EXPECT_EQ(PValueBinText(0, '.'), "0.0–0.1");
    EXPECT_EQ(PValueBinText(9, ','), "0,9–1,0");
}

// With 50 values a noted test's band is centred on its noted size, not on α: Varianza rejects
// uniform data 0.252 % of the time at α = 0.05, so over 100 runs the band is, by hand,
// 0.00252 ± 2√(0.00252 · 0.99748 / 100) = 0.00252 ± 0.0100272620…, which holds 0 and 1 rejections
// but not 2; around α, 0.05 ± 0.0436, no rejection in 100 runs fell outside, and 2 inside.
TEST(Repetition, ANotedTestsBandIsCentredOnItsNotedSizeWithFiftyValues) {
    EXPECT_DOUBLE_EQ(BandCentre(VARIANCE_TEST_NAME, 0.05, 50), 0.00252);
    EXPECT_DOUBLE_EQ(BandCentre(SERIES_3D_TEST_NAME, 0.01, 50), 0.0089);
    EXPECT_DOUBLE_EQ(BandCentre(MEAN_TEST_NAME, 0.05, 50), 0.05);
    // No note for another n, nor for the 3-D series at α = 0.10.
    EXPECT_DOUBLE_EQ(BandCentre(VARIANCE_TEST_NAME, 0.05, 100), 0.05);
    EXPECT_DOUBLE_EQ(BandCentre(SERIES_3D_TEST_NAME, 0.10, 50), 0.10);
    EXPECT_NEAR(RejectionBand(0.00252, 100), 0.010027262039061312, 1e-15);
    const double centre = BandCentre(VARIANCE_TEST_NAME, 0.05, 50);
    struct BandCase {
        std::size_t rejected;
        bool aroundItsSize;
        bool aroundAlpha;
    };
    for (const BandCase& band : {BandCase{0, true, false}, BandCase{1, true, true}, BandCase{2, false, true}}) {
        const TestRepetition variance{.name = VARIANCE_TEST_NAME, .tested = 100, .rejected = band.rejected};
        EXPECT_EQ(WithinBand(variance, centre), band.aroundItsSize) << band.rejected;
        EXPECT_EQ(WithinBand(variance, 0.05), band.aroundAlpha) << band.rejected;
        // A plan of n = 50 takes the noted centre; one of n = 100, α.
        EXPECT_EQ(BandVerdict(variance, {.runs = 100, .count = 50, .alpha = 0.05}),
                  band.aroundItsSize ? "dentro" : "fuera");
        EXPECT_EQ(BandVerdict(variance, {.runs = 100, .count = 100, .alpha = 0.05}),
                  band.aroundAlpha ? "dentro" : "fuera");
    }
}

TEST(Repetition, ConsecutiveSeedsRunOneRunPerSeedAndReportEachRun) {
    std::vector<std::size_t> reported;
    const Repetition repetition =
        RepeatTests(Method::Multiplicative, MINIMAL_STANDARD, {.runs = 5, .count = 50}, {},
                    [&](std::size_t done, std::size_t planned) {
                        EXPECT_EQ(planned, 5U);
                        reported.push_back(done);
                    });
    EXPECT_EQ(repetition.runs, 5U);
    EXPECT_EQ(repetition.refused, 0U);
    EXPECT_FALSE(repetition.stopped);
    EXPECT_EQ(reported, (std::vector<std::size_t>{1, 2, 3, 4, 5}));
}

TEST(Repetition, ConsecutiveSeedsReplaceTheTypedSeedByOneTwoAndSoOn) {
    // Runs 1 and 2 from a typed seed of 999 are the single runs from seeds 1 and 2.
    const std::vector<std::string> typed = {"999", "16807", "2147483647"};
    const Repetition both = RepeatTests(Method::Multiplicative, typed, {.runs = 2});
    const RepetitionPlan single{.runs = 1, .seeds = RepetitionSeeds::Blocks};
    const Repetition first = RepeatTests(Method::Multiplicative, MINIMAL_STANDARD, single);
    const std::vector<std::string> two = {"2", "16807", "2147483647"};
    const Repetition second = RepeatTests(Method::Multiplicative, two, single);
    ASSERT_EQ(both.runs, 2U);
    for (std::size_t row = 0; row < HYPOTHESIS_TESTS.size(); ++row) {
        EXPECT_EQ(both.tests[row].rejected, first.tests[row].rejected + second.tests[row].rejected);
        for (std::size_t bin = 0; bin < P_VALUE_BINS; ++bin)
            EXPECT_EQ(both.tests[row].histogram[bin], first.tests[row].histogram[bin] + second.tests[row].histogram[bin])
                << both.tests[row].name << ", bin " << bin;
    }
}

TEST(Repetition, RunsStoppedByAnOverflowAreLeftOutAndCounted) {
    // x = 3ⁱ modulo 2⁵³ − 1: 3³³ < 2⁵³ < 3³⁴, so the one long run stops in its fourth block of ten,
    // and every run of 100 values from seeds 1, 2, 3 stops before its end.
    const std::vector<std::string> powers = {"1", "3", "0", "9007199254740991"};
    const Repetition blocks =
        RepeatTests(Method::Linear, powers, {.runs = 5, .count = 10, .seeds = RepetitionSeeds::Blocks});
    EXPECT_EQ(blocks.runs, 3U);
    EXPECT_EQ(blocks.refused, 2U);
    const Repetition seeds = RepeatTests(Method::Linear, powers, {.runs = 3, .count = 100});
    EXPECT_EQ(seeds.runs, 0U);
    EXPECT_EQ(seeds.refused, 3U);
    EXPECT_EQ(seeds.tests[0].tested, 0U);
}

TEST(Repetition, ARequestedStopTestsNoMoreRuns) {
    StopSource source;
    source.request_stop();
    for (const RepetitionSeeds seeds : {RepetitionSeeds::Consecutive, RepetitionSeeds::Blocks}) {
        const Repetition repetition =
            RepeatTests(Method::Multiplicative, MINIMAL_STANDARD, {.runs = 100, .seeds = seeds}, source.get_token());
        EXPECT_TRUE(repetition.stopped);
        EXPECT_EQ(repetition.runs, 0U);
    }
}

}  // namespace
