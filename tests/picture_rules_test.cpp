// SPDX-License-Identifier: GPL-3.0-or-later
// What «Gráficas» and «Período y retícula» show, on both front ends: the
// title lines, the axes, the pairs, the theory's lines, the spectral cells
// and the cube's turns. Golden values worked by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "analysis/chart_data.h"
#include "analysis/lattice_picture.h"
#include "analysis/run_title.h"

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
const std::vector<std::string> LINEAR_EXAMPLE = {"7", "5", "3", "16"};

TEST(RunTitle, NamesTheWindowTheRunAndTheDay) {
    EXPECT_EQ(WindowTitleOf("Gráficas", "Lineal"), "Gráficas — Lineal");
    const std::vector<ReportParameter> parameters = {{"semilla", "7"}, {"a", "5"}, {"c", "3"}, {"m", "16"}};
    const std::string description = RunDescription("Lineal", parameters);
    EXPECT_EQ(description, "Lineal: semilla = 7, a = 5, c = 3, m = 16");
    EXPECT_EQ(RunDescription("Lineal", {}), "Lineal");
    EXPECT_EQ(PictureTitleLine(description, 50, {3, 1, 2027}), "Lineal: semilla = 7, a = 5, c = 3, m = 16 · n = 50 · 03/01/2027");
    EXPECT_EQ(PictureTitleLine("Lineal", 50, {25, 12, 2026}), "Lineal · n = 50 · 25/12/2026");
}

TEST(ChartAxes, TickAtOneTwoOrFiveTimesAPowerOfTen) {
    struct Case {
        double span;
        double step;
    };
    // span / 5 rounded up to 1, 2 or 5 · 10^k.
    for (const Case& c : {Case{12, 5}, Case{1, 0.2}, Case{50, 10}, Case{8, 2}, Case{95, 20}, Case{1.5, 0.5}})
        EXPECT_DOUBLE_EQ(TickStep(c.span, 5), c.step) << c.span;
    // The highest count 7 (expected 5): a step of 2, up to 8 to leave room above 7.5.
    const FrequencyAxis axis = FrequencyAxisOf({{"0.0–0.1", 7, 5}, {"0.1–0.2", 3, 5}});
    EXPECT_DOUBLE_EQ(axis.top, 8);
    EXPECT_DOUBLE_EQ(axis.step, 2);
    // -0.3 … 1.2 spans 1.5: steps of 0.5 from -0.5 to 1.5; NaN left out.
    const SeriesAxis series = SeriesAxisOf(std::vector<double>{0.5, -0.3, NaN, 1.2});
    EXPECT_DOUBLE_EQ(series.low, -0.5);
    EXPECT_DOUBLE_EQ(series.high, 1.5);
    EXPECT_DOUBLE_EQ(series.step, 0.5);
    EXPECT_EQ(series.notFinite, 1);
}

TEST(ChartAxes, TicksAreLabelledAsWrittenByHand) {
    std::vector<std::string> texts;
    for (const Tick& tick : AxisTicks(0, 1, 0.2)) texts.push_back(tick.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"0", "0.2", "0.4", "0.6", "0.8", "1"}));
    texts.clear();
    // The series' index from its first value, then every 10.
    for (const Tick& tick : AxisTicks(1, 50, 10, true)) texts.push_back(tick.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"1", "10", "20", "30", "40", "50"}));
}

TEST(ChartData, PairsGoToTheSquaresEdgeOrAreLeftOutWithNaN) {
    const auto pairs = ConsecutivePairs(std::vector<double>{0.5, 2, NaN, 0.1, -1});
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs[0], (std::array<double, 2>{0.5, 1}));
    EXPECT_EQ(pairs[1], (std::array<double, 2>{0.1, 0}));
    EXPECT_EQ(ExpectedNote(5), "esperado por clase: 5");
    EXPECT_EQ(OutsideUnitNote(2, true), "Fuera de [0, 1], llevados al borde: 2");
    EXPECT_EQ(OutsideUnitNote(2, false), "Fuera de [0, 1]: 2");
    EXPECT_EQ(NotFiniteNote(1), "Sin valor finito: 1");
}

TEST(ChartData, LinealSevenFiveThreeSixteenByHand) {
    // x(n) = 5 x(n-1) + 3 mod 16 from 7: 6, 1, 8, 11, 10, 5, 12, 15, 14, 9,
    // 0, 3, 2, 13, 4, 7, then again; the 50 values are k/15 for these k,
    // three cycles and 6, 1 more.
    const std::vector<int> cycle = {6, 1, 8, 11, 10, 5, 12, 15, 14, 9, 0, 3, 2, 13, 4, 7};
    std::vector<double> values;
    for (std::size_t i = 0; i < 50; ++i) values.push_back(cycle[i % 16] / 15.0);
    const ChartData data = ChartDataFor(Method::Linear, LINEAR_EXAMPLE, values, FindCycle(Method::Linear, LINEAR_EXAMPLE));
    std::vector<std::string> states;
    for (int k : cycle) states.push_back(std::to_string(k));
    EXPECT_EQ(data.states, states);
    // Class 0.0–0.1 holds k = 0 and 1 (3 cycles, and the last 1): 7; class
    // 0.1–0.2 holds k = 2: 3.
    const std::string description = ChartsDescription(data);
    EXPECT_TRUE(description.starts_with("Histograma, pares consecutivos, serie y ciclo. Histograma, valores por clase: "
                                        "0.0–0.1: 7 (esperados 5), 0.1–0.2: 3 (esperados 5), "))
        << description;
    EXPECT_TRUE(description.ends_with(". Serie de 50 valores. Ciclo: cola 0, ciclo 16")) << description;
    EXPECT_EQ(StateNames(Method::Linear, LINEAR_EXAMPLE, 3), (std::vector<std::string>{"6", "1", "8"}));
}

