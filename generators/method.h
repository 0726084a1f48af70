// SPDX-License-Identifier: GPL-3.0-or-later
// The eight generation methods, as values that every front end can name.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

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

namespace method_parameter_names {
inline constexpr std::string_view LINEAR[] = {"semilla", "a", "c", "m"};
inline constexpr std::string_view MULTIPLICATIVE[] = {"semilla", "a", "m"};
inline constexpr std::string_view ADDITIVE[] = {"semilla 1", "semilla 2", "semilla 3", "semilla 4", "semilla 5", "m"};
inline constexpr std::string_view QUADRATIC[] = {"semilla", "a", "b", "c", "m"};
inline constexpr std::string_view MIDDLE_SQUARE[] = {"semilla"};
inline constexpr std::string_view MIDDLE_PRODUCT[] = {"semilla 1", "semilla 2"};
inline constexpr std::string_view CONSTANT_MULTIPLIER[] = {"semilla", "constante"};
inline constexpr std::string_view BLUM_BLUM_SHUB[] = {"semilla", "m"};
}  // namespace method_parameter_names

// The method's own names for its texts, in the screen's order, as a report or
// a caption writes them («semilla = 7, a = 5»): {"semilla", "a", "c", "m"} for
// Method::Linear; as many as InputCount(method).
[[nodiscard]] constexpr std::span<const std::string_view> ParameterNames(Method method) {
    namespace names = method_parameter_names;
    switch (method) {
        case Method::Linear: return names::LINEAR;
        case Method::Multiplicative: return names::MULTIPLICATIVE;
        case Method::Additive: return names::ADDITIVE;
        case Method::Quadratic: return names::QUADRATIC;
        case Method::MiddleSquare: return names::MIDDLE_SQUARE;
        case Method::MiddleProduct: return names::MIDDLE_PRODUCT;
        case Method::ConstantMultiplier: return names::CONSTANT_MULTIPLIER;
        case Method::BlumBlumShub: return names::BLUM_BLUM_SHUB;
    }
    return {};
}

constexpr bool EveryMethodNamesEachText() {
    for (Method method : ALL_METHODS) {
        if (ParameterNames(method).size() != static_cast<std::size_t>(InputCount(method))) return false;
    }
    return true;
}
static_assert(EveryMethodNamesEachText(), "a method's parameter names are not one per text it reads");
