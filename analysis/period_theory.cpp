// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/period_theory.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "analysis/lattice.h"
#include "analysis/report.h"
#include "generators/additive.h"
#include "generators/congruential.h"
#include "numbers/number_rules.h"
#include "numbers/number_text.h"
#include "numbers/number_theory.h"

namespace {

using u64 = std::uint64_t;
using u128 = UInt128;

constexpr u64 EXACT_LIMIT = static_cast<u64>(EXACT_INTEGER_LIMIT);  // 2^53, as IntegerMod takes it
// How far the suggestions look for parameters that meet the conditions.
constexpr u64 SEARCH_REACH = 4096;

// The signed cast loses nothing for values read by ReadWhole: even the sum a + b stays within
// 2^54.
std::string Text(u64 value) { return IntegerToText(static_cast<long long>(value)); }

PeriodCondition Condition(std::string statement, bool holds) {
    return {statement + (holds ? ": sí" : ": no"), holds};
}

// m & (m − 1) clears the lowest set bit, so a power of two leaves 0: 8 & 7 = 0, but 12 & 11 = 8.
// The bound keeps out 0 and 1, which would pass the bit test.
bool IsPowerOfTwo(u64 m) { return m >= 2 && (m & (m - 1)) == 0; }

// a − 1 in words, −1 for a = 0.
std::string MinusOne(u64 a) { return a == 0 ? "−1" : Text(a - 1); }

std::string Joined(const std::vector<std::string>& parts, std::string_view separator) {
    std::string joined;
    for (const std::string& part : parts) joined += (joined.empty() ? "" : std::string(separator)) + part;
    return joined;
}

// 10403 → «101 · 103», 48 → «2^4 · 3».
std::string FactorText(const std::vector<PrimePower>& factors) {
    std::vector<std::string> parts;
    for (const PrimePower& power : factors)
        parts.push_back(Text(power.prime) + (power.exponent > 1 ? "^" + IntegerToText(power.exponent) : ""));
    return Joined(parts, " · ");
}

// Up to count values that pass, nearest to from first (up or down, ties
// going down), within SEARCH_REACH. Values below lowest are not tried.
template <typename Passes>
std::vector<u64> NearestValues(u64 from, u64 lowest, std::size_t count, Passes passes) {
    std::vector<u64> found;
    for (u64 d = 0; d <= SEARCH_REACH && found.size() < count; ++d) {
        // Compared as a sum because from − d is unsigned and would wrap once d exceeds from.
        if (from >= lowest + d && passes(from - d)) found.push_back(from - d);
        // d = 0 was tried by the line above, and trying it again would list from twice. The count
        // is checked again because the downward value may just have filled the last place.
        if (d > 0 && from + d <= EXACT_LIMIT && found.size() < count && passes(from + d)) found.push_back(from + d);
    }
    return found;
}

// The nearest value to from that passes, or none within SEARCH_REACH.
template <typename Passes>
std::optional<u64> Nearest(u64 from, u64 lowest, Passes passes) {
    const std::vector<u64> found = NearestValues(from, lowest, 1, passes);
    if (found.empty()) return std::nullopt;
    return found.front();
}

// How many of the nearest multipliers that meet the conditions a suggestion rates.
constexpr std::size_t RATED_CANDIDATES = 16;

// Of the candidates for a, nearest first, the first one rated best for
// t = 2 … 4 if that is at least «aceptable».
std::optional<u64> BestRated(const std::vector<u64>& candidates, u64 c, u64 m) {
    std::optional<u64> best;
    // Starting at Bad and asking for strictly better means a Bad candidate is never returned, and
    // among equal ratings the earlier one, nearer to the typed a, is kept.
    Merit bestMerit = Merit::Bad;
    for (const u64 a : candidates) {
        const Merit merit = WorstMerit(a, c, m);
        if (merit <= bestMerit) continue;
        best = a;
        bestMerit = merit;
        // Later candidates lie no nearer to the typed a, so rating them is spared.
        if (merit == Merit::VeryGood) break;
    }
    return best;
}

// a is not equivalent to 0 or 1 modulo m: a·x and x + c are no generators to suggest.
bool NotTrivialMultiplier(u64 a, u64 m) { return a % m > 1; }

// «Con a = 5 en lugar de 4 y …» plus consequence, for each parameter the suggestion changes.
void Suggest(PeriodTheory& theory, std::initializer_list<std::tuple<const char*, u64, u64>> parameters,
             const std::string& consequence) {
    std::vector<std::string> parts;
    // Cleared together with the rebuilding of the sentence, so that the list of values and the
    // words name the same changes.
    theory.suggested.clear();
    for (const auto& [name, typed, suggested] : parameters) {
        // A parameter that already fits is left out of both: with a = 4 → 5 and an unchanged c,
        // the sentence speaks of a alone.
        if (typed == suggested) continue;
        parts.push_back(std::string(name) + " = " + Text(suggested) + " en lugar de " + Text(typed));
        theory.suggested.push_back({name, suggested});
    }
    theory.suggestion = "Con " + Joined(parts, " y ") + " " + consequence;
}

// What a suggestion says, after «Con m = …, », when no generator near the typed one rates well enough.
std::string NoneRatedWell(const std::string& near) {
    // near completes the phrase after «ningún», as in «a cerca de 5» or «generador con este m».
    return "ningún " + near + " que cumpla las condiciones es al menos «aceptable» en la prueba espectral (t = " +
           IntegerToText(RATED_LOWEST_T) + " … " + IntegerToText(RATED_HIGHEST_T) + ")";
}

// The theory of a method the book gives none for: only why, in its remarks.
PeriodTheory WithoutTheory(std::string reason) {
    // Conditions, maximum and prediction are left at their defaults; the remark alone carries the
    // reason.
    PeriodTheory theory;
    theory.remarks.push_back(std::move(reason));
    return theory;
}

// The reason goes into refusal as well as the remarks, which tells texts the theory cannot take
// from a method that simply has no theory.
PeriodTheory Refused(const std::string& reason) {
    PeriodTheory theory = WithoutTheory(reason);
    theory.refusal = reason;
    return theory;
}

// Withholds the prediction when a dividend may leave 2^53: the screen stops
// there, and the theory speaks of the whole recurrence.
void GuardRange(PeriodTheory& theory, u128 largestDividend, const std::string& what) {
    // Exactly 2^53 still passes. Beyond it the prediction alone is withdrawn, while conditions,
    // maximum and suggestion stay, so this must run after the prediction has been set and read.
    if (largestDividend <= EXACT_LIMIT) return;
    theory.prediction.reset();
    theory.remarks.push_back(what + " puede pasar de 2^53: la pantalla detendría la generación por desbordamiento, y "
                                    "no se predice el ciclo");
}

// The seed's multiplicative order modulo m, split as 2^twos · odd.
struct SeedOrder {
    u64 order = 0;
    u64 twos = 0;
    u64 odd = 0;
};

// The seed must be coprime to m, as only then does it have an order. The order must not be 0
// either, since halving 0 would never end the loop. Seed 3 modulo 7 has order 6, split into twos =
// 1 and odd = 3.
SeedOrder SeedOrderOf(u64 seed, u64 m) {
    SeedOrder split;
    split.order = MultiplicativeOrder(seed % m, m);
    split.odd = split.order;
    while (split.odd % 2 == 0) {
        split.odd /= 2;
        ++split.twos;
    }
    return split;
}

// x ↦ x² mod m from a seed of that order: tail max(twos − 1, 0), cycle the order of 2 modulo odd.
TailAndCycle SquaringCycleOf(const SeedOrder& order) {
    // Each squaring halves an even order, and once the order is odd the states repeat. The tail is
    // one less than twos because it is counted from x(1), not from the seed. Seed 3 modulo 7 (twos
    // 1, odd 3) gives 2, 4, 2 …: tail 0 and cycle 2, the order of 2 modulo 3. With odd = 1 the
    // states settle at 1, a cycle of one.
    return {order.twos > 0 ? order.twos - 1 : 0, order.odd == 1 ? 1 : MultiplicativeOrder(2, order.odd)};
}

// The part of n made of the primes that do not divide a.
u64 PartCoprimeTo(u64 a, u64 n) {
    // The factors are taken once from the n passed in, so dividing n inside the loop does not
    // disturb them. a = 6 and n = 20 leave 5; a = 0 is divisible by each prime and leaves 1.
    for (const PrimePower& power : Factorize(n)) {
        if (a % power.prime != 0) continue;
        while (n % power.prime == 0) n /= power.prime;
    }
    return n;
}

// The moduli the multiplicative theory treats apart.
enum class MultiplicativeModulus { PowerOfTwoFrom16, OddPrime, Other };

MultiplicativeModulus MultiplicativeModulusOf(u64 m) {
    // 2, 4 and 8 are left to Other: a quarter of 4 is 1, while λ(4) = 2.
    if (IsPowerOfTwo(m) && m >= 16) return MultiplicativeModulus::PowerOfTwoFrom16;
    // The lower bound keeps the prime 2 out, which is not odd.
    if (m >= 3 && IsPrime(m)) return MultiplicativeModulus::OddPrime;
    return MultiplicativeModulus::Other;
}

// cycleLength: MultiplicativeCycle's, the order that the last condition checks.
std::vector<PeriodCondition> MultiplicativeConditions(u64 a, u64 seed, u64 m, MultiplicativeModulus kind, u64 lambda,
                                                      u64 cycleLength) {
    if (kind == MultiplicativeModulus::PowerOfTwoFrom16) {
        // Modulo a power of two from 16 on, the residues 3 and 5 modulo 8 are the ones that reach
        // the greatest order, m/4. For m = 16, a = 3 runs through 3, 9, 11, 1: four states. An
        // even seed shares a factor with m and works in a smaller modulus.
        const u64 r = a % 8;
        return {Condition("a = " + Text(a) + " da resto 3 o 5 al dividirlo entre 8 (da " + Text(r) + ")", r == 3 || r == 5),
                Condition("la semilla " + Text(seed) + " es impar", seed % 2 == 1)};
    }
    if (kind == MultiplicativeModulus::OddPrime) {
        const u64 reduced = a % m;
        // A multiple of m has no multiplicative order, so it is put in words instead of being
        // passed to MultiplicativeOrder.
        const std::string order = reduced == 0 ? "es múltiplo de m"
                                               : "su orden módulo m es " + Text(MultiplicativeOrder(reduced, m));
        // A primitive root is an a whose order is the full m − 1: modulo 7, 3 has order 6 and
        // passes, 2 has order 3 and fails.
        return {Condition("a = " + Text(a) + " es raíz primitiva de m = " + Text(m) + " (" + order + "; hace falta m − 1 = " +
                              Text(m - 1) + ")",
                          IsPrimitiveRoot(reduced, m)),
                Condition("la semilla " + Text(seed) + " no es múltiplo de m", seed % m != 0)};
    }
    // The same modulus in which MultiplicativeCycle measures the order, worked out again for the
    // sentence. The condition can hold for a seed that shares a factor with m: with m = 10, a = 3
    // and seed 2, rest is 5 and the order 4 equals λ(10) = 4.
    const u64 rest = PartCoprimeTo(a, m / Gcd(seed % m, m));
    return {Condition("el orden de a = " + Text(a) + " módulo " + Text(rest) +
                          " (la parte de m / mcd(semilla, m) prima con a) es λ(m) = " + Text(lambda) + " (es " +
                          Text(cycleLength) + ")",
                      cycleLength == lambda)};
}

void SuggestMultiplicative(PeriodTheory& theory, u64 a, u64 seed, u64 m, MultiplicativeModulus kind, u64 lambda) {
    u64 seedNext = seed;
    std::vector<u64> candidates;
    if (kind == MultiplicativeModulus::PowerOfTwoFrom16) {
        // An even seed becomes odd by one step; an odd one stays as typed and Suggest then leaves
        // it out.
        if (seed % 2 == 0) seedNext = seed + 1;
        candidates = NearestValues(a, 0, RATED_CANDIDATES, [m](u64 x) {
            return (x % 8 == 3 || x % 8 == 5) && NotTrivialMultiplier(x, m);
        });
    } else {
        // An a of order λ(m) (m − 1 for a prime): a^(λ/p) ≢ 1 for every prime p of λ.
        if (Gcd(seed % m, m) != 1) seedNext = kind == MultiplicativeModulus::OddPrime ? seed + 1 : 1;
        // Factored once outside the predicate, which may run on thousands of values of x.
        const std::vector<PrimePower> primes = Factorize(lambda);
        // The coprimality test is needed besides the powers: an x sharing a factor with m never
        // has a power ≡ 1, so none_of alone would let it through. For m = 7, λ = 6: x = 2 fails
        // because 2^3 ≡ 1, while x = 3 passes with 3^3 ≡ 6 and 3^2 ≡ 2.
        candidates = NearestValues(a, 2, RATED_CANDIDATES, [m, lambda, &primes](u64 x) {
            return NotTrivialMultiplier(x, m) && Gcd(x, m) == 1 &&
                   std::none_of(primes.begin(), primes.end(),
                                [&](const PrimePower& p) { return PowMod(x, lambda / p.prime, m) == 1; });
        });
    }
    // Happens for m = 2, where each a is 0 or 1 modulo m; the theory then carries no suggestion.
    if (candidates.empty()) return;
    // Rated with c = 0, the multiplicative method being the linear one without its addend.
    const std::optional<u64> aNext = BestRated(candidates, 0, m);
    if (!aNext) {
        theory.suggestion = "Con m = " + Text(m) + ", " + NoneRatedWell("a cerca de " + Text(a));
        return;
    }
    // Reads theory.maximum, which the caller must have set beforehand.
    Suggest(theory, {{"a", a, *aNext}, {"la semilla", seed, seedNext}},
            "se cumplen las condiciones: ciclo de " + Text(*theory.maximum) + " estados");
}

PeriodTheory MultiplicativeTheory(u64 seed, u64 a, u64 m) {
    PeriodTheory theory;
    const u64 lambda = CarmichaelLambda(m);
    const MultiplicativeModulus kind = MultiplicativeModulusOf(m);
    // The first two values are λ(m) in closed form: λ(16) = 16/4 = 4 and λ(7) = 7 − 1 = 6.
    theory.maximum = kind == MultiplicativeModulus::PowerOfTwoFrom16 ? m / 4
                     : kind == MultiplicativeModulus::OddPrime       ? m - 1
                                                                     : lambda;
    theory.conditionsDecideMaximum = true;
    // Must come before the conditions, since the one for other moduli compares this cycle length
    // with λ.
    theory.prediction = MultiplicativeCycle(a, seed, m);
    theory.conditions = MultiplicativeConditions(a, seed, m, kind, lambda, theory.prediction->length);
    if (!theory.ConditionsHold()) SuggestMultiplicative(theory, a, seed, m, kind, lambda);
    theory.remarks.push_back("λ(m) = " + Text(lambda) +
                             " (función de Carmichael): ningún ciclo del método multiplicativo es más largo");
    theory.remarks.push_back("Con m′ = m / mcd(semilla, m) = " + Text(m / Gcd(seed % m, m)) +
                             ": si a es primo con m′, el ciclo es puro y su longitud es el orden de a módulo m′");
    // The seed enters the first product unreduced and later states are at most m − 1, so the
    // larger of the two bounds x. The product needs 128 bits, as two factors near 2^53 reach about
    // 2^106. It comes last because it may clear the prediction used above.
    GuardRange(theory, static_cast<u128>(a) * std::max<u64>(seed, m - 1), "a·x");
    return theory;
}

// The multipliers of full period nearest to a, up to RATED_CANDIDATES:
// a − 1 a multiple of every prime of m, and of 4 when 4 divides m, and
// a ≢ 1 (mod m).
std::vector<u64> FullPeriodMultipliers(u64 a, u64 m) {
    // step becomes the product of m's distinct primes, the least amount by which multipliers of
    // full period differ. m = 100 gives 2 · 5 = 10.
    u64 step = 1;
    for (const PrimePower& power : Factorize(m)) step *= power.prime;
    // A product of distinct primes holds at most one 2, so one doubling is enough to reach a
    // multiple of 4: for m = 100, 10 becomes 20.
    if (m % 4 == 0 && step % 4 != 0) step *= 2;
    std::vector<u64> found;
    // Here a − 1 would have to be a multiple of m itself, leaving just a ≡ 1. This is so for m =
    // 10 and, after the doubling, for m = 12.
    if (step == m) return found;
    // a = 1 + step·k, k walked outwards from the nearest one.
    const u64 nearest = a == 0 ? 0 : (a - 1 + step / 2) / step;
    // For m = 100 and a = 7, step is 20 and nearest is 0: k = 0 gives the trivial 1, then 21, 41,
    // 61 and 81 are taken, 101 is skipped as ≡ 1, and 121 follows. The bound on d ends the walk
    // even if too few candidates turn up.
    for (u64 d = 0; found.size() < RATED_CANDIDATES && d <= 2 * RATED_CANDIDATES; ++d) {
        for (const bool down : {true, false}) {
            // Skips the second visit to nearest at d = 0, and the downward steps that would wrap
            // below zero.
            if ((d == 0 && !down) || (down && nearest < d)) continue;
            const u64 k = down ? nearest - d : nearest + d;
            // Tested by division, before multiplying, so that 1 + step·k stays within 2^53 and the
            // product cannot overflow.
            if (k > (EXACT_LIMIT - 1) / step) continue;
            const u64 candidate = 1 + step * k;
            if (NotTrivialMultiplier(candidate, m) && found.size() < RATED_CANDIDATES) found.push_back(candidate);
        }
    }
    return found;
}

void SuggestLinear(PeriodTheory& theory, u64 a, u64 c, u64 m) {
    // c can be chosen before a, because its condition involves m alone.
    const std::optional<u64> cNext = Nearest(c, 1, [m](u64 x) { return Gcd(x, m) == 1; });
    if (!cNext) return;
    const std::vector<u64> candidates = FullPeriodMultipliers(a, m);
    // With a modulus such as 10 or 12 a full period leaves no real multiplier, so the message
    // blames m and not the typed a.
    if (candidates.empty()) {
        theory.suggestion = "Con m = " + Text(m) + " el período m solo se alcanza con a ≡ 1 (mod m), que da x + c: " +
                            NoneRatedWell("generador con este m");
        return;
    }
    // Rated with the suggested c, not the typed one, so that the rating belongs to the pair being
    // offered.
    const std::optional<u64> aNext = BestRated(candidates, *cNext, m);
    if (!aNext) {
        theory.suggestion = "Con m = " + Text(m) + ", " + NoneRatedWell("a cerca de " + Text(a));
        return;
    }
    Suggest(theory, {{"a", a, *aNext}, {"c", c, *cNext}},
            "se cumplen las condiciones: período " + Text(m) + " para toda semilla");
}

PeriodTheory LinearTheory(u64 seed, u64 a, u64 c, u64 m) {
    PeriodTheory theory;
    theory.maximum = m;
    theory.conditionsDecideMaximum = true;
    theory.conditions = LinearConditions(a, c, m);
    theory.remarks.push_back("Hull y Dobell: el período es m = " + Text(m) +
                             " para toda semilla exactamente cuando se cumplen las condiciones");
    // A prediction is made in three cases: full period, a ≡ 1, and c ≡ 0. For other parameters
    // that fail the conditions it stays empty, and only the maximum m is known.
    if (theory.ConditionsHold()) {
        theory.prediction = TailAndCycle{0, m};
    } else if (a % m == 1 % m) {
        // Adding c visits the multiples of gcd(c, m) away from the seed: m = 12 and c = 8 go 0, 8,
        // 4, 0, which is 12/4 = 3 states. When c is a multiple of m the gcd is m and the state
        // stands still, with length 1.
        const u64 length = m / Gcd(c % m, m);
        theory.prediction = TailAndCycle{0, length};
        theory.remarks.push_back("Con a ≡ 1 (mod m) cada paso suma c: el ciclo tiene m / mcd(c, m) = " + Text(length) +
                                 " estados");
    } else if (c % m == 0) {
        theory.prediction = MultiplicativeCycle(a, seed, m);
        theory.remarks.push_back("Con c múltiplo de m el método es el multiplicativo, y su teoría da el ciclo");
    }
    if (!theory.ConditionsHold()) SuggestLinear(theory, a, c, m);
    // Takes the seed as well as m − 1 because the seed is multiplied before any remainder is
    // taken.
    GuardRange(theory, std::max<u128>(static_cast<u128>(a) * seed, static_cast<u128>(a) * (m - 1)) + c,
               "a·x + c");
    return theory;
}

// a·x² is linear in x modulo m exactly when 2·a ≡ 0 (mod m), as x² − x is
// always even: such a quadratic is the linear method, or a counter.
void SuggestQuadratic(PeriodTheory& theory, u64 a, u64 b, u64 c, u64 m) {
    // The second test is what rules out disguised linear generators: for m = 8, a = 2 passes since
    // 4 is not a multiple of 8, and a = 4 fails. For m = 2 and m = 4 no even a passes.
    const std::optional<u64> aNext = Nearest(a, 0, [m](u64 x) { return x % 2 == 0 && (2 * (x % m)) % m != 0; });
    if (!aNext) {
        theory.suggestion = "Con m = " + Text(m) + " todo generador cuadrático que cumple las condiciones tiene 2·a ≡ 0 "
                            "(mod m) y es en realidad lineal: ninguno que sea cuadrático de verdad";
        return;
    }
    // Depends on the a just chosen, so it must follow it: a = 2 asks for b ≡ 3 (mod 4). Adding 4
    // before subtracting avoids unsigned wrap. One value in four passes, so the search cannot come
    // back empty.
    const u64 bNext = *Nearest(b, 0, [&](u64 x) { return (x + 4 - *aNext % 4) % 4 == 1; });
    const u64 cNext = *Nearest(c, 0, [](u64 x) { return x % 2 == 1; });
    Suggest(theory, {{"a", a, *aNext}, {"b", b, bNext}, {"c", c, cNext}},
            "se cumplen las condiciones: período " + Text(m) + " para toda semilla");
}

PeriodTheory QuadraticTheory(u64 seed, u64 a, u64 b, u64 c, u64 m) {
    PeriodTheory theory;
    theory.maximum = m;
    theory.conditions = QuadraticConditions(a, b, c, m);
    // No conditions means that m is not a power of two: conditionsDecideMaximum is then left alone
    // and neither a prediction nor a suggestion is made.
    if (theory.conditions.empty()) {
        theory.remarks.push_back("El libro da condiciones para el período completo solo cuando m es potencia de 2; "
                                 "para m = " + Text(m) + " no da ninguna, y el ciclo no pasa de m estados");
    } else {
        theory.conditionsDecideMaximum = true;
        theory.remarks.push_back("Con m = " + Text(m) +
                                 " potencia de 2, el período es m para toda semilla exactamente cuando se cumplen las "
                                 "condiciones");
        // Unlike the linear theory there is no second case: when a condition fails, the cycle is
        // not predicted.
        if (theory.ConditionsHold()) {
            theory.prediction = TailAndCycle{0, m};
        } else {
            SuggestQuadratic(theory, a, b, c, m);
        }
    }
    const u128 top = std::max<u128>(seed, m - 1);
    GuardRange(theory, static_cast<u128>(a) * top * top + static_cast<u128>(b) * top + c, "a·x² + b·x + c");
    return theory;
}

bool IsTwoDistinctPrimes(const std::vector<PrimePower>& factors) {
    // The exponents matter as well as the count: 21 = 3 · 7 passes, 9 = 3^2 has a single entry,
    // and 45 = 3^2 · 5 has a repeated prime.
    return factors.size() == 2 && factors[0].exponent == 1 && factors[1].exponent == 1;
}

std::vector<std::string> PrimesNotThreeModFour(const std::vector<PrimePower>& factors) {
    std::vector<std::string> primes;
    for (const PrimePower& power : factors) {
        // The prime 2 is listed as well, since it leaves 2.
        if (power.prime % 4 != 3) primes.push_back(Text(power.prime));
    }
    return primes;
}

// Blum's modulus: two distinct primes, each 3 modulo 4.
bool IsBlumModulus(u64 n) {
    const std::vector<PrimePower> factors = Factorize(n);
    return IsTwoDistinctPrimes(factors) && PrimesNotThreeModFour(factors).empty();
}

PeriodTheory BlumBlumShubTheory(u64 seed, u64 m) {
    PeriodTheory theory;
    const std::vector<PrimePower> factors = Factorize(m);
    const bool twoPrimes = IsTwoDistinctPrimes(factors);
    const std::vector<std::string> notThree = PrimesNotThreeModFour(factors);
    // Decides both the third condition and whether the cycle can be predicted at all.
    const bool coprime = Gcd(seed % m, m) == 1;
    theory.conditions = {
        Condition("m = " + Text(m) + " = " + FactorText(factors) + " es producto de dos primos distintos", twoPrimes),
        Condition("cada factor primo de m da resto 3 al dividirlo entre 4" +
                      (notThree.empty() ? std::string() : " (no lo da " + Joined(notThree, ", ") + ")"),
                  notThree.empty()),
        Condition("la semilla " + Text(seed) + " y m = " + Text(m) + " son primos entre sí", coprime),
    };
    const u64 lambda = CarmichaelLambda(m);
    // The seed's order divides λ(m) and the cycle is the order of 2 modulo its odd part, hence λ
    // applied twice: m = 77 gives λ = 30 and then 4. The conditions do not ensure this maximum,
    // since seed 1 meets them with m = 77 and yet repeats at once.
    theory.maximum = CarmichaelLambda(lambda);
    theory.remarks.push_back("Con λ(m) = " + Text(lambda) + ", ningún ciclo pasa de λ(λ(m)) = " + Text(*theory.maximum) +
                             " estados");
    // A seed that shares a factor with m has no order, so the prediction stays empty.
    if (coprime) {
        const SeedOrder order = SeedOrderOf(seed, m);
        theory.prediction = SquaringCycleOf(order);
        // The sentence gives two tails: twos when counted from the seed, and the prediction's, one
        // less unless twos is 0, when counted from x(1).
        theory.remarks.push_back("El orden de la semilla módulo m es " + Text(order.order) + " = 2^" +
                                 Text(order.twos) + " · " + Text(order.odd) +
                                 ": desde la semilla la cola tiene " + Text(order.twos) +
                                 " estados y el ciclo es el orden de 2 módulo " + Text(order.odd) + ", " +
                                 Text(theory.prediction->length) + "; desde x(1), la cola es " +
                                 Text(theory.prediction->tail));
    }
    if (!theory.ConditionsHold()) {
        // 21 = 3 · 7 is the smallest product of two distinct primes that both leave 3 modulo 4.
        if (const std::optional<u64> mNext = Nearest(m, 21, IsBlumModulus)) {
            // The seed is fitted to the suggested modulus, not the typed one: with 21, a seed of 6
            // becomes 5.
            const u64 seedNext = *Nearest(seed, 1, [n = *mNext](u64 x) { return Gcd(x % n, n) == 1; });
            Suggest(theory, {{"m", m, *mNext}, {"la semilla", seed, seedNext}},
                    "se cumplen las condiciones: m = " + Text(*mNext) + " = " + FactorText(Factorize(*mNext)));
        }
    }
    // x is squared before the remainder, so the bound is the square of the larger of seed and m −
    // 1, about 2^106 at most.
    const u128 top = std::max<u128>(seed, m - 1);
    GuardRange(theory, top * top, "x²");
    return theory;
}

// «m = 9007199254740993 pasa de 2^53 …» for the first of the texts (the
// parameters' and then m's) whose whole value is beyond 2^53.
std::optional<std::string> TextBeyondExactLimit(std::initializer_list<std::pair<const char*, double>> parameters,
                                                TypedTexts texts) {
    // Names are matched to texts by position, so callers must list the parameters in the order of
    // the texts, with m last.
    std::vector<std::string> names;
    for (const auto& parameter : parameters) names.emplace_back(parameter.first);
    names.emplace_back("m");
    for (std::size_t k = 0; k < texts.size() && k < names.size(); ++k) {
        if (!RoundsBeyondExactLimit(texts[k])) continue;
        // Two wordings, by what the rounding did: 9007199254740993 is stored as 2^53, so the
        // screen works with another number than the one typed; a larger text stays beyond the
        // limit.
        const bool readAsLimit = std::fabs(TextToNumber(texts[k])) == EXACT_INTEGER_LIMIT;
        return names[k] + " = " + texts[k] + " pasa de 2^53: " +
               (readAsLimit ? "la pantalla lo lee como 2^53 = " + Text(EXACT_LIMIT) +
                                  ", el número más cercano que guarda, y la teoría del período no se aplica a estos textos"
                            : std::string("la pantalla no toma el resto y no genera ningún valor"));
    }
    return std::nullopt;
}

}  // namespace

