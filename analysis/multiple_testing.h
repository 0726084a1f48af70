// SPDX-License-Identifier: GPL-3.0-or-later
// One decision on a sample from all its tests, whose chance of rejecting a
// good generator is at most α: each test alone rejects one good sample in
// 1/α, so eleven of them reject about one in three at α = 0.05.
#pragma once

#include <span>
#include <vector>

#include "analysis/hypothesis_tests.h"

// Holm's step-down procedure (Holm 1979) on m p-values: sorted p(1) ≤ … ≤ p(m), it rejects those of
// p(1) … p(k − 1), k the first with p(k) > α/(m − k + 1); whatever the tests' dependence, the chance of
// rejecting any true hypothesis is at most α. Which it rejects, in the given order:
// {0.01, 0.04, 0.03} at 0.05 → {true, false, false} (0.03 > 0.05/2). A NaN is never rejected.
[[nodiscard]] std::vector<bool> HolmRejections(std::span<const double> p, double alpha);

// «Se rechaza» when HolmRejections over the p of the tests that apply rejects any, «No se rechaza»
// otherwise; «No aplica» when no test has a p or α is outside (0, 1).
[[nodiscard]] Decision HolmDecision(std::span<const TestResult> tests, double alpha);
