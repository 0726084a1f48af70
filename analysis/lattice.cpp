// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/lattice.h"

#include <algorithm>
#include <array>
#include <boost/multiprecision/cpp_int.hpp>
#include <cmath>

#include "numbers/number_theory.h"

namespace {

using u64 = std::uint64_t;
using BigInt = boost::multiprecision::cpp_int;

// A 128-bit integer whose every operation is checked: a result that would
// not fit throws, and the computation starts again in cpp_int.
struct TooLarge {};
struct Checked {
    Int128 v = 0;
};
Checked operator+(Checked x, Checked y) {
    Checked r;
    if (__builtin_add_overflow(x.v, y.v, &r.v)) throw TooLarge{};
    return r;
}
Checked operator-(Checked x, Checked y) {
    Checked r;
    if (__builtin_sub_overflow(x.v, y.v, &r.v)) throw TooLarge{};
    return r;
}
Checked operator*(Checked x, Checked y) {
    Checked r;
    if (__builtin_mul_overflow(x.v, y.v, &r.v)) throw TooLarge{};
    return r;
}
bool operator<(Checked x, Checked y) { return x.v < y.v; }

double Approximate(Checked x) { return static_cast<double>(x.v); }
double Approximate(const BigInt& x) { return x.convert_to<double>(); }
BigInt Big(Checked x) { return BigInt(x.v); }
const BigInt& Big(const BigInt& x) { return x; }
template <typename Int>
Int FromInt64(std::int64_t x);
template <>
Checked FromInt64<Checked>(std::int64_t x) { return {x}; }
template <>
BigInt FromInt64<BigInt>(std::int64_t x) { return BigInt(x); }

constexpr int MAX_T = SPECTRAL_HIGHEST_T;

// π^(t/2) / Γ(t/2 + 1), the volume of the unit ball in t = 2 … 6 dimensions
// (π, 4π/3, π²/2, 8π²/15, π³/6), correctly rounded: tgamma's last bit is
// not the same in every C library.
constexpr std::array<double, SPECTRAL_HIGHEST_T - SPECTRAL_LOWEST_T + 1> UNIT_BALL_VOLUME = {
    3.141592653589793, 4.188790204786391, 4.934802200544679, 5.263789013914325, 5.16771278004997};

// The dual lattice's basis u (its vectors s) and the lattice's own v, scaled
// so that u_i·v_j = m when i = j and 0 otherwise. Every change of u is made
// in v too, so that both stay bases of their lattices.
template <typename Int>
struct Bases {
    int t = 0;
    std::array<std::array<Int, MAX_T>, MAX_T> u{}, v{};
};

template <typename Int>
Int Dot(const std::array<Int, MAX_T>& x, const std::array<Int, MAX_T>& y, int t) {
    Int sum = FromInt64<Int>(0);
    for (int i = 0; i < t; ++i) sum = sum + x[i] * y[i];
    return sum;
}

// u_1 = (m, 0, …), u_j = (−a^(j−1) mod m, e_j); v_1 = (1, a, a², …) mod m, v_j = m·e_j.
template <typename Int>
Bases<Int> StartingBases(u64 a, u64 m, int t) {
    Bases<Int> b;
    b.t = t;
    for (int i = 0; i < t; ++i) {
        for (int j = 0; j < t; ++j) b.u[i][j] = b.v[i][j] = FromInt64<Int>(0);
    }
    const auto mm = static_cast<std::int64_t>(m);
    u64 power = 1 % m;
    b.u[0][0] = FromInt64<Int>(mm);
    for (int j = 0; j < t; ++j) {
        b.v[0][j] = FromInt64<Int>(static_cast<std::int64_t>(power));
        if (j > 0) {
            b.u[j][0] = FromInt64<Int>(-static_cast<std::int64_t>(power));
            b.u[j][j] = FromInt64<Int>(1);
            b.v[j][j] = FromInt64<Int>(mm);
        }
        power = static_cast<u64>(static_cast<UInt128>(power) * a % m);
    }
    return b;
}

// Gram–Schmidt of u in double: mu[i][j] and the squared lengths of the
// orthogonal parts. Only steers the reduction; the result is checked exactly
// (Shortest), so the rounding can cost steps but never change the result.
template <typename Int>
void GramSchmidt(const Bases<Int>& b, std::array<std::array<double, MAX_T>, MAX_T>& mu,
                 std::array<double, MAX_T>& lengths) {
    std::array<std::array<double, MAX_T>, MAX_T> star{};
    for (int i = 0; i < b.t; ++i) {
        for (int k = 0; k < b.t; ++k) star[i][k] = Approximate(b.u[i][k]);
        for (int j = 0; j < i; ++j) {
            double dot = 0;
            for (int k = 0; k < b.t; ++k) dot += Approximate(b.u[i][k]) * star[j][k];
            mu[i][j] = lengths[j] > 0 ? dot / lengths[j] : 0;
            for (int k = 0; k < b.t; ++k) star[i][k] -= mu[i][j] * star[j][k];
        }
        lengths[i] = 0;
        for (int k = 0; k < b.t; ++k) lengths[i] += star[i][k] * star[i][k];
    }
}

// u_k −= q·u_j, and v_j += q·v_k to keep the two bases dual.
template <typename Int>
void Subtract(Bases<Int>& b, int k, int j, std::int64_t q) {
    const Int factor = FromInt64<Int>(q);
    for (int i = 0; i < b.t; ++i) {
        b.u[k][i] = b.u[k][i] - factor * b.u[j][i];
        b.v[j][i] = b.v[j][i] + factor * b.v[k][i];
    }
}

// LLL with δ = 0.99. The rounding of the floating Gram–Schmidt may leave the
// basis less than reduced, which only makes the exact search longer.
template <typename Int>
void Reduce(Bases<Int>& b) {
    std::array<std::array<double, MAX_T>, MAX_T> mu{};
    std::array<double, MAX_T> lengths{};
    constexpr double DELTA = 0.99;
    constexpr double LARGEST_STEP = 4.0e18;  // a q that fits int64
    int k = 1;
    for (int round = 0; k < b.t && round < 100000; ++round) {
        GramSchmidt(b, mu, lengths);
        bool reduced = false;
        for (int j = k - 1; j >= 0; --j) {
            // Not 0.5: a coefficient of exactly ±0.5, rounded either way,
            // would be reduced back and forth for ever.
            if (std::fabs(mu[k][j]) <= 0.501) continue;
            const double q = std::clamp(std::nearbyint(mu[k][j]), -LARGEST_STEP, LARGEST_STEP);
            Subtract(b, k, j, static_cast<std::int64_t>(q));
            reduced = true;
            break;
        }
        if (reduced) continue;
        if (lengths[k] < (DELTA - mu[k][k - 1] * mu[k][k - 1]) * lengths[k - 1]) {
            std::swap(b.u[k], b.u[k - 1]);
            std::swap(b.v[k], b.v[k - 1]);
            k = std::max(k - 1, 1);
        } else {
            ++k;
        }
    }
}

// The exact minimum: every s = Σ y_j·u_j with |s|² ≤ S has
// |y_j| = |s·v_j| / m ≤ √(S·|v_j|²) / m, so the box of those y holds it.
template <typename Int>
std::array<Int, MAX_T> Shortest(const Bases<Int>& b, u64 m, Int& best) {
    const int t = b.t;
    std::array<Int, MAX_T> shortest = b.u[0];
    best = Dot(b.u[0], b.u[0], t);
    for (int i = 1; i < t; ++i) {
        const Int length = Dot(b.u[i], b.u[i], t);
        if (length < best) {
            best = length;
            shortest = b.u[i];
        }
    }
    const BigInt m2 = BigInt(m) * BigInt(m);
    std::array<std::int64_t, MAX_T> bound{};
    for (int j = 0; j < t; ++j) {
        const BigInt square = Big(best) * Big(Dot(b.v[j], b.v[j], t)) / m2;
        bound[j] = static_cast<std::int64_t>(boost::multiprecision::sqrt(square));
    }
    // Depth-first over y_{t−1}, …, y_0, the partial sums kept per depth; of
    // ±y only the one whose last nonzero entry is positive is tried.
    std::array<std::array<Int, MAX_T>, MAX_T + 1> partial{};
    for (int i = 0; i < t; ++i) partial[t][i] = FromInt64<Int>(0);
    std::array<std::int64_t, MAX_T> y{};
    const auto search = [&](auto& self, int depth, bool nonzeroAbove) -> void {
        if (depth < 0) {
            if (!nonzeroAbove) return;
            const Int length = Dot(partial[0], partial[0], t);
            if (length < best) {
                best = length;
                shortest = partial[0];
            }
            return;
        }
        const std::int64_t lowest = nonzeroAbove ? -bound[depth] : 0;
        for (y[depth] = lowest; y[depth] <= bound[depth]; ++y[depth]) {
            const Int factor = FromInt64<Int>(y[depth]);
            for (int i = 0; i < t; ++i) partial[depth][i] = partial[depth + 1][i] + factor * b.u[depth][i];
            self(self, depth - 1, nonzeroAbove || y[depth] != 0);
        }
    };
    search(search, t - 1, false);
    return shortest;
}

// The hyperplanes k·m + r that meet [0, m − 1]^t, with r = s·X mod m for
// every t-tuple X of x(n) = (a·x(n−1) + c) mod m: row's planeBound, firstPlane and offset.
void FindPlanes(SpectralRow& row, u64 a, u64 c, u64 m) {
    const std::vector<std::int64_t>& s = row.vector;
    using i128 = Int128;
    // X = x·(1, a, a², …) + c·(0, 1, 1 + a, …): r = c·Σ s_j·(1 + a + … + a^(j−2)).
    i128 r = 0, sum = 0, power = 1, negative = 0, positive = 0;
    const auto mm = static_cast<i128>(m);
    for (std::size_t j = 0; j < s.size(); ++j) {
        if (j > 0) {
            r = (r + static_cast<i128>(s[j]) % mm * sum) % mm;
            power = power * a % mm;
        }
        sum = (sum + power) % mm;
        (s[j] < 0 ? negative : positive) += s[j] < 0 ? -s[j] : s[j];
    }
    r = (r * static_cast<i128>(c % m) % mm + mm) % mm;
    const i128 low = -negative * (mm - 1) - r, high = positive * (mm - 1) - r;
    // ⌈low / m⌉ and ⌊high / m⌋ with low ≤ 0 ≤ high.
    const i128 first = -((-low) / mm), last = high / mm;
    row.planeBound = static_cast<u64>(last - first + 1);
    row.firstPlane = static_cast<std::int64_t>(first);
    row.offset = static_cast<u64>(r);
}

// ν^t from ν² by products (and one square root for an odd t), each an IEEE
// operation in a fixed order: pow's last bit differs between C libraries, and
// an optimiser that sees t may turn pow(ν, 2) into ν·ν or not.
double PowerOfNu(u64 nu2, int t) {
    const double square = static_cast<double>(nu2);
    double power = t % 2 == 1 ? std::sqrt(square) : 1.0;
    for (int k = 0; k < t / 2; ++k) power *= square;
    return power;
}

template <typename Int>
std::vector<std::int64_t> ShortestVector(u64 a, u64 m, int t, u64& nu2) {
    Bases<Int> bases = StartingBases<Int>(a, m, t);
    Reduce(bases);
    Int best{};
    const std::array<Int, MAX_T> shortest = Shortest(bases, m, best);
    nu2 = static_cast<u64>(Big(best));
    std::vector<std::int64_t> s;
    for (int i = 0; i < t; ++i) s.push_back(static_cast<std::int64_t>(Big(shortest[i])));
    return s;
}

}  // namespace