std::optional<u64> WholeValue(double value) {
    // The range comes first, since converting an out-of-range double to an integer is undefined;
    // its negated form also refuses NaN. 2^53 itself is accepted, 2.5 is not.
    if (!(value >= 0.0 && value <= EXACT_INTEGER_LIMIT) || value != std::trunc(value)) return std::nullopt;
    return static_cast<u64>(value);
}

WholeReading ReadWhole(std::initializer_list<std::pair<const char*, double>> parameters, double modulus,
                       TypedTexts texts) {
    WholeReading reading;
    // The texts are looked at before the doubles, in which 2^53 + 1 has already been rounded to an
    // acceptable 2^53.
    reading.refusal = TextBeyondExactLimit(parameters, texts);
    if (reading.refusal) return reading;
    // Negated so that a NaN modulus is refused here as well.
    if (!(modulus > 1.0)) {
        reading.refusal = "Con m no mayor que 1 no se genera ningún valor";
        return reading;
    }
    // Ties go to the even neighbour: 1.5 and 2.5 both become 2, while 1.2 becomes 1 and is refused
    // below.
    const double m = RoundHalfEven(modulus);
    // Must precede the cast, which is undefined for a value too large for the integer type.
    if (!(m <= EXACT_INTEGER_LIMIT)) {
        reading.refusal = "m pasa de 2^53: la pantalla no toma el resto y no genera ningún valor";
        return reading;
    }
    reading.m = static_cast<u64>(m);
    if (reading.m < 2) {
        reading.refusal = "m se redondea a 1: todos los estados son 0";
        return reading;
    }
    for (const auto& [name, value] : parameters) {
        const std::optional<u64> whole = WholeValue(value);
        if (!whole) {
            reading.refusal = std::string("La teoría del período supone enteros no negativos hasta 2^53, y ") + name +
                              " = " + FullPrecisionText(value) + " no lo es: no se aplica a estos textos";
            return reading;
        }
        // Pushed in the order given, which is how callers index them. After a refusal the list may
        // be partly filled, so refusal has to be checked first.
        reading.values.push_back(*whole);
    }
    return reading;
}

