// The screens' three tests with their p-values and the additional tests of
// uniformity and independence, each a plain function of the values and α.
// Verdicts: «Se rechaza» when the statistic lies beyond the critical value,
// equality at a limit is «No se rechaza»; «No aplica» when the test cannot be
// applied (α outside (0, 1), too few values, a NaN statistic...), with the
// reason and neither statistic, critical value nor p. Every count and constant
// is a double.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

enum class Decision { NotRejected, Rejected, NotApplicable };

// «No se rechaza», «Se rechaza», «No aplica».
std::string_view DecisionText(Decision decision);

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
};

// The screens' checks, generalised to n values as the textbook does (at n = 50
// every figure equals the screens'): the mean's Z₀ = (mean − 0.5)·√(12n),
// two-sided; the variance's X = 12n·S² (S² with divisor n − 1) between
// χ²(α/2; n − 1) and χ²(1 − α/2; n − 1), p = 2·min(F(X), 1 − F(X)); the
// chi-square X₀ over the screens' ten classes, n/10 expected, 9 degrees.
TestResult MeanTest(std::span<const double> values, double alpha);
TestResult VarianceTest(std::span<const double> values, double alpha);
TestResult ChiSquareTest(std::span<const double> values, double alpha);

// The additional tests, as their rows are named. Only Kolmogorov-Smirnov and
// Series clamp the values to [0, 1]; the others read them as they are. The
// normal ones are two-sided (z(1 − α/2), p = 2(1 − Φ(|Z₀|))), the chi-square
// ones have χ²(1 − α; gl) and p = 1 − F_gl(X₀).

// D = max(D+, D−) against the exact quantile of D_n at 1 − α, p = 1 − K(n, D);
// «No aplica» for a NaN value.
TestResult KolmogorovSmirnovTest(std::span<const double> values, double alpha);
// D+ = max (i/n − r(i)) and D− = max (r(i) − (i − 1)/n) over the sorted values
// clamped to [0, 1]: 0.05, 0.14, 0.44, 0.81, 0.93 → 0.26 and 0.21. None for no values or a NaN.
struct KolmogorovSmirnovDistances {
    double above = 0.0;  // D+
    double below = 0.0;  // D−
};
std::optional<KolmogorovSmirnovDistances> KolmogorovSmirnovDistancesOf(std::span<const double> values);
// C₀ runs of the n − 1 symbols rᵢ > rᵢ₋₁ (a tie is 0), μ = (2n − 1)/3, σ² = (16n − 29)/90.
TestResult RunsUpDownTest(std::span<const double> values, double alpha);
// C₀ runs of rᵢ ≥ 0.5, μ = 2·n₀·n₁/n + 1/2, σ² = 2n₀n₁(2n₀n₁ − n)/(n²(n − 1));
// «No aplica» when σ² ≤ 0 (all values on one side of 0.5).
TestResult RunsAboveBelowMeanTest(std::span<const double> values, double alpha);
// The first three decimals of |r| written with 10 decimals: three different
// (0.72), one pair (0.27), three equal (0.01); 2 degrees. «No aplica» for NaN or ±∞.
TestResult PokerTest(std::span<const double> values, double alpha);
// The n − 1 pairs (rᵢ, rᵢ₊₁) in the 3 × 3 cells of min(⌊3r⌋, 2), (n − 1)/9
// expected in each; 8 degrees. «No aplica» for a NaN value.
TestResult SeriesTest(std::span<const double> values, double alpha);
struct GapInterval {
    double low = 0.0;
    double high = 0.5;
    int classes = 2;  // gaps of 0 .. classes − 1, and one class for the longer ones
};
// The gaps (0s between consecutive values in [a, b]) in classes 0 .. c − 1 and
// ≥ c, p(k) = w(1 − w)^k and p(≥ c) = (1 − w)^c with w = b − a; c degrees.
// «No aplica» with no gap, w ≤ 0 or w ≥ 1, or c outside 1 .. n.
TestResult GapTest(std::span<const double> values, double alpha, GapInterval interval = {});
// From value i with lag m (both from 1): M the largest with i + (M + 1)m ≤ n,
// ρ̂ = Σₖ₌₀..M r(i+km)·r(i+(k+1)m)/(M + 1) − 0.25, σ = √(13M + 7)/(12(M + 1)),
// Z₀ = ρ̂/σ. «No aplica» with fewer than i + m values.
TestResult AutocorrelationTest(std::span<const double> values, double alpha, int start = 1, int lag = 1);

// The ten tests in the window's order: Medias, Varianza, Chi-cuadrada,
// Kolmogorov-Smirnov, Corridas arriba y abajo, Corridas arriba y abajo de la
// media, Póker, Series, Huecos, Autocorrelación.
std::vector<TestResult> RunAllTests(std::span<const double> values, double alpha);

// A p-value with 4 significant digits, "< 0.0001" below that, "—" for none: 0.3505.
std::string PValueText(std::optional<double> p);

// The α that a typed z implies for the two-sided mean test: 2(1 − Φ(z)); 1.96 → 0.0500.
std::optional<double> NormalImpliedAlpha(double z);
// The α that a typed chi-square value implies: 1 − F_df(x).
std::optional<double> ChiSquareImpliedAlpha(double x, double degreesOfFreedom);
