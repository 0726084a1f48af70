// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-number arithmetic for moduli up to 2^53 and beyond, to 2^64 − 1:
// products through unsigned __int128, primes by a deterministic Miller–Rabin,
// factors by Pollard's rho, Carmichael's λ and multiplicative orders.
#pragma once

#include <cstdint>
#include <vector>

// 128-bit integers for exact products of 64-bit ones (a GCC and clang
// extension, named once here).
__extension__ typedef unsigned __int128 UInt128;
__extension__ typedef __int128 Int128;

// One prime power of a factorisation: 16 = {2, 4}.
struct PrimePower {
    std::uint64_t prime = 0;
    int exponent = 0;
};

// (a · b) mod m for m ≥ 1, exact for every 64-bit operand.
std::uint64_t MulMod(std::uint64_t a, std::uint64_t b, std::uint64_t m);
// (base ^ exponent) mod m for m ≥ 1; PowMod(3, 4, 5) = 1.
std::uint64_t PowMod(std::uint64_t base, std::uint64_t exponent, std::uint64_t m);
// Greatest common divisor; Gcd(0, n) = n.
std::uint64_t Gcd(std::uint64_t a, std::uint64_t b);
// Deterministic for every 64-bit n: IsPrime(2147483647) is true.
bool IsPrime(std::uint64_t n);
// The prime powers of n ≥ 1 in increasing order of the primes; {} for 1.
// Factorize(10403) = {{101, 1}, {103, 1}}.
std::vector<PrimePower> Factorize(std::uint64_t n);
// Carmichael's λ(n), the exponent of the unit group mod n ≥ 1:
// CarmichaelLambda(16) = 4, CarmichaelLambda(10403) = 5100.
std::uint64_t CarmichaelLambda(std::uint64_t n);
// The least k ≥ 1 with a^k ≡ 1 (mod n), for a coprime to n ≥ 1 (1 when
// n = 1): MultiplicativeOrder(5, 16) = 4.
std::uint64_t MultiplicativeOrder(std::uint64_t a, std::uint64_t n);
// a generates the units mod the prime p: IsPrimitiveRoot(16807, 2147483647).
bool IsPrimitiveRoot(std::uint64_t a, std::uint64_t p);
