// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/number_theory.h"

#include <algorithm>
#include <numeric>

namespace {

using u64 = std::uint64_t;
using u128 = UInt128;

// n − 1 = d · 2^r with d odd; a witnesses n composite unless one of
// a^d, a^(2d), …, a^(2^(r−1) d) is ±1 in the right place.
bool StrongProbablePrime(u64 n, u64 a) {
    u64 d = n - 1;
    int r = 0;
    while (d % 2 == 0) {
        d /= 2;
        ++r;
    }
    u64 x = PowMod(a % n, d, n);
    if (x == 1 || x == n - 1) return true;
    for (int k = 1; k < r; ++k) {
        x = MulMod(x, x, n);
        if (x == n - 1) return true;
    }
    return false;
}

// A nontrivial factor of the odd composite n, by Pollard's rho with Brent's
// cycle search and products batched into one gcd; each failed polynomial
// x² + c gives way to the next c.
u64 RhoFactor(u64 n) {
    for (u64 c = 1;; ++c) {
        const auto f = [n, c](u64 x) { return (MulMod(x, x, n) + c) % n; };
        u64 y = 2, x = 2, saved = 2, product = 1, divisor = 1;
        constexpr u64 BATCH = 128;
        for (u64 length = 1; divisor == 1; length *= 2) {
            x = y;
            for (u64 k = 0; k < length && divisor == 1; k += BATCH) {
                saved = y;
                for (u64 j = 0; j < std::min(BATCH, length - k); ++j) {
                    y = f(y);
                    product = MulMod(product, x > y ? x - y : y - x, n);
                }
                divisor = Gcd(product, n);
            }
        }
        if (divisor == n) {
            // The batch overshot: walk it again one step at a time.
            do {
                saved = f(saved);
                divisor = Gcd(x > saved ? x - saved : saved - x, n);
            } while (divisor == 1);
        }
        if (divisor != n) return divisor;
    }
}

void CollectPrimes(u64 n, std::vector<u64>& primes) {
    if (n == 1) return;
    if (IsPrime(n)) {
        primes.push_back(n);
        return;
    }
    const u64 factor = RhoFactor(n);
    CollectPrimes(factor, primes);
    CollectPrimes(n / factor, primes);
}

u64 Lcm(u64 a, u64 b) { return a / Gcd(a, b) * b; }

}  // namespace

u64 MulMod(u64 a, u64 b, u64 m) { return static_cast<u64>(static_cast<u128>(a) * b % m); }

u64 PowMod(u64 base, u64 exponent, u64 m) {
    u64 result = 1 % m;
    base %= m;
    while (exponent > 0) {
        if (exponent & 1) result = MulMod(result, base, m);
        base = MulMod(base, base, m);
        exponent >>= 1;
    }
    return result;
}

u64 Gcd(u64 a, u64 b) { return std::gcd(a, b); }

bool IsPrime(u64 n) {
    if (n < 2) return false;
    for (u64 p : {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37}) {
        if (n % p == 0) return n == p;
    }
    // These twelve bases decide every n below 3.3 · 10^24.
    for (u64 a : {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37}) {
        if (!StrongProbablePrime(n, a)) return false;
    }
    return true;
}

std::vector<PrimePower> Factorize(u64 n) {
    std::vector<u64> primes;
    // Small primes by division first: rho is for what is left.
    for (u64 p = 2; p < 1000 && p * p <= n; p += p == 2 ? 1 : 2) {
        while (n % p == 0) {
            primes.push_back(p);
            n /= p;
        }
    }
    CollectPrimes(n, primes);
    std::sort(primes.begin(), primes.end());
    std::vector<PrimePower> powers;
    for (u64 p : primes) {
        if (!powers.empty() && powers.back().prime == p)
            ++powers.back().exponent;
        else
            powers.push_back({p, 1});
    }
    return powers;
}

u64 CarmichaelLambda(u64 n) {
    u64 lambda = 1;
    for (const PrimePower& power : Factorize(n)) {
        u64 part = power.prime - 1;
        for (int k = 1; k < power.exponent; ++k) part *= power.prime;
        // The units mod 2^e are not cyclic from e = 3 on: λ(2^e) = 2^(e−2).
        if (power.prime == 2 && power.exponent >= 3) part /= 2;
        lambda = Lcm(lambda, part);
    }
    return lambda;
}

u64 MultiplicativeOrder(u64 a, u64 n) {
    if (n == 1) return 1;
    u64 order = CarmichaelLambda(n);
    for (const PrimePower& power : Factorize(order)) {
        for (int k = 0; k < power.exponent && PowMod(a, order / power.prime, n) == 1; ++k) order /= power.prime;
    }
    return order;
}

bool IsPrimitiveRoot(u64 a, u64 p) {
    if (!IsPrime(p) || a % p == 0) return false;
    for (const PrimePower& power : Factorize(p - 1)) {
        if (PowMod(a, (p - 1) / power.prime, p) == 1) return false;
    }
    return true;
}
