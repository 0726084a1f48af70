// SPDX-License-Identifier: GPL-3.0-or-later
// The four checks on a screen's uniform values: period search, mean,
// variance and chi-square tests.
#include "checks/checks.h"

#include <gtest/gtest.h>

#include "tests/sequence_builders.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr double INF = std::numeric_limits<double>::infinity();
constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

// The screen's state before its first generation.
GeneratedSequence Zeros() { return GeneratedSequence{}; }


// 50 zeros but for one value at index 1, so that the sum is that value exactly.
GeneratedSequence OneValue(double value) {
    // Nothing here writes the other values, so the exact sum rests on a default-constructed
    // sequence being all zeros.
    GeneratedSequence sequence;
    // Adding zeros never rounds, so the caller picks the sum to the last bit. Filling 50 equal
    // values would add up 50 rounded steps instead.
    sequence.uniform[1] = value;
    return sequence;
}

// 25 pairs of the two values, alternating.
GeneratedSequence Pairs(double first, double second) {
    // Odd indices take the first value and even ones the second, so indices 1 to 50 hold 25 of
    // each and the mean is halfway between the two.
    return Sequence([=](int i) { return i % 2 == 1 ? first : second; });
}

// 50 pairwise different values, far from every value the cases plant.
GeneratedSequence Distinct() {
    // These are 101 to 150, whole numbers that a double holds exactly, so no two can become equal
    // through rounding.
    return Sequence([](int i) { return 100.0 + i; });
}

// Distinct values with the listed (index, value) pairs planted.
GeneratedSequence DistinctWith(std::vector<std::pair<int, double>> planted) {
    GeneratedSequence sequence = Distinct();
    for (const auto& [index, value] : planted) {
        // Indices count from 1, as in the period cases' names: (2,5) means uniform[2] and
        // uniform[5].
        sequence.uniform[index] = value;
    }
    return sequence;
}

// Distinct values where u(j) repeats u(i).
GeneratedSequence RepeatAt(int i, int j) {
    GeneratedSequence sequence = Distinct();
    // The copy is bit for bit, and since the other values all differ, (i, j) is the one equal pair
    // a search can find.
    sequence.uniform[j] = sequence.uniform[i];
    return sequence;
}

// ---------------------------------------------------------------- FindPeriod

struct PeriodCase {
    const char* name;
    GeneratedSequence sequence;
    // Comparisons made in all, going through (1,2), (1,3) ... (1,50), (2,3) ... up to and
    // including the equal pair.
    std::string acrossRows;
    // Comparisons made in the equal pair's own row only, which is j - i for a pair (i, j).
    std::string perRow;
};

TEST(FindPeriod, CountsComparisonsUpToTheFirstEqualPair) {
    const std::string none{NO_REPEAT};
    // Row i holds 50 - i comparisons. For (3,10) rows 1 and 2 give 49 + 48 = 97 and row 3 adds 10
    // - 3 = 7, so 104 across rows and 7 per row. For (49,50) it is the full 50 * 49 / 2 = 1225.
    // The cases with two equal pairs fix the order of the search: (1,50) wins over (2,3) because
    // row 1 is finished first, though 2 and 3 lie closer together.
    const std::vector<PeriodCase> cases = {
        {"not yet generated: (1,2) equal", Zeros(), "1", "1"},
        {"first value recurs at 1 + 17", RepeatAt(1, 18), "17", "17"},
        {"repeat at (2,5)", RepeatAt(2, 5), "52", "3"},
        {"repeat at (3,10)", RepeatAt(3, 10), "104", "7"},
        {"only (49,50) equal", RepeatAt(49, 50), "1225", "1"},
        {"(1,50) is visited before (2,3)",
         DistinctWith({{1, 0.5}, {50, 0.5}, {2, 0.25}, {3, 0.25}}), "49", "49"},
        {"(2,50) is visited before (3,4)",
         DistinctWith({{2, 0.5}, {50, 0.5}, {3, 0.25}, {4, 0.25}}), "97", "48"},
        {"all different", Distinct(), none, none},
        {"the k/50 values all differ", Steps(), none, none},
        {"same four decimals, different doubles",
         DistinctWith({{1, 0.12341}, {2, 0.12344}, {3, 0.5}, {4, std::nextafter(0.5, 1.0)}}),
         none, none},
        {"0 and -0 are equal numbers", DistinctWith({{7, 0.0}, {9, -0.0}}), "281", "2"},
        {"two infinities are equal", DistinctWith({{4, INF}, {6, INF}}), "146", "2"},
        {"NaN equals nothing, not even itself", Filled(NOT_A_NUMBER), none, none},
    };
    for (const PeriodCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Twice each: a search keeps nothing from the one before.
        for (int run = 0; run < 2; ++run) {
            // Both ways of counting must stop at the same pair; they differ only in what is
            // counted on the way there.
            EXPECT_EQ(FindPeriod(c.sequence, PeriodCounting::AcrossRows), c.acrossRows);
            EXPECT_EQ(FindPeriod(c.sequence, PeriodCounting::PerRow), c.perRow);
        }
    }
}

