#include "checks/first_repeat.h"

#include <algorithm>
#include <cmath>
#include <vector>

std::optional<RepeatedPair> FindFirstRepeat(std::span<const double> values) {
    // Positions of every value but NaN, which equals nothing; sorted by value,
    // equal values by position. std::sort's < keeps 0.0 and -0.0 together.
    std::vector<std::uint64_t> order;
    order.reserve(values.size());
    for (std::uint64_t k = 0; k < values.size(); ++k) {
        if (!std::isnan(values[k])) order.push_back(k);
    }
    std::sort(order.begin(), order.end(), [&](std::uint64_t a, std::uint64_t b) {
        if (values[a] < values[b]) return true;
        if (values[b] < values[a]) return false;
        return a < b;
    });

    // In each group of equal values the first two positions are the group's
    // first pair; the pair that starts earliest is the search's first.
    std::optional<RepeatedPair> found;
    for (std::size_t k = 0; k + 1 < order.size(); ++k) {
        const std::uint64_t first = order[k];
        const std::uint64_t second = order[k + 1];
        const bool startsGroup = k == 0 || values[order[k - 1]] != values[first];
        if (startsGroup && values[first] == values[second] && (!found || first + 1 < found->first))
            found = RepeatedPair{first + 1, second + 1};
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
