// SPDX-License-Identifier: GPL-3.0-or-later
#include "checks/first_repeat.h"

#include <algorithm>
#include <cmath>
#include <vector>

std::optional<RepeatedPair> FindFirstRepeat(std::span<const double> values) {
    return FindFirstRepeat(values, SortValues(values));
}

std::optional<RepeatedPair> FindFirstRepeat(std::span<const double> values, const SortedValues& sorted) {
    // Most runs repeat nothing: one pass over the sorted copy says so.
    const std::vector<double>& numbers = sorted.numbers;
    if (std::adjacent_find(numbers.begin(), numbers.end()) == numbers.end()) return std::nullopt;

    // The first position whose value occurs twice in the sorted copy starts
    // the search's first pair (NaN, which equals nothing, is not in it); the
    // next position of an equal value ends it.
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (std::isnan(values[i])) continue;
        const auto equal = std::equal_range(numbers.begin(), numbers.end(), values[i]);
        if (equal.second - equal.first < 2) continue;
        for (std::size_t j = i + 1; j < values.size(); ++j) {
            if (values[j] == values[i]) return RepeatedPair{i + 1, j + 1};
        }
    }
    return std::nullopt;
}

std::uint64_t ComparisonsToRepeat(RepeatedPair pair, std::uint64_t count, PeriodCounting counting) {
    const std::uint64_t inRow = pair.second - pair.first;
    if (counting == PeriodCounting::PerRow) return inRow;
    // Rows 1 to i − 1 hold (n − 1) + (n − 2) + … + (n − i + 1) comparisons;
    // (i − 1)·i is even, so the halving is exact.
    const std::uint64_t earlierRows = pair.first - 1;
    return earlierRows * count - earlierRows * pair.first / 2 + inRow;
}
