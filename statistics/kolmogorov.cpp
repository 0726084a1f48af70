// SPDX-License-Identifier: GPL-3.0-or-later
#include "statistics/kolmogorov.h"

#include "statistics/distributions.h"

#include <boost/math/tools/toms748_solve.hpp>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <mutex>
#include <numbers>
#include <utility>
#include <vector>

#include "statistics/math_policy.h"

namespace {

// Powers of two keep the scaling exact: 2^465 is about 1e140, the paper's factor.
constexpr int SCALE_BITS = 465;
const double SCALE = std::ldexp(1.0, SCALE_BITS);
const double INVERSE_SCALE = std::ldexp(1.0, -SCALE_BITS);

// Beyond 2·exp(−2nd²) < 1e-17 (Dvoretzky, Kiefer, Wolfowitz and Massart's
// bound on 1 − K) the exact K rounds to 1 in double: it is 1 without the
// products. This is a bound, not the paper's approximation of the tail.
constexpr double ROUNDS_TO_ONE = 19.6;

// Rows of Hv computed together: the eight sums below.
constexpr int ROWS = 8;

// Durbin's m × m matrix H for h (m odd), by panels of ROWS rows (zero rows
// below the last), each panel by columns up to the last one that holds an
// entry of its rows, and one column of zeros more where that makes them odd.
// m is odd: there is a row m, of zeros, and so an entry m of every vector, 0.
class DurbinMatrix {
public:
    DurbinMatrix(int m, double h) : m_(m), height_((m + ROWS - 1) / ROWS * ROWS) {
        panelStart_.assign(static_cast<std::size_t>(Panels()) + 1, 0);
        for (int panel = 0; panel < Panels(); ++panel) {
            panelStart_[panel + 1] = panelStart_[panel] + static_cast<std::size_t>(PanelColumns(panel)) * ROWS;
        }
        Fill(h);
    }

    // The rows stored, m and more up to a whole panel: the length of the vectors it multiplies.
    int Height() const { return height_; }

    // next = Hv, v being 0 above row first (even). Each panel's ROWS sums in
    // registers, the even and the odd columns apart and added at the end.
    void Multiply(const std::vector<double>& v, int first, std::vector<double>& next) const {
        for (int panel = 0; panel < Panels(); ++panel) {
            const int columns = PanelColumns(panel);
            double* out = &next[static_cast<std::size_t>(panel) * ROWS];
            if (columns <= first) {
                std::fill(out, out + ROWS, 0.0);
                continue;
            }
            const double* c = &entries_[panelStart_[panel] + static_cast<std::size_t>(first) * ROWS];
            double e0 = 0.0, e1 = 0.0, e2 = 0.0, e3 = 0.0, e4 = 0.0, e5 = 0.0, e6 = 0.0, e7 = 0.0;
            double o0 = 0.0, o1 = 0.0, o2 = 0.0, o3 = 0.0, o4 = 0.0, o5 = 0.0, o6 = 0.0, o7 = 0.0;
            for (int j = first; j < columns; j += 2, c += 2 * ROWS) {
                const double x = v[j];
                const double y = v[j + 1];
                e0 += c[0] * x;
                e1 += c[1] * x;
                e2 += c[2] * x;
                e3 += c[3] * x;
                e4 += c[4] * x;
                e5 += c[5] * x;
                e6 += c[6] * x;
                e7 += c[7] * x;
                o0 += c[8] * y;
                o1 += c[9] * y;
                o2 += c[10] * y;
                o3 += c[11] * y;
                o4 += c[12] * y;
                o5 += c[13] * y;
                o6 += c[14] * y;
                o7 += c[15] * y;
            }
            out[0] = e0 + o0;
            out[1] = e1 + o1;
            out[2] = e2 + o2;
            out[3] = e3 + o3;
            out[4] = e4 + o4;
            out[5] = e5 + o5;
            out[6] = e6 + o6;
            out[7] = e7 + o7;
        }
    }

private:
    int Panels() const { return height_ / ROWS; }

    int PanelColumns(int panel) const {
        const int columns = std::min(m_, panel * ROWS + ROWS + 1);
        return columns + columns % 2;
    }

    std::size_t At(int i, int j) const {
        return panelStart_[i / ROWS] + static_cast<std::size_t>(j) * ROWS + i % ROWS;
    }

