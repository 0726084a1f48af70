// SPDX-License-Identifier: GPL-3.0-or-later
#include "generators/cycle.h"

#include <algorithm>
#include <concepts>
#include <iterator>
#include <optional>
#include <type_traits>
#include <vector>

#include "generators/cycle_reference.h"
#include "generators/exact_recurrence.h"
#include "generators/method_recurrence.h"
#include "numbers/number_text.h"

namespace {

// How many steps a search takes between looks at its stop token.
constexpr std::uint64_t STEPS_BETWEEN_LOOKS = 4096;

// What Brent's search needs of a recurrence: its states and its step.
template <typename R>
concept StateSteps = requires(const R& recurrence, const typename R::State& state) {
    { R::SEED_POSITIONS } -> std::convertible_to<int>;
    { recurrence.Generates() } -> std::same_as<bool>;
    { recurrence.Start() } -> std::same_as<Stepped<typename R::State>>;
    { recurrence.Step(state) } -> std::same_as<Stepped<typename R::State>>;
    { state == state } -> std::same_as<bool>;
};

// Brent's search with the tortoise waiting at positions 0, 1, 3, 7, ...,
// 2^j − 1 below L − 1 and last at L − 1 (L = limit), each time while the
// hare walks to the next one, and L steps from the last. The first meeting
// gives λ. Any cycle with μ + λ ≤ L is met by position 2L − 1, because
// position L − 1 ≥ μ is on it; no meeting by then means more than L states.
// The waiting states are kept to start the search for μ close by. The hare
// is also compared with the start state: when it comes back, μ = 0 and λ is
// the hare's position, found in λ steps instead of up to 2λ and more.
template <StateSteps R>
std::optional<CycleSearch> SearchCycle(const R& recurrence, std::uint64_t limit, const StopToken& stop) {
    using State = typename R::State;
    const CycleSearch overLimit = {.outcome = CycleSearch::Outcome::OverLimit, .limit = limit};
    if (!recurrence.Generates()) return CycleSearch{.outcome = CycleSearch::Outcome::NotGenerated, .limit = limit};
    // The start state is step 1's result, or the seeds' (step 0).
    constexpr std::uint64_t START_STEP = R::SEED_POSITIONS > 0 ? 0 : 1;
    const Stepped<State> start = recurrence.Start();
    if (start.refusal)
        return CycleSearch{.outcome = CycleSearch::Outcome::Overflow, .overflowStep = START_STEP, .limit = limit};

    struct Waypoint {
        std::uint64_t position;
        State state;
    };
    std::vector<Waypoint> waypoints = {{0, start.state}};
    State tortoise = start.state;
    State hare = start.state;
    std::uint64_t position = 0;
    std::uint64_t nextWait = 1;
    while (true) {
        if (position == nextWait) {
            waypoints.push_back({position, hare});
            tortoise = hare;
            nextWait = position == limit - 1 ? 2 * limit : std::min(2 * position + 1, limit - 1);
        }
        if (position == 2 * limit - 1) return overLimit;
        if (position % STEPS_BETWEEN_LOOKS == 0 && stop.stop_requested()) return std::nullopt;
        const Stepped<State> next = recurrence.Step(hare);
        if (next.refusal) {
            // A refused step ends the run: every state before it is new.
            if (position + 1 > limit) return overLimit;
            return CycleSearch{.outcome = CycleSearch::Outcome::Overflow,
                               .overflowStep = START_STEP + position + 1,
                               .limit = limit};
        }
        hare = next.state;
        ++position;
        if (hare == start.state) {
            if (position > limit) return overLimit;
            return CycleSearch{.outcome = CycleSearch::Outcome::Found, .tail = 0, .length = position, .limit = limit};
        }
        if (hare == tortoise) break;
    }
    const std::uint64_t length = position - waypoints.back().position;

    // μ is the first position whose state comes back λ steps later: walk from
    // the start and from position λ together, reached from the last waiting
    // state at or before it. Every state here was reached above: no refusal.
    const auto from = std::prev(std::upper_bound(waypoints.begin(), waypoints.end(), length,
                                                 [](std::uint64_t p, const Waypoint& w) { return p < w.position; }));
    hare = from->state;
    for (std::uint64_t k = from->position; k < length; ++k) {
        if (k % STEPS_BETWEEN_LOOKS == 0 && stop.stop_requested()) return std::nullopt;
        hare = recurrence.Step(hare).state;
    }
    tortoise = start.state;
    std::uint64_t tail = 0;
    while (!(hare == tortoise)) {
        if (tail % STEPS_BETWEEN_LOOKS == 0 && stop.stop_requested()) return std::nullopt;
        tortoise = recurrence.Step(tortoise).state;
        hare = recurrence.Step(hare).state;
        ++tail;
    }
    if (tail + length > limit) return overLimit;
    return CycleSearch{.outcome = CycleSearch::Outcome::Found, .tail = tail, .length = length, .limit = limit};
}

}  // namespace

CycleSearch FindCycle(Method method, TypedTexts texts, std::uint64_t limit) {
    return *FindCycle(method, texts, StopToken{}, limit);
}

std::optional<CycleSearch> FindCycle(Method method, TypedTexts texts, const StopToken& stop,
                                     std::uint64_t limit) {
    return VisitRecurrence(method, texts, [&](const auto& recurrence) {
        if constexpr (requires { ExactIntegerRecurrence(recurrence); }) {
            if (const auto exact = ExactIntegerRecurrence(recurrence)) return SearchCycle(*exact, limit, stop);
        }
        return SearchCycle(recurrence, limit, stop);
    });
}

std::optional<CycleSearch> FindCycleOnScreenArithmetic(Method method, TypedTexts texts, const StopToken& stop,
                                                       std::uint64_t limit) {
    return VisitRecurrence(method, texts,
                           [&](const auto& recurrence) { return SearchCycle(recurrence, limit, stop); });
}

std::uint64_t LongSearchLimit(Method method, TypedTexts texts) {
    return VisitRecurrence(method, texts, [](const auto& recurrence) {
        using State = typename std::remove_cvref_t<decltype(recurrence)>::State;
        if constexpr (std::is_arithmetic_v<State> && requires { ExactIntegerRecurrence(recurrence); }) {
            if (ExactIntegerRecurrence(recurrence)) return LONG_CYCLE_STEP_LIMIT;
        }
        return CYCLE_STEP_LIMIT;
    });
}

std::string TailAndCycleWords(std::uint64_t tail, std::uint64_t length) {
    return "cola " + IntegerToText(static_cast<long long>(tail)) + ", ciclo " + IntegerToText(static_cast<long long>(length));
}

std::string CycleDescription(const CycleSearch& search) {
    const auto text = [](std::uint64_t value) { return IntegerToText(static_cast<long long>(value)); };
    switch (search.outcome) {
        case CycleSearch::Outcome::Found: return TailAndCycleWords(search.tail, search.length);
        case CycleSearch::Outcome::OverLimit:
            return "Ningún estado se repite en " + text(search.limit) + " pasos: la cola y el ciclo suman más de " +
                   text(search.limit) + " estados";
        case CycleSearch::Outcome::Overflow:
            return "Sin ciclo: la generación se detiene por desbordamiento en el paso " + text(search.overflowStep);
        case CycleSearch::Outcome::NotGenerated:
            return "Sin ciclo: con m no mayor que 1 no se genera ningún valor";
    }
    return {};
}
