// SPDX-License-Identifier: GPL-3.0-or-later
// The eleven tests of «Pruebas adicionales», once: the window's rows, the report
// of «Copiar informe» and velmora-lab's «pruebas» all list them from here, in
// this order. Adding a test is one row, its function and its tests.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "analysis/hypothesis_tests.h"

struct HypothesisTest {
    std::string_view name;         // the row's name, as its function gives it: «Kolmogorov-Smirnov»
    std::string_view explanation;  // the row's tooltip: what it measures and the hypothesis a rejection drops
    TestResult (*run)(std::span<const double> values, double alpha);
    // The same test reading SortValues(values), shared with the other rules that
    // need order statistics; none for the tests that read no order.
    TestResult (*runSorted)(std::span<const double> values, const SortedValues& sorted, double alpha) = nullptr;
    bool clampsValues = false;     // reads the values clamped to [0, 1]; the others read them as stored
    // Its statistic counts (classes, runs, hands, cells), so with 50 values its p takes few
    // values and a test of a class's p-values against the uniform is only approximate.
    bool countsValues = false;
    // Its p is uniform on uniform data; not so the variance's, whose limits assume normal data,
    // so a test of a class's p-values rejects it for a large class of good generators.
    bool uniformP = true;
};

inline constexpr std::array<HypothesisTest, 11> HYPOTHESIS_TESTS = {{
    {.name = MEAN_TEST_NAME,
     .explanation = "Compara el promedio de los valores con 0.5; hipótesis: la media de la distribución es 0.5.",
     .run = MeanTest},
    {.name = VARIANCE_TEST_NAME,
     .explanation = "Compara la varianza de los valores con 1/12; hipótesis: la varianza de la distribución es "
                    "1/12, la de la uniforme en [0, 1].",
     .run = VarianceTest,
     .uniformP = false},
    {.name = CHI_SQUARE_TEST_NAME,
     .explanation = "Cuenta los valores en diez clases de ancho 0.1 contra los esperados; hipótesis: los valores "
                    "se reparten uniformemente en [0, 1].",
     .run = ChiSquareTest,
     .countsValues = true},
    {.name = KOLMOGOROV_SMIRNOV_TEST_NAME,
     .explanation = "Mide la mayor distancia entre la distribución acumulada de los valores y la de la uniforme; "
                    "hipótesis: los valores provienen de la uniforme en [0, 1].",
     .run = KolmogorovSmirnovTest,
     .runSorted = KolmogorovSmirnovTest,
     .clampsValues = true},
    {.name = RUNS_UP_DOWN_TEST_NAME,
     .explanation = "Cuenta las corridas de subidas y bajadas entre valores consecutivos; hipótesis: los valores "
                    "son independientes.",
     .run = RunsUpDownTest,
     .countsValues = true},
    {.name = RUNS_ABOVE_BELOW_MEAN_TEST_NAME,
     .explanation = "Cuenta las corridas de valores por encima y por debajo de 0.5; hipótesis: los valores son "
                    "independientes.",
     .run = RunsAboveBelowMeanTest,
     .countsValues = true},
    {.name = POKER_TEST_NAME,
     .explanation = "Clasifica los tres primeros decimales de cada valor en todos distintos, un par o una tercia; "
                    "hipótesis: los dígitos salen como en números independientes y uniformes.",
     .run = PokerTest,
     .countsValues = true},
    {.name = SERIES_TEST_NAME,
     .explanation = "Cuenta los pares de valores consecutivos, el último con el primero, en las nueve celdas de "
                    "una cuadrícula de 3 × 3 y les resta la chi-cuadrada de los tercios (estadístico de Good, "
                    "6 gl); hipótesis: los pares se reparten uniformemente, como en valores independientes.",
     .run = SeriesTest,
     .clampsValues = true,
     .countsValues = true},
    // The gaps of [0, 0.5] and the lag 1 from the first value, as the window shows them.
    {.name = GAP_TEST_NAME,
     .explanation = "Mide los huecos, cuántos valores fuera de [0, 0.5] hay entre dos que caen dentro; hipótesis: "
                    "los huecos tienen la distribución geométrica de valores independientes.",
     .run = [](std::span<const double> values, double alpha) { return GapTest(values, alpha); },
     .countsValues = true},
    {.name = AUTOCORRELATION_TEST_NAME,
     .explanation = "Mide la correlación entre cada valor y el siguiente; hipótesis: los valores consecutivos no "
                    "están correlacionados.",
     .run = [](std::span<const double> values, double alpha) { return AutocorrelationTest(values, alpha); }},
    {.name = SERIES_3D_TEST_NAME,
     .explanation = "Cuenta las ternas de valores consecutivos, sin solaparse, en los d³ cubos de una cuadrícula "
                    "de d × d × d (d = 2 con 50 valores) contra las esperadas; hipótesis: las ternas se reparten "
                    "uniformemente en el cubo, como en valores independientes (las de RANDU caen en 15 planos).",
     .run = Series3dTest,
     .clampsValues = true,
     .countsValues = true},
}};

// The row whose name is the given one, none for another name: a result's row by its name.
[[nodiscard]] constexpr const HypothesisTest* HypothesisTestNamed(std::string_view name) {
    for (const HypothesisTest& test : HYPOTHESIS_TESTS) {
        if (test.name == name) return &test;
    }
    return nullptr;
}

// Every row of HYPOTHESIS_TESTS on the values at α, in the table's order.
[[nodiscard]] std::vector<TestResult> RunAllTests(std::span<const double> values, double alpha);
// The same with SortValues(values) made by the caller, who reads it too (the first repeat):
// the rows with runSorted read it instead of sorting again.
[[nodiscard]] std::vector<TestResult> RunAllTests(std::span<const double> values, const SortedValues& sorted,
                                                  double alpha);
