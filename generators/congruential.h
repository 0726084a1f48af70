// SPDX-License-Identifier: GPL-3.0-or-later
// The methods whose step is a remainder of the previous state:
// x(n) = IntegerMod(dividend(x(n-1)), m) with x(0) = seed.
#pragma once

#include "generators/generated_sequence.h"
#include "generators/recurrence.h"

// The remainder every congruential step takes, as a state; refused when the
// dividend or the modulus leaves the exact integer range or is not finite.
[[nodiscard]] Stepped<double> CongruentialRemainder(double dividend, double modulus);

template <typename Dividend>
struct CongruentialRecurrence {
    using State = double;  // x(n)
    static constexpr int SEED_POSITIONS = 0;

    Dividend dividend;  // of x(n-1)
    double seed = 0.0;
    double modulus = 0.0;
    double scale = 0.0;  // uniform(n) = x(n) / scale

    // Nothing is generated for a modulus not above 1.
    bool Generates() const { return modulus > 1.0; }
    Stepped<double> Start() const { return Step(seed); }
    Stepped<double> Step(double x) const { return CongruentialRemainder(dividend(x), modulus); }
    double Raw(double x) const { return x; }
    double Uniform(double raw) const { return raw / scale; }
};

// The dividends; the order of the operations is part of the results.
struct LinearDividend {
    double a, c;
    double operator()(double x) const { return a * x + c; }
};
struct MultiplicativeDividend {
    double a;
    double operator()(double x) const { return a * x; }
};
struct QuadraticDividend {
    double a, b, c;
    double operator()(double x) const { return ((a * x) * x + b * x) + c; }
};
struct SquareDividend {
    double operator()(double x) const { return x * x; }
};

// Each method from its screen's texts, in the screen's order.
// seed, a, c, m: x(n) = (a x(n-1) + c) mod m, scaled by m - 1.
[[nodiscard]] CongruentialRecurrence<LinearDividend> ReadLinear(TypedTexts texts);
// seed, a, m: x(n) = a x(n-1) mod m, scaled by m - 1.
[[nodiscard]] CongruentialRecurrence<MultiplicativeDividend> ReadMultiplicative(TypedTexts texts);
// seed, a, b, c, m: x(n) = (a x^2 + b x + c) mod m, scaled by m - 1.
[[nodiscard]] CongruentialRecurrence<QuadraticDividend> ReadQuadratic(TypedTexts texts);
// seed, m: x(n) = x(n-1)^2 mod m, scaled by 100 whatever m is.
[[nodiscard]] CongruentialRecurrence<SquareDividend> ReadBlumBlumShub(TypedTexts texts);
