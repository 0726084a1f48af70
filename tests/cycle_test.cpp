// SPDX-License-Identifier: GPL-3.0-or-later
// The true period: Brent's tail μ and cycle λ over each method's own step,
// from the state of the first listed value. μ and λ worked out by hand (the
// states are listed beside each case) or, for the long ones, by a plain
// simulation of the recurrence that keeps every state it has seen.
#include "generators/cycle.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <thread>
#include <string>
#include <vector>

#include "generators/cycle_reference.h"
#include "generators/method_run.h"
#include "numbers/portable.h"
#include "tests/generator_cases.h"

namespace {

using Outcome = CycleSearch::Outcome;

struct CycleCase {
    std::string name;
    Method method;
    std::vector<std::string> texts;
    Outcome outcome;
    std::uint64_t tail = 0;          // μ
    std::uint64_t length = 0;        // λ
    std::uint64_t overflowStep = 0;  // the refused step, as the list names it
    std::string description;         // the period box's tooltip
};

void PrintTo(const CycleCase& c, std::ostream* out) { *out << c.name; }

class FindCycleTest : public testing::TestWithParam<CycleCase> {};

TEST_P(FindCycleTest, GivesTheTailAndTheCycle) {
    const CycleCase& c = GetParam();
    const CycleSearch search = FindCycle(c.method, c.texts);
    EXPECT_EQ(search.outcome, c.outcome);
    if (c.outcome == Outcome::Found) {
        EXPECT_EQ(search.tail, c.tail);
        EXPECT_EQ(search.length, c.length);
    }
    if (c.outcome == Outcome::Overflow) {
        EXPECT_EQ(search.overflowStep, c.overflowStep);
    }
    EXPECT_EQ(CycleDescription(search), c.description);
    // The screen's double rule at every step gives the same, exact form or not.
    EXPECT_EQ(FindCycleOnScreenArithmetic(c.method, c.texts, StopToken{}), search);
}

INSTANTIATE_TEST_SUITE_P(
    SmallCases, FindCycleTest,
    testing::Values(
        // x(1) = 6, then 1, 8, 11, ...: all 16 remainders, x(17) = x(1).
        CycleCase{"LinealFullPeriod", Method::Linear, {"7", "5", "3", "16"}, Outcome::Found, 0, 16, 0,
                  "cola 0, ciclo 16"},
        // From x(1) = 15, not from the seed 302, which no later state equals.
        CycleCase{"LinealFromTheFirstListedValue", Method::Linear, {"302", "40", "13", "33"}, Outcome::Found, 0,
                  30, 0, "cola 0, ciclo 30"},
        // x(1) = 49 never comes back; x(2) = 2401 starts a ring of 40 squares.
        // The period box's comparisons give 89 = 49 + 40.
        CycleCase{"BlumBlumShubWithATail", Method::BlumBlumShub, {"7", "10403"}, Outcome::Found, 1, 40, 0,
                  "cola 1, ciclo 40"},
        // 9, 4, 16, 25, 9, ...
        CycleCase{"BlumBlumShubRing", Method::BlumBlumShub, {"3", "77"}, Outcome::Found, 0, 4, 0,
                  "cola 0, ciclo 4"},
        // 2, 4, 8, 0, 0, ...
        CycleCase{"MultiplicativeFallingToZero", Method::Multiplicative, {"1", "2", "16"}, Outcome::Found, 3, 1, 0,
                  "cola 3, ciclo 1"},
        // The additive state is the last five values: five zeros stay five zeros.
        CycleCase{"AdditiveFiveZeros", Method::Additive, {"0", "0", "0", "0", "0", "10"}, Outcome::Found, 0, 1, 0,
                  "cola 0, ciclo 1"},
        CycleCase{"AdditiveWorkedExample", Method::Additive, {"3", "7", "1", "9", "4", "10"}, Outcome::Found, 0, 168,
                  0, "cola 0, ciclo 168"},
        // The seed 13 is kept unreduced: the state (13, 0, 0, 0, 0) leads into
        // the ring of (3, 0, 0, 0, 0) and never comes back.
        CycleCase{"AdditiveUnreducedSeed", Method::Additive, {"13", "0", "0", "0", "0", "10"}, Outcome::Found, 1,
                  168, 0, "cola 1, ciclo 168"},
        // The middle-product state is the last two values: (0, 1234),
        // (1234, 0), (0, 0), (0, 0). The values 1234, 0, 0 alone would
        // repeat one step earlier.
        CycleCase{"MiddleProductTwoSeedState", Method::MiddleProduct, {"0", "1234"}, Outcome::Found, 2, 1, 0,
                  "cola 2, ciclo 1"},
        // (25, 40), (40, 100), (100, 400), (400, 4000), (4000, 6000), (6000, 0), (0, 0), (0, 0).
        CycleCase{"MiddleProductClimbing", Method::MiddleProduct, {"25", "40"}, Outcome::Found, 6, 1, 0,
                  "cola 6, ciclo 1"},
        // 1 (the first square, kept whole), then 0, 0.
        CycleCase{"MiddleSquareFirstSquareKept", Method::MiddleSquare, {"1"}, Outcome::Found, 1, 1, 0,
                  "cola 1, ciclo 1"},
        // 617, 308, 154, 77, 38, 19, 10, 5, 2, 1, then 0, 0.
        CycleCase{"ConstantMultiplierShrinking", Method::ConstantMultiplier, {"1234", "5"}, Outcome::Found, 10, 1,
                  0, "cola 10, ciclo 1"},
        CycleCase{"NothingGeneratedForAModulusOfOne", Method::Linear, {"7", "5", "3", "1"}, Outcome::NotGenerated, 0,
                  0, 0, "Sin ciclo: con m no mayor que 1 no se genera ningún valor"},
        CycleCase{"NothingGeneratedWithoutTexts", Method::Additive, {}, Outcome::NotGenerated, 0, 0, 0,
                  "Sin ciclo: con m no mayor que 1 no se genera ningún valor"}),
    [](const testing::TestParamInfo<CycleCase>& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    Overflows, FindCycleTest,
    testing::Values(
        // x(1) = 3·10^10, x(2)'s dividend 3·10^20 leaves ±2^53.
        CycleCase{"MultiplicativeAtStepTwo", Method::Multiplicative, {"3", "1e10", "1e15"}, Outcome::Overflow, 0, 0,
                  2, "Sin ciclo: la generación se detiene por desbordamiento en el paso 2"},
        CycleCase{"LinealInfiniteSeed", Method::Linear, {"1e309", "5", "3", "16"}, Outcome::Overflow, 0, 0, 1,
                  "Sin ciclo: la generación se detiene por desbordamiento en el paso 1"},
        // x(4) + x(8) is the first sum with the fourth seed.
        CycleCase{"AdditiveInfiniteSeed", Method::Additive, {"1", "2", "3", "1e309", "5", "10"}, Outcome::Overflow,
                  0, 0, 4, "Sin ciclo: la generación se detiene por desbordamiento en el paso 4"},
        // The second seed is listed as it is: infinite, it is refused at once.
        CycleCase{"MiddleProductInfiniteSecondSeed", Method::MiddleProduct, {"5015", "1e309"}, Outcome::Overflow, 0,
                  0, 1, "Sin ciclo: la generación se detiene por desbordamiento en el paso 1"},
        CycleCase{"BlumBlumShubInfiniteModulus", Method::BlumBlumShub, {"3", "1e309"}, Outcome::Overflow, 0, 0, 1,
                  "Sin ciclo: la generación se detiene por desbordamiento en el paso 1"}),
    [](const testing::TestParamInfo<CycleCase>& info) { return info.param.name; });

// x(n) = x(n − 1) + 1 mod m from 0: a ring of m states, no tail.
INSTANTIATE_TEST_SUITE_P(
    AtTheCap, FindCycleTest,
    testing::Values(
        CycleCase{"RingOfTenMillion", Method::Linear, {"0", "1", "1", "10000000"}, Outcome::Found, 0, 10'000'000, 0,
                  "cola 0, ciclo 10000000"},
        CycleCase{"RingOfTenMillionAndOne", Method::Linear, {"0", "1", "1", "10000001"}, Outcome::OverLimit, 0, 0, 0,
                  "Ningún estado se repite en 10000000 pasos: la cola y el ciclo suman más de 10000000 "
                  "estados"},
        // 16807·x mod 2^31 − 1 has 2^31 − 2 states.
        CycleCase{"MinimalStandard", Method::Multiplicative, {"1", "16807", "2147483647"}, Outcome::OverLimit, 0, 0,
                  0,
                  "Ningún estado se repite en 10000000 pasos: la cola y el ciclo suman más de 10000000 "
                  "estados"}),
    [](const testing::TestParamInfo<CycleCase>& info) { return info.param.name; });

// Over every generator case: a refused run is refused by the search at the
// same step, and a cycle found is the run's own (its values repeat with
// period λ from position μ + 1).
class CycleOfTheRunTest : public testing::TestWithParam<GeneratorCase> {};

TEST_P(CycleOfTheRunTest, AgreesWithTheRun) {
    const GeneratorCase& c = GetParam();
    const CycleSearch search = FindCycle(c.method, c.texts);
    EXPECT_EQ(FindCycleOnScreenArithmetic(c.method, c.texts, StopToken{}), search);
    if (c.refused_step > 0) {
        ASSERT_EQ(search.outcome, Outcome::Overflow);
        EXPECT_EQ(search.overflowStep, static_cast<std::uint64_t>(c.refused_step));
        return;
    }
    if (search.outcome != Outcome::Found || search.tail + search.length > 500) return;
    // Position n of the run holds the state after n − 1 steps from the start;
    // the additive run puts its five seeds first.
    const std::size_t first = c.method == Method::Additive ? 5 : 0;
    const MethodRun run = RunMethod(c.method, c.texts, 1200);
    for (std::size_t n = first + search.tail; n + search.length < run.uniform.size(); ++n) {
        ASSERT_EQ(run.uniform[n + search.length], run.uniform[n]) << "uniform(" << n + 1 << ")";
    }
}

std::string CaseName(const testing::TestParamInfo<GeneratorCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Linear, CycleOfTheRunTest, testing::ValuesIn(GeneratorCases(Method::Linear)), CaseName);
INSTANTIATE_TEST_SUITE_P(Multiplicative, CycleOfTheRunTest,
                         testing::ValuesIn(GeneratorCases(Method::Multiplicative)), CaseName);
INSTANTIATE_TEST_SUITE_P(Additive, CycleOfTheRunTest, testing::ValuesIn(GeneratorCases(Method::Additive)),
                         CaseName);
INSTANTIATE_TEST_SUITE_P(Quadratic, CycleOfTheRunTest, testing::ValuesIn(GeneratorCases(Method::Quadratic)),
                         CaseName);
INSTANTIATE_TEST_SUITE_P(MiddleSquare, CycleOfTheRunTest, testing::ValuesIn(GeneratorCases(Method::MiddleSquare)),
                         CaseName);
INSTANTIATE_TEST_SUITE_P(MiddleProduct, CycleOfTheRunTest,
                         testing::ValuesIn(GeneratorCases(Method::MiddleProduct)), CaseName);
INSTANTIATE_TEST_SUITE_P(ConstantMultiplier, CycleOfTheRunTest,
                         testing::ValuesIn(GeneratorCases(Method::ConstantMultiplier)), CaseName);
INSTANTIATE_TEST_SUITE_P(BlumBlumShub, CycleOfTheRunTest, testing::ValuesIn(GeneratorCases(Method::BlumBlumShub)),
                         CaseName);

// The textbook's standard generator under the long search's cap: λ = 2³¹ − 2
// takes seconds to walk unless the search is stopped.
TEST(FindCycle, GivesUpSoonAfterItIsAskedToStop) {
    const std::vector<std::string> texts = {"1", "16807", "2147483647"};
    StopSource stopped;
    stopped.request_stop();
    EXPECT_EQ(FindCycle(Method::Multiplicative, texts, stopped.get_token(), LONG_CYCLE_STEP_LIMIT), std::nullopt);

    // Not stopped, it ends as the plain search does.
    const std::optional<CycleSearch> whole = FindCycle(Method::Linear, std::vector<std::string>{"7", "5", "3", "16"},
                                                       StopToken{});
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->outcome, Outcome::Found);
    EXPECT_EQ(whole->length, 16u);
}

TEST(FindCycle, GivesUpWhenAskedToStopFromAnotherThread) {
    const std::vector<std::string> texts = {"1", "16807", "2147483647"};
    StopSource source;
    std::optional<std::optional<CycleSearch>> result;
    std::thread search(
        [&] { result = FindCycle(Method::Multiplicative, texts, source.get_token(), LONG_CYCLE_STEP_LIMIT); });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    source.request_stop();
    search.join();
    // Walked to its end, it would have found the cycle.
    ASSERT_TRUE(result);
    EXPECT_EQ(*result, std::nullopt);
}

}  // namespace
