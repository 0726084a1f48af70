// SPDX-License-Identifier: GPL-3.0-or-later
// The class's second level: when every submission comes from a good
// generator, each test's p-values over the class are uniform in [0, 1], so a
// Kolmogorov-Smirnov test of them judges the class as a whole (Knuth, TAOCP 2,
// 3.3.1 B), and the fraction of files each test rejects should be near α.
#pragma once

#include <span>
#include <vector>

#include "analysis/hypothesis_tests.h"

// Below this many files with a p the second level does not apply.
inline constexpr std::size_t SECOND_LEVEL_FEWEST_FILES = 10;

struct ClassVerdict {
    TestResult uniformity;     // KolmogorovSmirnovTest of the files' p at α, named after the test
    std::size_t files = 0;     // the files whose test gave a p
    std::size_t rejected = 0;  // of them, the ones the test rejected
};

// One per row of HYPOTHESIS_TESTS, from each file's RunAllTests at α (a file without results is
// left out); «No aplica» with «se necesitan al menos 10 archivos con p» below SECOND_LEVEL_FEWEST_FILES.
[[nodiscard]] std::vector<ClassVerdict> ClassVerdicts(std::span<const std::vector<TestResult>> files, double alpha);
