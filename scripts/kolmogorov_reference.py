#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reference values for the Kolmogorov-Smirnov distribution, apart from the
program's code: P(D_n >= d) for the doubles d given, by two exact methods.

  durbin  Durbin's matrix H^n in exact rational entries and fixed-point
          integer arithmetic (2^-400 per operation): 1 - K(n, d).
  smirnov Smirnov's one-sided tail (the Birnbaum-Tingey sum, only positive
          terms) in 50-digit arithmetic, doubled: exact for d >= 1/2, where
          D+ >= d and D- >= d exclude each other.

Needs python3 and python3-mpmath (Debian). The exact-method golden values of
tests/kolmogorov_test.cpp and tests/additional_tests_test.cpp came from it.

Usage: kolmogorov_reference.py durbin N D ... | smirnov N D ... |
       quantile N ALPHA   (the d with 2·P(D+ >= d) = ALPHA, for d >= 1/2 or
       where the two-sided correction is below the digits printed)
"""
import sys
from fractions import Fraction
from math import factorial

import mpmath as mp

mp.mp.dps = 50
BITS = 400


def durbin_upper_tail(n, d):
    d = Fraction(d)
    if d <= Fraction(1, 2 * n):
        return mp.mpf(1)
    if d >= 1:
        return mp.mpf(0)
    nd = n * d
    k = int(nd) + 1
    m = 2 * k - 1
    h = k - nd
    one = 1 << BITS

    def fixed(q):
        return (q.numerator << BITS) // q.denominator

    H = [[0] * m for _ in range(m)]
    for i in range(m):
        for j in range(m):
            if i - j + 1 >= 0:
                H[i][j] = Fraction(1, factorial(i - j + 1))
    for i in range(m):
        H[i][0] -= h ** (i + 1) / factorial(i + 1)
        H[m - 1][i] -= h ** (m - i) / factorial(m - i)
    if 2 * h - 1 > 0:
        H[m - 1][0] += (2 * h - 1) ** m / factorial(m)
    F = [[fixed(x) if x else 0 for x in row] for row in H]
    v = [0] * m
    v[k - 1] = one
    for _ in range(n):
        v = [sum(F[i][j] * v[j] for j in range(0, min(m, i + 2))) >> BITS for i in range(m)]
    # K = n!/n^n · (H^n)_{kk}
    k_value = Fraction(v[k - 1], one) * Fraction(factorial(n), n ** n)
    return mp.mpf(1) - mp.mpf(k_value.numerator) / k_value.denominator


def smirnov_one_sided(n, d):
    d = mp.mpf(d)
    if d <= 0:
        return mp.mpf(1)
    if d >= 1:
        return mp.mpf(0)
    total = mp.mpf(0)
    last = int(mp.floor(n * (1 - d)))
    log_binomial = mp.mpf(0)
    for j in range(0, last + 1):
        if j > 0:
            log_binomial += mp.log(mp.mpf(n - j + 1) / j)
        low = 1 - d - mp.mpf(j) / n
        if low <= 0:
            continue
        total += mp.exp(log_binomial + (n - j) * mp.log(low) + (j - 1) * mp.log(d + mp.mpf(j) / n))
    return d * total


def main():
    what, n = sys.argv[1], int(sys.argv[2])
    if what == "quantile":
        alpha = mp.mpf(sys.argv[3])
        guess = mp.sqrt(mp.log(2 / alpha) / (2 * n))
        root = mp.findroot(lambda d: mp.log(2 * smirnov_one_sided(n, d)) - mp.log(alpha), guess)
        print(f"quantile n={n} alpha={sys.argv[3]} d={mp.nstr(root, 20)}")
        return
    for text in sys.argv[3:]:
        d = float(text)
        if what == "durbin":
            p = durbin_upper_tail(n, d)
        else:
            p = 2 * smirnov_one_sided(n, d)
        print(f"{what} n={n} d={d!r} p={mp.nstr(p, 20)}", flush=True)


if __name__ == "__main__":
    main()
