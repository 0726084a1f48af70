// SPDX-License-Identifier: GPL-3.0-or-later
// The eight generation methods, once: the screens, the menu, velmora-lab,
// its help and the guide name each method and its texts from its row of
// METHOD_ROWS, in this order, and the run, the list and the cycle search
// step the recurrence its row reads. Adding a method is its enumerator, its
// row and its recurrence's functions (and its row of the period theory,
// analysis/method_theory.h).
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <tuple>

#include "generators/additive.h"
#include "generators/congruential.h"
#include "generators/middle_digits.h"
#include "numbers/reading_hints.h"

// One row of METHOD_ROWS each, in this order.
enum class Method {
    Linear,
    Multiplicative,
    Additive,
    Quadratic,
    MiddleSquare,
    MiddleProduct,
    ConstantMultiplier,
    BlumBlumShub,
};

inline constexpr std::size_t MOST_METHOD_TEXTS = 6;  // the additive method's

// The names of a method's typed texts, in its screen's order, as a report
// or a caption writes them («semilla = 7, a = 5»).
struct TextNames {
    std::array<std::string_view, MOST_METHOD_TEXTS> names{};
    std::size_t count = 0;

    constexpr TextNames(std::initializer_list<std::string_view> list) {
        for (std::string_view name : list) names[count++] = name;
    }
    constexpr std::span<const std::string_view> All() const { return {names.data(), count}; }
};

// The words every front end names a method and its texts by.
struct MethodWords {
    Method method;
    std::string_view screenTitle;  // its screen's title bar, exactly: « Lineal.»
    std::string_view menuCaption;  // its button on the menu: «Lineal»
    std::string_view labName;      // velmora-lab's word for it: «lineal»
    TextNames parameters;          // one per typed text: {"semilla", "a", "c", "m"}
    TextNames examples;            // texts that give a full list, as a hint offers them: {"7", "5", "3", "16"}
    // The texts in a few words where the names would say it worse, for the
    // help: «cinco semillas, m»; empty: the names, as TextsHelp joins them.
    std::string_view textsHelp = {};
};

// A method's words and its recurrence as read from its screen's texts
// (ReadLinear), whose Step is the one rule of its values.
template <typename Read>
struct MethodRow {
    MethodWords words;
    Read read;
};
template <typename Read>
MethodRow(MethodWords, Read) -> MethodRow<Read>;

inline constexpr std::tuple METHOD_ROWS{
    MethodRow{MethodWords{.method = Method::Linear,
                          .screenTitle = " Lineal.",
                          .menuCaption = "Lineal",
                          .labName = "lineal",
                          .parameters = {"semilla", "a", "c", "m"},
                          .examples = {"7", "5", "3", "16"}},
              ReadLinear},
    MethodRow{MethodWords{.method = Method::Multiplicative,
                          .screenTitle = "Congruencial Multiplicativo.",
                          .menuCaption = "Congruencial Multiplicativo",
                          .labName = "multiplicativo",
                          .parameters = {"semilla", "a", "m"},
                          .examples = {"7", "5", "17"}},
              ReadMultiplicative},
    MethodRow{MethodWords{.method = Method::Additive,
                          .screenTitle = "Congruencial Aditivo.",
                          .menuCaption = "Congruencial Aditivo",
                          .labName = "aditivo",
                          .parameters = {"semilla 1", "semilla 2", "semilla 3", "semilla 4", "semilla 5", "m"},
                          .examples = {"3", "7", "1", "9", "4", "10"},
                          .textsHelp = "cinco semillas, m"},
              ReadAdditive},
    MethodRow{MethodWords{.method = Method::Quadratic,
                          .screenTitle = "Congruencial Cuadrático.",
                          .menuCaption = "Congruencial Cuadrático",
                          .labName = "cuadratico",
                          .parameters = {"semilla", "a", "b", "c", "m"},
                          .examples = {"2", "1", "1", "1", "16"}},
              ReadQuadratic},
    MethodRow{MethodWords{.method = Method::MiddleSquare,
                          .screenTitle = "Cuadrados Medios.",
                          .menuCaption = "Cuadrados Medios",
                          .labName = "cuadrados-medios",
                          .parameters = {"semilla"},
                          .examples = {"5735"}},
              ReadMiddleSquare},
    MethodRow{MethodWords{.method = Method::MiddleProduct,
                          .screenTitle = "Productos Medios.",
                          .menuCaption = "Productos Medios",
                          .labName = "productos-medios",
                          .parameters = {"semilla 1", "semilla 2"},
                          .examples = {"5015", "5734"},
                          .textsHelp = "primera semilla, segunda semilla"},
              ReadMiddleProduct},
    MethodRow{MethodWords{.method = Method::ConstantMultiplier,
                          .screenTitle = "Multiplicador Constante.",
                          .menuCaption = "Multiplicador Constante",
                          .labName = "multiplicador-constante",
                          .parameters = {"semilla", "constante"},
                          .examples = {"9803", "6965"}},
              ReadConstantMultiplier},
    // The menu's capital L is the program's own.
    MethodRow{MethodWords{.method = Method::BlumBlumShub,
                          .screenTitle = "Blum, Blum y Shub",
                          .menuCaption = "BLum, Blum y Shub",
                          .labName = "bbs",
                          .parameters = {"semilla", "m"},
                          .examples = {"3", "77"}},
              ReadBlumBlumShub},
};

