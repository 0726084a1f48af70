#include "statistics/kolmogorov.h"

#include <boost/math/tools/toms748_solve.hpp>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <mutex>
#include <numbers>
#include <utility>
#include <vector>

namespace {

// Powers of two keep the scaling exact: 2^465 is about 1e140, the paper's factor.
constexpr int SCALE_BITS = 465;
const double SCALE = std::ldexp(1.0, SCALE_BITS);
const double INVERSE_SCALE = std::ldexp(1.0, -SCALE_BITS);

// Beyond 2·exp(−2nd²) < 1e-17 (Dvoretzky, Kiefer, Wolfowitz and Massart's
// bound on 1 − K) the exact K rounds to 1 in double: it is 1 without the
// matrix power. This is a bound, not the paper's approximation of the tail.
constexpr double ROUNDS_TO_ONE = 19.6;

using Matrix = std::vector<double>;

// c = a·b for m × m matrices stored by rows.
void Multiply(const Matrix& a, const Matrix& b, Matrix& c, int m) {
    c.assign(a.size(), 0.0);
    for (int i = 0; i < m; ++i) {
        for (int k = 0; k < m; ++k) {
            const double aik = a[i * m + k];
            if (aik == 0.0) continue;
            const double* row = &b[k * m];
            double* out = &c[i * m];
            for (int j = 0; j < m; ++j) out[j] += aik * row[j];
        }
    }
}

// h^n with its binary exponent apart: the value is ldexp(result, exponent).
Matrix Power(const Matrix& h, int n, int m, int& exponent) {
    int top = 0;
    while ((n >> (top + 1)) != 0) ++top;
    Matrix v = h;
    Matrix product;
    exponent = 0;
    for (int bit = top - 1; bit >= 0; --bit) {
        Multiply(v, v, product, m);
        exponent *= 2;
        if ((n >> bit) & 1) {
            Multiply(h, product, v, m);
        } else {
            std::swap(v, product);
        }
        if (v[(m / 2) * m + m / 2] > SCALE) {
            for (double& x : v) x *= INVERSE_SCALE;
            exponent += SCALE_BITS;
        }
    }
    return v;
}

// Marsaglia, Tsang and Wang's K(n, d) for 1/(2n) < d < 1.
double ExactCdf(int n, double d) {
    const double nd = n * d;
    const int k = static_cast<int>(nd) + 1;
    const int m = 2 * k - 1;
    const double h = k - nd;
    Matrix H(static_cast<std::size_t>(m) * m);
    for (int i = 0; i < m; ++i) {
        for (int j = 0; j < m; ++j) H[i * m + j] = i - j + 1 < 0 ? 0.0 : 1.0;
    }
    for (int i = 0; i < m; ++i) {
        H[i * m] -= std::pow(h, i + 1);
        H[(m - 1) * m + i] -= std::pow(h, m - i);
    }
    H[(m - 1) * m] += 2.0 * h - 1.0 > 0.0 ? std::pow(2.0 * h - 1.0, m) : 0.0;
    for (int i = 0; i < m; ++i) {
        for (int j = 0; j < m; ++j) {
            for (int g = 1; g <= i - j + 1; ++g) H[i * m + j] /= g;
        }
    }
    int exponent = 0;
    const Matrix q = Power(H, n, m, exponent);
    double s = q[(k - 1) * m + k - 1];
    for (int i = 1; i <= n; ++i) {
        s = s * i / n;
        if (s < INVERSE_SCALE) {
            s *= SCALE;
            exponent -= SCALE_BITS;
        }
    }
    return std::ldexp(s, exponent);
}

// The limiting distribution of √n·D_n: the theta series on the left, the
// alternating one on the right, each to double precision.
double LimitingCdf(double z) {
    if (z <= 0.0) return 0.0;
    if (z < 1.18) {
        const double y = std::exp(-std::numbers::pi * std::numbers::pi / (8.0 * z * z));
        const double y8 = std::pow(y, 8);
        return std::sqrt(2.0 * std::numbers::pi) / z * y * (1.0 + y8 * (1.0 + y8 * y8 * (1.0 + y8 * y8 * y8)));
    }
    const double x = std::exp(-2.0 * z * z);
    return 1.0 - 2.0 * (x - std::pow(x, 4) + std::pow(x, 9) - std::pow(x, 16));
}

bool IsCount(double n) { return n >= 1.0 && n == std::floor(n) && std::isfinite(n); }

}  // namespace

std::optional<double> KolmogorovCdf(double n, double d) {
    if (!IsCount(n) || std::isnan(d)) return std::nullopt;
    if (d <= 0.5 / n) return 0.0;
    if (d >= 1.0) return 1.0;
    if (n > KOLMOGOROV_EXACT_LIMIT) {
        const double z = d * std::sqrt(n);
        return std::clamp(LimitingCdf(z + 1.0 / (6.0 * std::sqrt(n)) + (z - 1.0) / (4.0 * n)), 0.0, 1.0);
    }
    if (n * d * d > ROUNDS_TO_ONE) return 1.0;
    return std::clamp(ExactCdf(static_cast<int>(n), d), 0.0, 1.0);
}

std::optional<double> KolmogorovQuantile(double n, double p) {
    if (!IsCount(n) || !(p > 0.0 && p < 1.0)) return std::nullopt;
    // The root finder evaluates K a dozen times, and a screen asks for the
    // same n and p after every generation: keep the answers.
    static std::mutex mutex;
    static std::map<std::pair<double, double>, double> known;
    const std::lock_guard lock(mutex);
    if (const auto found = known.find({n, p}); found != known.end()) return found->second;

    const auto shortfall = [n, p](double d) { return *KolmogorovCdf(n, d) - p; };
    // Massart's bound 1 − K(n, d) ≤ 2·exp(−2nd²) puts the root below
    // √(ln(2/(1 − p))/(2n)): a narrow bracket keeps the matrices small.
    const double low = 0.5 / n;
    double high = std::min(1.0, std::sqrt(std::log(2.0 / (1.0 - p)) / (2.0 * n)));
    if (!(high > low) || shortfall(high) < 0.0) high = 1.0;
    std::uintmax_t iterations = 200;
    try {
        const auto [first, last] = boost::math::tools::toms748_solve(
            shortfall, low, high, boost::math::tools::eps_tolerance<double>(50), iterations);
        const double d = first + (last - first) / 2.0;
        if (known.size() >= 256) known.clear();
        known.emplace(std::pair{n, p}, d);
        return d;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}