    // Entry (i, j) is 1/(i − j + 1)! from the superdiagonal down (H is lower
    // Hessenberg), but for the first column and the last row.
    void Fill(double h) {
        const int m = m_;
        // 1/g! as (((1/1)/2)/…)/g.
        std::vector<double> inverseFactorial(static_cast<std::size_t>(m) + 1, 1.0);
        for (int g = 1; g <= m; ++g) inverseFactorial[g] = inverseFactorial[g - 1] / g;
        entries_.assign(panelStart_.back(), 0.0);
        for (int j = 0; j < m; ++j) {
            for (int i = std::max(0, j - 1); i < m; ++i) entries_[At(i, j)] = inverseFactorial[i - j + 1];
        }
        // h^g by products, g = 0 .. m.
        std::vector<double> hPower(static_cast<std::size_t>(m) + 1, 1.0);
        for (int g = 1; g <= m; ++g) hPower[g] = hPower[g - 1] * h;
        for (int i = 0; i < m; ++i) {
            double first = 1.0 - hPower[i + 1];
            if (i == m - 1) {
                first -= hPower[m];
                if (2.0 * h - 1.0 > 0.0) first += std::pow(2.0 * h - 1.0, m);
            }
            entries_[At(i, 0)] = first * inverseFactorial[i + 1];
        }
        for (int j = 1; j < m; ++j) entries_[At(m - 1, j)] = (1.0 - hPower[m - j]) * inverseFactorial[m - j];
    }

