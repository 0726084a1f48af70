// The screens' three tests with their p-values and the additional tests of
// uniformity and independence, each a plain function of the values and α.
// Verdicts: «Se rechaza» when the statistic lies beyond the critical value,
// equality at a limit is «No se rechaza»; «No aplica» when the test cannot be
// applied, with the reason.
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

// The additional tests, as their rows are named.
TestResult KolmogorovSmirnovTest(std::span<const double> values, double alpha);
TestResult RunsUpDownTest(std::span<const double> values, double alpha);
TestResult RunsAboveBelowMeanTest(std::span<const double> values, double alpha);
TestResult PokerTest(std::span<const double> values, double alpha);
TestResult SeriesTest(std::span<const double> values, double alpha);
struct GapInterval {
    double low = 0.0;
    double high = 0.5;
    int classes = 2;  // gaps of 0 .. classes − 1, and one class for the longer ones
};
TestResult GapTest(std::span<const double> values, double alpha, GapInterval interval = {});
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
