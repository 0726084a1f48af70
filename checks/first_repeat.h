// SPDX-License-Identifier: GPL-3.0-or-later
// The first repeated value of a run of any length, found by sorting rather
// than by comparing every pair, and the comparisons the screens' pairwise
// search would count up to it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "checks/checks.h"
#include "checks/sorted_values.h"

// Positions from 1, first < second.
struct RepeatedPair {
    std::uint64_t first = 0;
    std::uint64_t second = 0;
};

// The first equal pair in the screens' order (1,2), (1,3), …, (1,n), (2,3), …:
// the smallest i that has a later equal value, and the smallest such j.
// Equality is the double's ==: 0.0 equals -0.0, NaN equals nothing.
// O(n log n). {0.5, 0.2, 0.7, 0.2, 0.5} → (1, 5); none when all differ.
[[nodiscard]] std::optional<RepeatedPair> FindFirstRepeat(std::span<const double> values);
// The same from the values and SortValues(values), made once for the other rules that need it too.
[[nodiscard]] std::optional<RepeatedPair> FindFirstRepeat(std::span<const double> values, const SortedValues& sorted);

// The comparisons the pairwise search of n values makes up to and including
// the one that finds the pair: (i − 1)·n − (i − 1)·i/2 + (j − i) across rows,
// j − i when every row counts afresh. (2, 5) of 50 → 52 and 3.
[[nodiscard]] std::uint64_t ComparisonsToRepeat(RepeatedPair pair, std::uint64_t count, PeriodCounting counting);
