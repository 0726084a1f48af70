// SPDX-License-Identifier: GPL-3.0-or-later
// What «Gráficas» pictures of a method screen's run, for both front ends:
// the chi-square check's classes, the consecutive pairs over the series
// test's grid, the values in order and the cycle of the generator's states,
// with the words that tell a screen reader what the four panels show.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "analysis/hypothesis_tests.h"
#include "generators/cycle.h"
#include "generators/method.h"

// The text shown wherever the cycle is still being searched.
inline constexpr auto CYCLE_SEARCHING_TEXT = "Calculando el ciclo…";

// Cycles of up to this many states are drawn state by state.
inline constexpr std::uint64_t DRAWN_STATES = 60;

// Everything the four panels show, taken from the core once per generation.
struct ChartData {
    std::vector<double> values;
    std::vector<ClassCount> classes;  // the chi-square check's ten, in order
    double outsideUnit = 0;           // values outside [0, 1] (NaN too): in no class
    std::vector<ClassCount> cells;    // the n − 1 pairs in the series test's nine cells, row by row
    std::optional<CycleSearch> cycle;  // none while it is searched
    std::string cycleDescription;     // or CYCLE_SEARCHING_TEXT
    std::vector<std::string> states;  // the tail's states, then the ring's; empty when not drawn
};

// The panels of values, the 50 the checks read, generated from texts by
// method, whose states went round cycle (none while it is searched): the
// states are named when the whole cycle is drawn (at most DRAWN_STATES).
[[nodiscard]] ChartData ChartDataFor(Method method, TypedTexts texts, std::span<const double> values,
                                     const std::optional<CycleSearch>& cycle);

// The first count states from the one the cycle search starts at, each
// named by its newest value (x, or the newest of the additive's five and of
// the middle product's two); fewer when a step is refused.
// Lineal 7, 5, 3, 16, count 3 → «6», «1», «8».
[[nodiscard]] std::vector<std::string> StateNames(Method method, TypedTexts texts, std::uint64_t count);

// What the four panels show, for a screen reader: the counts, the series' size and the cycle.
// «Histograma, pares consecutivos, serie y ciclo. Histograma, valores por clase: 0.0–0.1: 6 (esperados 5), …».
[[nodiscard]] std::string ChartsDescription(const ChartData& data);
