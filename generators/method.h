// SPDX-License-Identifier: GPL-3.0-or-later
// The eight generation methods, as values that every front end can name.
#pragma once

enum class Method {
    Linear,              // seed, a, c, m
    Multiplicative,      // seed, a, m
    Additive,            // five seeds, m
    Quadratic,           // seed, a, b, c, m
    MiddleSquare,        // seed
    MiddleProduct,       // first seed, second seed
    ConstantMultiplier,  // seed, constant
    BlumBlumShub,        // seed, m
};

inline constexpr Method ALL_METHODS[] = {
    Method::Linear,       Method::Multiplicative, Method::Additive,           Method::Quadratic,
    Method::MiddleSquare, Method::MiddleProduct,  Method::ConstantMultiplier, Method::BlumBlumShub,
};

// How many typed texts the method reads: InputCount(Method::Linear) == 4.
[[nodiscard]] constexpr int InputCount(Method method) {
    switch (method) {
        case Method::Linear: return 4;
        case Method::Multiplicative: return 3;
        case Method::Additive: return 6;
        case Method::Quadratic: return 5;
        case Method::MiddleSquare: return 1;
        case Method::MiddleProduct: return 2;
        case Method::ConstantMultiplier: return 2;
        case Method::BlumBlumShub: return 2;
    }
    return 0;
}
