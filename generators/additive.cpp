// SPDX-License-Identifier: GPL-3.0-or-later
#include "generators/additive.h"

#include "generators/congruential.h"

// The oldest value leaves the front and the new remainder joins the back: with m = 100, 65 89 98 3
// 69 gives 65 + 69 = 134, so the next state is 89 98 3 69 34.
Stepped<AdditiveRecurrence::State> AdditiveRecurrence::Step(const State& last) const {
    const Stepped<double> next = CongruentialRemainder(last.front() + last.back(), modulus);
    if (next.refusal) return {.refusal = next.refusal};
    State shifted;
    for (std::size_t k = 0; k + 1 < shifted.size(); ++k) shifted[k] = last[k + 1];
    shifted.back() = next.state;
    return {.state = shifted};
}

AdditiveRecurrence ReadAdditive(TypedTexts texts) {
    AdditiveRecurrence recurrence;
    for (std::size_t k = 0; k < recurrence.seeds.size(); ++k) recurrence.seeds[k] = TypedNumber(texts, k);
    // The modulus is the text right after the seeds, at index 5.
    recurrence.modulus = TypedNumber(texts, recurrence.seeds.size());
    return recurrence;
}
