// The true period of a method's run: the tail and the cycle of its states.
#pragma once

#include <cstdint>
#include <string>

#include "generators/generated_sequence.h"
#include "generators/method.h"

inline constexpr std::uint64_t CYCLE_STEP_LIMIT = 10'000'000;

struct CycleSearch {
    enum class Outcome {
        Found,         // tail and length hold μ and λ
        OverLimit,     // no repeat within CYCLE_STEP_LIMIT steps
        Overflow,      // the step overflowStep was refused, as the generator refuses it
        NotGenerated,  // the method generates nothing for these texts (m not above 1)
    };
    Outcome outcome = Outcome::NotGenerated;
    std::uint64_t tail = 0;    // μ: states before the cycle starts
    std::uint64_t length = 0;  // λ: states in the cycle
    std::uint64_t overflowStep = 0;
};

// Brent's cycle finding over the method's own step function, from the state
// of the first listed value. Lineal 7, 5, 3, 16 gives μ = 0, λ = 16.
CycleSearch FindCycle(Method method, TypedTexts texts);

// «Ciclo de 40 estados tras una cola de 1», «más de 10 000 000» or
// «desbordamiento en el paso 3»: the text for the period box's tooltip.
std::string CycleDescription(const CycleSearch& search);
