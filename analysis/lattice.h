// SPDX-License-Identifier: GPL-3.0-or-later
// The spectral test of x(n) = (a·x(n−1) + c) mod m: how far apart the
// parallel hyperplanes lie that hold every t consecutive values. Exact for
// every m up to 2^53: lattice reduction (LLL) and then an enumeration of
// short vectors with exact integer bounds, in checked __int128 and, when a
// value would not fit, Boost.Multiprecision's cpp_int.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

inline constexpr int SPECTRAL_LOWEST_T = 2;
inline constexpr int SPECTRAL_HIGHEST_T = 6;

struct SpectralRow {
    int t = 0;
    // ν_t² = min{s₁² + … + s_t² : s ≠ 0, s₁ + s₂·a + … + s_t·a^(t−1) ≡ 0 (mod m)}.
    std::uint64_t nu2 = 0;
    // A shortest such s, its first nonzero entry positive: RANDU's t = 3 gives (9, −6, 1).
    std::vector<std::int64_t> vector;
    double distance = 0;  // 1/ν_t between adjacent hyperplanes, in the unit cube
    double merit = 0;     // Knuth's μ_t = π^(t/2)·ν_t^t / (Γ(t/2 + 1)·m)
    // The hyperplanes s·X = k·m + r (r from c) that meet the cube of states:
    // every t-tuple lies on one of them. RANDU's t = 3: 15.
    std::uint64_t planeBound = 0;
    // The first of them is s·X = firstPlane·m + offset, the next ones m apart.
    std::int64_t firstPlane = 0;
    std::uint64_t offset = 0;
    std::uint64_t m = 0;  // the modulus the row is for
};

// The row for one t from 2 to 6, for m from 2 to 2^53 and any a, c (taken mod m).
SpectralRow SpectralRowFor(std::uint64_t a, std::uint64_t c, std::uint64_t m, int t);
// The rows for t = 2 … 6.
std::vector<SpectralRow> SpectralTest(std::uint64_t a, std::uint64_t c, std::uint64_t m);

// Knuth's reading of μ_t, in the order of its words: «malo», «aceptable» from 0.1, «muy bueno» from 1.
enum class Merit { Bad, Acceptable, VeryGood };
Merit MeritOf(double merit);
std::string_view MeritWord(Merit merit);
// MeritWord(MeritOf(merit)): MeritVerdict(0.5) = «aceptable».
std::string_view MeritVerdict(double merit);
// The figure of merit presumes the full period: what the rating says of a shorter one.
inline constexpr std::string_view MERIT_NOT_APPLICABLE = "no aplica: el período no es el máximo";

// The dimensions a suggested generator is rated in.
inline constexpr int RATED_LOWEST_T = 2;
inline constexpr int RATED_HIGHEST_T = 4;
// The worst of Knuth's words for t = 2 … 4, for a generator of full period.
Merit WorstMerit(std::uint64_t a, std::uint64_t c, std::uint64_t m);

// How many distinct values s·(x(i), …, x(i+t−1)) take over the consecutive
// t-tuples of whole states (t = s.size()): the hyperplanes the points lie on.
std::uint64_t DistinctPlanes(std::span<const double> states, std::span<const std::int64_t> s);