    int m_;
    int height_;
    std::vector<std::size_t> panelStart_;
    std::vector<double> entries_;
};

// The paper's exponent scaling: a vector whose largest entry passes SCALE is
// divided by it; returns the power of two taken out (0 or SCALE_BITS).
int ScaleDownIfLarge(std::vector<double>& v) {
    double largest = 0.0;
    for (const double x : v) largest = std::max(largest, std::fabs(x));
    if (!(largest > SCALE)) return 0;
    for (double& x : v) x *= INVERSE_SCALE;
    return SCALE_BITS;
}

// n!/nⁿ · s · 2^exponent, the factors one by one with the same scaling.
double TimesFactorialOverPower(double s, int exponent, int n) {
    for (int i = 1; i <= n; ++i) {
        s = s * i / n;
        if (s < INVERSE_SCALE) {
            s *= SCALE;
            exponent -= SCALE_BITS;
        }
    }
    return std::ldexp(s, exponent);
}

// Marsaglia, Tsang and Wang's K(n, d) for 1/(2n) < d < 1: n!/nⁿ times the
// middle entry (k, k) of Hⁿ, H being Durbin's m × m matrix (m = 2k − 1,
// k = ⌊nd⌋ + 1, h = k − nd), with the paper's exponent scaling. H is
// symmetric about its antidiagonal (JHJ = Hᵀ, J the reversal), so with
// a = ⌊n/2⌋, b = n − a and e the k-th unit vector the entry is
// (J·Hᵃe)·(Hᵇe): b products Hv (about n·m²/4 operations, where the powers of
// H by squaring take about m³·log n).
double ExactCdf(int n, double d) {
    const double nd = n * d;
    const int k = static_cast<int>(nd) + 1;
    const int m = 2 * k - 1;
    const DurbinMatrix H(m, k - nd);

    std::vector<double> v(static_cast<std::size_t>(H.Height()), 0.0);
    std::vector<double> next(static_cast<std::size_t>(H.Height()), 0.0);
    v[k - 1] = 1.0;
    int exponent = 0;
    const int half = n / 2;
    std::vector<double> atHalf;  // Hᵃe
    int halfExponent = 0;
    for (int step = 0; step < n - half; ++step) {
        if (step == half) {
            atHalf = v;
            halfExponent = exponent;
        }
        // v is 0 above row k − 1 − step, and so is Hv above the row before.
        H.Multiply(v, std::max(0, k - 1 - step) / 2 * 2, next);
        std::swap(v, next);
        exponent += ScaleDownIfLarge(v);
    }
    if (atHalf.empty()) {
        atHalf = v;
        halfExponent = exponent;
    }
    // Every entry of H, and so of both vectors, is 0 or more: no cancellation.
    double s = 0.0;
    for (int i = 0; i < m; ++i) s += atHalf[m - 1 - i] * v[i];
    return TimesFactorialOverPower(s, exponent + halfExponent, n);
}

// Below this tail the p-value is computed as a tail, not as 1 − K.
constexpr double DIRECT_TAIL = 1e-3;

// Smirnov's one-sided tail P(D⁺_n ≥ d) for 0 < d < 1 by the Birnbaum–Tingey
// sum d·Σⱼ C(n, j)(1 − d − j/n)ⁿ⁻ʲ(d + j/n)ʲ⁻¹, j = 0 .. ⌊n(1 − d)⌋: every term
// is positive, so the sum keeps its relative precision down to the smallest
// double. The terms in logarithms, scaled by the largest before exp.
double SmirnovOneSidedTail(int n, double d) {
    const double nd = n * d;
    const int last = static_cast<int>(std::floor(n - nd));
    std::vector<double> logTerms;
    logTerms.reserve(static_cast<std::size_t>(last) + 1);
    double logBinomial = 0.0;  // ln C(n, j), by ln C(n, j) = ln C(n, j − 1) + ln((n − j + 1)/j)
    for (int j = 0; j <= last; ++j) {
        if (j > 0) logBinomial += std::log(static_cast<double>(n - j + 1) / j);
        // 1 − d − j/n as ((n − j) − nd)/n, exact but for nd's rounding.
        const double low = (static_cast<double>(n - j) - nd) / n;
        if (!(low > 0.0)) continue;
        logTerms.push_back(logBinomial + (n - j) * std::log(low) + (j - 1) * std::log(d + static_cast<double>(j) / n));
    }
    if (logTerms.empty()) return 0.0;
    const double largest = *std::max_element(logTerms.begin(), logTerms.end());
    double sum = 0.0;
    for (const double logTerm : logTerms) sum += std::exp(logTerm - largest);
    return std::exp(largest + std::log(sum * d));
}

// 1 − K₀(z) = 2 Σₖ (−1)ᵏ⁻¹ exp(−2k²z²), the limiting distribution's upper
// tail; from the theta series of K₀ on the left, where the alternating one
// converges slowly.
double LimitingUpperTail(double z) {
    if (z <= 0.0) return 1.0;
    if (z < 1.18) {
        const double y = std::exp(-std::numbers::pi * std::numbers::pi / (8.0 * z * z));
        const double y8 = std::pow(y, 8);
        return 1.0 - std::sqrt(2.0 * std::numbers::pi) / z * y * (1.0 + y8 * (1.0 + y8 * y8 * (1.0 + y8 * y8 * y8)));
    }
    const double x = std::exp(-2.0 * z * z);
    return 2.0 * (x - std::pow(x, 4) + std::pow(x, 9) - std::pow(x, 16));
}

// Above this z (a tail near 1e-14) the corrections' theta series lose their
// digits to cancellation.
constexpr double PELZ_GOOD_LAST_Z = 4.0;

// The limiting tail at the shifted z + 1/(6√n) + (z − 1)/(4n) (Vrbik 2018).
double ShiftedLimitingUpperTail(double n, double z) {
    return LimitingUpperTail(z + 1.0 / (6.0 * std::sqrt(n)) + (z - 1.0) / (4.0 * n));
}

// Pelz and Good's (1976) asymptotic series P(√n·D_n ≥ z) =
// 1 − K₀(z) − K₁(z)/√n − K₂(z)/n − K₃(z)/n^{3/2}, each Kᵢ a theta series in
// exp(−(j + ½)²π²/(2z²)) or exp(−j²π²/(2z²)) summed until its terms no
// longer count. 1 − K₀ comes from its own series, so that a small tail
// keeps its digits. Beyond PELZ_GOOD_LAST_Z the shifted limiting tail, scaled
// to meet the series there (so that the tail keeps falling): within 2 % up
// to z = 8 from 100,000 values on.
double PelzGoodUpperTail(double n, double d) {
    const double z = std::sqrt(n) * d;
    const double rootN = std::sqrt(n);
    if (z > PELZ_GOOD_LAST_Z) {
        const double atLast = PelzGoodUpperTail(n, PELZ_GOOD_LAST_Z / rootN);
        return ShiftedLimitingUpperTail(n, z) * (atLast / ShiftedLimitingUpperTail(n, PELZ_GOOD_LAST_Z));
    }
    constexpr double PI2 = std::numbers::pi * std::numbers::pi;
    constexpr double PI4 = PI2 * PI2;
    constexpr double PI6 = PI4 * PI2;
    const double rootHalfPi = std::sqrt(std::numbers::pi / 2.0);
    const double z2 = z * z;
    const double z4 = z2 * z2;
    const double z6 = z4 * z2;
    const double w = PI2 / (2.0 * z2);
    // Σ f(t²)·exp(−t²w) over t = j + ½ (half) or t = j ≥ 1, to 1e-17 of the largest term.
    const auto thetaSum = [w](bool half, auto f) {
        double sum = 0.0;
        double largest = 0.0;
        for (int j = half ? 0 : 1; j < 200; ++j) {
            const double t = half ? j + 0.5 : j;
            const double t2 = t * t;
            const double weight = std::exp(-t2 * w);
            const double term = f(t2) * weight;
            sum += term;
            largest = std::max(largest, std::fabs(term));
            if (t2 * w > 40.0 && std::fabs(term) < 1e-17 * largest) break;
        }
        return sum;
    };
    const double k1 = rootHalfPi / (3.0 * z4) * thetaSum(true, [z2](double t2) { return PI2 * t2 - z2; });
    const double k2 =
        rootHalfPi / (36.0 * z * z6) * thetaSum(true, [z2, z4, z6](double t2) {
            return 6.0 * z6 + 2.0 * z4 + PI2 * (2.0 * z4 - 5.0 * z2) * t2 + PI4 * (1.0 - 2.0 * z2) * t2 * t2;
        }) -
        rootHalfPi / (18.0 * z * z2) * thetaSum(false, [](double t2) { return PI2 * t2; });
    const double k3 =
        rootHalfPi / (3240.0 * z4 * z6) * thetaSum(true, [z2, z4, z6](double t2) {
            return -30.0 * z6 - 90.0 * z6 * z2 + PI2 * (135.0 * z4 - 96.0 * z6) * t2 +
                   PI4 * (212.0 * z4 - 60.0 * z2) * t2 * t2 + PI6 * (5.0 - 30.0 * z2) * t2 * t2 * t2;
        }) +
        rootHalfPi / (108.0 * z6) * thetaSum(false, [z2](double t2) { return 3.0 * PI2 * t2 * z2 - PI4 * t2 * t2; });
    return LimitingUpperTail(z) - k1 / rootN - k2 / n - k3 / (n * rootN);
}

// 2·exp(−2nd²) bounds the tail from above (Massart 1990).
double MassartBound(double n, double d) { return 2.0 * std::exp(-2.0 * n * d * d); }

bool IsCount(double n) { return n >= 1.0 && n == std::floor(n) && std::isfinite(n); }

}  // namespace