SpectralRow SpectralRowFor(u64 a, u64 c, u64 m, int t) {
    SpectralRow row;
    row.t = t;
    a %= m;
    std::vector<std::int64_t> s;
    try {
        s = ShortestVector<Checked>(a, m, t, row.nu2);
    } catch (const TooLarge&) {
        s = ShortestVector<BigInt>(a, m, t, row.nu2);
    }
    const auto first = std::find_if(s.begin(), s.end(), [](std::int64_t x) { return x != 0; });
    if (first != s.end() && *first < 0) {
        for (std::int64_t& x : s) x = -x;
    }
    row.vector = s;
    const double nu = std::sqrt(static_cast<double>(row.nu2));
    row.distance = 1.0 / nu;
    row.merit = UNIT_BALL_VOLUME[t - SPECTRAL_LOWEST_T] * PowerOfNu(row.nu2, t) / static_cast<double>(m);
    row.m = m;
    FindPlanes(row, a, c, m);
    return row;
}

std::vector<SpectralRow> SpectralTest(u64 a, u64 c, u64 m) {
    std::vector<SpectralRow> rows;
    for (int t = SPECTRAL_LOWEST_T; t <= SPECTRAL_HIGHEST_T; ++t) rows.push_back(SpectralRowFor(a, c, m, t));
    return rows;
}

