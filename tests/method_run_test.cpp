// SPDX-License-Identifier: GPL-3.0-or-later
// Runs of any length: the first 50 values and lines are the screen's, and a
// longer run goes on with the same recurrence and scaling.
#include "generators/method_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "generators/cycle.h"
#include "generators/generators.h"
#include "generators/list_lines.h"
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
    const std::string list = GenerateForScreen(c.method, c.texts, sequence);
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

// Piece by piece, the same run: every position in order, the same end, and
// the list rebuilt from the pieces is the run's.
TEST_P(ScreenRunTest, InPiecesTheSameRunAsAWhole) {
    const GeneratorCase& c = GetParam();
    constexpr int COUNT = 3 * static_cast<int>(RUN_PIECE_POSITIONS) + 7;
    const MethodRun whole = RunMethod(c.method, c.texts, COUNT);
    std::vector<double> pieced;
    std::size_t pieces = 0;
    const RunEnd end = RunMethodInPieces(c.method, c.texts, COUNT, [&](std::size_t first, std::span<const double> uniform) {
        EXPECT_EQ(first, pieced.size() + 1);
        EXPECT_LE(uniform.size(), RUN_PIECE_POSITIONS);
        pieced.insert(pieced.end(), uniform.begin(), uniform.end());
        ++pieces;
    });
    ASSERT_LE(pieced.size(), whole.uniform.size());
    EXPECT_EQ(pieced, std::vector<double>(whole.uniform.begin(), whole.uniform.begin() + static_cast<std::ptrdiff_t>(end.filled)));
    EXPECT_EQ(pieced.size(), end.filled);
    EXPECT_EQ(end.refusal ? RefusalLine(*end.refusal) : std::string(), whole.stopMessage);
    if (!end.refusal && end.filled == static_cast<std::size_t>(COUNT)) {
        EXPECT_EQ(pieces, 4u);
    }
    std::string list;
    const std::size_t listed = pieced.size() - std::min(pieced.size(), UnlistedTail(c.method));
    AppendListLines(list, c.method, std::span<const double>(pieced).first(listed), 1);
    if (end.refusal) list += whole.stopMessage + "\r\n";
    EXPECT_EQ(list, whole.list);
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

// A typed value that is not finite ("1e309", "-1e309") in each box of each
// method: it never reaches uniform. Where a step would use it in a remainder,
// or list it as it is, that step is refused like an overflow: the earlier
// lines and values stay, the rest stays 0, and the cycle search stops at the
// same step. A middle-digit product that is not finite matches no range and
// gives 0, as a finite product of 100,000,000 or more does.
enum class Outcome { Listed, NothingListed, OutOfRange, NotFinite };

struct InfiniteBoxCase {
    std::string name;
    Method method;
    std::vector<std::string> usual;  // texts that give a full run
    // Per box, what "1e309" and what "-1e309" give, and the refused step.
    std::vector<std::array<Outcome, 2>> outcomes;
    std::vector<int> steps;
};

void PrintTo(const InfiniteBoxCase& c, std::ostream* out) { *out << c.name; }

class InfiniteBoxTest : public testing::TestWithParam<InfiniteBoxCase> {};

TEST_P(InfiniteBoxTest, IsRefusedOrNeverReachesTheValues) {
    const InfiniteBoxCase& c = GetParam();
    const MethodRun usual = RunMethod(c.method, c.usual, 1000);
    ASSERT_EQ(usual.stopMessage, "");
    ASSERT_EQ(c.outcomes.size(), c.usual.size());
    for (std::size_t box = 0; box < c.usual.size(); ++box) {
        for (std::size_t sign = 0; sign < 2; ++sign) {
            std::vector<std::string> texts = c.usual;
            texts[box] = sign == 0 ? "1e309" : "-1e309";
            SCOPED_TRACE(testing::Message() << "box " << box + 1 << ": " << texts[box]);
            const MethodRun run = RunMethod(c.method, texts, 1000);
            for (std::size_t n = 0; n < run.uniform.size(); ++n) {
                ASSERT_TRUE(std::isfinite(run.uniform[n])) << "uniform(" << n + 1 << ")";
            }
            const CycleSearch cycle = FindCycle(c.method, texts);
            const Outcome outcome = c.outcomes[box][sign];
            if (outcome == Outcome::Listed) {
                EXPECT_EQ(run.stopMessage, "");
                EXPECT_EQ(LineCount(run.list), c.method == Method::Additive ? 995u : 1000u);
                EXPECT_EQ(cycle.outcome, CycleSearch::Outcome::Found);
                continue;
            }
            if (outcome == Outcome::NothingListed) {
                EXPECT_EQ(run.list, "");
                EXPECT_EQ(cycle.outcome, CycleSearch::Outcome::NotGenerated);
                continue;
            }
            const int step = c.steps[box];
            const std::string expected =
                "Paso " + std::to_string(step) + ": " +
                (outcome == Outcome::NotFinite ? "el valor no es un número finito"
                                               : "el valor excede el rango de enteros exactos (±2^53)") +
                "; generación detenida.";
            EXPECT_EQ(run.stopMessage, expected);
            // The list's lines before the refusal are the usual run's, then the refusal's.
            const std::size_t kept = LineCount(run.list) - 1;
            EXPECT_EQ(LineAt(run.list, kept + 1), expected);
            for (std::size_t line = 1; line <= kept; ++line) EXPECT_EQ(LineAt(run.list, line), LineAt(usual.list, line));
            // Positions before the refused step's keep the usual values, later ones are 0.
            const std::size_t refusedPosition =
                static_cast<std::size_t>(step) + (c.method == Method::Additive ? 5 : 0);
            for (std::size_t n = 1; n <= run.uniform.size(); ++n) {
                const bool seedPosition = c.method == Method::Additive && n <= 5;
                const double expectedValue = n < refusedPosition && !seedPosition ? usual.uniform[n - 1] : 0.0;
                ASSERT_EQ(run.uniform[n - 1], expectedValue) << "uniform(" << n << ")";
            }
            EXPECT_EQ(cycle.outcome, CycleSearch::Outcome::Overflow);
            EXPECT_EQ(cycle.overflowStep, static_cast<std::uint64_t>(step));
        }
    }
}

constexpr std::array<Outcome, 2> REFUSED = {Outcome::OutOfRange, Outcome::OutOfRange};
// An infinite modulus is refused; a negative one is not above 1: nothing is generated.
constexpr std::array<Outcome, 2> MODULUS = {Outcome::OutOfRange, Outcome::NothingListed};
constexpr std::array<Outcome, 2> NO_RANGE = {Outcome::Listed, Outcome::Listed};

INSTANTIATE_TEST_SUITE_P(
    EveryBox, InfiniteBoxTest,
    testing::Values(
        // Every congruential box enters step 1's remainder.
        InfiniteBoxCase{"Linear", Method::Linear, {"7", "5", "3", "16"}, {REFUSED, REFUSED, REFUSED, MODULUS},
                        {1, 1, 1, 1}},
        InfiniteBoxCase{"Multiplicative", Method::Multiplicative, {"17", "5", "64"}, {REFUSED, REFUSED, MODULUS},
                        {1, 1, 1}},
        // Step k adds seed k and x(k + 4): seeds 1 and 5 at step 1, seed k at step k.
        InfiniteBoxCase{"Additive", Method::Additive, {"3", "7", "1", "9", "4", "10"},
                        {REFUSED, REFUSED, REFUSED, REFUSED, REFUSED, MODULUS}, {1, 2, 3, 4, 1, 1}},
        InfiniteBoxCase{"Quadratic", Method::Quadratic, {"2", "1", "1", "1", "16"},
                        {REFUSED, REFUSED, REFUSED, REFUSED, MODULUS}, {1, 1, 1, 1, 1}},
        InfiniteBoxCase{"MiddleSquare", Method::MiddleSquare, {"5735"}, {NO_RANGE}, {0}},
        // The second seed is listed as typed: refused at once. The first is
        // only a factor of the first product.
        InfiniteBoxCase{"MiddleProduct", Method::MiddleProduct, {"5015", "5734"},
                        {NO_RANGE, {Outcome::NotFinite, Outcome::NotFinite}}, {0, 1}},
        InfiniteBoxCase{"ConstantMultiplier", Method::ConstantMultiplier, {"9803", "6965"}, {NO_RANGE, NO_RANGE},
                        {0, 0}},
        InfiniteBoxCase{"BlumBlumShub", Method::BlumBlumShub, {"7", "10403"}, {REFUSED, MODULUS}, {1, 1}}),
    [](const testing::TestParamInfo<InfiniteBoxCase>& info) { return info.param.name; });

// The scaling divides by m − 1 (or 10,000, or 100): the divisors at the
// ends of what a typed m can give keep every value finite.
struct ScalingCase {
    std::string name;
    Method method;
    std::vector<std::string> texts;
    double uniform1;  // uniform(1), worked out by hand
};

void PrintTo(const ScalingCase& c, std::ostream* out) { *out << c.name; }

class ScalingTest : public testing::TestWithParam<ScalingCase> {};

TEST_P(ScalingTest, KeepsEveryValueFinite) {
    const ScalingCase& c = GetParam();
    const MethodRun run = RunMethod(c.method, c.texts, 1000);
    EXPECT_EQ(run.stopMessage, "");
    EXPECT_EQ(run.uniform[c.method == Method::Additive ? 5 : 0], c.uniform1);
    for (std::size_t n = 0; n < run.uniform.size(); ++n) {
        ASSERT_TRUE(std::isfinite(run.uniform[n])) << "uniform(" << n + 1 << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Extremes, ScalingTest,
    testing::Values(
        // m rounds to 1: every remainder is 0, divided by m − 1 = 2^−52.
        ScalingCase{"LinealModulusJustAboveOne", Method::Linear, {"7", "5", "3", "1.0000000000000002"}, 0.0},
        ScalingCase{"AdditiveModulusJustAboveOne", Method::Additive, {"3", "7", "1", "9", "4", "1.0000000000000002"},
                    0.0},
        // m = 2^53, the largest exact one: x(1) = 2^53 − 1, divided by itself.
        ScalingCase{"LinealLargestExactModulus", Method::Linear, {"9007199254740991", "1", "0", "9007199254740992"},
                    1.0},
        // The largest finite second seed, listed as typed over 10,000.
        ScalingCase{"MiddleProductLargestSecondSeed", Method::MiddleProduct, {"0", "1.7976931348623157e308"},
                    1.7976931348623157e308 / 10000.0}),
    [](const testing::TestParamInfo<ScalingCase>& info) { return info.param.name; });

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
