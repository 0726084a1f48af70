// SPDX-License-Identifier: GPL-3.0-or-later
// The period theory against the measured cycle. Number theory: golden values
// from sympy (factorint, isprime, reduced_totient, n_order). The theory of
// each method: its conditions and predictions for every m from 2 to 256 and
// every parameter and seed, held against the generator's own steps and
// Brent's search (FindCycle).
#include "analysis/period_theory.h"
#include "analysis/method_theory.h"
#include "tests/modulus_sweep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "analysis/theory_report.h"
#include "generators/congruential.h"
#include "generators/cycle.h"
#include "numbers/number_theory.h"
#include "numbers/portable.h"

namespace {

using u64 = std::uint64_t;

// ---- Number theory ----

struct FactorCase {
    u64 n;
    std::vector<PrimePower> factors;
    u64 lambda;  // Carmichael's
};

TEST(NumberTheory, FactorsPrimesAndCarmichaelUpTo64Bits) {
    const std::vector<FactorCase> cases = {
        {1, {}, 1},
        {16, {{2, 4}}, 4},
        {10403, {{101, 1}, {103, 1}}, 5100},
        {2147483648, {{2, 31}}, 536870912},
        {2147483646, {{2, 1}, {3, 2}, {7, 1}, {11, 1}, {31, 1}, {151, 1}, {331, 1}}, 1650},
        {600851475143, {{71, 1}, {839, 1}, {1471, 1}, {6857, 1}}, 2111408040},
        {9007199254740881, {{9007199254740881, 1}}, 9007199254740880},  // the largest prime below 2^53
        {9007199254740991, {{6361, 1}, {69431, 1}, {20394401, 1}}, 8014999200},  // 2^53 − 1
        {9007195909437503, {{94906247, 1}, {94906249, 1}}, 4503597859812504},    // two primes near 2^26.5
        {4611686014132420609, {{2147483647, 2}}, 4611686011984936962},
        {9007199254740990, {{2, 1}, {3, 1}, {5, 1}, {53, 1}, {157, 1}, {1613, 1}, {2731, 1}, {8191, 1}}, 507780},
    };
    for (const FactorCase& c : cases) {
        SCOPED_TRACE(c.n);
        const std::vector<PrimePower> factors = Factorize(c.n);
        ASSERT_EQ(factors.size(), c.factors.size());
        for (std::size_t i = 0; i < factors.size(); ++i) {
            EXPECT_EQ(factors[i].prime, c.factors[i].prime);
            EXPECT_EQ(factors[i].exponent, c.factors[i].exponent);
        }
        EXPECT_EQ(CarmichaelLambda(c.n), c.lambda);
        EXPECT_EQ(IsPrime(c.n), c.factors.size() == 1 && c.factors[0].exponent == 1);
    }
    EXPECT_TRUE(IsPrime(2305843009213693951u));   // 2^61 − 1
    EXPECT_TRUE(IsPrime(18446744073709551557u));  // the largest 64-bit prime
    EXPECT_FALSE(IsPrime(3215031751));            // a strong pseudoprime to 2, 3, 5 and 7
    EXPECT_FALSE(IsPrime(0));
    EXPECT_FALSE(IsPrime(1));
}

TEST(NumberTheory, OrdersAndPrimitiveRoots) {
    EXPECT_EQ(MultiplicativeOrder(16807, 2147483647), 2147483646u);
    EXPECT_EQ(MultiplicativeOrder(65539, 2147483648), 536870912u);
    EXPECT_EQ(MultiplicativeOrder(7, 10403), 5100u);
    EXPECT_EQ(MultiplicativeOrder(2, 1275), 40u);
    EXPECT_EQ(MultiplicativeOrder(3, 9007199254740881), 9007199254740880u);
    EXPECT_EQ(MultiplicativeOrder(5, 1), 1u);
    EXPECT_TRUE(IsPrimitiveRoot(16807, 2147483647));
    EXPECT_FALSE(IsPrimitiveRoot(2, 7));  // 2³ = 8 ≡ 1
    EXPECT_TRUE(IsPrimitiveRoot(3, 7));
    EXPECT_FALSE(IsPrimitiveRoot(3, 8));  // not a prime
    EXPECT_EQ(MulMod(9007199254740880, 9007199254740880, 9007199254740881), 1u);
    EXPECT_EQ(PowMod(3, 4, 5), 1u);
}

// Every order mod n below 600 agrees with the smallest k that a^k ≡ 1.
TEST(NumberTheory, OrdersAgreeWithRepeatedProducts) {
    for (u64 n = 2; n < 600; ++n) {
        u64 lambda = 1;
        for (u64 a = 1; a < n; ++a) {
            if (Gcd(a, n) != 1) continue;
            u64 k = 1, x = a % n;
            while (x != 1 % n) {
                x = x * a % n;
                ++k;
            }
            ASSERT_EQ(MultiplicativeOrder(a, n), k) << a << " mod " << n;
            lambda = std::max(lambda, k);
        }
        ASSERT_EQ(CarmichaelLambda(n), lambda) << n;
    }
}

// ---- The measured cycles ----

// The tail and cycle from every state 0 … m − 1 of a step on them, by
// walking each state's path once: the cycle search for every seed at once.
template <typename Step>
std::vector<TailAndCycle> AllCycles(u64 m, const Step& step) {
    std::vector<TailAndCycle> from(m);
    std::vector<char> seen(m, 0);  // 0 not yet, 1 on the current path, 2 done
    std::vector<u64> path;
    for (u64 start = 0; start < m; ++start) {
        if (seen[start] == 2) continue;
        path.clear();
        u64 x = start;
        while (seen[x] == 0) {
            seen[x] = 1;
            path.push_back(x);
            x = step(x);
        }
        if (seen[x] == 1) {
            const auto first = static_cast<std::size_t>(std::find(path.begin(), path.end(), x) - path.begin());
            const u64 length = path.size() - first;
            for (std::size_t i = first; i < path.size(); ++i) {
                from[path[i]] = {0, length};
                seen[path[i]] = 2;
            }
            path.resize(first);
            x = path.empty() ? x : step(path.back());
        }
        for (auto it = path.rbegin(); it != path.rend(); ++it) {
            const u64 next = step(*it);
            from[*it] = {from[next].tail + 1, from[next].length};
            seen[*it] = 2;
        }
    }
    return from;
}

// The generator's own step on a state, through its recurrence read from texts.
template <typename Recurrence>
auto StepOf(const Recurrence& recurrence) {
    return [recurrence](u64 x) { return static_cast<u64>(recurrence.Step(static_cast<double>(x)).state); };
}

std::vector<std::string> Texts(std::initializer_list<u64> values) {
    std::vector<std::string> texts;
    for (u64 v : values) texts.push_back(std::to_string(v));
    return texts;
}

std::string CycleText(const TailAndCycle& c) { return "(" + std::to_string(c.tail) + ", " + std::to_string(c.length) + ")"; }

std::string FoundText(const CycleSearch& s) {
    return s.outcome == CycleSearch::Outcome::Found ? CycleText({s.tail, s.length}) : CycleDescription(s);
}

constexpr u64 HIGHEST_M = 256;

// Lineal: for every m, a, c the conditions hold exactly when every seed's
// cycle has m states (and no seed's has otherwise); every prediction is every
// seed's measured tail and cycle. The table of all seeds is itself Brent's
// for one seed of each a, c.
TEST(PeriodTheoryExhaustive, LinearEveryModulusMultiplierIncrementAndSeed) {
    ForEveryModulusAndMultiplier(HIGHEST_M, [](u64 m, u64 a, std::vector<std::string>& failures) {
        {
            for (u64 c = 0; c < m; ++c) {
                const u64 probe = (a + 3 * c) % m;
                const PeriodTheory theory = PeriodTheoryOf(Method::Linear, Texts({probe, a, c, m}));
                const auto recurrence = ReadLinear(Texts({0, a, c, m}));
                const std::vector<TailAndCycle> from = AllCycles(m, StepOf(recurrence));
                const auto step = StepOf(recurrence);
                const std::string name = "Lineal a=" + std::to_string(a) + " c=" + std::to_string(c) + " m=" + std::to_string(m);
                const CycleSearch brent = FindCycle(Method::Linear, Texts({probe, a, c, m}));
                if (FoundText(brent) != CycleText(from[step(probe)]))
                    failures.push_back(name + ": Brent " + FoundText(brent) + ", walk " + CycleText(from[step(probe)]));
                const bool full = std::all_of(from.begin(), from.end(), [m](const TailAndCycle& t) { return t == TailAndCycle{0, m}; });
                const bool anyFull = std::any_of(from.begin(), from.end(), [m](const TailAndCycle& t) { return t.length == m; });
                if (!theory.conditionsDecideMaximum || theory.maximum != m || theory.ConditionsHold() != full ||
                    full != anyFull)
                    failures.push_back(name + ": conditions " + std::to_string(theory.ConditionsHold()) + ", full " +
                                       std::to_string(full));
                if (!theory.prediction) continue;
                // The prediction depends on the seed only when c ≡ 0: then every seed is asked.
                for (u64 seed = 0; seed < m; ++seed) {
                    const PeriodTheory asked = c == 0 ? PeriodTheoryOf(Method::Linear, Texts({seed, a, c, m})) : theory;
                    if (!asked.prediction || *asked.prediction != from[step(seed)])
                        failures.push_back(name + " seed " + std::to_string(seed) + ": measured " +
                                           CycleText(from[step(seed)]));
                }
            }
        }
    });
}

// Multiplicativo: every m, a and seed through Brent's search itself; the
// prediction is exact for every seed, and the conditions hold exactly when
// the cycle reaches the maximum (m/4 for 2^g with g ≥ 4, m − 1 for a prime,
// λ(m) otherwise).
TEST(PeriodTheoryExhaustive, MultiplicativeEveryModulusMultiplierAndSeed) {
    ForEveryModulusAndMultiplier(HIGHEST_M, [](u64 m, u64 a, std::vector<std::string>& failures) {
        {
            for (u64 seed = 0; seed < m; ++seed) {
                const std::vector<std::string> texts = Texts({seed, a, m});
                const PeriodTheory theory = PeriodTheoryOf(Method::Multiplicative, texts);
                const CycleSearch brent = FindCycle(Method::Multiplicative, texts);
                const std::string name = "Multiplicativo " + texts[0] + ", " + texts[1] + ", " + texts[2];
                if (!theory.prediction || FoundText(brent) != CycleText(*theory.prediction)) {
                    failures.push_back(name + ": Brent " + FoundText(brent));
                    continue;
                }
                const u64 expectedMaximum = (m >= 16 && (m & (m - 1)) == 0) ? m / 4
                                            : (m >= 3 && IsPrime(m))       ? m - 1
                                                                           : CarmichaelLambda(m);
                if (theory.maximum != expectedMaximum || !theory.conditionsDecideMaximum ||
                    theory.ConditionsHold() != (brent.length == expectedMaximum) || brent.length > expectedMaximum)
                    failures.push_back(name + ": conditions " + std::to_string(theory.ConditionsHold()) + ", λ " +
                                       std::to_string(brent.length));
            }
        }
    });
}

// Cuadrático: for every power of 2 up to 256 and every a, b, c the conditions
// hold exactly when the cycle through the generator's steps holds all m
// states (then every seed has it: a cycle of all m states is the only one);
// the prediction for every seed is Brent's for m up to 32. Other m: no
// conditions, no prediction.
TEST(PeriodTheoryExhaustive, QuadraticEveryPowerOfTwoAndParameters) {
    ForEveryModulusAndMultiplier(HIGHEST_M, [](u64 m, u64 a, std::vector<std::string>& failures) {
        const bool powerOfTwo = (m & (m - 1)) == 0;
        if (!powerOfTwo) {
            if (a > 0) return;
            const PeriodTheory theory = PeriodTheoryOf(Method::Quadratic, Texts({1, 2, 3, 1, m}));
            if (!theory.conditions.empty() || theory.prediction || theory.conditionsDecideMaximum || theory.remarks.empty())
                failures.push_back("Cuadrático m=" + std::to_string(m) + ": a theory where the textbook gives none");
            return;
        }
        std::vector<char> seen(m);
        {
            for (u64 b = 0; b < m; ++b) {
                // The generator's recurrence read once per b; only c changes below.
                auto recurrence = ReadQuadratic(Texts({0, a, b, 0, m}));
                for (u64 c = 0; c < m; ++c) {
                    recurrence.dividend.c = static_cast<double>(c);
                    const auto step = [&recurrence](u64 x) { return static_cast<u64>(recurrence.Step(static_cast<double>(x)).state); };
                    std::fill(seen.begin(), seen.end(), 0);
                    u64 x = step(0), count = 0;
                    while (!seen[x]) {
                        seen[x] = 1;
                        x = step(x);
                        ++count;
                    }
                    const bool full = count == m && x == step(0);
                    const std::vector<PeriodCondition> conditions = QuadraticConditions(a, b, c, m);
                    const bool hold = std::all_of(conditions.begin(), conditions.end(), [](const PeriodCondition& k) { return k.holds; });
                    const std::string name = "Cuadrático " + std::to_string(a) + ", " + std::to_string(b) + ", " +
                                             std::to_string(c) + ", m=" + std::to_string(m);
                    if (conditions.empty() || hold != full) failures.push_back(name + ": full " + std::to_string(full));
                    if (m > 32) continue;
                    for (u64 seed = 0; seed < m; ++seed) {
                        const std::vector<std::string> texts = Texts({seed, a, b, c, m});
                        const PeriodTheory theory = PeriodTheoryOf(Method::Quadratic, texts);
                        const CycleSearch brent = FindCycle(Method::Quadratic, texts);
                        if (theory.ConditionsHold() != hold || theory.maximum != m ||
                            (theory.prediction && FoundText(brent) != CycleText(*theory.prediction)) ||
                            (hold && !theory.prediction))
                            failures.push_back(name + " seed " + texts[0] + ": Brent " + FoundText(brent));
                    }
                }
            }
        }
    });
}

// Blum, Blum y Shub: for every m and every seed coprime to it, the predicted
// tail and cycle are Brent's; for every seed the cycle stays within λ(λ(m)).
TEST(PeriodTheoryExhaustive, BlumBlumShubEveryModulusAndSeed) {
    ForEveryModulusAndMultiplier(HIGHEST_M, [](u64 m, u64 seed, std::vector<std::string>& failures) {
        {
            const std::vector<std::string> texts = Texts({seed, m});
            const PeriodTheory theory = PeriodTheoryOf(Method::BlumBlumShub, texts);
            const CycleSearch brent = FindCycle(Method::BlumBlumShub, texts);
            const std::string name = "BBS " + texts[0] + ", " + texts[1];
            if (theory.prediction.has_value() != (Gcd(seed, m) == 1) ||
                (theory.prediction && FoundText(brent) != CycleText(*theory.prediction)))
                failures.push_back(name + ": Brent " + FoundText(brent));
            if (!theory.maximum || brent.length > *theory.maximum || theory.conditionsDecideMaximum)
                failures.push_back(name + ": λ " + std::to_string(brent.length) + " beyond the bound");
        }
    });
}

// ---- The theory of the typed texts, in words ----

struct TheoryCase {
    std::string name;
    Method method;
    std::vector<std::string> texts;
    std::vector<PeriodCondition> conditions;
    std::optional<u64> maximum;
    std::optional<TailAndCycle> prediction;
    std::optional<std::string> suggestion;
};

void PrintTo(const TheoryCase& c, std::ostream* out) { *out << c.name; }

class PeriodTheoryWords : public testing::TestWithParam<TheoryCase> {};

TEST_P(PeriodTheoryWords, SaysTheConditionsThePeriodAndTheSuggestion) {
    const TheoryCase& c = GetParam();
    const PeriodTheory theory = PeriodTheoryOf(c.method, c.texts);
    ASSERT_EQ(theory.conditions.size(), c.conditions.size());
    for (std::size_t i = 0; i < c.conditions.size(); ++i) {
        EXPECT_EQ(theory.conditions[i].text, c.conditions[i].text);
        EXPECT_EQ(theory.conditions[i].holds, c.conditions[i].holds);
    }
    EXPECT_EQ(theory.maximum, c.maximum);
    EXPECT_EQ(theory.prediction, c.prediction);
    EXPECT_EQ(theory.suggestion, c.suggestion);
    if (c.conditions.empty()) {
        EXPECT_FALSE(theory.remarks.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Textbook, PeriodTheoryWords,
    testing::Values(
        TheoryCase{"LinealFullPeriod", Method::Linear, {"7", "5", "3", "16"},
                   {{"c = 3 es impar: sí", true}, {"a = 5 es de la forma 1 + 4k (a − 1 = 4): sí", true}}, 16,
                   TailAndCycle{0, 16}, std::nullopt},
        TheoryCase{"LinealWhyNot", Method::Linear, {"7", "4", "3", "16"},
                   {{"c = 3 es impar: sí", true}, {"a = 4 es de la forma 1 + 4k (a − 1 = 3): no", false}}, 16,
                   std::nullopt, "Con a = 5 en lugar de 4 se cumplen las condiciones: período 16 para toda semilla"},
        // 12 = 2²·3: a − 1 must be a multiple of 2, 3 and 4, so of 12; c = 4 shares 4 with 12.
        TheoryCase{"LinealHullDobell", Method::Linear, {"1", "7", "4", "12"},
                   {{"c = 4 y m = 12 son primos entre sí: no", false},
                    {"cada factor primo de m (2, 3) divide a a − 1 = 6: sí", true},
                    {"4 divide a m, y también a a − 1 = 6: no", false}},
                   12, std::nullopt,
                   "Con m = 12 el período m solo se alcanza con a ≡ 1 (mod m), que da x + c: ningún generador con este "
                   "m que cumpla las condiciones es al menos «aceptable» en la prueba espectral (t = 2 … 4)"},
        // a ≡ 1: x + 6 mod 15 visits 15 / mcd(6, 15) = 5 states; 15 = 3·5 leaves only a ≡ 1 for the full period.
        TheoryCase{"LinealAddsC", Method::Linear, {"2", "16", "6", "15"},
                   {{"c = 6 y m = 15 son primos entre sí: no", false},
                    {"cada factor primo de m (3, 5) divide a a − 1 = 15: sí", true}},
                   15, TailAndCycle{0, 5},
                   "Con m = 15 el período m solo se alcanza con a ≡ 1 (mod m), que da x + c: ningún generador con este "
                   "m que cumpla las condiciones es al menos «aceptable» en la prueba espectral (t = 2 … 4)"},
        TheoryCase{"RanduOddSeed", Method::Multiplicative, {"1", "65539", "2147483648"},
                   {{"a = 65539 da resto 3 o 5 al dividirlo entre 8 (da 3): sí", true}, {"la semilla 1 es impar: sí", true}},
                   536870912, TailAndCycle{0, 536870912}, std::nullopt},
        // Seed 4 = 2²: the cycle lives mod 2^29, of a's order 2^27 there. RANDU's μ₃ is «malo» (its
        // 15 planes); the nearest a ≡ 3, 5 (mod 8) «muy bueno» for t = 2 … 4 are 65507 and 65571.
        TheoryCase{"RanduEvenSeed", Method::Multiplicative, {"4", "65539", "2147483648"},
                   {{"a = 65539 da resto 3 o 5 al dividirlo entre 8 (da 3): sí", true}, {"la semilla 4 es impar: no", false}},
                   536870912, TailAndCycle{0, 134217728},
                   "Con a = 65507 en lugar de 65539 y la semilla = 5 en lugar de 4 se cumplen las condiciones: ciclo de "
                   "536870912 estados"},
        TheoryCase{"MinimalStandard", Method::Multiplicative, {"1", "16807", "2147483647"},
                   {{"a = 16807 es raíz primitiva de m = 2147483647 (su orden módulo m es 2147483646; hace falta m − 1 = "
                     "2147483646): sí",
                     true},
                    {"la semilla 1 no es múltiplo de m: sí", true}},
                   2147483646, TailAndCycle{0, 2147483646}, std::nullopt},
        // 2 has order 3 mod 7; the nearest primitive root is 3.
        TheoryCase{"NotAPrimitiveRoot", Method::Multiplicative, {"1", "2", "7"},
                   {{"a = 2 es raíz primitiva de m = 7 (su orden módulo m es 3; hace falta m − 1 = 6): no", false},
                    {"la semilla 1 no es múltiplo de m: sí", true}},
                   6, TailAndCycle{0, 3}, "Con a = 3 en lugar de 2 se cumplen las condiciones: ciclo de 6 estados"},
        // 10 = 2·5, λ = 4: a = 2 shares 2 with m; the part 5 gives 2's order 4, after one step.
        TheoryCase{"MultiplicativeAnyModulus", Method::Multiplicative, {"1", "2", "10"},
                   {{"el orden de a = 2 módulo 5 (la parte de m / mcd(semilla, m) prima con a) es λ(m) = 4 (es 4): sí",
                     true}},
                   4, TailAndCycle{0, 4}, std::nullopt},
        TheoryCase{"QuadraticFull", Method::Quadratic, {"3", "2", "3", "1", "16"},
                   {{"a = 2 es par: sí", true}, {"c = 1 es impar: sí", true}, {"(b − a) mod 4 = 1 (da 1): sí", true}},
                   16, TailAndCycle{0, 16}, std::nullopt},
        // a = 0 would leave x + 1, a counter: 2 is the nearest even a with 2·a ≢ 0 (mod 16), and b − 2 ≡ 1 (mod 4) gives b = 3.
        TheoryCase{"QuadraticWhyNot", Method::Quadratic, {"2", "1", "1", "1", "16"},
                   {{"a = 1 es par: no", false}, {"c = 1 es impar: sí", true}, {"(b − a) mod 4 = 1 (da 0): no", false}},
                   16, std::nullopt,
                   "Con a = 2 en lugar de 1 y b = 3 en lugar de 1 se cumplen las condiciones: período 16 para toda "
                   "semilla"},
        TheoryCase{"QuadraticOtherModulus", Method::Quadratic, {"2", "1", "1", "1", "15"}, {}, 15, std::nullopt,
                   std::nullopt},
        // Seed 7, m 10403: order 5100 = 2²·1275, cola 1, λ 40; 101 ≡ 1 (mod 4).
        TheoryCase{"BlumBlumShub", Method::BlumBlumShub, {"7", "10403"},
                   {{"m = 10403 = 101 · 103 es producto de dos primos distintos: sí", true},
                    {"cada factor primo de m da resto 3 al dividirlo entre 4 (no lo da 101): no", false},
                    {"la semilla 7 y m = 10403 son primos entre sí: sí", true}},
                   80, TailAndCycle{1, 40},
                   "Con m = 10401 en lugar de 10403 se cumplen las condiciones: m = 10401 = 3 · 3467"},
        // 3 has order 30 = 2·15 mod 77 and λ(λ(77)) = λ(30) = 4: x(1) = 9, 4, 16, 25, 9.
        TheoryCase{"BlumIntegerAndCoprimeSeed", Method::BlumBlumShub, {"3", "77"},
                   {{"m = 77 = 7 · 11 es producto de dos primos distintos: sí", true},
                    {"cada factor primo de m da resto 3 al dividirlo entre 4: sí", true},
                    {"la semilla 3 y m = 77 son primos entre sí: sí", true}},
                   4, TailAndCycle{0, 4}, std::nullopt},
        TheoryCase{"NotWhole", Method::Linear, {"7", "2.5", "3", "16"}, {}, std::nullopt, std::nullopt, std::nullopt},
        TheoryCase{"Negative", Method::Multiplicative, {"-3", "5", "17"}, {}, std::nullopt, std::nullopt, std::nullopt},
        TheoryCase{"NothingGenerated", Method::Linear, {"7", "5", "3", "1"}, {}, std::nullopt, std::nullopt,
                   std::nullopt},
        TheoryCase{"Additive", Method::Additive, {"3", "7", "1", "9", "4", "10"}, {}, std::nullopt, std::nullopt,
                   std::nullopt},
        TheoryCase{"MiddleSquare", Method::MiddleSquare, {"5735"}, {}, std::nullopt, std::nullopt, std::nullopt}),
    [](const testing::TestParamInfo<TheoryCase>& info) { return info.param.name; });

// A dividend that may leave 2^53 keeps the conditions but withholds the
// prediction: the screen would stop by overflow.
TEST(PeriodTheory, WithholdsThePredictionWhereTheScreenOverflows) {
    const PeriodTheory theory = PeriodTheoryOf(Method::Multiplicative, std::vector<std::string>{"1", "3", "9007199254740881"});
    EXPECT_EQ(theory.conditions.size(), 2u);
    EXPECT_TRUE(theory.conditions[0].holds);  // 3 is a primitive root (sympy: n_order 9007199254740880)
    EXPECT_EQ(theory.maximum, 9007199254740880u);
    EXPECT_FALSE(theory.prediction);
    EXPECT_EQ(FindCycle(Method::Multiplicative, std::vector<std::string>{"1", "3", "9007199254740881"}).outcome,
              CycleSearch::Outcome::Overflow);
}

// The report puts the prediction beside Brent's: the same for 7, 5, 3, 16;
// beyond the search's 10⁷ states for the minimal standard, which is compatible with it.
TEST(TheoryReport, HoldsThePredictionAgainstTheMeasurement) {
    const TheoryReport full = TheoryReportOf(Method::Linear, std::vector<std::string>{"7", "5", "3", "16"});
    EXPECT_EQ(AgreementOf(full), Agreement::Agrees);
    EXPECT_EQ(full.spectral.size(), 5u);
    const TheoryReport beyond = TheoryReportOf(Method::Multiplicative, std::vector<std::string>{"1", "16807", "2147483647"});
    EXPECT_EQ(beyond.measured.outcome, CycleSearch::Outcome::OverLimit);
    EXPECT_EQ(AgreementOf(beyond), Agreement::Compatible);
    const TheoryReport none = TheoryReportOf(Method::Linear, std::vector<std::string>{"7", "4", "3", "16"});
    EXPECT_EQ(AgreementOf(none), Agreement::NotCompared);
    EXPECT_TRUE(TheoryReportOf(Method::BlumBlumShub, std::vector<std::string>{"7", "10403"}).spectral.empty());
    TheoryReport wrong = full;
    wrong.measured.length = 8;
    EXPECT_EQ(AgreementOf(wrong), Agreement::Disagrees);
}

// The figure of merit presumes the full period: a constant list and a cycle
// of 2 get no rating; 5, 16 gets Knuth's (μ₂ = π·10/16 by hand).
TEST(TheoryReport, RatesTheLatticeOnlyAtTheFullPeriod) {
    struct Case {
        Method method;
        std::vector<std::string> texts;
        std::string_view t2;
    };
    const Case cases[] = {
        {Method::Linear, {"7", "4", "2", "16"}, MERIT_NOT_APPLICABLE},
        {Method::Multiplicative, {"6", "5", "16"}, MERIT_NOT_APPLICABLE},
        {Method::Linear, {"7", "5", "3", "16"}, "muy bueno"},
    };
    for (const Case& c : cases) {
        const TheoryReport report = TheoryReportOf(c.method, c.texts);
        ASSERT_EQ(report.spectral.size(), 5u);
        EXPECT_EQ(SpectralVerdict(report, report.spectral.front()), c.t2) << c.texts[0];
        for (const SpectralRow& row : report.spectral)
            EXPECT_EQ(SpectralVerdict(report, row) == MERIT_NOT_APPLICABLE, c.t2 == MERIT_NOT_APPLICABLE);
    }
}

// ν_t² by trying every s in the box |s_j| ≤ radius.
u64 BruteNu2(u64 a, u64 m, int t, std::int64_t radius) {
    std::vector<std::int64_t> s(static_cast<std::size_t>(t), -radius);
    std::vector<std::int64_t> powers;
    for (u64 p = 1 % m; powers.size() < s.size(); p = p * a % m) powers.push_back(static_cast<std::int64_t>(p));
    u64 best = UINT64_MAX;
    const auto m64 = static_cast<std::int64_t>(m);
    while (true) {
        std::int64_t dot = 0, length = 0;
        for (std::size_t j = 0; j < s.size(); ++j) {
            dot = (dot + s[j] * powers[j]) % m64;
            length += s[j] * s[j];
        }
        if (length > 0 && dot == 0) best = std::min(best, static_cast<u64>(length));
        std::size_t j = 0;
        while (j < s.size() && s[j] == radius) s[j++] = -radius;
        if (j == s.size()) return best;
        ++s[j];
    }
}

// Knuth's μ_t from ν_t², as his table defines it.
double MeritFromNu2(u64 nu2, u64 m, int t) {
    const double nu = std::sqrt(static_cast<double>(nu2));
    return std::pow(std::numbers::pi, t / 2.0) * std::pow(nu, t) / (std::tgamma(t / 2.0 + 1.0) * static_cast<double>(m));
}

// Every suggestion, applied to random failing texts (a fixed seed), gives
// what it promises when stepped: the full period, a multiplier not ≡ 0 or
// 1 (mod m) or a quadratic that stays quadratic, and for the lattice methods
// μ₂ … μ₄ at least «aceptable» with ν² found by trying every short s.
TEST(PeriodTheorySuggestion, KeepsItsPromiseOnRandomCases) {
    struct Shape {
        Method method;
        std::vector<std::string> names;  // each text's name as a suggestion names it
        bool lattice;
    };
    const Shape shapes[] = {
        {Method::Linear, {"la semilla", "a", "c", "m"}, true},
        {Method::Multiplicative, {"la semilla", "a", "m"}, true},
        {Method::Quadratic, {"la semilla", "a", "b", "c", "m"}, false},
    };
    std::mt19937_64 random(2027);
    for (const Shape& shape : shapes) {
        int applied = 0;
        for (int k = 0; k < 120; ++k) {
            // The linear method needs a square factor in m for any a ≢ 1 to reach the full period.
            const u64 m = shape.method == Method::Quadratic ? u64{1} << (1 + random() % 12)
                          : shape.method == Method::Linear  ? (1 + random() % 16) << (2 + random() % 8)
                                                            : 2 + random() % 4095;
            std::vector<u64> values;
            for (std::size_t i = 0; i + 1 < shape.names.size(); ++i) values.push_back(random() % (2 * m));
            values.push_back(m);
            std::vector<std::string> texts;
            for (u64 v : values) texts.push_back(std::to_string(v));
            const PeriodTheory theory = PeriodTheoryOf(shape.method, texts);
            if (theory.ConditionsHold() || theory.suggested.empty()) continue;
            for (const SuggestedValue& change : theory.suggested) {
                const auto at = std::find(shape.names.begin(), shape.names.end(), change.name);
                ASSERT_NE(at, shape.names.end()) << change.name;
                values[static_cast<std::size_t>(at - shape.names.begin())] = change.value;
                texts[static_cast<std::size_t>(at - shape.names.begin())] = std::to_string(change.value);
            }
            ++applied;
            const std::string name = *theory.suggestion + " on " + std::to_string(m);
            const u64 a = values[1];
            const CycleSearch stepped = FindCycle(shape.method, texts);
            ASSERT_EQ(stepped.outcome, CycleSearch::Outcome::Found) << name;
            EXPECT_EQ(stepped.length, *PeriodTheoryOf(shape.method, texts).maximum) << name;
            if (shape.method == Method::Quadratic) {
                EXPECT_NE(2 * a % m, 0u) << name;
                continue;
            }
            EXPECT_GT(a % m, 1u) << name;
            for (int t = RATED_LOWEST_T; t <= RATED_HIGHEST_T; ++t) {
                const u64 claimed = SpectralRowFor(a, 0, m, t).nu2;
                const u64 tried = BruteNu2(a, m, t, static_cast<std::int64_t>(std::sqrt(double(claimed))) + 1);
                EXPECT_EQ(tried, claimed) << name << ", t = " << t;
                EXPECT_GE(MeritFromNu2(tried, m, t), 0.1) << name << ", t = " << t;
            }
        }
        EXPECT_GE(applied, 20) << ShortName(shape.method);
    }
}

// A report asked to stop gives nothing, even for a search of 10⁷ steps; one
// never asked is the plain report.
TEST(TheoryReport, GivesUpWhenAskedToStop) {
    StopSource stopped;
    stopped.request_stop();
    const std::vector<std::string> minimal{"1", "16807", "2147483647"};
    EXPECT_FALSE(TheoryReportOf(Method::Multiplicative, minimal, stopped.get_token()).has_value());
    const std::optional<TheoryReport> going =
        TheoryReportOf(Method::Linear, std::vector<std::string>{"7", "5", "3", "16"}, StopSource().get_token());
    ASSERT_TRUE(going.has_value());
    EXPECT_EQ(going->measured.length, 16u);
}

}  // namespace