TEST(FindPeriod, ReadsOnlyTheFirstFiftyValues) {
    GeneratedSequence sequence = Distinct();
    // Slots 0 and 51 lie just outside the 50 values. Each now equals its neighbour inside, so a
    // loop that starts one too early or ends one too late finds a repeat and fails the test.
    sequence.uniform[0] = sequence.uniform[1];
    sequence.uniform[51] = sequence.uniform[50];
    // raw still holds 50 equal zeros: it must not be read either.
    EXPECT_EQ(FindPeriod(sequence, PeriodCounting::AcrossRows), NO_REPEAT);
    EXPECT_EQ(FindPeriod(sequence, PeriodCounting::PerRow), NO_REPEAT);
}

// ----------------------------------------------------------------- TestMean

struct CheckCase {
    const char* name;
    GeneratedSequence sequence;
    // The text of the z box, passed on unparsed, so the cases cover the reading of the number as
    // well as the comparison.
    std::string typed;
    // The mean as displayed, with four decimals. Means on either side of a limit can show the same
    // text, and then only the verdict tells them apart.
    std::string value;
    std::string_view verdict;
};

// A failure is reported at these lines, not at the caller's, so table-driven callers set a
// SCOPED_TRACE with the case name first. Both checks are EXPECT so that a wrong value does not
// hide a wrong verdict.
void ExpectResult(const CheckResult& result, const std::string& value, std::string_view verdict) {
    EXPECT_EQ(result.value, value);
    EXPECT_EQ(result.verdict, verdict);
}

TEST(TestMean, ComparesTheMeanWithBothLimitsIncluded) {
    // With z = 1.96 the limits are 0.41998333506908286 and 0.5800166649309172;
    // these sums divided by 50 give exactly those doubles.
    const double atLower = 20.999166753454144;
    const double atUpper = 29.00083324654586;
    // These stop the test at once: if the division did not land on the limits exactly, the cases
    // at and just beyond them would no longer probe the boundary.
    ASSERT_EQ(atLower / 50, 0.41998333506908286);
    ASSERT_EQ(atUpper / 50, 0.5800166649309172);
    const double belowLower = std::nextafter(atLower, 0.0);
    const double aboveUpper = std::nextafter(atUpper, INF);
    // The next double after 25 is about 3.6e-15 higher. Divided by 50 that is 7.1e-17, more than
    // half the 1.1e-16 spacing of doubles above 0.5, so the mean becomes the next double after 0.5
    // and does not round back to it.
    const double aboveHalf = std::nextafter(25.0, INF);

    // The limits are 0.5 ± z / sqrt(600): z = 1.96 gives 0.5 ± 0.0800. An empty box counts as z =
    // 0, both limits meet at 0.5 and only that exact mean passes. A negative z puts the lower
    // limit above the upper one, so no mean fits. For a mean of 0 the turning point is z = 0.5 *
    // sqrt(600) = 12.24745, between the two typed values 12.2474 and 12.2475.
    const std::vector<CheckCase> cases = {
        {"mean at the lower limit", OneValue(atLower), "1.96", "0.4200", NOT_REJECTED},
        {"mean just below the lower limit", OneValue(belowLower), "1.96", "0.4200", REJECTED},
        {"mean at the upper limit", OneValue(atUpper), "1.96", "0.5800", NOT_REJECTED},
        {"mean just above the upper limit", OneValue(aboveUpper), "1.96", "0.5800", REJECTED},
        {"text after the number is ignored", OneValue(atLower), "1.96abc", "0.4200", NOT_REJECTED},
        {"text after the number, below", OneValue(belowLower), "1.96abc", "0.4200", REJECTED},
        {"mean 0.4200", Filled(0.42), "1.96", "0.4200", NOT_REJECTED},
        {"mean 0.4199", Filled(0.4199), "1.96", "0.4199", REJECTED},
        {"k/50 values: mean 0.49", Steps(), "1.96", "0.4900", NOT_REJECTED},
        {"empty box, mean exactly 0.5", Filled(0.5), "", "0.5000", NOT_REJECTED},
        {"empty box, sum exactly 25", OneValue(25.0), "", "0.5000", NOT_REJECTED},
        {"empty box, mean just above 0.5", OneValue(aboveHalf), "", "0.5000", REJECTED},
        {"empty box, mean 0.49", Steps(), "", "0.4900", REJECTED},
        {"no number reads as 0", Filled(0.5), "abc", "0.5000", NOT_REJECTED},
        {"no number reads as 0, mean 0.49", Steps(), "abc", "0.4900", REJECTED},
        {"negative z, mean 0.5", Filled(0.5), "-1.96", "0.5000", REJECTED},
        {"small negative z, mean 0.5", Filled(0.5), "-0.0001", "0.5000", REJECTED},
        {"negative z, mean 0.49", Steps(), "-1.96", "0.4900", REJECTED},
        {"not generated, z below 0.5 * sqrt(600)", Zeros(), "12.2474", "0.0000", REJECTED},
        {"not generated, z above 0.5 * sqrt(600)", Zeros(), "12.2475", "0.0000", NOT_REJECTED},
        {"not generated, z 1.96", Zeros(), "1.96", "0.0000", REJECTED},
        {"thousands are grouped", Filled(1234.5), "1.96", "1,234.5000", REJECTED},
        {"a negative mean", Filled(-0.25), "1.96", "-0.2500", REJECTED},
        {"an infinite z takes every finite mean", Filled(1234.5), "1e999", "1,234.5000",
         NOT_REJECTED},
        {"a negative infinite z takes none", Filled(0.5), "-1e999", "0.5000", REJECTED},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectResult(TestMean(c.sequence, c.typed), c.value, c.verdict);
    }
}

