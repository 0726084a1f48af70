// SPDX-License-Identifier: GPL-3.0-or-later
// The cycle search's integer steps against the screen's double rule: the
// same states step by step, the same tail, cycle, refused step and outcome,
// on parameters drawn from a fixed seed (small moduli, negative and
// fractional texts, bounds at 2^53 and just past it) and on every small
// modulus; the exact forms exist exactly up to their bounds, worked out by
// hand (2^53 = 9007199254740992, ⌊√2^53⌋ = 94906265, from python). The
// search's cap as given, and the long search's cap.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "generators/cycle.h"
#include "generators/cycle_reference.h"
#include "generators/exact_recurrence.h"
#include "generators/method_recurrence.h"
#include "numbers/portable.h"
#include "tests/modulus_sweep.h"

void PrintTo(const CycleSearch& s, std::ostream* out) {
    *out << "{outcome " << static_cast<int>(s.outcome) << ", μ " << s.tail << ", λ " << s.length << ", step "
         << s.overflowStep << ", limit " << s.limit << "}";
}

namespace {

using u64 = std::uint64_t;
using Outcome = CycleSearch::Outcome;

constexpr u64 TWO_53 = u64{1} << 53;

struct DrawnCase {
    Method method;
    std::vector<std::string> texts;
    u64 limit;
};

void PrintTo(const DrawnCase& c, std::ostream* out) {
    *out << static_cast<int>(c.method) << " " << testing::PrintToString(c.texts) << " limit " << c.limit;
}

// The raw outputs of std::mt19937_64 are the same on every library, unlike
// its distributions; the small bias of a remainder does not matter here.
class Draw {
public:
    std::int64_t Between(std::int64_t low, std::int64_t high) {
        return low + static_cast<std::int64_t>(engine_() % static_cast<u64>(high - low + 1));
    }
    bool OneIn(int n) { return engine_() % static_cast<u64>(n) == 0; }
    // A typed text for a whole number, now and then made fractional (".5",
    // a tie, or ".25") or written with an exponent.
    std::string Text(std::int64_t value) {
        if (OneIn(12)) return std::to_string(value) + (OneIn(2) ? ".5" : ".25");
        if (OneIn(20) && value % 1000 == 0 && value != 0) return std::to_string(value / 1000) + "e3";
        return std::to_string(value);
    }

private:
    std::mt19937_64 engine_{20270103};
};

// Small moduli, every sign of the parameters and seeds, the default cap.
std::vector<DrawnCase> SmallCases() {
    Draw draw;
    std::vector<DrawnCase> cases;
    for (int k = 0; k < 400; ++k) {
        const std::int64_t m = draw.Between(2, 3000);
        const auto any = [&] { return draw.Text(draw.Between(-2 * m, 2 * m)); };
        const std::string mText = draw.OneIn(10) ? std::to_string(m) + ".5" : std::to_string(m);
        cases.push_back({Method::Linear, {any(), any(), any(), mText}, CYCLE_STEP_LIMIT});
        cases.push_back({Method::Multiplicative, {any(), any(), mText}, CYCLE_STEP_LIMIT});
        cases.push_back({Method::Quadratic, {any(), any(), any(), any(), mText}, CYCLE_STEP_LIMIT});
        cases.push_back({Method::BlumBlumShub, {any(), mText}, CYCLE_STEP_LIMIT});
        // The additive cycles reach millions of states: a smaller cap.
        cases.push_back({Method::Additive, {any(), any(), any(), any(), any(), draw.Text(draw.Between(2, 60))},
                         static_cast<u64>(draw.Between(1, 50'000))});
        const std::string digits = std::to_string(draw.Between(0, 9999));
        cases.push_back({Method::MiddleSquare, {digits}, CYCLE_STEP_LIMIT});
        cases.push_back({Method::MiddleProduct, {digits, any()}, CYCLE_STEP_LIMIT});
        cases.push_back({Method::ConstantMultiplier, {digits, any()}, CYCLE_STEP_LIMIT});
    }
    return cases;
}

// Large states: parameters whose dividend bound lands on 2^53, just below
// or just past it. Their cycles are long, so the cap is small.
std::vector<DrawnCase> BoundaryCases() {
    Draw draw;
    std::vector<DrawnCase> cases;
    const auto text = [](std::int64_t v) { return std::to_string(v); };
    for (int k = 0; k < 150; ++k) {
        const u64 limit = static_cast<u64>(draw.Between(1, 3000));
        const std::int64_t x = draw.Between(1 << 20, std::int64_t{1} << 40);  // m − 1
        const std::int64_t m = x + 1;
        const std::int64_t shift = draw.Between(-1, 1);
        const std::int64_t c = draw.Between(0, x);
        const std::int64_t a = static_cast<std::int64_t>((TWO_53 - static_cast<u64>(c)) / static_cast<u64>(x)) + shift;
        const std::int64_t aSign = draw.OneIn(3) ? -1 : 1;
        const std::int64_t seed = draw.Between(-x, x);
        cases.push_back({Method::Linear, {text(seed), text(aSign * a), text(c), text(m)}, limit});
        const std::int64_t aOnly = static_cast<std::int64_t>(TWO_53 / static_cast<u64>(x)) + shift;
        cases.push_back({Method::Multiplicative, {text(seed), text(aSign * aOnly), text(m)}, limit});
        // a·X² + b·X + c near 2^53 with X near 2^26.
        const std::int64_t small = draw.Between(1 << 20, 1 << 26);
        const std::int64_t b = draw.Between(-small, small);
        const u64 rest = TWO_53 - static_cast<u64>(std::llabs(b)) * static_cast<u64>(small);
        const std::int64_t a2 = static_cast<std::int64_t>(rest / (static_cast<u64>(small) * static_cast<u64>(small)));
        const std::int64_t c2 =
            static_cast<std::int64_t>(rest - static_cast<u64>(a2) * static_cast<u64>(small) * static_cast<u64>(small)) +
            shift;
        cases.push_back({Method::Quadratic, {text(draw.Between(-small, small)), text(a2), text(b), text(c2), text(small + 1)},
                         limit});
        const std::int64_t bbs = 94906266 + shift;  // X² ≤ 2^53 up to X = 94906265
        cases.push_back({Method::BlumBlumShub, {text(draw.Between(2, bbs)), text(bbs)}, limit});
        const std::int64_t half = std::int64_t{1} << 52;
        std::vector<std::string> additive;
        for (int s = 0; s < 5; ++s) additive.push_back(text(draw.Between(half - 3, half + 1) * (draw.OneIn(2) ? -1 : 1)));
        additive.push_back(text(half + 1 + shift));
        cases.push_back({Method::Additive, additive, limit});
    }
    return cases;
}

class ExactCycleTest : public testing::TestWithParam<DrawnCase> {};

// Where an exact form exists, its states are the double rule's, step by step,
// and the double rule refuses none of them.
TEST_P(ExactCycleTest, GivesTheScreensStates) {
    const DrawnCase& c = GetParam();
    VisitRecurrence(c.method, c.texts, [](const auto& recurrence) {
        if constexpr (requires { ExactIntegerRecurrence(recurrence); }) {
            const auto exact = ExactIntegerRecurrence(recurrence);
            if (!exact) return;
            auto state = recurrence.Start();
            auto exactState = exact->Start();
            for (int n = 0; n < 3000; ++n) {
                ASSERT_FALSE(state.refusal) << "step " << n;
                if constexpr (std::is_same_v<decltype(exactState.state), std::int64_t>) {
                    ASSERT_EQ(state.state, static_cast<double>(exactState.state)) << "step " << n;
                } else {
                    for (std::size_t k = 0; k < exactState.state.values.size(); ++k)
                        ASSERT_EQ(state.state[k], static_cast<double>(exactState.state.values[k])) << "step " << n;
                }
                state = recurrence.Step(state.state);
                exactState = exact->Step(exactState.state);
            }
        }
    });
}

TEST_P(ExactCycleTest, FindsWhatTheScreensArithmeticFinds) {
    const DrawnCase& c = GetParam();
    const std::optional<CycleSearch> reference = FindCycleOnScreenArithmetic(c.method, c.texts, {}, c.limit);
    ASSERT_TRUE(reference);
    EXPECT_EQ(FindCycle(c.method, c.texts, c.limit), *reference);
}

INSTANTIATE_TEST_SUITE_P(SmallModuli, ExactCycleTest, testing::ValuesIn(SmallCases()));
INSTANTIATE_TEST_SUITE_P(NearTwoToThe53, ExactCycleTest, testing::ValuesIn(BoundaryCases()));

// Every modulus up to 100, every multiplier (and its negative) and
// increment, a few seeds: the whole search, both ways (the additive one up to
// m = 40, within a smaller cap and for a few seeds: its cycles reach 10^5
// states).
TEST(ExactCycleSweep, EverySmallModulus) {
    ForEveryModulusAndMultiplier(100, [](u64 m, u64 a, std::vector<std::string>& failures) {
        const auto compare = [&](Method method, const std::vector<std::string>& texts, u64 limit = CYCLE_STEP_LIMIT) {
            const CycleSearch fast = FindCycle(method, texts, limit);
            if (FindCycleOnScreenArithmetic(method, texts, {}, limit) != fast)
                failures.push_back(testing::PrintToString(texts) + ": " + testing::PrintToString(fast));
        };
        const auto t = [](std::int64_t v) { return std::to_string(v); };
        const auto sm = static_cast<std::int64_t>(m), sa = static_cast<std::int64_t>(a);
        for (std::int64_t c = -sm; c < sm; ++c) {
            compare(Method::Linear, {t(c + 1), t(sa), t(c), t(sm)});
            compare(Method::Linear, {t(c), t(-sa), t(c), t(sm)});
            compare(Method::Quadratic, {t(c), t(sa), t(c / 2), t(1 - c), t(sm)});
            compare(Method::Quadratic, {t(sa), t(c), t(-sa), t(c + 3), t(sm)});
        }
        for (std::int64_t seed = -sm; seed <= sm; seed += 3) {
            compare(Method::Multiplicative, {t(seed), t(sa), t(sm)});
            compare(Method::Multiplicative, {t(seed), t(-sa), t(sm)});
            compare(Method::BlumBlumShub, {t(seed), t(sm)});
            if (a < 3 && m <= 40) compare(Method::Additive, {t(seed), t(sa), t(0), t(-seed), t(1), t(sm)}, 20'000);
        }
    });
}

// The bounds: just at them an exact form, one past them none.
struct BoundCase {
    std::string name;
    Method method;
    std::vector<std::string> texts;
    bool exact;
};

void PrintTo(const BoundCase& c, std::ostream* out) { *out << c.name; }

class ExactFormBoundTest : public testing::TestWithParam<BoundCase> {};

TEST_P(ExactFormBoundTest, ExistsExactlyWithinTheBound) {
    const BoundCase& c = GetParam();
    const bool exact = VisitRecurrence(c.method, c.texts, [](const auto& recurrence) {
        if constexpr (requires { ExactIntegerRecurrence(recurrence); })
            return ExactIntegerRecurrence(recurrence).has_value();
        return false;
    });
    EXPECT_EQ(exact, c.exact);
}

// With m − 1 = 2^32: (2^21 − 1)·2^32 + 2^32 = 2^53 = 2^21·2^32. With
// m − 1 = 2^26: 1·2^52 + 2^26·2^26 + 0 = 2^53.
INSTANTIATE_TEST_SUITE_P(
    Bounds, ExactFormBoundTest,
    testing::Values(
        BoundCase{"StandardMinimal", Method::Multiplicative, {"1", "16807", "2147483647"}, true},
        BoundCase{"LinealAtTheBound", Method::Linear, {"1", "2097151", "4294967296", "4294967297"}, true},
        BoundCase{"LinealOnePast", Method::Linear, {"1", "2097151", "4294967297", "4294967297"}, false},
        BoundCase{"LinealNegativeAtTheBound", Method::Linear, {"1", "-2097151", "-4294967296", "4294967297"}, true},
        BoundCase{"LinealFractionalIncrement", Method::Linear, {"0", "1", "1.5", "9"}, false},
        BoundCase{"LinealFractionalSeedOnly", Method::Linear, {"0.5", "5", "3", "16"}, true},
        BoundCase{"LinealModulusOverTwoToThe53", Method::Linear, {"1", "1", "0", "1e16"}, false},
        BoundCase{"LinealNothingGenerated", Method::Linear, {"7", "5", "3", "1"}, false},
        BoundCase{"LinealInfiniteSeed", Method::Linear, {"1e309", "5", "3", "16"}, false},
        BoundCase{"MultiplicativeAtTheBound", Method::Multiplicative, {"1", "2097152", "4294967297"}, true},
        BoundCase{"MultiplicativeOnePast", Method::Multiplicative, {"1", "2097153", "4294967297"}, false},
        BoundCase{"QuadraticAtTheBound", Method::Quadratic, {"1", "1", "67108864", "0", "67108865"}, true},
        BoundCase{"QuadraticOnePast", Method::Quadratic, {"1", "1", "67108864", "1", "67108865"}, false},
        BoundCase{"BlumBlumShubAtTheBound", Method::BlumBlumShub, {"3", "94906266"}, true},
        BoundCase{"BlumBlumShubOnePast", Method::BlumBlumShub, {"3", "94906267"}, false},
        BoundCase{"AdditiveAtTheBound", Method::Additive,
                  {"4503599627370496", "-4503599627370496", "0", "1", "2", "4503599627370497"}, true},
        BoundCase{"AdditiveSeedOnePast", Method::Additive, {"4503599627370497", "0", "0", "1", "2", "10"}, false},
        BoundCase{"AdditiveModulusOnePast", Method::Additive, {"0", "0", "0", "1", "2", "4503599627370498"}, false},
        BoundCase{"AdditiveFractionalSeed", Method::Additive, {"0.5", "0", "0", "1", "2", "10"}, false},
        BoundCase{"MiddleSquareNone", Method::MiddleSquare, {"5735"}, false}),
    [](const testing::TestParamInfo<BoundCase>& info) { return info.param.name; });

// The long search's cap: 2^31 for integer steps over one value, the windows'
// elsewhere, the additive method's five values included.
TEST(LongSearchLimit, IsLongOnlyForIntegerStepsOfOneValue) {
    const std::vector<std::tuple<Method, std::vector<std::string>, u64>> cases = {
        {Method::Multiplicative, {"1", "16807", "2147483647"}, u64{1} << 31},
        {Method::Linear, {"7", "5", "3", "16"}, u64{1} << 31},
        {Method::Quadratic, {"1", "2", "3", "1", "256"}, u64{1} << 31},
        {Method::BlumBlumShub, {"7", "10403"}, u64{1} << 31},
        {Method::Linear, {"0", "1", "1.25", "10000001"}, 10'000'000},
        {Method::Multiplicative, {"1", "2097153", "4294967297"}, 10'000'000},
        {Method::Additive, {"3", "7", "1", "9", "4", "10"}, 10'000'000},
        {Method::MiddleSquare, {"5735"}, 10'000'000},
        {Method::MiddleProduct, {"25", "40"}, 10'000'000},
        {Method::ConstantMultiplier, {"1234", "5"}, 10'000'000},
    };
    for (const auto& [method, texts, limit] : cases) EXPECT_EQ(LongSearchLimit(method, texts), limit) << testing::PrintToString(texts);
}

// The cap as given: a ring of m states (x + 1 mod m from 0) is found with
// limit m and is over a limit of m − 1, which its text names; the ring of
// Blum, Blum y Shub 7, 10403 has 41 states, its tail included.
TEST(CycleLimit, IsTheOneGivenAndNamed) {
    struct LimitCase {
        Method method;
        std::vector<std::string> texts;
        u64 limit;
        std::string description;
    };
    const std::vector<LimitCase> cases = {
        {Method::Linear, {"0", "1", "1", "12345"}, 12345, "cola 0, ciclo 12345"},
        {Method::Linear, {"0", "1", "1", "12345"}, 12344,
         "Ningún estado se repite en 12344 pasos: la cola y el ciclo suman más de 12344 estados"},
        {Method::BlumBlumShub, {"7", "10403"}, 41, "cola 1, ciclo 40"},
        {Method::BlumBlumShub, {"7", "10403"}, 40,
         "Ningún estado se repite en 40 pasos: la cola y el ciclo suman más de 40 estados"},
        // Over the windows' cap, within the long search's: found by stepping
        // in integers, 10,000,001 steps.
        {Method::Linear, {"0", "1", "1", "10000001"}, LONG_CYCLE_STEP_LIMIT,
         "cola 0, ciclo 10000001"},
        // The same ring by the double rule (x + 1.25 rounds to x + 1): the
        // windows' cap.
        {Method::Linear, {"0", "1", "1.25", "10000001"},
         LongSearchLimit(Method::Linear, std::vector<std::string>{"0", "1", "1.25", "10000001"}),
         "Ningún estado se repite en 10000000 pasos: la cola y el ciclo suman más de 10000000 estados"},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.texts) + " limit " + std::to_string(c.limit));
        const CycleSearch search = FindCycle(c.method, c.texts, c.limit);
        EXPECT_EQ(search.limit, c.limit);
        EXPECT_EQ(CycleDescription(search), c.description);
        if (c.limit < CYCLE_STEP_LIMIT) {
            EXPECT_EQ(FindCycleOnScreenArithmetic(c.method, c.texts, {}, c.limit), search);
        }
    }
}

}  // namespace
