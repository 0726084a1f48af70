// SPDX-License-Identifier: GPL-3.0-or-later
// The true period of a method's run: the tail and the cycle of its states.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "generators/generated_sequence.h"
#include "generators/method.h"
#include "numbers/portable.h"

// The windows' cap on μ + λ: their search ends within a second.
inline constexpr std::uint64_t CYCLE_STEP_LIMIT = 10'000'000;
// The cap of a search that may take seconds (velmora-lab ciclo) where the
// steps are exact integers: a one-value generator of modulus up to 2^31 with
// states that are not negative has no more states than that, so its true
// cycle is measured (16807, 2^31 − 1: 2^31 − 2 states, some 7 s).
inline constexpr std::uint64_t LONG_CYCLE_STEP_LIMIT = 1ULL << 31;

struct CycleSearch {
    enum class Outcome {
        Found,         // tail and length hold μ and λ, with μ + λ ≤ limit
        OverLimit,     // μ + λ > limit, or a refusal after more states than that
        Overflow,      // the step overflowStep was refused, as the generator refuses it
                       // (numbered as its list names it), within limit states
        NotGenerated,  // the method generates nothing for these texts (m not above 1)
    };
    Outcome outcome = Outcome::NotGenerated;
    std::uint64_t tail = 0;    // μ: states before the cycle starts
    std::uint64_t length = 0;  // λ: states in the cycle
    std::uint64_t overflowStep = 0;
    std::uint64_t limit = CYCLE_STEP_LIMIT;  // the cap the search had

    bool operator==(const CycleSearch&) const = default;
};

// Brent's cycle finding over the method's own step function, from the state
// of the first listed value: x(1) for the congruential, middle-digit and
// Blum Blum Shub methods, the five seeds for the additive one, the two seeds
// for the middle product. μ counts the states before the first one that
// comes back, λ the states of the cycle. Lineal 7, 5, 3, 16 gives μ = 0,
// λ = 16; Blum, Blum y Shub 7, 10403 gives μ = 1, λ = 40. It takes at most
// 2·limit steps to find λ and 2·limit more for μ; λ steps when the start
// state comes back (μ = 0). Where the screen's arithmetic is exact the steps
// are taken in integers (exact_recurrence.h), with the same states. limit is
// from 1 to 2^62.
[[nodiscard]] CycleSearch FindCycle(Method method, TypedTexts texts, std::uint64_t limit = CYCLE_STEP_LIMIT);
// The same search, given up (none) soon after stop is requested: it looks
// every few thousand steps.
[[nodiscard]] std::optional<CycleSearch> FindCycle(Method method, TypedTexts texts, const StopToken& stop,
                                                   std::uint64_t limit = CYCLE_STEP_LIMIT);

// The cap for a search that may take seconds: LONG_CYCLE_STEP_LIMIT where
// FindCycle steps in integers over one-value states, CYCLE_STEP_LIMIT where
// each step is the screen's double rule (some six times slower) or the state
// is the additive method's five values (whose cycles reach m^5: the long cap
// would only make its answer slower), so that no search takes minutes.
// Multiplicativo 1, 16807, 2147483647: 2^31; Lineal 0, 1, 1.5, 9: 10^7.
[[nodiscard]] std::uint64_t LongSearchLimit(Method method, TypedTexts texts);

// A tail and a cycle in the one phrase every window, the report's readers and
// velmora-lab use: «cola 1, ciclo 40»; digits ungrouped, as the report writes them.
[[nodiscard]] std::string TailAndCycleWords(std::uint64_t tail, std::uint64_t length);

// The search's outcome in words, for the period box's tooltip and the other
// windows: TailAndCycleWords for a cycle found; «Ningún estado se repite en
// 10000000 pasos: la cola y el ciclo suman más de 10000000 estados» (the
// search's limit); «Sin ciclo: la generación se detiene por desbordamiento en
// el paso 3»; «Sin ciclo: con m no mayor que 1 no se genera ningún valor».
[[nodiscard]] std::string CycleDescription(const CycleSearch& search);