// An empty list counts as holding, so QuadraticTheory checks for one before asking.
bool PeriodTheory::ConditionsHold() const {
    return std::all_of(conditions.begin(), conditions.end(), [](const PeriodCondition& c) { return c.holds; });
}

std::vector<PeriodCondition> LinearConditions(u64 a, u64 c, u64 m) {
    // Taken before the general power of two, whose test a ≡ 1 (mod 4) would wrongly refuse a = 3
    // here.
    if (m == 2)
        return {Condition("c = " + Text(c) + " es impar", c % 2 == 1),
                Condition("a = " + Text(a) + " es impar (a − 1 = " + MinusOne(a) + " es par)", a % 2 == 1)};
    // From 4 on, 2 is the only prime and 4 divides m, so the two conditions on a merge into a % 4
    // == 1.
    if (IsPowerOfTwo(m))
        return {Condition("c = " + Text(c) + " es impar", c % 2 == 1),
                Condition("a = " + Text(a) + " es de la forma 1 + 4k (a − 1 = " + MinusOne(a) + ")", a % 4 == 1)};
    const std::vector<PrimePower> factors = Factorize(m);
    std::vector<std::string> primes;
    bool everyPrime = true;
    for (const PrimePower& power : factors) {
        primes.push_back(Text(power.prime));
        // Written as a remainder of 1 instead of testing a − 1, which would wrap for a = 0.
        everyPrime = everyPrime && a % power.prime == 1;
    }
    std::vector<PeriodCondition> conditions = {
        Condition("c = " + Text(c) + " y m = " + Text(m) + " son primos entre sí", Gcd(c, m) == 1),
        Condition("cada factor primo de m (" + Joined(primes, ", ") + ") divide a a − 1 = " + MinusOne(a), everyPrime),
    };
    // Not implied by the primes: for m = 12, a = 7 leaves 1 modulo 2 and 3 but 3 modulo 4, so it
    // fails here; a = 13 passes all.
    if (m % 4 == 0)
        conditions.push_back(Condition("4 divide a m, y también a a − 1 = " + MinusOne(a), a % 4 == 1));
    return conditions;
}

