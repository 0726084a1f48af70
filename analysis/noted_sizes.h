// SPDX-License-Identifier: GPL-3.0-or-later
// How often the tests whose notes say they stray from α really reject
// uniform data: the sizes those notes round, measured with 50 values on
// 100,000 samples of std::mt19937_64 (tests/calibration_test.cpp).
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

// The values the noted sizes were measured at.
inline constexpr std::size_t NOTED_SIZE_COUNT = 50;

// The measured size of test on count uniform values at α (one of OFFERED_ALPHAS), where its note gives one;
// none for another test, count or α: («Varianza», 0.05, 50) → 0.00252; («Medias», 0.05, 50) → none.
[[nodiscard]] std::optional<double> NotedSize(std::string_view test, double alpha, std::size_t count);
