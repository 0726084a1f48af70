// SPDX-License-Identifier: GPL-3.0-or-later
// The screens' three tests with their p-values and the additional tests of
// uniformity and independence, each a plain function of the values and α;
// hypothesis_table.h lists them. What a test measures before any α (its
// statistic, p and classes) comes from its Measurement function.
// Normal tests (Medias, both Corridas, Autocorrelación): z with α/2 above it, p = 2(1 − Φ(|Z₀|)),
// «Se rechaza» when |Z₀| > z. Chi-square tests: χ² with α above it (gl), p = 1 − F_gl(X₀),
// «Se rechaza» when X₀ > χ². p from the complementary functions (erfc, upper
// incomplete gamma) and the critical values from the upper tails, so that a
// small α or p keeps its digits; a statistic at a limit is «No se rechaza».
// «No aplica», with the reason and no statistic or p, for α outside (0, 1),
// fewer values than the test needs or a NaN statistic; the row keeps its
// critical values whenever α is valid and its degrees of freedom are known.
// A note says where the textbook's rule is weak. Every count and constant is
// a double; critical values at full precision.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "checks/sorted_values.h"
#include "numbers/number_text.h"

enum class Decision { NotRejected, Rejected, NotApplicable };

// NOT_REJECTED, REJECTED, «No aplica».
[[nodiscard]] std::string_view DecisionText(Decision decision);

// Each test's name, as its rows and its results give it.
inline constexpr std::string_view MEAN_TEST_NAME = "Medias";
inline constexpr std::string_view VARIANCE_TEST_NAME = "Varianza";
inline constexpr std::string_view CHI_SQUARE_TEST_NAME = "Chi-cuadrada";
inline constexpr std::string_view KOLMOGOROV_SMIRNOV_TEST_NAME = "Kolmogorov-Smirnov";
inline constexpr std::string_view RUNS_UP_DOWN_TEST_NAME = "Corridas arriba y abajo";
inline constexpr std::string_view RUNS_ABOVE_BELOW_MEAN_TEST_NAME = "Corridas arriba y abajo de la media";
inline constexpr std::string_view POKER_TEST_NAME = "Póker";
inline constexpr std::string_view SERIES_TEST_NAME = "Series";
inline constexpr std::string_view GAP_TEST_NAME = "Huecos";
inline constexpr std::string_view AUTOCORRELATION_TEST_NAME = "Autocorrelación";
inline constexpr std::string_view SERIES_3D_TEST_NAME = "Series en 3 dimensiones";

// One class of a chi-square test: its name, the values seen in it and those expected.
struct ClassCount {
    std::string label;  // «0.1–0.2», «TD», «(1, 3)», «≥ 2»
    double observed = 0.0;
    double expected = 0.0;
};

struct TestResult {
    std::string_view name;                 // the row's name: «Kolmogorov-Smirnov»
    std::optional<double> statistic;       // Z₀, D, X₀ or X = 12n·S²
    std::optional<double> lowerCritical;   // the variance's lower limit; none for the others
    std::optional<double> critical;        // the (upper) critical value
    std::optional<double> p;
    Decision decision = Decision::NotApplicable;
    std::string reason;                    // why it does not apply; empty otherwise
    std::optional<double> degreesOfFreedom;  // the chi-square tests' (and the variance's) gl
    std::vector<ClassCount> classes;       // the chi-square tests' classes, in order; empty for the others
    std::string note;                      // a caveat on the verdict, for the tooltip and the report; empty for none
};

// What a test measures before any α: its statistic, p, gl and classes as in
// its TestResult, or only the reason why it does not apply.
struct TestMeasurement {
    std::optional<double> statistic;
    std::optional<double> p;
    std::optional<double> degreesOfFreedom;
    std::vector<ClassCount> classes;
    std::string reason;  // why it does not apply; empty otherwise
    std::string note;    // the class note, as in TestResult
};