Merit MeritOf(double merit) {
    if (merit >= 1.0) return Merit::VeryGood;
    if (merit >= 0.1) return Merit::Acceptable;
    return Merit::Bad;
}

std::string_view MeritWord(Merit merit) {
    switch (merit) {
        case Merit::VeryGood: return "muy bueno";
        case Merit::Acceptable: return "aceptable";
        case Merit::Bad: break;
    }
    return "malo";
}

std::string_view MeritVerdict(double merit) { return MeritWord(MeritOf(merit)); }

Merit WorstMerit(u64 a, u64 c, u64 m) {
    Merit worst = Merit::VeryGood;
    for (int t = RATED_LOWEST_T; t <= RATED_HIGHEST_T; ++t) worst = std::min(worst, MeritOf(SpectralRowFor(a, c, m, t).merit));
    return worst;
}

std::uint64_t DistinctPlanes(std::span<const double> states, std::span<const std::int64_t> s) {
    if (states.size() < s.size() || s.empty()) return 0;
    std::vector<Int128> values;
    for (std::size_t i = 0; i + s.size() <= states.size(); ++i) {
        Int128 value = 0;
        for (std::size_t j = 0; j < s.size(); ++j) value += static_cast<Int128>(s[j]) * static_cast<Int128>(states[i + j]);
        values.push_back(value);
    }
    std::sort(values.begin(), values.end());
    return static_cast<u64>(std::unique(values.begin(), values.end()) - values.begin());
}
