// SPDX-License-Identifier: GPL-3.0-or-later
// The four checks every method screen runs on its sequence's uniform values.
// Each returns the texts of the boxes it writes.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "generators/generated_sequence.h"
#include "numbers/number_text.h"

inline constexpr std::string_view NO_REPEAT = "No se repite la numeración";

// How the period search counts comparisons: across all rows, or afresh in
// every row (the middle-square screen).
enum class PeriodCounting { AcrossRows, PerRow };

// The text of the period box: the number of comparisons up to the first equal
// pair, or NO_REPEAT.
[[nodiscard]] std::string FindPeriod(const GeneratedSequence& sequence, PeriodCounting counting);

// The values the checks read: the sequence's uniform(1..50).
[[nodiscard]] std::span<const double> CheckedValues(const GeneratedSequence& sequence);

// The rules of the mean, variance and chi-square checks on any number of
// values; at 50 values they are the screens' own (12n = 600).

// The mean, summed in index order (the verdicts at a limit depend on it): 0.49 for k/50.
[[nodiscard]] double MeanOf(std::span<const double> values);
// The sample variance about MeanOf, divisor n − 1: 0.085 for k/50.
[[nodiscard]] double SampleVarianceOf(std::span<const double> values);
// Whether the mean of n values lies in [0.5 − z/√(12n), 0.5 + z/√(12n)], both limits included.
[[nodiscard]] bool MeanWithinLimits(double mean, double z, double n);
// Whether the variance of n values lies in [lower/(12n), upper/(12n)], both
// limits included; lower and upper are chi-square quantiles.
[[nodiscard]] bool VarianceWithinLimits(double variance, double lowerQuantile, double upperQuantile, double n);

inline constexpr int CLASS_COUNT = 10;
// How many values each class of width 0.1 holds, indexed 1 to 10 (0.1 is in
// class 2, 1.0 in class 10); index 0 counts the values outside [0, 1] and NaN.
using ClassTally = std::array<double, CLASS_COUNT + 1>;
[[nodiscard]] ClassTally TallyClasses(std::span<const double> values);
// One class's (E − O)²/E, as the chi-square statistic adds it: 2 seen, 4 expected → 1.
[[nodiscard]] double ChiSquareContribution(double observed, double expected);
// Σ (E − O)²/E over the classes in order: the chi-square statistic of the
// observed counts against the expected ones (as many of each).
[[nodiscard]] double ChiSquareStatistic(std::span<const double> observed, std::span<const double> expected);
// The ten classes' statistic against n/10 expected in each, n the values tallied (outside ones too).
[[nodiscard]] double TenClassChiSquare(const ClassTally& tally, double n);
// The chi-square verdict: the statistic does not exceed the limit.
[[nodiscard]] bool ChiSquareWithinLimit(double statistic, double limit);

// What a method screen's boxes compute, for any number of values: «Promedio»
// (MeanOf), «Varianza» (SampleVarianceOf), «Chi-Cuadrada Exp»
// (TenClassChiSquare) and how many values lie outside [0, 1], in no class.
struct ScreenFigures {
    double mean = 0.0;
    double variance = 0.0;
    double chiSquare = 0.0;
    double outside = 0.0;
};
[[nodiscard]] ScreenFigures ScreenFiguresOf(std::span<const double> values);

// A test's computed value as shown, and its verdict.
struct CheckResult {
    std::string value;
    std::string verdict;
};

// Mean against 0.5 +- z / sqrt(600), z typed in the acceptance box.
[[nodiscard]] CheckResult TestMean(const GeneratedSequence& sequence, std::string_view acceptance);

// Sample variance against [lower / 600, upper / 600].
[[nodiscard]] CheckResult TestVariance(const GeneratedSequence& sequence, std::string_view lower,
                         std::string_view upper);

// Counts of the ten classes of width 0.1, indexed 1 to 10; each screen owns one.
using ClassCounts = std::array<std::int16_t, 11>;

// Chi-square statistic over the ten classes against the typed theoretical value.
[[nodiscard]] CheckResult TestChiSquare(const GeneratedSequence& sequence, std::string_view theoretical,
                          ClassCounts& counts);
