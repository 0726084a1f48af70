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

struct TestResult {
    std::string_view name;                 // the row's name: «Kolmogorov-Smirnov»
    std::optional<double> statistic;       // Z₀, D, X₀ or X = 12n·S²
    std::optional<double> lowerCritical;   // the variance's lower limit; none for the others
    std::optional<double> critical;        // the (upper) critical value
    std::optional<double> p;
    Decision decision = Decision::NotApplicable;
    std::string reason;                    // why it does not apply; empty otherwise
};

// The ten tests in the window's order: Medias, Varianza, Chi-cuadrada,
// Kolmogorov-Smirnov, Corridas arriba y abajo, Corridas arriba y abajo de la
// media, Póker, Series, Huecos, Autocorrelación.
std::vector<TestResult> RunAllTests(std::span<const double> values, double alpha);

// The α that a typed z implies for the two-sided mean test: 2(1 − Φ(z)); 1.96 → 0.0500.
std::optional<double> NormalImpliedAlpha(double z);
// The α that a typed chi-square value implies: 1 − F_df(x).
std::optional<double> ChiSquareImpliedAlpha(double x, double degreesOfFreedom);
