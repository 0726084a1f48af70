// SPDX-License-Identifier: GPL-3.0-or-later
// What every method's recurrence offers to the run of values and to the cycle
// search, which both drive the same step and nothing else.
#pragma once

#include <concepts>
#include <cstddef>
#include <optional>

#include "generators/generated_sequence.h"
#include "numbers/number_rules.h"

// Why a generator stops at a step instead of giving its value.
enum class Refusal {
    OutOfExactRange,  // a remainder operand left ±2^53 (or is not finite)
    NotFinite,        // a typed value to be listed as it is is not finite
};

// One step's result: the next state, or the refusal (then state means nothing).
template <typename State>
struct Stepped {
    State state{};
    std::optional<Refusal> refusal{};
};

// A refused step, numbered as the screen's list names it: the step that
// computes position n is n, or n − 5 on the additive screen.
struct RefusedStep {
    int step = 0;
    Refusal refusal = Refusal::OutOfExactRange;
};

// A method's recurrence over its typed parameters:
// - State: everything the next value depends on.
// - SEED_POSITIONS: leading positions of the run that hold typed seeds before
//   step 1, unscaled, with uniform 0 (the additive method's five; 0 otherwise).
// - Generates(): false when the method gives nothing for these texts (m not
//   above 1); seed positions are kept even then.
// - Start(): the state of the first listed value: the result of step 1, or
//   the seeds' state when there are seed positions (never refused).
// - Step(state): the next state, or the generator's refusal.
// - Raw(state): the newest position's value; Uniform(raw): its scaled value.
template <typename R>
concept Recurrence = requires(const R& recurrence, const typename R::State& state, double raw) {
    { R::SEED_POSITIONS } -> std::convertible_to<int>;
    { recurrence.Generates() } -> std::same_as<bool>;
    { recurrence.Start() } -> std::same_as<Stepped<typename R::State>>;
    { recurrence.Step(state) } -> std::same_as<Stepped<typename R::State>>;
    { recurrence.Raw(state) } -> std::same_as<double>;
    { recurrence.Uniform(raw) } -> std::same_as<double>;
    { state == state } -> std::same_as<bool>;
};

// The k-th typed text (from 0) read by the number rule; a text that is not
// there reads as an empty one, 0.
[[nodiscard]] inline double TypedNumber(TypedTexts texts, std::size_t k) {
    return k < texts.size() ? TextToNumber(texts[k]) : 0.0;
}
