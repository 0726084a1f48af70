// SPDX-License-Identifier: GPL-3.0-or-later
// The spectral test against a brute-force search of the short vectors for
// every a with m up to 1000 and t up to 4, and against Knuth's published
// figures (The Art of Computer Programming, vol. 2, §3.3.4, table 1).
#include "analysis/lattice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "generators/method_run.h"
#include "numbers/number_theory.h"
#include "tests/modulus_sweep.h"

namespace {

using u64 = std::uint64_t;

// ν_t² by brute force: for each tail (s₂, …, s_t) the best s₁ is the
// residue of −(s₂·a + …) nearest 0. The tails are walked depth first, each
// entry in the order 0, 1, −1, 2, −2, …, and a branch ends once the squares
// of its entries reach the best length found.
void BruteForceTails(const std::vector<long long>& powers, long long m, int j, long long sum, long long length,
                     bool nonzero, long long& best) {
    const int t = static_cast<int>(powers.size());
    if (j == t) {
        const long long residue = ((-sum) % m + m) % m;
        const long long first = std::min(residue, m - residue);
        if (nonzero || first != 0) best = std::min(best, length + first * first);
        return;
    }
    for (long long k = 0;; ++k) {
        const long long s = (k + 1) / 2 * (k % 2 == 1 ? 1 : -1);
        if (length + s * s >= best) break;
        BruteForceTails(powers, m, j + 1, sum + s * powers[j], length + s * s, nonzero || s != 0, best);
    }
}

u64 BruteForceNu2(u64 a, u64 m, int t) {
    const auto mm = static_cast<long long>(m);
    std::vector<long long> powers(t);
    powers[0] = 1 % mm;
    for (int j = 1; j < t; ++j) powers[j] = powers[j - 1] * static_cast<long long>(a) % mm;
    long long best = mm * mm;  // s = (m, 0, …)
    BruteForceTails(powers, mm, 1, 0, 0, false, best);
    return static_cast<u64>(best);
}

TEST(SpectralTest, EqualsBruteForceForEveryMultiplierUpTo1000) {
    ForEveryModulusAndMultiplier(1000, [](u64 m, u64 a, std::vector<std::string>& mine) {
        for (int t = 2; t <= 4; ++t) {
            const SpectralRow row = SpectralRowFor(a, 0, m, t);
            const u64 expected = BruteForceNu2(a, m, t);
            // The vector is in the lattice and as short as said.
            long long residue = 0, power = 1, length = 0;
            for (std::int64_t s : row.vector) {
                residue = (residue + s % static_cast<long long>(m) * power) % static_cast<long long>(m);
                power = power * static_cast<long long>(a) % static_cast<long long>(m);
                length += s * s;
            }
            const bool nonzero = std::any_of(row.vector.begin(), row.vector.end(), [](std::int64_t s) { return s != 0; });
            if (row.nu2 != expected || static_cast<u64>(length) != expected || residue != 0 || !nonzero ||
                row.vector.size() != static_cast<std::size_t>(t))
                mine.push_back("a=" + std::to_string(a) + " m=" + std::to_string(m) + " t=" + std::to_string(t) +
                               ": " + std::to_string(row.nu2) + ", brute force " + std::to_string(expected));
        }
    });
}

// RANDU: ν₃² = 118 by s = (9, −6, 1), so every triple lies on one of 15 planes,
// and the 20 000 first states show all 15.
TEST(SpectralTest, RanduLiesOnFifteenPlanes) {
    const SpectralRow row = SpectralRowFor(65539, 0, 2147483648, 3);
    EXPECT_EQ(row.nu2, 118u);
    EXPECT_EQ(row.vector, (std::vector<std::int64_t>{9, -6, 1}));
    EXPECT_EQ(row.planeBound, 15u);
    EXPECT_NEAR(row.distance, 1 / std::sqrt(118.0), 1e-15);
    EXPECT_EQ(MeritVerdict(row.merit), "malo");
    std::vector<double> states;
    const MethodRun run = RunMethod(Method::Multiplicative, std::vector<std::string>{"1", "65539", "2147483648"}, 20000);
    for (double u : run.uniform) states.push_back(std::round(u * 2147483647.0));
    EXPECT_EQ(DistinctPlanes(states, row.vector), 15u);
}

// Knuth's line for the minimal standard 16807, 2^31 − 1: ν_t rounded, μ_t to
// two decimals; ν₂² = 16807² + 1 by the vector (16807, −1).
TEST(SpectralTest, MinimalStandardAsKnuthTabulates) {
    const std::vector<SpectralRow> rows = SpectralTest(16807, 0, 2147483647);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].nu2, 282475250u);
    const double nu[] = {16807, 639, 147, 67, 30};
    const double merit[] = {0.41, 0.51, 1.08, 3.22, 1.73};
    for (std::size_t k = 0; k < rows.size(); ++k) {
        EXPECT_EQ(rows[k].t, static_cast<int>(k) + 2);
        EXPECT_NEAR(std::sqrt(static_cast<double>(rows[k].nu2)), nu[k], 0.5) << rows[k].t;
        EXPECT_NEAR(rows[k].merit, merit[k], 0.005) << rows[k].t;
    }
    EXPECT_EQ(MeritVerdict(1.0), "muy bueno");
    EXPECT_EQ(MeritVerdict(0.1), "aceptable");
    EXPECT_EQ(MeritVerdict(0.099), "malo");
}

// Near 2^53 the values pass what __int128 holds in the bounds: the result is
// still a lattice vector of the length found, and no shorter one shows in t = 2
// (Gauss's reduction by hand in python: ν₂² for a = 3141592653589793 mod p).
TEST(SpectralTest, ExactAtTheTopOfTheRange) {
    const u64 m = 9007199254740881;  // the largest prime below 2^53
    const u64 a = 3141592653589793 % m;
    const std::vector<SpectralRow> rows = SpectralTest(a, 0, m);
    EXPECT_EQ(rows[0].nu2, 3181518733819669u);
    for (const SpectralRow& row : rows) {
        Int128 residue = 0, power = 1;
        for (std::int64_t s : row.vector) {
            residue = (residue + static_cast<Int128>(s) * power) % static_cast<Int128>(m);
            power = power * static_cast<Int128>(a) % static_cast<Int128>(m);
        }
        EXPECT_EQ(residue, 0) << row.t;
    }
}

// The hyperplane bound with an increment: Lineal 7, 5, 3, 16 has x(n+1) − x(n)
// taking 4 values mod 16 for (1, 3)… counted on the states themselves.
TEST(SpectralTest, PlaneBoundCoversTheStates) {
    for (const auto& texts : {std::vector<std::string>{"7", "5", "3", "16"}, std::vector<std::string>{"1", "21", "7", "64"},
                              std::vector<std::string>{"3", "9", "1", "100"}}) {
        const u64 a = std::stoull(texts[1]), c = std::stoull(texts[2]), m = std::stoull(texts[3]);
        const MethodRun run = RunMethod(Method::Linear, texts, 400);
        std::vector<double> states;
        for (double u : run.uniform) states.push_back(std::round(u * static_cast<double>(m - 1)));
        for (const SpectralRow& row : SpectralTest(a, c, m)) {
            const u64 planes = DistinctPlanes(states, row.vector);
            EXPECT_LE(planes, row.planeBound) << texts[1] << " t " << row.t;
            EXPECT_GE(planes, 1u);
        }
    }
}

}  // namespace
