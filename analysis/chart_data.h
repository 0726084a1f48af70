// SPDX-License-Identifier: GPL-3.0-or-later
// What «Gráficas» pictures of a method screen's run, for both front ends:
// the chi-square check's classes, the consecutive pairs over the series
// test's grid, the values in order and the cycle of the generator's states,
// with the words that tell a screen reader what the four panels show.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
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

// The four panels' name, their titles, axis names and the cycle's legend.
struct ChartWords {
    std::string_view view = "Gráficas de la serie";
    std::string_view histogram = "Histograma", frequency = "Frecuencia", classValue = "u";
    std::string_view pairs = "Pares consecutivos", current = "uᵢ", next = "uᵢ₊₁";
    std::string_view series = "Serie", index = "i";
    std::string_view cycle = "Ciclo", tail = "cola", ring = "ciclo";
};
inline constexpr ChartWords CHART_WORDS;

// The notes above a plot: «esperado por clase: 5», «Fuera de [0, 1]: 2»
// (clamped: «Fuera de [0, 1], llevados al borde: 2»), «Sin valor finito: 1».
[[nodiscard]] std::string ExpectedNote(double expected);
[[nodiscard]] std::string OutsideUnitNote(double count, bool clamped);
[[nodiscard]] std::string NotFiniteNote(int count);
// A count as a plot writes it: 6 → «6».
[[nodiscard]] std::string CountText(double count);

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

// The points (uᵢ, uᵢ₊₁) of the pairs panel: a value outside [0, 1] at the
// square's edge, a pair with NaN left out. {0.5, 2, NaN, 0.1} → (0.5, 1).
[[nodiscard]] std::vector<std::array<double, 2>> ConsecutivePairs(std::span<const double> values);

// A step of 1, 2 or 5 times a power of ten that cuts span into at most
// count parts, for an axis's ticks: (12, 5) → 5, (1, 5) → 0.2.
[[nodiscard]] double TickStep(double span, int count);

// The histogram's frequency axis: from 0 to top, a tick every step; room
// above the highest count or expectation (at least 1) for its bar.
struct FrequencyAxis {
    double top = 1;
    double step = 1;
};
[[nodiscard]] FrequencyAxis FrequencyAxisOf(const std::vector<ClassCount>& classes);

// The series' value axis: the unit interval widened to the finite values,
// to whole steps; the values left out for having no finite value.
struct SeriesAxis {
    double low = 0;
    double high = 1;
    double step = 0.2;
    int notFinite = 0;
};
[[nodiscard]] SeriesAxis SeriesAxisOf(std::span<const double> values);

// A tick of an axis and its label: 0.30000000000000004 → «0.3».
struct Tick {
    double at = 0;
    std::string text;
};
// The ticks from low to high at the multiples of step; at low too when
// fromLow (the series' index 1 on a step of 10).
[[nodiscard]] std::vector<Tick> AxisTicks(double low, double high, double step, bool fromLow = false);

// What the four panels show, for a screen reader: the counts, the series' size and the cycle.
// «Histograma, pares consecutivos, serie y ciclo. Histograma, valores por clase: 0.0–0.1: 6 (esperados 5), …».
[[nodiscard]] std::string ChartsDescription(const ChartData& data);
