// The pieces every test of tests.h shares: the refusals, the two kinds of
// critical value and p, and the verdict they give. Internal to analysis/.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/tests.h"

// 0 < α < 1.
bool IsSignificanceLevel(double alpha);

// A row that cannot be applied: no statistic and no p, the reason given.
TestResult NotApplicable(std::string_view name, std::string reason);

// The refusal shared by every test, or none: α outside (0, 1) or fewer values than the test needs.
std::optional<TestResult> RefuseInput(std::string_view name, std::span<const double> values,
                                      double alpha, std::size_t fewestValues);

// A two-sided normal test of Z₀: critical value z(1 − α/2), p = 2(1 − Φ(|Z₀|)) by erfc,
// «Se rechaza» when |Z₀| > z; «No aplica» when Z₀ is NaN.
TestResult TwoSidedNormalTest(std::string_view name, double z0, double alpha);

// A chi-square test of the classes' observed counts against the expected
// ones: X₀ = Σ (O − E)²/E, critical value χ²(1 − α; gl), p = 1 − F_gl(X₀) by
// the upper incomplete gamma, «Se rechaza» when X₀ > χ².
TestResult ChiSquareClassTest(std::string_view name, std::vector<ClassCount> classes,
                              double degreesOfFreedom, double alpha);
