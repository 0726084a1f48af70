#include "generators/cycle.h"

#include "generators/method_recurrence.h"

namespace {

// Brent's search finds a cycle with μ + λ ≤ L while its hare has taken at
// most P − 1 + L steps, P being the first power of two not below L: by then
// the tortoise has waited at state P − 1 ≥ μ for a window of P ≥ λ steps.
constexpr std::uint64_t FirstPowerOfTwoFrom(std::uint64_t n) {
    std::uint64_t power = 1;
    while (power < n) power *= 2;
    return power;
}
constexpr std::uint64_t HARE_STEP_LIMIT = FirstPowerOfTwoFrom(CYCLE_STEP_LIMIT) - 1 + CYCLE_STEP_LIMIT;

CycleSearch OverLimit() { return {.outcome = CycleSearch::Outcome::OverLimit}; }

template <Recurrence R>
CycleSearch SearchCycle(const R& recurrence) {
    using State = typename R::State;
    if (!recurrence.Generates()) return {.outcome = CycleSearch::Outcome::NotGenerated};
    // The start state is step 1's result, or the seeds' (step 0).
    constexpr std::uint64_t START_STEP = R::SEED_POSITIONS > 0 ? 0 : 1;
    const Stepped<State> start = recurrence.Start();
    if (start.refusal) return {.outcome = CycleSearch::Outcome::Overflow, .overflowStep = START_STEP};

    // The tortoise waits at state 2^k − 1 while the hare walks up to 2^k
    // states further; the first meeting gives λ.
    State tortoise = start.state;
    State hare = start.state;
    std::uint64_t hareSteps = 0;
    std::uint64_t window = 1;
    std::uint64_t length = 0;
    do {
        if (length == window) {
            tortoise = hare;
            window *= 2;
            length = 0;
        }
        if (hareSteps == HARE_STEP_LIMIT) return OverLimit();
        const Stepped<State> next = recurrence.Step(hare);
        ++hareSteps;
        if (next.refusal) {
            // Every state before a refused step is new: there is no cycle.
            if (hareSteps > CYCLE_STEP_LIMIT) return OverLimit();
            return {.outcome = CycleSearch::Outcome::Overflow, .overflowStep = START_STEP + hareSteps};
        }
        hare = next.state;
        ++length;
    } while (!(hare == tortoise));

    // From the start, a hare λ states ahead meets the tortoise at the cycle's
    // first state after μ steps. These states were all reached above, so no
    // step here is refused.
    tortoise = start.state;
    hare = start.state;
    for (std::uint64_t k = 0; k < length; ++k) hare = recurrence.Step(hare).state;
    std::uint64_t tail = 0;
    while (!(hare == tortoise)) {
        tortoise = recurrence.Step(tortoise).state;
        hare = recurrence.Step(hare).state;
        ++tail;
    }
    if (tail + length > CYCLE_STEP_LIMIT) return OverLimit();
    return {.outcome = CycleSearch::Outcome::Found, .tail = tail, .length = length};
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

CycleSearch FindCycle(Method method, TypedTexts texts) {
    return VisitRecurrence(method, texts, [](const auto& recurrence) { return SearchCycle(recurrence); });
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
