// SPDX-License-Identifier: GPL-3.0-or-later
#include "checks/first_repeat.h"

#include <algorithm>
#include <cmath>
#include <vector>

std::optional<RepeatedPair> FindFirstRepeat(std::span<const double> values) {
    // The values that occur more than once, from a sorted copy of the values
    // alone (8 bytes each, no positions): NaN, which equals nothing, is left
    // out; std::sort's < keeps 0.0 and -0.0 together.
    std::vector<double> repeated;
    repeated.reserve(values.size());
    for (const double value : values) {
        if (!std::isnan(value)) repeated.push_back(value);
    }
    std::sort(repeated.begin(), repeated.end());
    std::size_t kept = 0;
    for (std::size_t k = 0; k + 1 < repeated.size();) {
        if (repeated[k] == repeated[k + 1]) {
            const double value = repeated[k];
            repeated[kept++] = value;
            while (k < repeated.size() && repeated[k] == value) ++k;
        } else {
            ++k;
        }
    }
    repeated.resize(kept);

    // The first position whose value repeats starts the search's first pair;
    // the next position of an equal value ends it.
    for (std::size_t i = 0; !repeated.empty() && i < values.size(); ++i) {
        if (std::isnan(values[i]) || !std::binary_search(repeated.begin(), repeated.end(), values[i])) continue;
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
