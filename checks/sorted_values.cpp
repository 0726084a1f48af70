// SPDX-License-Identifier: GPL-3.0-or-later
#include "checks/sorted_values.h"

#include <algorithm>
#include <cmath>

SortedValues SortValues(std::span<const double> values) {
    SortedValues sorted;
    sorted.count = values.size();
    sorted.numbers.reserve(values.size());
    for (const double value : values) {
        if (!std::isnan(value)) sorted.numbers.push_back(value);
    }
    std::sort(sorted.numbers.begin(), sorted.numbers.end());
    return sorted;
}
