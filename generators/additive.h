// SPDX-License-Identifier: GPL-3.0-or-later
// The additive congruential method: five seeds, m;
// x(n) = (x(n-5) + x(n-1)) mod m, scaled by m - 1.
#pragma once

#include <array>

#include "generators/generated_sequence.h"
#include "generators/recurrence.h"

struct AdditiveRecurrence {
    static constexpr int SEED_POSITIONS = 5;
    using State = std::array<double, SEED_POSITIONS>;  // x(n-4) .. x(n)

    State seeds{};  // as typed: they are the first five positions, not reduced
    double modulus = 0.0;

    bool Generates() const { return modulus > 1.0; }
    Stepped<State> Start() const { return {.state = seeds}; }
    // Refused as the congruential remainder is.
    Stepped<State> Step(const State& last) const;
    double Raw(const State& last) const { return last.back(); }
    double Uniform(double raw) const { return raw / (modulus - 1.0); }
};

[[nodiscard]] AdditiveRecurrence ReadAdditive(TypedTexts texts);
