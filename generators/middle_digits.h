// SPDX-License-Identifier: GPL-3.0-or-later
// The middle-square, middle-product and constant-multiplier methods: each
// value is four digits taken from the middle of a product, scaled by 10,000.
#pragma once

#include <array>

#include "generators/generated_sequence.h"
#include "generators/recurrence.h"

// The four-digit value taken from the product by its range (each closed at
// its lower bound): from 1,000,000 below 100,000,000 the remainder by 10,000
// of the product / 100 rounded; from 100,000 the remainder of the product / 10
// rounded; below 100,000 the product / 10 rounded. A product that is not
// finite, negative, or 100,000,000 or more matches no range and gives 0.
[[nodiscard]] double MiddleDigits(double product);

// The range MiddleDigits finds the product in: the divisor of its rounded
// quotient (0 when it matches none, giving 0) and whether the remainder by
// 10,000 is taken. DigitsCutOf(32890225) == {100, true}.
struct DigitsCut {
    double divisor = 0.0;
    bool lastFour = false;
};
[[nodiscard]] DigitsCut DigitsCutOf(double product);

inline constexpr double MIDDLE_DIGITS_SCALE = 10'000;

// seed: x(n) = MiddleDigits(x(n-1)^2); the first square is kept whole when
// it is below 10,000.
struct MiddleSquareRecurrence {
    using State = double;  // x(n)
    static constexpr int SEED_POSITIONS = 0;

    double seed = 0.0;

    bool Generates() const { return true; }
    Stepped<double> Start() const;
    Stepped<double> Step(double x) const { return {.state = MiddleDigits(x * x)}; }
    double Raw(double x) const { return x; }
    double Uniform(double raw) const { return raw / MIDDLE_DIGITS_SCALE; }
};

// first seed, second seed: x(0) = first seed, x(1) = second seed, listed as
// typed; x(n) = MiddleDigits(x(n-2) x(n-1)).
struct MiddleProductRecurrence {
    using State = std::array<double, 2>;  // x(n-1), x(n)
    static constexpr int SEED_POSITIONS = 0;

    State seeds{};

    bool Generates() const { return true; }
    // Refused when the second seed, listed unreduced, is not finite.
    Stepped<State> Start() const;
    Stepped<State> Step(const State& last) const {
        return {.state = {last[1], MiddleDigits(last[0] * last[1])}};
    }
    double Raw(const State& last) const { return last[1]; }
    double Uniform(double raw) const { return raw / MIDDLE_DIGITS_SCALE; }
};

// seed, constant: x(0) = seed, x(n) = MiddleDigits(x(n-1) constant).
struct ConstantMultiplierRecurrence {
    using State = double;  // x(n)
    static constexpr int SEED_POSITIONS = 0;

    double seed = 0.0;
    double constant = 0.0;

    bool Generates() const { return true; }
    Stepped<double> Start() const { return Step(seed); }
    Stepped<double> Step(double x) const { return {.state = MiddleDigits(x * constant)}; }
    double Raw(double x) const { return x; }
    double Uniform(double raw) const { return raw / MIDDLE_DIGITS_SCALE; }
};

[[nodiscard]] MiddleSquareRecurrence ReadMiddleSquare(TypedTexts texts);
[[nodiscard]] MiddleProductRecurrence ReadMiddleProduct(TypedTexts texts);
[[nodiscard]] ConstantMultiplierRecurrence ReadConstantMultiplier(TypedTexts texts);