// -------------------------------------------------------------- TestVariance

struct VarianceCase {
    const char* name;
    GeneratedSequence sequence;
    // Both bounds are typed texts that are divided by 600 before the comparison, so they are on a
    // scale 600 times that of the variance.
    std::string lower;
    std::string upper;
    std::string value;
    std::string_view verdict;
};

TEST(TestVariance, ComparesTheSampleVarianceWithTheTypedBoundsOver600) {
    // 25 pairs of 0.25 and 0.75 have variance 0.06377551020408163, which is
    // 38.26530612244898 / 600 exactly; the two other texts are its neighbours.
    const GeneratedSequence quarters = Pairs(0.25, 0.75);
    // The digits are enough to pick out one particular double each. Shortening a text may make it
    // parse to a neighbour and move the case across the limit.
    const std::string atVariance = "38.26530612244898";
    const std::string aboveVariance = "38.26530612244899";
    const std::string belowVariance = "38.265306122448976";
    ASSERT_EQ(38.26530612244898 / 600, 0.06377551020408163);
    ASSERT_GT(38.26530612244899 / 600, 0.06377551020408163);
    ASSERT_LT(38.265306122448976 / 600, 0.06377551020408163);

    // The k/50 values have variance 0.085, and 0.085 * 600 = 51: inside 31.555 to 70.222, but
    // above an upper bound of 50. Bounds typed in the wrong order are not swapped, so nothing fits
    // between them. Fifty values of 0.5 add up exactly and leave a variance of 0, while 0.1 has no
    // exact double and the rounded sum leaves a variance above 0; it still shows as 0.0000 but
    // exceeds an upper limit of 0.
    const std::vector<VarianceCase> cases = {
        {"k/50 values", Steps(), "31.555", "70.222", "0.0850", NOT_REJECTED},
        {"lower bound above the upper one", Steps(), "70.222", "31.555", "0.0850", REJECTED},
        {"k/50 values, narrow bounds", Steps(), "31.555", "50", "0.0850", REJECTED},
        {"not generated, empty bounds", Zeros(), "", "", "0.0000", NOT_REJECTED},
        {"not generated, bounds 0", Zeros(), "0", "0", "0.0000", NOT_REJECTED},
        {"not generated, lower below 0", Zeros(), "-5", "0", "0.0000", NOT_REJECTED},
        {"not generated, lower above 0", Zeros(), "0.001", "1", "0.0000", REJECTED},
        {"not generated, upper below 0", Zeros(), "-1", "-0.001", "0.0000", REJECTED},
        {"50 values of 0.5, empty bounds", Filled(0.5), "", "", "0.0000", NOT_REJECTED},
        {"50 values of 0.1 leave a tiny variance", Filled(0.1), "", "", "0.0000", REJECTED},
        {"quarter pairs", quarters, "", "100", "0.0638", NOT_REJECTED},
        {"variance equal to the lower limit", quarters, atVariance, "100", "0.0638",
         NOT_REJECTED},
        {"lower limit just above the variance", quarters, aboveVariance, "100", "0.0638",
         REJECTED},
        {"variance equal to the upper limit", quarters, "0", atVariance, "0.0638", NOT_REJECTED},
        {"upper limit just below the variance", quarters, "0", belowVariance, "0.0638",
         REJECTED},
        {"both limits equal to the variance", quarters, atVariance, atVariance, "0.0638",
         NOT_REJECTED},
        {"thousands are grouped", Pairs(-100.0, 100.0), "31.555", "70.222", "10,204.0816",
         REJECTED},
        {"no number in the lower box reads as 0", Steps(), "abc", "70.222", "0.0850",
         NOT_REJECTED},
        {"no number in the upper box reads as 0", Steps(), "31.555", "xyz", "0.0850", REJECTED},
        {"text after the numbers is ignored", Steps(), "31.555 inf", "70.222;", "0.0850",
         NOT_REJECTED},
        {"infinite bounds take every finite variance", Pairs(-100.0, 100.0), "-1e999", "1e999",
         "10,204.0816", NOT_REJECTED},
    };
    for (const VarianceCase& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectResult(TestVariance(c.sequence, c.lower, c.upper), c.value, c.verdict);
    }
}