std::vector<PeriodCondition> QuadraticConditions(u64 a, u64 b, u64 c, u64 m) {
    if (!IsPowerOfTwo(m)) return {};
    // Modulo 2, x² equals x, so a and b act as one coefficient and only their sum matters.
    if (m == 2)
        return {Condition("a + b = " + Text(a + b) + " es impar", (a + b) % 2 == 1),
                Condition("c = " + Text(c) + " es impar", c % 2 == 1)};
    // The added 4 keeps the unsigned difference from wrapping: a = 6 and b = 1 give (1 + 4 − 2) %
    // 4 = 3, so the condition fails.
    const u64 r = (b % 4 + 4 - a % 4) % 4;
    return {Condition("a = " + Text(a) + " es par", a % 2 == 0), Condition("c = " + Text(c) + " es impar", c % 2 == 1),
            Condition("(b − a) mod 4 = 1 (da " + Text(r) + ")", r == 1)};
}

TailAndCycle MultiplicativeCycle(u64 a, u64 seed, u64 m) {
    // Each state is a multiple of gcd(seed, m), so that factor can be divided out of the modulus.
    // For a seed that is a multiple of m, rest is 1 and the result is tail 0, cycle 1.
    const u64 rest = m / Gcd(seed % m, m);
    // Counted from x(0): the states keep a factor p of a until p's power in
    // rest is used up, which takes ⌈e / v⌉ steps (one when a = 0).
    u64 tailFromSeed = 0;
    for (const PrimePower& power : Factorize(rest)) {
        if (a % power.prime != 0) continue;
        u64 steps = 1;
        // For a = 0 the division below would never end, and a single step already brings the state
        // to 0.
        if (a != 0) {
            int v = 0;
            for (u64 x = a; x % power.prime == 0; x /= power.prime) ++v;
            // Integer form of ⌈e / v⌉. For m = 32, a = 4 and seed 1, e = 5 and v = 2 give 3 steps:
            // 1, 4, 16, then 0 for good.
            steps = static_cast<u64>((power.exponent + v - 1) / v);
        }
        // The slowest prime decides when the cycle is entered.
        tailFromSeed = std::max(tailFromSeed, steps);
    }
    const u64 coprime = PartCoprimeTo(a, rest);
    // One is taken off because the tail is counted from x(1): the 3 steps for m = 32 become a tail
    // of 2, the states 4 and 16. With nothing coprime left the cycle is a single state.
    return {tailFromSeed > 0 ? tailFromSeed - 1 : 0, coprime == 1 ? 1 : MultiplicativeOrder(a % coprime, coprime)};
}

