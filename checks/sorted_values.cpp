// SPDX-License-Identifier: GPL-3.0-or-later
#include "checks/sorted_values.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "numbers/portable.h"

namespace {

// The order of < as an unsigned number (NaN aside): the negatives reversed
// below the positives, -0.0 just below 0.0, which < leaves in either order.
std::uint64_t OrderKey(double value) {
    const auto bits = BitCast<std::uint64_t>(value);
    return (bits >> 63) != 0 ? ~bits : bits | (std::uint64_t{1} << 63);
}

// Most-significant-byte radix sort in place (American flag sort): no second
// buffer, so the values and their sorted copy stay within 16 bytes a value,
// and at 10^7 values less than half of std::sort's time. Short runs go to
// std::sort, where the counting would cost more than it saves.
void SortInPlace(std::span<double> numbers, int shift) {
    if (numbers.size() < 512) {
        std::sort(numbers.begin(), numbers.end());
        return;
    }
    const auto digit = [shift](double value) { return (OrderKey(value) >> shift) & 0xFF; };
    std::array<std::size_t, 256> counts{};
    for (const double value : numbers) ++counts[digit(value)];
    std::array<std::size_t, 256> next{};
    std::array<std::size_t, 256> end{};
    std::size_t start = 0;
    for (std::size_t d = 0; d < 256; ++d) {
        next[d] = start;
        start += counts[d];
        end[d] = start;
    }
    // Each value is swapped straight into its bucket; a bucket holding every
    // value (the common exponent of values in [0.5, 1)) moves nothing.
    for (std::size_t d = 0; d < 256; ++d) {
        while (next[d] < end[d]) {
            double value = numbers[next[d]];
            for (std::size_t home = digit(value); home != d; home = digit(value))
                std::swap(value, numbers[next[home]++]);
            numbers[next[d]++] = value;
        }
    }
    if (shift == 0) return;
    start = 0;
    for (std::size_t d = 0; d < 256; ++d) {
        SortInPlace(numbers.subspan(start, counts[d]), shift - 8);
        start += counts[d];
    }
}

}  // namespace

SortedValues SortValues(std::span<const double> values) {
    SortedValues sorted;
    sorted.count = values.size();
    sorted.numbers.reserve(values.size());
    for (const double value : values) {
        if (!std::isnan(value)) sorted.numbers.push_back(value);
    }
    SortInPlace(sorted.numbers, 56);
    return sorted;
}
