// SPDX-License-Identifier: GPL-3.0-or-later
// The first-repeat search on runs of any length: the same pair and the same
// comparison counts as the screens' pairwise search, without its cost.
#include "checks/first_repeat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <random>
#include <vector>

namespace {

constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();

// The screens' search written out pair by pair, as the reference: visits
// (1,2), (1,3), …, (2,3), … and counts every comparison made.
struct PairwiseResult {
    std::optional<RepeatedPair> pair;
    std::uint64_t acrossRows = 0;
    std::uint64_t perRow = 0;
};

PairwiseResult PairwiseSearch(const std::vector<double>& u) {
    PairwiseResult result;
    for (std::size_t i = 0; i < u.size(); ++i) {
        result.perRow = 0;
        for (std::size_t j = i + 1; j < u.size(); ++j) {
            ++result.acrossRows;
            ++result.perRow;
            if (u[i] == u[j]) {
                result.pair = RepeatedPair{i + 1, j + 1};
                return result;
            }
        }
    }
    return result;
}

// n values that all differ, 100 + k.
std::vector<double> Distinct(std::size_t n) {
    std::vector<double> values(n);
    for (std::size_t k = 0; k < n; ++k) values[k] = 100.0 + static_cast<double>(k);
    return values;
}

struct RepeatCase {
    const char* name;
    std::vector<double> values;
    std::optional<RepeatedPair> pair;
    std::uint64_t acrossRows;  // unused when there is no pair
    std::uint64_t perRow;
};

std::vector<double> With(std::vector<double> values, std::vector<std::pair<std::size_t, double>> planted) {
    for (const auto& [position, value] : planted) values[position - 1] = value;
    return values;
}

TEST(FindFirstRepeat, FindsTheScreensPairAndCounts) {
    // Counts worked by hand: (i − 1)·n − (i − 1)·i/2 + (j − i) and j − i.
    const std::vector<RepeatCase> cases = {
        {"two values, equal", {0.5, 0.5}, RepeatedPair{1, 2}, 1, 1},
        {"two values, different", {0.5, 0.25}, std::nullopt, 0, 0},
        {"one value", {0.5}, std::nullopt, 0, 0},
        {"no values", {}, std::nullopt, 0, 0},
        {"worked example", {0.5, 0.2, 0.7, 0.2, 0.5}, RepeatedPair{1, 5}, 4, 4},
        {"(2,5) of 50", With(Distinct(50), {{2, 7.0}, {5, 7.0}}), RepeatedPair{2, 5}, 52, 3},
        {"(3,10) of 50", With(Distinct(50), {{3, 7.0}, {10, 7.0}}), RepeatedPair{3, 10}, 104, 7},
        {"(49,50) of 50", With(Distinct(50), {{49, 7.0}, {50, 7.0}}), RepeatedPair{49, 50}, 1225, 1},
        // The earliest row wins over the closest pair.
        {"(1,50) before (2,3)", With(Distinct(50), {{1, 1.0}, {50, 1.0}, {2, 2.0}, {3, 2.0}}),
         RepeatedPair{1, 50}, 49, 49},
        // Three equal values: the first and the second of them.
        {"three equal", With(Distinct(10), {{4, 1.0}, {6, 1.0}, {9, 1.0}}), RepeatedPair{4, 6}, 26, 2},
        {"0 and -0 are equal", With(Distinct(50), {{7, 0.0}, {9, -0.0}}), RepeatedPair{7, 9}, 281, 2},
        {"-0 and 0 are equal", With(Distinct(5), {{1, -0.0}, {2, 0.0}}), RepeatedPair{1, 2}, 1, 1},
        {"infinities are equal", With(Distinct(50), {{4, INF}, {6, INF}}), RepeatedPair{4, 6}, 146, 2},
        {"+inf and -inf differ", With(Distinct(50), {{4, INF}, {6, -INF}}), std::nullopt, 0, 0},
        {"NaN equals nothing", std::vector<double>(50, NOT_A_NUMBER), std::nullopt, 0, 0},
        {"NaNs between equal values", {NOT_A_NUMBER, 0.3, NOT_A_NUMBER, 0.3}, RepeatedPair{2, 4}, 5, 2},
        {"neighbouring doubles differ", {0.5, std::nextafter(0.5, 1.0), std::nextafter(0.5, 0.0)},
         std::nullopt, 0, 0},
        {"50 zeros", std::vector<double>(50, 0.0), RepeatedPair{1, 2}, 1, 1},
    };
    for (const RepeatCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<RepeatedPair> pair = FindFirstRepeat(c.values);
        ASSERT_EQ(pair.has_value(), c.pair.has_value());
        if (!pair) continue;
        EXPECT_EQ(pair->first, c.pair->first);
        EXPECT_EQ(pair->second, c.pair->second);
        EXPECT_EQ(ComparisonsToRepeat(*pair, c.values.size(), PeriodCounting::AcrossRows), c.acrossRows);
        EXPECT_EQ(ComparisonsToRepeat(*pair, c.values.size(), PeriodCounting::PerRow), c.perRow);
    }
}

// Runs drawn from a few values (ties, both zeros, NaN, infinities) agree with
// the pairwise search in the pair and in both counts.
TEST(FindFirstRepeat, AgreesWithThePairwiseSearchOnRandomRuns) {
    const std::vector<double> pool = {0.0, -0.0, 0.25, 0.5, 1.0, NOT_A_NUMBER, INF, -INF, 0.1, 0.2};
    std::mt19937 random(20261222);
    for (int round = 0; round < 3000; ++round) {
        const std::size_t n = 2 + random() % 60;
        // A pool cut short sometimes leaves every value different.
        const std::size_t kinds = 1 + random() % pool.size();
        std::vector<double> values(n);
        for (double& v : values) v = pool[random() % kinds] + ((random() % 4 == 0) ? 0.0 : 1000.0 * (random() % 97));
        SCOPED_TRACE(testing::Message() << "round " << round);
        const PairwiseResult expected = PairwiseSearch(values);
        const std::optional<RepeatedPair> pair = FindFirstRepeat(values);
        ASSERT_EQ(pair.has_value(), expected.pair.has_value());
        if (!pair) continue;
        EXPECT_EQ(pair->first, expected.pair->first);
        EXPECT_EQ(pair->second, expected.pair->second);
        EXPECT_EQ(ComparisonsToRepeat(*pair, n, PeriodCounting::AcrossRows), expected.acrossRows);
        EXPECT_EQ(ComparisonsToRepeat(*pair, n, PeriodCounting::PerRow), expected.perRow);
    }
}

// The one sorted copy that the first repeat and Kolmogorov-Smirnov share.
TEST(SortValues, SortsTheValuesLeavingNaNOutAndCountsThemAll) {
    struct Case {
        std::vector<double> values;
        std::vector<double> numbers;
        bool hasNaN;
    };
    const std::vector<Case> cases = {
        {{0.5, NOT_A_NUMBER, 0.2}, {0.2, 0.5}, true},
        {{}, {}, false},
        {{NOT_A_NUMBER}, {}, true},
        {{1.5, -INF, 0.25, INF, 0.25}, {-INF, 0.25, 0.25, 1.5, INF}, false},
    };
    for (const Case& c : cases) {
        const SortedValues sorted = SortValues(c.values);
        EXPECT_EQ(sorted.numbers, c.numbers);
        EXPECT_EQ(sorted.count, c.values.size());
        EXPECT_EQ(sorted.HasNaN(), c.hasNaN);
    }
    // 0.0 and -0.0 are equal to <: both kept, side by side.
    const SortedValues zeros = SortValues(std::vector<double>{0.5, -0.0, 0.1, 0.0});
    ASSERT_EQ(zeros.numbers.size(), 4u);
    EXPECT_EQ(zeros.numbers[0], 0.0);
    EXPECT_EQ(zeros.numbers[1], 0.0);
    EXPECT_NE(std::signbit(zeros.numbers[0]), std::signbit(zeros.numbers[1]));
}

// Long enough for the radix passes: negatives, both zeros, infinities,
// subnormals, ties and values that share all but their last bits.
TEST(SortValues, AgreesWithStdSortOnLongRuns) {
    std::mt19937 random(20261225);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    const std::vector<double> pool = {0.0, -0.0, INF, -INF, -1.5, 4.9e-324, 1e300, 0.5, NOT_A_NUMBER};
    for (const std::size_t n : {600u, 5'000u, 200'000u}) {
        std::vector<double> values(n);
        for (double& v : values) {
            const unsigned kind = random() % 4;
            if (kind == 0) v = pool[random() % pool.size()];
            else if (kind == 1) v = std::nextafter(0.25, random() % 2 == 0 ? 1.0 : 0.0) * (1 + random() % 3);
            else v = uniform(random) * (random() % 2 == 0 ? 1.0 : -1e-3);
        }
        std::vector<double> expected;
        std::copy_if(values.begin(), values.end(), std::back_inserter(expected), [](double v) { return !std::isnan(v); });
        std::sort(expected.begin(), expected.end());
        const SortedValues sorted = SortValues(values);
        EXPECT_TRUE(std::is_sorted(sorted.numbers.begin(), sorted.numbers.end()));
        EXPECT_EQ(sorted.numbers, expected);  // == : a -0.0 may stand where std::sort put 0.0
        EXPECT_EQ(sorted.count, n);
    }
}

// A million values: the count passes 2^32, far beyond the screens' 16 bits.
TEST(FindFirstRepeat, CountsPastThirtyTwoBitsOnLongRuns) {
    const std::uint64_t n = 1'000'000;
    std::vector<double> values = Distinct(n);
    EXPECT_FALSE(FindFirstRepeat(values).has_value());

    values[999'999 - 1] = values[123'456 - 1];
    values[1'000'000 - 1] = values[500'000 - 1];
    const std::optional<RepeatedPair> pair = FindFirstRepeat(values);
    ASSERT_TRUE(pair.has_value());
    EXPECT_EQ(pair->first, 123'456u);
    EXPECT_EQ(pair->second, 999'999u);
    // 123455 · 10^6 − 123455 · 123456 / 2 + 876543, by hand.
    EXPECT_EQ(ComparisonsToRepeat(*pair, n, PeriodCounting::AcrossRows), 115'835'246'303ull);
    EXPECT_EQ(ComparisonsToRepeat(*pair, n, PeriodCounting::PerRow), 876'543u);
}

}  // namespace