// The words of METHOD_ROWS, row by row, for the front ends that list them.
inline constexpr auto METHOD_WORDS =
    std::apply([](const auto&... rows) { return std::array{rows.words...}; }, METHOD_ROWS);

inline constexpr auto ALL_METHODS = [] {
    std::array<Method, METHOD_WORDS.size()> methods{};
    for (std::size_t k = 0; k < methods.size(); ++k) methods[k] = METHOD_WORDS[k].method;
    return methods;
}();

constexpr bool RowsFollowTheEnumerators() {
    for (std::size_t k = 0; k < METHOD_WORDS.size(); ++k) {
        if (METHOD_WORDS[k].method != static_cast<Method>(k)) return false;
    }
    return true;
}
static_assert(RowsFollowTheEnumerators(), "METHOD_ROWS must hold one row per Method, in the enumerators' order");

constexpr bool EveryTextHasAnExample() {
    for (const MethodWords& words : METHOD_WORDS) {
        if (words.examples.count != words.parameters.count) return false;
    }
    return true;
}
static_assert(EveryTextHasAnExample(), "each row of METHOD_ROWS gives one example per typed text");

[[nodiscard]] constexpr const MethodWords& WordsOf(Method method) {
    return METHOD_WORDS[static_cast<std::size_t>(method)];
}

// The method's own names for its texts, in the screen's order:
// {"semilla", "a", "c", "m"} for Method::Linear.
[[nodiscard]] constexpr std::span<const std::string_view> ParameterNames(Method method) {
    return WordsOf(method).parameters.All();
}

// How many typed texts the method reads: InputCount(Method::Linear) == 4.
[[nodiscard]] constexpr int InputCount(Method method) { return static_cast<int>(ParameterNames(method).size()); }

// What the method's k-th box wants, for its hints: its example, and a
// whole number where it is a seed (every method's state is whole).
[[nodiscard]] BoxWants InputWants(Method method, std::size_t k);

// The name the windows' titles and the guide give the method: its screen's
// title without its leading blank and final period. «Lineal» for « Lineal.».
[[nodiscard]] constexpr std::string_view ShortName(Method method) {
    std::string_view title = WordsOf(method).screenTitle;
    if (title.starts_with(' ')) title.remove_prefix(1);
    if (title.ends_with('.')) title.remove_suffix(1);
    return title;
}

// What the method's texts are, as the help lists them: its textsHelp, else
// its parameter names separated by ", ". «semilla, a, c, m».
[[nodiscard]] std::string TextsHelp(Method method);
