// SPDX-License-Identifier: GPL-3.0-or-later
// The true period of a method's run: the tail and the cycle of its states.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "generators/generated_sequence.h"
#include "generators/method.h"
#include "numbers/portable.h"

inline constexpr std::uint64_t CYCLE_STEP_LIMIT = 10'000'000;

struct CycleSearch {
    enum class Outcome {
        Found,         // tail and length hold μ and λ, with μ + λ ≤ CYCLE_STEP_LIMIT
        OverLimit,     // μ + λ > CYCLE_STEP_LIMIT, or a refusal after more states than that
        Overflow,      // the step overflowStep was refused, as the generator refuses it
                       // (numbered as its list names it), within CYCLE_STEP_LIMIT states
        NotGenerated,  // the method generates nothing for these texts (m not above 1)
    };
    Outcome outcome = Outcome::NotGenerated;
    std::uint64_t tail = 0;    // μ: states before the cycle starts
    std::uint64_t length = 0;  // λ: states in the cycle
    std::uint64_t overflowStep = 0;
};

// Brent's cycle finding over the method's own step function, from the state
// of the first listed value: x(1) for the congruential, middle-digit and
// Blum Blum Shub methods, the five seeds for the additive one, the two seeds
// for the middle product. μ counts the states before the first one that
// comes back, λ the states of the cycle. Lineal 7, 5, 3, 16 gives μ = 0,
// λ = 16; Blum, Blum y Shub 7, 10403 gives μ = 1, λ = 40. It takes at most
// 2·CYCLE_STEP_LIMIT steps to find λ and 2·CYCLE_STEP_LIMIT more for μ.
[[nodiscard]] CycleSearch FindCycle(Method method, TypedTexts texts);
// The same search, given up (none) soon after stop is requested: it looks
// every few thousand steps.
[[nodiscard]] std::optional<CycleSearch> FindCycle(Method method, TypedTexts texts, const StopToken& stop);

// The text for the period box's tooltip: «Ciclo de 40 estados tras una cola
// de 1» («1 estado» for a single one); «Ningún estado se repite en 10 000 000
// pasos: la cola y el ciclo suman más de 10 000 000 estados»; «Sin ciclo: la
// generación se detiene por desbordamiento en el paso 3»; «Sin ciclo: con m
// no mayor que 1 no se genera ningún valor». Numbers of more than four
// digits are grouped by three with a blank.
[[nodiscard]] std::string CycleDescription(const CycleSearch& search);