// The screens' three checks on n values (at n = 50 the screens' own figures, 12n = 600):
// Z₀ = (mean − 0.5)·√(12n); «Se rechaza» when the mean leaves 0.5 ± z(1 − α/2)/√(12n); «No aplica» for no values.
[[nodiscard]] TestResult MeanTest(std::span<const double> values, double alpha);
// Z₀ and its p, as MeanTest gives them at any α.
[[nodiscard]] TestMeasurement MeanMeasurement(std::span<const double> values);
// X = 12n·S² (divisor n − 1), p = 2·min(F(X), 1 − F(X)) with n − 1 gl; «Se rechaza» when S²
// leaves [χ²(α/2)/12n, χ²(1 − α/2)/12n] (the upper limit with α/2 above it); «No aplica» for
// fewer than 2 values or a NaN S². Its note, always: the limits assume normal data, and with
// uniform data the test rejects far less often than α (sizes measured at n = 50 and 1000).
[[nodiscard]] TestResult VarianceTest(std::span<const double> values, double alpha);
// X, its p and gl, as VarianceTest gives them at any α.
[[nodiscard]] TestMeasurement VarianceMeasurement(std::span<const double> values);
// X₀ over the screens' ten classes (values outside [0, 1] in none), n/10 expected, 9 gl; «No aplica» for no values.
[[nodiscard]] TestResult ChiSquareTest(std::span<const double> values, double alpha);
// X₀, its p, gl and the ten classes, as ChiSquareTest gives them at any α.
[[nodiscard]] TestMeasurement ChiSquareMeasurement(std::span<const double> values);

// The additional tests. Only Kolmogorov-Smirnov and both Series clamp the values
// to [0, 1] (HypothesisTest::clampsValues); the others read them as stored.

