// SPDX-License-Identifier: GPL-3.0-or-later
#include "generators/exact_recurrence.h"

#include <cmath>
#include <cstdlib>

#include "numbers/number_rules.h"

namespace {

constexpr std::uint64_t EXACT_LIMIT = 1ULL << 53;  // EXACT_INTEGER_LIMIT as an integer

// The whole number a double holds, if it holds one within ±2^53.
std::optional<std::int64_t> WholeNumber(double value) {
    // Written as a negated comparison so that NaN is refused too; the range test also keeps the
    // cast below defined.
    if (!(std::fabs(value) <= EXACT_INTEGER_LIMIT) || value != std::trunc(value)) return std::nullopt;
    return static_cast<std::int64_t>(value);
}

// The values come from WholeNumber, so none is the most negative integer, which llabs cannot
// negate.
std::uint64_t Magnitude(std::int64_t value) { return static_cast<std::uint64_t>(std::llabs(value)); }

// |coefficient|·bound^power, or 2^53 + 1 for anything larger, so that sums
// of a few terms neither overflow nor pass for exact.
std::uint64_t Term(std::int64_t coefficient, std::uint64_t bound, int power) {
    std::uint64_t term = Magnitude(coefficient);
    // Dividing before multiplying finds the excess without overflowing. Once at 2^53 + 1 the term
    // stays there for any bound of 1 or more, while a bound of 0 makes it 0.
    for (int k = 0; k < power; ++k)
        term = bound != 0 && term > EXACT_LIMIT / bound ? EXACT_LIMIT + 1 : term * bound;
    return term;
}

// What every exact congruential form starts from: B = m rounded half to
// even, as IntegerMod takes it, and x(1) by the screen's rule.
struct ExactStart {
    std::int64_t modulus;
    std::int64_t first;
    std::uint64_t largestState;  // B − 1, the bound of every |x(n)|
};

// None when nothing is generated, B leaves ±2^53 or x(1) is refused.
template <typename Dividend>
std::optional<ExactStart> StartOf(const CongruentialRecurrence<Dividend>& recurrence) {
    if (!recurrence.Generates()) return std::nullopt;
    const std::optional<std::int64_t> modulus = WholeNumber(RoundHalfEven(recurrence.modulus));
    // The seed itself need not be whole: only x(1), already a remainder, enters the integer run.
    const Stepped<double> first = recurrence.Start();
    if (!modulus || first.refusal) return std::nullopt;
    // Generates() ensured m > 1, so B is at least 1 and the subtraction cannot wrap: m = 1.2 gives
    // B = 1 and a largest state of 0.
    return ExactStart{*modulus, static_cast<std::int64_t>(first.state), static_cast<std::uint64_t>(*modulus - 1)};
}

// The largest state is not passed on, as it only serves the limit tests made before this call.
template <typename ExactDividend>
ExactCongruentialRecurrence<ExactDividend> Exact(const ExactStart& start, ExactDividend dividend) {
    return {.dividend = dividend, .first = start.first, .modulus = start.modulus};
}

}  // namespace

std::optional<ExactCongruentialRecurrence<ExactLinearDividend>> ExactIntegerRecurrence(
    const CongruentialRecurrence<LinearDividend>& recurrence) {
    const auto start = StartOf(recurrence);
    const auto a = WholeNumber(recurrence.dividend.a);
    const auto c = WholeNumber(recurrence.dividend.c);
    if (!start || !a || !c) return std::nullopt;
    const std::uint64_t x = start->largestState;
    // The sum of magnitudes bounds each intermediate result whatever the signs, so within 2^53 the
    // doubles are exact and the integers give the same states. For a = 5, c = 3, m = 16 it is 5·15
    // + 3 = 78.
    if (Term(*a, x, 1) + Term(*c, x, 0) > EXACT_LIMIT) return std::nullopt;
    return Exact(*start, ExactLinearDividend{.a = *a, .c = *c});
}

std::optional<ExactCongruentialRecurrence<ExactMultiplicativeDividend>> ExactIntegerRecurrence(
    const CongruentialRecurrence<MultiplicativeDividend>& recurrence) {
    const auto start = StartOf(recurrence);
    const auto a = WholeNumber(recurrence.dividend.a);
    if (!start || !a) return std::nullopt;
    // For a = 16807 and m = 2^31 − 1 the bound is about 3.6·10^13, well under 2^53, which is about
    // 9·10^15.
    if (Term(*a, start->largestState, 1) > EXACT_LIMIT) return std::nullopt;
    return Exact(*start, ExactMultiplicativeDividend{.a = *a});
}

std::optional<ExactCongruentialRecurrence<ExactQuadraticDividend>> ExactIntegerRecurrence(
    const CongruentialRecurrence<QuadraticDividend>& recurrence) {
    const auto start = StartOf(recurrence);
    const auto a = WholeNumber(recurrence.dividend.a);
    const auto b = WholeNumber(recurrence.dividend.b);
    const auto c = WholeNumber(recurrence.dividend.c);
    if (!start || !a || !b || !c) return std::nullopt;
    const std::uint64_t x = start->largestState;
    // Each term is capped at 2^53 + 1, so adding three cannot wrap and one excessive term is
    // enough to refuse.
    if (Term(*a, x, 2) + Term(*b, x, 1) + Term(*c, x, 0) > EXACT_LIMIT) return std::nullopt;
    return Exact(*start, ExactQuadraticDividend{.a = *a, .b = *b, .c = *c});
}

std::optional<ExactCongruentialRecurrence<ExactSquareDividend>> ExactIntegerRecurrence(
    const CongruentialRecurrence<SquareDividend>& recurrence) {
    const auto start = StartOf(recurrence);
    // The largest state that passes is 94906265, so B may be at most 94906266.
    if (!start || Term(1, start->largestState, 2) > EXACT_LIMIT) return std::nullopt;
    return Exact(*start, ExactSquareDividend{});
}

std::optional<ExactAdditiveRecurrence> ExactIntegerRecurrence(const AdditiveRecurrence& recurrence) {
    constexpr std::uint64_t HALF_LIMIT = EXACT_LIMIT / 2;
    if (!recurrence.Generates()) return std::nullopt;
    const std::optional<std::int64_t> modulus = WholeNumber(RoundHalfEven(recurrence.modulus));
    // A step adds two state values, so holding each within 2^52 keeps their sum within 2^53.
    if (!modulus || static_cast<std::uint64_t>(*modulus - 1) > HALF_LIMIT) return std::nullopt;
    ExactAdditiveRecurrence exact{.modulus = *modulus};
    for (std::size_t k = 0; k < exact.seeds.values.size(); ++k) {
        const std::optional<std::int64_t> seed = WholeNumber(recurrence.seeds[k]);
        // Seeds enter the state unreduced, so the modulus does not bound them and they need their
        // own test.
        if (!seed || Magnitude(*seed) > HALF_LIMIT) return std::nullopt;
        exact.seeds.values[k] = *seed;
    }
    return exact;
}