TailAndCycle SquaringCycle(u64 seed, u64 m) { return SquaringCycleOf(SeedOrderOf(seed, m)); }

PeriodTheory LinearPeriodTheory(TypedTexts texts) {
    const auto r = ReadLinear(texts);
    // This list sets both the positions in w.values and the names matched to texts, so seed, a, c
    // must keep the order of the boxes.
    const WholeReading w = ReadWhole({{"la semilla", r.seed}, {"a", r.dividend.a}, {"c", r.dividend.c}}, r.modulus, texts);
    if (w.refusal) return Refused(*w.refusal);
    return LinearTheory(w.values[0], w.values[1], w.values[2], w.m);
}

PeriodTheory MultiplicativePeriodTheory(TypedTexts texts) {
    const auto r = ReadMultiplicative(texts);
    // No c is read, so values holds the seed and a alone.
    const WholeReading w = ReadWhole({{"la semilla", r.seed}, {"a", r.dividend.a}}, r.modulus, texts);
    if (w.refusal) return Refused(*w.refusal);
    return MultiplicativeTheory(w.values[0], w.values[1], w.m);
}

PeriodTheory QuadraticPeriodTheory(TypedTexts texts) {
    const auto r = ReadQuadratic(texts);
    const WholeReading w =
        ReadWhole({{"la semilla", r.seed}, {"a", r.dividend.a}, {"b", r.dividend.b}, {"c", r.dividend.c}}, r.modulus, texts);
    if (w.refusal) return Refused(*w.refusal);
    return QuadraticTheory(w.values[0], w.values[1], w.values[2], w.values[3], w.m);
}

PeriodTheory BlumBlumShubPeriodTheory(TypedTexts texts) {
    const auto r = ReadBlumBlumShub(texts);
    // The seed is the sole parameter besides m.
    const WholeReading w = ReadWhole({{"la semilla", r.seed}}, r.modulus, texts);
    if (w.refusal) return Refused(*w.refusal);
    return BlumBlumShubTheory(w.values[0], w.m);
}

// The texts are not read, so even unusable ones get this remark and no refusal.
PeriodTheory AdditivePeriodTheory(TypedTexts) {
    return WithoutTheory("El libro no da una teoría del período para el método aditivo: su ciclo solo se mide");
}

// Serves three rows of METHOD_THEORIES, so its wording must suit the middle square, the middle
// product and the constant multiplier.
PeriodTheory MiddleDigitsPeriodTheory(TypedTexts) {
    return WithoutTheory("Los métodos de dígitos medios no tienen teoría del período en el libro: se sabe que caen "
                   "pronto en 0 o en ciclos cortos, como muestra la medición");
}
