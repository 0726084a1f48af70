// SPDX-License-Identifier: GPL-3.0-or-later
// A test's working, as a student writes it by hand: for a chi-square test each
// class with O, E and (O − E)²/E and the total, X₀; for the mean and the
// variance each quantity with its formula and the numbers written in.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/hypothesis_tests.h"

// One class's row: its name, O, E and (O − E)²/E, as the statistic adds it.
struct ClassWorkingRow {
    std::string label;
    double observed = 0.0;
    double expected = 0.0;
    double contribution = 0.0;
};

struct ClassWorking {
    std::string_view classHeader;  // «Intervalo», «Mano», «Celda», «Hueco»
    std::vector<ClassWorkingRow> rows;
    // The rows from here on are subtracted from the total (Series' thirds: X₀ = ψ²₂ − ψ²₁); rows.size() for none.
    std::size_t subtractedFrom = 0;
    double total = 0.0;  // X₀, summed as the test sums it
};

// The working table of a test with classes (Chi-cuadrada, Póker, Series, Series en 3 dimensiones, Huecos);
// none for another test or one that does not apply. Chi-cuadrada of 0.05, 0.15, 0.17, 0.95: the ten
// intervals, «0.1–0.2» with O = 2, E = 0.4, (O − E)²/E = 6.4, total 11.
[[nodiscard]] std::optional<ClassWorking> ClassWorkingOf(const TestResult& test);

// One line of a test's arithmetic: the quantity, its formula with the numbers written in, and its value.
struct WorkingStep {
    std::string quantity;     // «Z₀»
    std::string substituted;  // «(0.500000 − 0.5)·√(12·16)»
    double value = 0.0;       // as the test computes it
};

// Medias: n, the mean r̄ («Promedio») and Z₀ = (r̄ − 0.5)·√(12n), the last the test's statistic; empty for no values.
[[nodiscard]] std::vector<WorkingStep> MeanWorking(std::span<const double> values, char decimalPoint = '.');
// Varianza: n, S² (divisor n − 1) and X₀ = 12n·S², the last the test's statistic; empty for fewer than 2 values.
[[nodiscard]] std::vector<WorkingStep> VarianceWorking(std::span<const double> values, char decimalPoint = '.');
// Kolmogorov-Smirnov: D⁺ = i/n − r₍ᵢ₎ and D⁻ = r₍ᵢ₎ − (i − 1)/n at the i (the sorted clamped value) where
// each is largest, and D = max(D⁺, D⁻), the test's statistic; empty for no values or a NaN.
[[nodiscard]] std::vector<WorkingStep> KolmogorovSmirnovWorking(std::span<const double> values,
                                                                char decimalPoint = '.');
// Corridas arriba y abajo: C₀ with the signs + (rᵢ > rᵢ₋₁) and − in runs, μ = (2n − 1)/3, σ² = (16n − 29)/90 and
// Z₀ = (C₀ − μ)/σ, the test's statistic; empty for fewer than 2 values.
[[nodiscard]] std::vector<WorkingStep> RunsUpDownWorking(std::span<const double> values, char decimalPoint = '.');
// Corridas arriba y abajo de la media: the same with + for rᵢ ≥ 0.5, μ = 2n₀n₁/n + 1/2 and
// σ² = 2n₀n₁(2n₀n₁ − n)/(n²(n − 1)); empty for fewer than 2 values or σ² ≤ 0.
[[nodiscard]] std::vector<WorkingStep> RunsAboveBelowMeanWorking(std::span<const double> values,
                                                                 char decimalPoint = '.');
// Autocorrelación from value i with lag m: M, Σₖ₌₀..M r(i+km)·r(i+(k+1)m) with its first and last terms,
// ρ̂ = Σ/(M + 1) − 0.25, σ = √(13M + 7)/(12(M + 1)) and Z₀ = ρ̂/σ, the test's statistic; empty where it does not apply.
[[nodiscard]] std::vector<WorkingStep> AutocorrelationWorking(std::span<const double> values, char decimalPoint = '.',
                                                              int start = 1, int lag = 1);
// The steps of a test that has them (MeanWorking, VarianceWorking, KolmogorovSmirnovWorking, both runs, AutocorrelationWorking at
// the table's start and lag) for the values it read; empty for the others.
[[nodiscard]] std::vector<WorkingStep> StepWorkingOf(const TestResult& test, std::span<const double> values,
                                                     char decimalPoint = '.');