TEST(LatticePicture, LinealSevenFiveThreeSixteenByHand) {
    const StopSource never;
    const std::optional<LatticeData> data =
        LatticeDataOf(Method::Linear, LINEAR_EXAMPLE, FindCycle(Method::Linear, LINEAR_EXAMPLE), never.get_token());
    ASSERT_TRUE(data);
    // The 16 triples from x(1) and two states more, round the cycle.
    EXPECT_EQ(data->states.uniform.size(), 18u);
    // x - 2y + z over the 16 triples of the cycle above: 12, -4 or -20.
    EXPECT_EQ(data->planes, 3u);

    const TheoryLines lines = TheoryLinesOf(data->report);
    ASSERT_EQ(lines.conditions.size(), 2u);  // Hull and Dobell: c odd, a = 1 + 4k (m a power of 2)
    for (const std::string& condition : lines.conditions) EXPECT_TRUE(condition.starts_with("✓ ")) << condition;
    EXPECT_EQ(lines.maximum, "Período máximo: 16");
    EXPECT_EQ(lines.predicted, "Período previsto: cola 0, ciclo 16");
    EXPECT_EQ(lines.measured, "Período medido: cola 0, ciclo 16");
    EXPECT_FALSE(lines.disagrees);

    // t = 2: s = (1, 3), as 1 + 5·3 = 16, ν = √10; t = 3: s = (1, -2, 1), as
    // 1 - 2·5 + 25 = 16, ν = √6.
    const auto rows = SpectralTableRows(data->report);
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0][0].text, "2");
    EXPECT_EQ(rows[0][1].text, "3.162");
    EXPECT_EQ(rows[0][1].full, "3.1622776601683795");
    EXPECT_EQ(rows[0][2].text, "0.3162");
    EXPECT_TRUE(rows[0][2].figure);
    EXPECT_EQ(rows[0][5].text, "(1, 3)");
    EXPECT_EQ(rows[0][5].full, "(1, 3)");
    EXPECT_FALSE(rows[0][5].figure);
    EXPECT_EQ(rows[1][1].text, "2.449");
    EXPECT_EQ(rows[1][5].text, "(1, -2, 1)");
    EXPECT_EQ(SPECTRAL_HEADERS.size(), rows[0].size());

    EXPECT_EQ(LatticeHint(&*data, false), "Arrastre para girar el cubo.");
    EXPECT_EQ(LatticeHint(&*data, true), "");
    EXPECT_TRUE(LatticePictureCaption(&*data, true).ends_with(" Vista de canto: cada plano es una línea."));
    EXPECT_EQ(LatticePictureCaption(nullptr, false), "Calculando…");
}

TEST(LatticePicture, TheCubeTurnsAndSeenEdgeOnEachPlaneIsALine) {
    const Rotation start = StartingRotation();
    // The cube's centre stays at the picture's.
    const auto centre = Projected(start, 1, 0.5, 0.5, 0.5);
    EXPECT_NEAR(centre[0], 0, 1e-15);
    EXPECT_NEAR(centre[1], 0, 1e-15);
    // A drag of 10 pixels sideways turns 0.1 rad about the vertical: the
    // screen's y row stays, its x row turns towards the depth.
    const Rotation turned = Turned(start, 10, 0);
    for (int j = 0; j < 3; ++j) {
        EXPECT_NEAR(turned[1][j], start[1][j], 1e-15);
        EXPECT_NEAR(turned[0][j], std::cos(0.1) * start[0][j] + std::sin(0.1) * start[2][j], 1e-15);
    }
    // Along s = (1, -2, 1): x = s·(u - ½)/√6, the same on each plane s·u = k:
    // the corner 0 and the centre both lie on s·u = 0.
    const std::vector<std::int64_t> s = {1, -2, 1};
    const Rotation edgeOn = EdgeOnRotation(s);
    EXPECT_NEAR(edgeOn[0][0], 1 / std::sqrt(6.0), 1e-15);
    EXPECT_NEAR(edgeOn[0][1], -2 / std::sqrt(6.0), 1e-15);
    EXPECT_NEAR(Projected(edgeOn, 1, 0, 0, 0)[0], 0, 1e-15);
    EXPECT_NEAR(Projected(edgeOn, 1, 0.5, 0.5, 0.5)[0], 0, 1e-15);
    // The corner (1, 0, 0) on s·u = 1: x = (1 - ½ + 1 - ½)/√6 = 1/√6.
    EXPECT_NEAR(Projected(edgeOn, 1, 1, 0, 0)[0], 1 / std::sqrt(6.0), 1e-15);
    // Each edge runs along one axis, the length of the cube's side.
    for (const auto& [from, to] : CubeEdges(2)) {
        int along = 0;
        for (int i = 0; i < 3; ++i) along += from[i] != to[i];
        EXPECT_EQ(along, 1);
        EXPECT_DOUBLE_EQ(std::abs(from[0] - to[0]) + std::abs(from[1] - to[1]) + std::abs(from[2] - to[2]), 2);
    }
    EXPECT_DOUBLE_EQ(PictureTop(std::vector<double>{0.5, 1.5, NaN, -2}), 2);
    EXPECT_DOUBLE_EQ(PictureTop(std::vector<double>{0.2}), 1);
}

}  // namespace