// ------------------------------------------------------------- TestChiSquare

using Counts = std::array<int, 10>;  // classes 1 to 10

// ClassCounts is indexed by class number from 1, so this shifts it down by one. Slot 0 is left out
// and no comparison made through this function sees it.
Counts CountsOf(const ClassCounts& counts) {
    Counts shown{};
    for (int k = 1; k <= 10; ++k) {
        shown[k - 1] = counts[k];
    }
    return shown;
}

// 10 values in class 1, none in class 2, 5 in each of the others.
GeneratedSequence TenNoneAndFives() {
    // The integer division groups the indices in fives: 11 to 15 give 0.25, 16 to 20 give 0.35,
    // and so on up to 0.95 for 46 to 50. Values in the middle of a class keep rounding in the
    // product from moving one over an edge.
    return Sequence([](int i) { return i <= 10 ? 0.05 : 0.25 + ((i - 11) / 5) * 0.1; });
}

// The k/50 values with the five of class 1 replaced by values of no class.
GeneratedSequence FiveOutside() {
    GeneratedSequence sequence = Steps();
    // One value below 0, one above 1, and the three kinds of non-finite value.
    const double outside[] = {-0.5, 1.5, INF, -INF, NOT_A_NUMBER};
    for (int i = 1; i <= 5; ++i) {
        sequence.uniform[i] = outside[i - 1];
    }
    return sequence;
}

struct ChiCase {
    const char* name;
    GeneratedSequence sequence;
    std::string theoretical;
    std::string value;
    std::string_view verdict;
    // The counts the call must leave in its output argument, class 1 first.
    Counts counts;
};