// D = max(D+, D−), p = P(D_n ≥ D) and the critical value d with P(D_n ≥ d) = α, both from
// statistics/kolmogorov.h at any n (exact up to 5000 values, Pelz–Good beyond; a p below
// 10⁻³ as a tail, never 1 − K); «Se rechaza» when D > d; «No aplica» for a NaN.
[[nodiscard]] TestResult KolmogorovSmirnovTest(std::span<const double> values, double alpha);
// The same from the values and SortValues(values), made once for the other rules that need it too.
[[nodiscard]] TestResult KolmogorovSmirnovTest(std::span<const double> values, const SortedValues& sorted, double alpha);
// D+ = max (i/n − r(i)), D− = max (r(i) − (i − 1)/n) over the sorted clamped values; none for no values or a NaN.
struct KolmogorovSmirnovDistances {
    double above = 0.0;  // D+
    double below = 0.0;  // D−
    std::size_t aboveAt = 0;  // the first i (from 1) where D+ is reached
    std::size_t belowAt = 0;  // the first i where D− is reached
};
[[nodiscard]] std::optional<KolmogorovSmirnovDistances> KolmogorovSmirnovDistancesOf(std::span<const double> values);
// The same from SortValues(values): clamping keeps the order, so the sorted copy is clamped as it is read.
[[nodiscard]] std::optional<KolmogorovSmirnovDistances> KolmogorovSmirnovDistancesOf(const SortedValues& sorted);
// Z₀ = (C₀ − (2n − 1)/3)/√((16n − 29)/90), C₀ the runs of the n − 1 symbols rᵢ > rᵢ₋₁ (a tie is 0).
// Below 400 values a note: the normal limit of the integer C₀ is coarse there (sizes measured).
[[nodiscard]] TestResult RunsUpDownTest(std::span<const double> values, double alpha);
// Z₀ = (C₀ − 2n₀n₁/n − 1/2)/σ, σ² = 2n₀n₁(2n₀n₁ − n)/(n²(n − 1)), symbols rᵢ ≥ 0.5; «No aplica» when σ² ≤ 0.
[[nodiscard]] TestResult RunsAboveBelowMeanTest(std::span<const double> values, double alpha);
// Hands of the first three decimals of |r| to 10 decimals, TD 0.72, 1P 0.27, T 0.01, 2 gl; «No aplica» for NaN or ±∞.
[[nodiscard]] TestResult PokerTest(std::span<const double> values, double alpha);
// Good's serial test (Good 1953, "The serial test for sampling numbers and other tests for
// randomness"; Knuth, TAOCP 2, 3.3.2) on the thirds min(⌊3r⌋, 2) of the clamped values, in its
// circular form: X₀ = ψ²₂ − ψ²₁, ψ²₂ the chi-square sum of the n pairs (rᵢ, rᵢ₊₁), the last one
// (r_n, r_1), over the 3 × 3 cells (n/9 expected in each), ψ²₁ that of the n values over the
// thirds (n/3 each); 6 gl, the limit of X₀ exactly. The classes: the nine cells «(1, 2)», row
// by row, then the thirds «(1)» to «(3)». The textbook's form, the n − 1 pairs alone against
// 8 gl, is not χ²: the pairs overlap, and it rejects good generators about one run in 13 at
// α = 0.05. «No aplica» for a NaN.
[[nodiscard]] TestResult SeriesTest(std::span<const double> values, double alpha);
// The 3 × 3 cells of the pairs that come before the thirds in SeriesTest's classes.
inline constexpr std::size_t SERIES_PAIR_CELLS = 9;
// X₀, its p, gl and the twelve classes, as SeriesTest gives them at any α.
[[nodiscard]] TestMeasurement SeriesMeasurement(std::span<const double> values);
// The n − 1 pairs (rᵢ, rᵢ₊₁) in the 3 × 3 cells of SeriesTest, (n − 1)/9 expected in each, row
// by row: the «Pares consecutivos» picture. None for fewer than 2 values or a NaN.
[[nodiscard]] std::vector<ClassCount> ConsecutivePairCells(std::span<const double> values);
// The serial test in three dimensions (Knuth, TAOCP 2, 3.3.2 B): the ⌊n/3⌋ triples
// (r₃ₖ₊₁, r₃ₖ₊₂, r₃ₖ₊₃), which do not overlap, of the clamped values over d³ cells of side 1/d,
// ⌊n/3⌋/d³ expected in each, X₀ their chi-square sum with d³ − 1 gl; d = TripleDivisions(n). The
// classes: the cells «(1, 2, 1)» in the order of the first, second and third division. At least
// 24 values; a note when a cell expects fewer than 5 triples. «No aplica» for a NaN.
[[nodiscard]] TestResult Series3dTest(std::span<const double> values, double alpha);
// X₀, its p, gl and the d³ classes, as Series3dTest gives them at any α.
[[nodiscard]] TestMeasurement Series3dMeasurement(std::span<const double> values);
// The divisions d of each axis for n values: the largest up to 10 whose cells expect at least 5 of
// the ⌊n/3⌋ triples, and 2 when none does: 2 at 50 values, 8 at 10⁴, 10 from 15,000.
[[nodiscard]] std::size_t TripleDivisions(std::size_t count);
struct GapInterval {
    double low = 0.0;   // a
    double high = 0.5;  // b
    int classes = 2;    // c: gaps of 0 .. c − 1, and one class for the longer ones
};
// Gaps (0s between consecutive values in [a, b]) with p(k) = w(1 − w)^k, p(≥ c) = (1 − w)^c, w = b − a, c gl;
// «No aplica» with no gap, w ≤ 0 or w ≥ 1, c outside 1 .. n, or a class expecting 0.
[[nodiscard]] TestResult GapTest(std::span<const double> values, double alpha, GapInterval interval = {});
// Z₀ = ρ̂/σ from value i with lag m: ρ̂ = Σₖ₌₀..M r(i+km)·r(i+(k+1)m)/(M + 1) − 0.25, σ = √(13M + 7)/(12(M + 1)),
// M the largest with i + (M + 1)m ≤ n; «No aplica» for i or m below 1 or fewer than i + m values.
[[nodiscard]] TestResult AutocorrelationTest(std::span<const double> values, double alpha, int start = 1, int lag = 1);

// The α that a typed z implies for the two-sided mean test: 2(1 − Φ(z)); 1.96 → 0.0500.
[[nodiscard]] std::optional<double> NormalImpliedAlpha(double z);
// The α that a typed chi-square value implies: 1 − F_df(x).
[[nodiscard]] std::optional<double> ChiSquareImpliedAlpha(double x, double degreesOfFreedom);
