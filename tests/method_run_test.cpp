// Runs of any length: the first 50 values and lines are the screen's, and a
// longer run goes on with the same recurrence and scaling.
#include "generators/method_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generators/generators.h"
#include "tests/generator_cases.h"

namespace {

std::size_t LineCount(const std::string& list) {
    std::size_t count = 0;
    for (std::size_t at = list.find("\r\n"); at != std::string::npos; at = list.find("\r\n", at + 2)) ++count;
    return count;
}

// The list's line with the given number (from 1), without its CR LF.
std::string LineAt(const std::string& list, std::size_t number) {
    std::size_t start = 0;
    for (std::size_t k = 1; k < number; ++k) start = list.find("\r\n", start) + 2;
    return list.substr(start, list.find("\r\n", start) - start);
}

class ScreenRunTest : public testing::TestWithParam<GeneratorCase> {};

TEST_P(ScreenRunTest, FiftyValuesAreTheScreensRun) {
    const GeneratorCase& c = GetParam();
    GeneratedSequence sequence;
    const std::string list = c.generate(c.texts, sequence);
    const MethodRun run = RunMethod(c.method, c.texts, SEQUENCE_LENGTH);

    EXPECT_EQ(run.list, list);
    ASSERT_EQ(run.uniform.size(), static_cast<std::size_t>(SEQUENCE_LENGTH));
    for (int n = 1; n <= SEQUENCE_LENGTH; ++n) {
        EXPECT_EQ(run.uniform[n - 1], sequence.uniform[n]) << "uniform(" << n << ")";
    }
    if (c.refused_step > 0) {
        EXPECT_EQ(run.stopMessage, LineAt(list, c.line_count));
    } else {
        EXPECT_EQ(run.stopMessage, "");
    }
}

TEST_P(ScreenRunTest, ThousandValuesGoOnWithTheSameRecurrence) {
    const GeneratorCase& c = GetParam();
    const MethodRun fifty = RunMethod(c.method, c.texts, SEQUENCE_LENGTH);
    const MethodRun thousand = RunMethod(c.method, c.texts, 1000);

    ASSERT_EQ(thousand.uniform.size(), 1000u);
    for (int n = 1; n <= SEQUENCE_LENGTH; ++n) {
        EXPECT_EQ(thousand.uniform[n - 1], fifty.uniform[n - 1]) << "uniform(" << n << ")";
    }
    EXPECT_EQ(thousand.stopMessage, fifty.stopMessage);
    if (c.refused_step > 0) {
        // A refused run stops at the same step however long it was meant to be.
        EXPECT_EQ(thousand.list, fifty.list);
        for (std::size_t n = SEQUENCE_LENGTH + 1; n <= 1000; ++n) {
            EXPECT_EQ(thousand.uniform[n - 1], 0.0) << "uniform(" << n << ")";
        }
    } else if (c.line_count == 0) {
        EXPECT_EQ(thousand.list, "");
    } else {
        EXPECT_TRUE(thousand.list.starts_with(fifty.list));
        // The additive list shows each value five positions behind.
        EXPECT_EQ(LineCount(thousand.list), c.method == Method::Additive ? 995u : 1000u);
    }
}

std::string CaseName(const testing::TestParamInfo<GeneratorCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Linear, ScreenRunTest, testing::ValuesIn(GeneratorCases(Method::Linear)), CaseName);
INSTANTIATE_TEST_SUITE_P(Multiplicative, ScreenRunTest,
                         testing::ValuesIn(GeneratorCases(Method::Multiplicative)), CaseName);
INSTANTIATE_TEST_SUITE_P(Additive, ScreenRunTest, testing::ValuesIn(GeneratorCases(Method::Additive)), CaseName);
INSTANTIATE_TEST_SUITE_P(Quadratic, ScreenRunTest, testing::ValuesIn(GeneratorCases(Method::Quadratic)),
                         CaseName);
INSTANTIATE_TEST_SUITE_P(MiddleSquare, ScreenRunTest, testing::ValuesIn(GeneratorCases(Method::MiddleSquare)),
                         CaseName);
INSTANTIATE_TEST_SUITE_P(MiddleProduct, ScreenRunTest, testing::ValuesIn(GeneratorCases(Method::MiddleProduct)),
                         CaseName);
INSTANTIATE_TEST_SUITE_P(ConstantMultiplier, ScreenRunTest,
                         testing::ValuesIn(GeneratorCases(Method::ConstantMultiplier)), CaseName);
INSTANTIATE_TEST_SUITE_P(BlumBlumShub, ScreenRunTest, testing::ValuesIn(GeneratorCases(Method::BlumBlumShub)),
                         CaseName);

// Values past the screen's 50, worked out by hand from the cases' states.
struct LaterValueCase {
    std::string name;
    Method method;
    std::vector<std::string> texts;
    double uniform51;          // uniform(51)
    std::size_t lineNumber;    // a list line past the screen's
    std::string line;          // that line, exactly
};

void PrintTo(const LaterValueCase& c, std::ostream* out) { *out << c.name; }

class LaterValueTest : public testing::TestWithParam<LaterValueCase> {};

TEST_P(LaterValueTest, FiftyFirstValueAndItsLine) {
    const LaterValueCase& c = GetParam();
    const MethodRun run = RunMethod(c.method, c.texts, 1000);
    ASSERT_EQ(run.uniform.size(), 1000u);
    EXPECT_EQ(run.uniform[50], c.uniform51);
    EXPECT_EQ(LineAt(run.list, c.lineNumber), c.line);
}

INSTANTIATE_TEST_SUITE_P(
    AfterTheScreensFifty, LaterValueTest,
    testing::Values(
        // x(n) = 16807 x(n-1) mod 2^31 - 1 from x(50) = 937186357: x(51) = 1646035001.
        LaterValueCase{"MinimalStandard", Method::Multiplicative, {"1", "16807", "2147483647"},
                       1646035001.0 / 2147483646.0, 51, "51   0.7665"},
        // The 16-state cycle 6, 1, 8, ...: x(51) = x(3) = 8.
        LaterValueCase{"LinearCycle", Method::Linear, {"7", "5", "3", "16"}, 8.0 / 15.0, 51, "51   0.5333"},
        // x(51) = (x(46) + x(50)) mod 10 = (9 + 7) mod 10 = 6; line 46 shows
        // uniform(46) = 9 / 9, computed with x(51).
        LaterValueCase{"AdditiveWorkedExample", Method::Additive, {"3", "7", "1", "9", "4", "10"}, 6.0 / 9.0, 46,
                       "46   1.0000"},
        // The squares 9, 4, 16, 25 modulo 77 in turn: x(51) = x(3) = 16.
        LaterValueCase{"BlumBlumShubCycle", Method::BlumBlumShub, {"3", "77"}, 0.16, 51, "0.1600"}),
    [](const testing::TestParamInfo<LaterValueCase>& info) { return info.param.name; });

// Short runs, and runs whose texts are missing.
struct ShortRunCase {
    std::string name;
    Method method;
    std::vector<std::string> texts;
    int count;
    std::string list;
    std::vector<double> uniform;
};

void PrintTo(const ShortRunCase& c, std::ostream* out) { *out << c.name; }

class ShortRunTest : public testing::TestWithParam<ShortRunCase> {};

TEST_P(ShortRunTest, ListsAndValues) {
    const ShortRunCase& c = GetParam();
    const MethodRun run = RunMethod(c.method, c.texts, c.count);
    EXPECT_EQ(run.list, c.list);
    EXPECT_EQ(run.uniform, c.uniform);
    EXPECT_EQ(run.stopMessage, "");
}

INSTANTIATE_TEST_SUITE_P(
    AnyCount, ShortRunTest,
    testing::Values(
        ShortRunCase{"OneLinearValue", Method::Linear, {"7", "5", "3", "16"}, 1, "1   0.4000\r\n", {0.4}},
        ShortRunCase{"NoValues", Method::Linear, {"7", "5", "3", "16"}, 0, "", {}},
        ShortRunCase{"NegativeCount", Method::BlumBlumShub, {"3", "77"}, -5, "", {}},
        ShortRunCase{"OnlyTheAdditiveSeeds", Method::Additive, {"3", "7", "1", "9", "4", "10"}, 5, "",
                     {0, 0, 0, 0, 0}},
        ShortRunCase{"FewerThanTheAdditiveSeeds", Method::Additive, {"3", "7", "1", "9", "4", "10"}, 2, "", {0, 0}},
        // x(6) = (3 + 4) mod 10 = 7; line 1 shows the first seed's 0.
        ShortRunCase{"OneAdditiveStep", Method::Additive, {"3", "7", "1", "9", "4", "10"}, 6, "1   0.0000\r\n",
                     {0, 0, 0, 0, 0, 7.0 / 9.0}},
        ShortRunCase{"OnlyTheSecondSeed", Method::MiddleProduct, {"5015", "5734"}, 1, "0.5734\r\n", {0.5734}},
        ShortRunCase{"TwoSquares", Method::BlumBlumShub, {"3", "77"}, 2, "0.0900\r\n0.0400\r\n", {0.09, 0.04}},
        // Missing texts read as empty boxes: here m is 0, so nothing is generated.
        ShortRunCase{"MissingModulus", Method::Linear, {"7"}, 3, "", {0, 0, 0}},
        ShortRunCase{"NoTextsAtAll", Method::MiddleSquare, {}, 2, "    0.0000\r\n    0.0000\r\n", {0, 0}}),
    [](const testing::TestParamInfo<ShortRunCase>& info) { return info.param.name; });

}  // namespace
