// SPDX-License-Identifier: GPL-3.0-or-later
// Why a generator has the period it has: the textbook's conditions for the
// maximum period, checked on the texts as the screen reads them, the period
// they allow and, where the theory knows it exactly, the tail and cycle it
// predicts for this seed, counted from x(1) as the cycle search counts.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "generators/generated_sequence.h"

// One condition in words with its answer: «c = 3 y m = 16 son primos entre
// sí: sí», holds = true.
struct PeriodCondition {
    std::string text;
    bool holds = false;
};

// A tail μ and a cycle λ of states, as CycleSearch gives them.
struct TailAndCycle {
    std::uint64_t tail = 0;
    std::uint64_t length = 0;
    bool operator==(const TailAndCycle&) const = default;
};

// A parameter a suggestion changes, named as the suggestion names it
// («a», «b», «c», «la semilla», «m»), and its new value.
struct SuggestedValue {
    std::string name;
    std::uint64_t value = 0;
    bool operator==(const SuggestedValue&) const = default;
};

struct PeriodTheory {
    // Empty where the textbook gives none for this method and modulus.
    std::vector<PeriodCondition> conditions;
    // The longest cycle the theory allows, or its bound (Blum, Blum y Shub).
    std::optional<std::uint64_t> maximum;
    // The conditions all hold exactly when the cycle reaches maximum.
    bool conditionsDecideMaximum = false;
    std::optional<TailAndCycle> prediction;
    // When the conditions fail: near parameters that meet them, never a
    // generator equivalent to a trivial one and, for the lattice methods, the
    // nearest the spectral test rates best for t = 2 … 4 if at least
    // «aceptable»; or why there is none.
    std::optional<std::string> suggestion;
    // The values the suggestion changes; empty when it says there is none.
    std::vector<SuggestedValue> suggested;
    // What else the theory says, or why it says nothing.
    std::vector<std::string> remarks;
    // Why the theory does not read these texts at all (m ≤ 1, beyond 2^53, not whole); also the first remark.
    std::optional<std::string> refusal;

    bool ConditionsHold() const;
};

// The theory for each method's typed texts, read as its screen reads them;
// analysis/method_theory.h gives each method its own. Lineal 7, 4, 3, 16:
// the condition on a fails, maximum 16, no prediction, the suggestion a = 5.
PeriodTheory LinearPeriodTheory(TypedTexts texts);
PeriodTheory MultiplicativePeriodTheory(TypedTexts texts);
PeriodTheory QuadraticPeriodTheory(TypedTexts texts);
PeriodTheory BlumBlumShubPeriodTheory(TypedTexts texts);
// The book gives none for these: the theory says why, in its remarks.
PeriodTheory AdditivePeriodTheory(TypedTexts texts);
PeriodTheory MiddleDigitsPeriodTheory(TypedTexts texts);

// A typed value as the theory takes it: a whole number from 0 to 2^53.
// WholeValue(16) = 16; WholeValue(2.5) and WholeValue(-1) give none.
std::optional<std::uint64_t> WholeValue(double value);

// The parameters as whole numbers and m rounded half to even, or why the theory says nothing of these texts.
struct WholeReading {
    std::vector<std::uint64_t> values;
    std::uint64_t m = 0;
    std::optional<std::string> refusal;
};
// Each parameter a WholeValue and m > 1 rounding to 2 … 2^53, else the refusal in words:
// ReadWhole({{"a", 5}}, 16.4) = {{5}, 16}; ReadWhole({{"a", 5}}, 1) refuses. texts, when
// given, are the parameters' and then m's: one beyond 2^53 is refused though
// its double is 2^53 (m = 9007199254740993).
WholeReading ReadWhole(std::initializer_list<std::pair<const char*, double>> parameters, double modulus,
                       TypedTexts texts = {});

// The multiplicative recurrence x(n) = a·x(n−1) mod m from x(0) = seed,
// counted from x(1), for m ≥ 1: the tail ends once the prime factors that a
// shares with m / gcd(seed, m) are used up, and the cycle is a's order
// modulo the rest. MultiplicativeCycle(5, 7, 16) = {0, 4}.
TailAndCycle MultiplicativeCycle(std::uint64_t a, std::uint64_t seed, std::uint64_t m);

// x(n) = x(n−1)² mod m from a seed coprime to m > 1, counted from x(1): with
// the seed's order 2^e·k′ (k′ odd), tail max(e − 1, 0) and cycle the order of
// 2 modulo k′. SquaringCycle(7, 10403) = {1, 40}.
TailAndCycle SquaringCycle(std::uint64_t seed, std::uint64_t m);

// The conditions of one rule each, in the order the theory lists them, on
// whole parameters and m ≥ 2. QuadraticConditions is empty unless m is a
// power of 2.
std::vector<PeriodCondition> LinearConditions(std::uint64_t a, std::uint64_t c, std::uint64_t m);
std::vector<PeriodCondition> QuadraticConditions(std::uint64_t a, std::uint64_t b, std::uint64_t c, std::uint64_t m);