TEST(TestChiSquare, SumsTheClassDeviationsAndComparesWithTheTypedValue) {
    const Counts fives = {5, 5, 5, 5, 5, 5, 5, 5, 5, 5};
    const Counts allInFirst = {50, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const Counts tenNone = {10, 0, 5, 5, 5, 5, 5, 5, 5, 5};
    const Counts outside = {0, 5, 5, 5, 5, 5, 5, 5, 5, 5};
    // Each class is expected to hold 5 values and adds (count - 5)^2 / 5. Counts 10 and 0 add 5
    // each, the fives add nothing: 10.0. With five values in no class, class 1 is empty and adds
    // 5.0, and the expected count stays 5 although only 45 values were counted. A statistic equal
    // to the typed value is not rejected.
    const std::vector<ChiCase> cases = {
        {"k/50 values, theoretical 0", Steps(), "0", "0.0", NOT_REJECTED, fives},
        {"k/50 values, theoretical 16.919", Steps(), "16.919", "0.0", NOT_REJECTED, fives},
        {"k/50 values, empty box", Steps(), "", "0.0", NOT_REJECTED, fives},
        {"k/50 values, theoretical below 0", Steps(), "-0.1", "0.0", REJECTED, fives},
        {"not generated", Zeros(), "16.919", "450.0", REJECTED, allInFirst},
        {"not generated, statistic equal to the theoretical value", Zeros(), "450",
         "450.0", NOT_REJECTED, allInFirst},
        {"not generated, empty box", Zeros(), "", "450.0", REJECTED, allInFirst},
        {"counts 10, 0, 5, ...", TenNoneAndFives(), "16.919", "10.0", NOT_REJECTED, tenNone},
        {"counts 10, 0, 5, ..., equal", TenNoneAndFives(), "10", "10.0", NOT_REJECTED, tenNone},
        {"counts 10, 0, 5, ..., just below", TenNoneAndFives(), "9.99", "10.0", REJECTED,
         tenNone},
        {"text after the number is ignored", TenNoneAndFives(), "10abc", "10.0", NOT_REJECTED,
         tenNone},
        {"values outside [0, 1] count nowhere", FiveOutside(), "5", "5.0", NOT_REJECTED,
         outside},
        {"values outside [0, 1], empty box", FiveOutside(), "", "5.0", REJECTED, outside},
    };
    for (const ChiCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh for each case, so counts left by an earlier case cannot hide a call that fails to
        // fill them.
        ClassCounts counts{};
        ExpectResult(TestChiSquare(c.sequence, c.theoretical, counts), c.value, c.verdict);
        EXPECT_EQ(CountsOf(counts), c.counts);
    }
}

TEST(TestChiSquare, CountsEachValueInTheClassThatHoldsIt) {
    struct ClassCase {
        double value;
        int inClass;  // 0: none
    };
    // A class holds its lower edge and not its upper one, except class 10, which also takes 1.0.
    // The double just below 0.9 is a trap: multiplied by 10 it rounds to exactly 9.0, so a class
    // number worked out from that product would be 10 and not 9. -0.0 equals 0 and counts in class
    // 1, while -1e-300 is below it and counts nowhere.
    const std::vector<ClassCase> cases = {
        {0.0, 1},
        {-0.0, 1},
        {0.05, 1},
        {std::nextafter(0.1, 0.0), 1},
        {0.1, 2},
        {0.2, 3},
        {0.3, 4},
        {0.4, 5},
        {std::nextafter(0.5, 0.0), 5},
        {0.5, 6},
        {0.6, 7},
        {0.7, 8},
        {0.8, 9},
        {std::nextafter(0.9, 0.0), 9},
        {0.9, 10},
        {0.95, 10},
        {1.0, 10},
        {std::nextafter(1.0, 2.0), 0},
        {1.5, 0},
        {-1e-300, 0},
        {-0.5, 0},
        {INF, 0},
        {-INF, 0},
        {NOT_A_NUMBER, 0},
    };
    for (const ClassCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "value " << c.value << " in class " << c.inClass);
        Counts expected{};
        // For class 0 the expected counts stay all zero.
        if (c.inClass > 0) {
            expected[c.inClass - 1] = 50;
        }
        ClassCounts counts{};
        // All 50 in one class: (45^2 + 9 * 5^2) / 5; in none: 10 * 5^2 / 5.
        const CheckResult result = TestChiSquare(Filled(c.value), "1000", counts);
        // The typed 1000 is above both possible statistics, so the verdict is the same for every
        // value and the case turns on the counts.
        ExpectResult(result, c.inClass > 0 ? "450.0" : "50.0", NOT_REJECTED);
        EXPECT_EQ(CountsOf(counts), expected);
    }
}

