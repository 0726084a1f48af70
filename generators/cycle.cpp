// SPDX-License-Identifier: GPL-3.0-or-later
#include "generators/cycle.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <vector>

#include "generators/method_recurrence.h"

namespace {

CycleSearch OverLimit() { return {.outcome = CycleSearch::Outcome::OverLimit}; }

// How many steps a search takes between looks at its stop token.
constexpr std::uint64_t STEPS_BETWEEN_LOOKS = 4096;

// Brent's search with the tortoise waiting at positions 0, 1, 3, 7, ...,
// 2^j − 1 below L − 1 and last at L − 1 (L = CYCLE_STEP_LIMIT), each time
// while the hare walks to the next one, and L steps from the last. The first
// meeting gives λ. Any cycle with μ + λ ≤ L is met by position 2L − 1,
// because position L − 1 ≥ μ is on it; no meeting by then means more than L
// states. The waiting states are kept to start the search for μ close by.
template <Recurrence R>
std::optional<CycleSearch> SearchCycle(const R& recurrence, const StopToken& stop) {
    using State = typename R::State;
    constexpr std::uint64_t LIMIT = CYCLE_STEP_LIMIT;
    if (!recurrence.Generates()) return CycleSearch{.outcome = CycleSearch::Outcome::NotGenerated};
    // The start state is step 1's result, or the seeds' (step 0).
    constexpr std::uint64_t START_STEP = R::SEED_POSITIONS > 0 ? 0 : 1;
    const Stepped<State> start = recurrence.Start();
    if (start.refusal) return CycleSearch{.outcome = CycleSearch::Outcome::Overflow, .overflowStep = START_STEP};

    struct Waypoint {
        std::uint64_t position;
        State state;
    };
    std::vector<Waypoint> waypoints = {{0, start.state}};
    State hare = start.state;
    std::uint64_t position = 0;
    std::uint64_t nextWait = 1;
    while (true) {
        if (position == nextWait) {
            waypoints.push_back({position, hare});
            nextWait = position == LIMIT - 1 ? 2 * LIMIT : std::min(2 * position + 1, LIMIT - 1);
        }
        if (position == 2 * LIMIT - 1) return OverLimit();
        if (position % STEPS_BETWEEN_LOOKS == 0 && stop.stop_requested()) return std::nullopt;
        const Stepped<State> next = recurrence.Step(hare);
        if (next.refusal) {
            // A refused step ends the run: every state before it is new.
            if (position + 1 > LIMIT) return OverLimit();
            return CycleSearch{.outcome = CycleSearch::Outcome::Overflow, .overflowStep = START_STEP + position + 1};
        }
        hare = next.state;
        ++position;
        if (hare == waypoints.back().state) break;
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
    State tortoise = start.state;
    std::uint64_t tail = 0;
    while (!(hare == tortoise)) {
        if (tail % STEPS_BETWEEN_LOOKS == 0 && stop.stop_requested()) return std::nullopt;
        tortoise = recurrence.Step(tortoise).state;
        hare = recurrence.Step(hare).state;
        ++tail;
    }
    if (tail + length > LIMIT) return OverLimit();
    return CycleSearch{.outcome = CycleSearch::Outcome::Found, .tail = tail, .length = length};
}

// Digits in groups of three from the right, apart by a blank, for numbers of
// more than four digits: 1000, 65 536, 10 000 000.
std::string GroupedDigits(std::uint64_t value) {
    const std::string digits = std::to_string(value);
    if (digits.size() <= 4) return digits;
    std::string grouped;
    for (std::size_t k = 0; k < digits.size(); ++k) {
        if (k > 0 && (digits.size() - k) % 3 == 0) grouped += ' ';
        grouped += digits[k];
    }
    return grouped;
}

}  // namespace

CycleSearch FindCycle(Method method, TypedTexts texts) { return *FindCycle(method, texts, {}); }

std::optional<CycleSearch> FindCycle(Method method, TypedTexts texts, const StopToken& stop) {
    return VisitRecurrence(method, texts, [&stop](const auto& recurrence) { return SearchCycle(recurrence, stop); });
}

std::string CycleDescription(const CycleSearch& search) {
    switch (search.outcome) {
        case CycleSearch::Outcome::Found:
            return "Ciclo de " + GroupedDigits(search.length) + (search.length == 1 ? " estado" : " estados") +
                   " tras una cola de " + GroupedDigits(search.tail);
        case CycleSearch::Outcome::OverLimit:
            return "Ningún estado se repite en " + GroupedDigits(CYCLE_STEP_LIMIT) +
                   " pasos: la cola y el ciclo suman más de " + GroupedDigits(CYCLE_STEP_LIMIT) + " estados";
        case CycleSearch::Outcome::Overflow:
            return "Sin ciclo: la generación se detiene por desbordamiento en el paso " +
                   GroupedDigits(search.overflowStep);
        case CycleSearch::Outcome::NotGenerated:
            return "Sin ciclo: con m no mayor que 1 no se genera ningún valor";
    }
    return {};
}