std::optional<double> KolmogorovUpperTail(double n, double d) {
    if (!IsCount(n) || std::isnan(d)) return std::nullopt;
    if (d <= 0.5 / n) return 1.0;
    if (d >= 1.0) return 0.0;
    if (n > KOLMOGOROV_EXACT_LIMIT) {
        const double tail = std::clamp(PelzGoodUpperTail(n, d), 0.0, 1.0);
        if (tail >= DIRECT_TAIL || n > KOLMOGOROV_SMIRNOV_LIMIT) return tail;
    } else if (!(MassartBound(n, d) < DIRECT_TAIL)) {
        const double tail = 1.0 - ExactCdf(static_cast<int>(n), d);
        if (tail >= DIRECT_TAIL) return tail;
    }
    // D⁺ ≥ d and D⁻ ≥ d exclude each other from d = ½ on; below, both together
    // are below 2e-10 of the tail wherever it is below DIRECT_TAIL (measured).
    return std::min(1.0, 2.0 * SmirnovOneSidedTail(static_cast<int>(n), d));
}

std::optional<double> KolmogorovCdf(double n, double d) {
    if (!IsCount(n) || std::isnan(d)) return std::nullopt;
    if (d <= 0.5 / n) return 0.0;
    if (d >= 1.0) return 1.0;
    if (n > KOLMOGOROV_EXACT_LIMIT) return 1.0 - *KolmogorovUpperTail(n, d);
    if (n * d * d > ROUNDS_TO_ONE) return 1.0;
    return std::clamp(ExactCdf(static_cast<int>(n), d), 0.0, 1.0);
}

std::optional<double> KolmogorovUpperQuantile(double n, double alpha) {
    if (!IsCount(n) || !IsProbability(alpha)) return std::nullopt;
    // The root finder evaluates the tail a dozen times, and a screen asks for
    // the same n and α after every generation: keep the answers.
    static std::mutex mutex;
    static std::map<std::pair<double, double>, double> known;
    const std::lock_guard lock(mutex);
    if (const auto found = known.find({n, alpha}); found != known.end()) return found->second;

    // Rises with d, through 0 at the root.
    const auto excess = [n, alpha](double d) { return alpha - *KolmogorovUpperTail(n, d); };
    // Massart's bound puts the root below √(ln(2/α)/(2n)), and close to it:
    // first try a bracket of its last 5 %. The tail is 1 at d = 1/(2n).
    double low = 0.5 / n;
    double atLow = alpha - 1.0;
    double high = std::min(1.0, std::sqrt(std::log(2.0 / alpha) / (2.0 * n)));
    double atHigh = high > low ? excess(high) : 0.0;
    if (atHigh < 0.0 || high <= low) {
        high = 1.0;
        atHigh = alpha;
    }
    if (const double near = 0.95 * high; near > low) {
        const double atNear = excess(near);
        if (atNear < 0.0) {
            low = near;
            atLow = atNear;
        } else {
            high = near;
            atHigh = atNear;
        }
    }
    if (atHigh == 0.0) return high;
    std::uintmax_t iterations = 200;
    try {
        const auto [first, last] = boost::math::tools::toms748_solve(
            excess, low, high, atLow, atHigh, boost::math::tools::eps_tolerance<double>(50), iterations, MathPolicy{});
        const double d = first + (last - first) / 2.0;
        if (known.size() >= 256) known.clear();
        known.emplace(std::pair{n, alpha}, d);
        return d;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}
