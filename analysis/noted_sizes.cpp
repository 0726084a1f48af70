// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/noted_sizes.h"

#include <array>

#include "analysis/hypothesis_tests.h"
#include "analysis/significance.h"

namespace {

struct NotedSizes {
    std::string_view test;
    // At each of OFFERED_ALPHAS; none where the note gives none.
    std::array<std::optional<double>, OFFERED_ALPHAS.size()> sizes;
};

// The figures behind each note's rounded ones (analysis/screen_checks.cpp, runs.cpp, poker.cpp, series_3d.cpp).
constexpr std::array<NotedSizes, 4> NOTED = {{
    {VARIANCE_TEST_NAME, {0.0119, 0.00252, 0.00008}},
    {RUNS_UP_DOWN_TEST_NAME, {0.123, 0.058, 0.0089}},
    {POKER_TEST_NAME, {0.129, 0.0557, 0.0208}},
    {SERIES_3D_TEST_NAME, {std::nullopt, 0.0377, 0.0089}},
}};

}  // namespace

std::optional<double> NotedSize(std::string_view test, double alpha, std::size_t count) {
    if (count != NOTED_SIZE_COUNT) return std::nullopt;
    for (const NotedSizes& noted : NOTED) {
        if (noted.test != test) continue;
        for (std::size_t k = 0; k < OFFERED_ALPHAS.size(); ++k)
            if (OFFERED_ALPHAS[k] == alpha) return noted.sizes[k];
    }
    return std::nullopt;
}