TEST(TestChiSquare, ClearsTheCountsBeforeEveryCount) {
    ClassCounts counts;
    // Leftovers that would show: a call that added to them would give 32772 in each class instead
    // of 5.
    counts.fill(32767);
    ExpectResult(TestChiSquare(Steps(), "0", counts), "0.0", NOT_REJECTED);
    EXPECT_EQ(CountsOf(counts), (Counts{5, 5, 5, 5, 5, 5, 5, 5, 5, 5}));

    // Negative leftovers as well, this time with classes that must end at 0 and so are reached by
    // no value.
    counts.fill(-7);
    ExpectResult(TestChiSquare(Zeros(), "16.919", counts), "450.0", REJECTED);
    EXPECT_EQ(CountsOf(counts), (Counts{50, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

    // A second run on the same counts gives the same statistic and counts.
    ExpectResult(TestChiSquare(Zeros(), "16.919", counts), "450.0", REJECTED);
    EXPECT_EQ(CountsOf(counts), (Counts{50, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

// -------------------------------------------------------------- robustness

TEST(Checks, AlwaysGiveAVerdictWhateverIsTypedOrGenerated) {
    // Texts that a number parser may take in different ways: words, signs and points alone,
    // unfinished exponents, a comma, a hexadecimal prefix, and numbers too large or too small for
    // a double.
    const std::vector<std::string> texts = {
        "", "abc", "1e999", "-1e999", "nan", "NaN", "inf", "-inf", "-", "+", ".", "-.", "1e",
        "1e+", "e5", " ", "\t1.96", "1,5", "0x10", "1e-999",
        "123456789012345678901234567890123456789012345678901234567890",
        "1" + std::string(400, '0'), "-" + std::string(400, '9'), "." + std::string(400, '0') + "1",
        std::string(5000, '7'),
    };
    // Sequences that drive the arithmetic out of range: the sum of 50 largest doubles overflows to
    // infinity, squares of values near 1e300 do too, and adding INF to -INF gives NaN. 1e-320 is a
    // subnormal number.
    const std::vector<GeneratedSequence> sequences = {
        Zeros(), Steps(), Filled(INF), Filled(-INF), Filled(NOT_A_NUMBER), Filled(1e300),
        Filled(-1e300), Filled(std::numeric_limits<double>::max()),
        Pairs(std::numeric_limits<double>::max(), -std::numeric_limits<double>::max()),
        Pairs(INF, -INF), Pairs(1e-320, 0.5),
    };
    // A NaN makes every ordered comparison false, so only membership in the two verdicts is
    // required here, not which one is given.
    const auto isVerdict = [](const std::string& verdict) {
        return verdict == NOT_REJECTED || verdict == REJECTED;
    };
    for (std::size_t s = 0; s < sequences.size(); ++s) {
        const GeneratedSequence& sequence = sequences[s];
        SCOPED_TRACE(testing::Message() << "sequence " << s);
        EXPECT_FALSE(FindPeriod(sequence, PeriodCounting::AcrossRows).empty());
        EXPECT_FALSE(FindPeriod(sequence, PeriodCounting::PerRow).empty());
        for (const std::string& text : texts) {
            // Some texts run to thousands of characters, so the trace shows only the first 40.
            SCOPED_TRACE(testing::Message() << "typed \"" << text.substr(0, 40) << "\"");
            const CheckResult mean = TestMean(sequence, text);
            EXPECT_FALSE(mean.value.empty());
            EXPECT_TRUE(isVerdict(mean.verdict)) << mean.verdict;
            // The text goes into both boxes, then into each one alone beside an ordinary bound, so
            // a bad lower bound and a bad upper bound are each tried on their own.
            for (const CheckResult& variance :
                 {TestVariance(sequence, text, text), TestVariance(sequence, text, "70.222"),
                  TestVariance(sequence, "31.555", text)}) {
                EXPECT_FALSE(variance.value.empty());
                EXPECT_TRUE(isVerdict(variance.verdict)) << variance.verdict;
            }
            ClassCounts counts{};
            const CheckResult chi = TestChiSquare(sequence, text, counts);
            EXPECT_FALSE(chi.value.empty());
            EXPECT_TRUE(isVerdict(chi.verdict)) << chi.verdict;
        }
    }
}

}  // namespace

// By hand: the mean of 0.05, 0.15, 0.25, 0.35, 1.5 is 2.3/5 = 0.46, S² = 1.402/4 = 0.3505; four
// classes hold one value each against 0.5 expected, six none: 4·0.5 + 6·0.5 = 5; 1.5 lies outside.
TEST(ScreenFiguresOf, GivesTheBoxesFiguresForAnyNumberOfValues) {
    // 1.5 belongs to no class but still enters the mean and the variance; without it the mean
    // would be 0.8 / 4 = 0.2.
    const std::vector<double> values = {0.05, 0.15, 0.25, 0.35, 1.5};
    const ScreenFigures figures = ScreenFiguresOf(values);
    EXPECT_NEAR(figures.mean, 0.46, 1e-15);
    EXPECT_NEAR(figures.variance, 0.3505, 1e-15);
    EXPECT_NEAR(figures.chiSquare, 5.0, 1e-12);
    // A count of values kept as a double, small enough to be exact, so it is compared without a
    // tolerance, unlike the three figures above.
    EXPECT_EQ(figures.outside, 1.0);
}
