// SPDX-License-Identifier: GPL-3.0-or-later
// One sorted copy of a run's values, made once for every rule that reads
// order statistics (the first repeat, Kolmogorov-Smirnov): a sort of 10^7
// values costs more than most of the tests together.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

struct SortedValues {
    std::vector<double> numbers;  // the values other than NaN, ascending by <, so 0.0 and -0.0 sit together
    std::size_t count = 0;        // the values' count, NaN included
    [[nodiscard]] bool HasNaN() const { return numbers.size() != count; }
};

// 8 bytes a value. {0.5, NaN, 0.2} → numbers {0.2, 0.5}, count 3.
[[nodiscard]] SortedValues SortValues(std::span<const double> values);
