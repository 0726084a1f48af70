// SPDX-License-Identifier: GPL-3.0-or-later
// The congruential and additive recurrences in 64-bit integers, for the
// parameters under which every step of the screen's double arithmetic is
// exact: the same states, without a rounding half to even per step.
//
// Why they agree: after step 1 every congruential state x is a remainder by
// B = m rounded half to even, so |x| ≤ B − 1. When the coefficients are whole
// numbers and the dividend's bound over |x| ≤ B − 1 is at most 2^53, every
// product and sum of the double dividend is a whole number within ±2^53,
// held exactly; the rounding leaves it as it is, IntegerMod accepts it and
// takes the same truncating remainder as the integers do.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "generators/additive.h"
#include "generators/congruential.h"
#include "generators/recurrence.h"

// x(n) = dividend(x(n-1)) mod m from x(1), which the screen's rule gives
// (the seed itself may be any number).
template <typename Dividend>
struct ExactCongruentialRecurrence {
    using State = std::int64_t;
    static constexpr int SEED_POSITIONS = 0;

    Dividend dividend;
    State first = 0;         // x(1)
    std::int64_t modulus = 1;  // m rounded half to even

    bool Generates() const { return true; }  // made only for a recurrence that generates
    Stepped<State> Start() const { return {.state = first}; }
    Stepped<State> Step(State x) const { return {.state = dividend(x) % modulus}; }
};

// The dividends of congruential.h, in the same order of operations.
struct ExactLinearDividend {
    std::int64_t a, c;
    std::int64_t operator()(std::int64_t x) const { return a * x + c; }
};
struct ExactMultiplicativeDividend {
    std::int64_t a;
    std::int64_t operator()(std::int64_t x) const { return a * x; }
};
struct ExactQuadraticDividend {
    std::int64_t a, b, c;
    std::int64_t operator()(std::int64_t x) const { return ((a * x) * x + b * x) + c; }
};
struct ExactSquareDividend {
    std::int64_t operator()(std::int64_t x) const { return x * x; }
};

// The additive recurrence from the five seeds.
struct ExactAdditiveRecurrence {
    static constexpr int SEED_POSITIONS = AdditiveRecurrence::SEED_POSITIONS;
    struct State {
        std::array<std::int64_t, SEED_POSITIONS> values;  // x(n-4) .. x(n)
        // The newest value first: the states met on a walk differ there.
        bool operator==(const State& other) const { return values.back() == other.values.back() && values == other.values; }
    };

    State seeds{};
    std::int64_t modulus = 1;  // m rounded half to even

    bool Generates() const { return true; }
    Stepped<State> Start() const { return {.state = seeds}; }
    Stepped<State> Step(const State& last) const {
        State shifted;
        for (std::size_t k = 0; k + 1 < shifted.values.size(); ++k) shifted.values[k] = last.values[k + 1];
        shifted.values.back() = (last.values.front() + last.values.back()) % modulus;
        return {.state = shifted};
    }
};

// Each recurrence's exact form, or none where the screen's rule could round,
// refuse or leave ±2^53 at some step, or generates nothing (B = m rounded
// half to even must be at most 2^53, x(1) not refused; X = B − 1):
// - Lineal: a and c whole, |a|·X + |c| ≤ 2^53 (16807, 0, 2^31 − 1: yes);
// - Multiplicativo: a whole, |a|·X ≤ 2^53;
// - Cuadrático: a, b, c whole, |a|·X² + |b|·X + |c| ≤ 2^53;
// - Blum, Blum y Shub: X² ≤ 2^53;
// - Aditivo: the five seeds whole, each seed and X at most 2^52 in magnitude
//   (so that every sum of two is within ±2^53).
[[nodiscard]] std::optional<ExactCongruentialRecurrence<ExactLinearDividend>> ExactIntegerRecurrence(
    const CongruentialRecurrence<LinearDividend>& recurrence);
[[nodiscard]] std::optional<ExactCongruentialRecurrence<ExactMultiplicativeDividend>> ExactIntegerRecurrence(
    const CongruentialRecurrence<MultiplicativeDividend>& recurrence);
[[nodiscard]] std::optional<ExactCongruentialRecurrence<ExactQuadraticDividend>> ExactIntegerRecurrence(
    const CongruentialRecurrence<QuadraticDividend>& recurrence);
[[nodiscard]] std::optional<ExactCongruentialRecurrence<ExactSquareDividend>> ExactIntegerRecurrence(
    const CongruentialRecurrence<SquareDividend>& recurrence);
[[nodiscard]] std::optional<ExactAdditiveRecurrence> ExactIntegerRecurrence(const AdditiveRecurrence& recurrence);
