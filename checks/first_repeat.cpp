// SPDX-License-Identifier: GPL-3.0-or-later
#include "checks/first_repeat.h"

#include <algorithm>
#include <cmath>
#include <vector>

std::optional<RepeatedPair> FindFirstRepeat(std::span<const double> values) {
    // Every value but NaN, which equals nothing, with its position; sorted by
    // value, equal values by position. The values travel with the positions
    // so that the sort reads memory in order. std::sort's < keeps 0.0 and
    // -0.0 together.
    struct Entry {
        double value;
        std::uint64_t position;
    };
    std::vector<Entry> order;
    order.reserve(values.size());
    for (std::uint64_t k = 0; k < values.size(); ++k) {
        if (!std::isnan(values[k])) order.push_back({values[k], k + 1});
    }
    std::sort(order.begin(), order.end(), [](const Entry& a, const Entry& b) {
        if (a.value < b.value) return true;
        if (b.value < a.value) return false;
        return a.position < b.position;
    });

    // In each group of equal values the first two positions are the group's
    // first pair; the pair that starts earliest is the search's first.
    std::optional<RepeatedPair> found;
    for (std::size_t k = 0; k + 1 < order.size(); ++k) {
        const Entry& first = order[k];
        const Entry& second = order[k + 1];
        const bool startsGroup = k == 0 || order[k - 1].value != first.value;
        if (startsGroup && first.value == second.value && (!found || first.position < found->first))
            found = RepeatedPair{first.position, second.position};
    }
    return found;
}

std::uint64_t ComparisonsToRepeat(RepeatedPair pair, std::uint64_t count, PeriodCounting counting) {
    const std::uint64_t inRow = pair.second - pair.first;
    if (counting == PeriodCounting::PerRow) return inRow;
    // Rows 1 to i − 1 hold (n − 1) + (n − 2) + … + (n − i + 1) comparisons;
    // (i − 1)·i is even, so the halving is exact.
    const std::uint64_t earlierRows = pair.first - 1;
    return earlierRows * count - earlierRows * pair.first / 2 + inRow;
}
