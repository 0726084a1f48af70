// SPDX-License-Identifier: GPL-3.0-or-later
// The spectral test for t = 2 … 6 at the top of the exact range, and the
// period theory of a typed modulus near 2^53 (factorisations included).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "analysis/method_theory.h"
#include "analysis/lattice.h"

namespace {

void BenchSpectralTest(benchmark::State& state, std::uint64_t a, std::uint64_t m) {
    for (auto _ : state) benchmark::DoNotOptimize(SpectralTest(a, 0, m));
}
BENCHMARK_CAPTURE(BenchSpectralTest, randu, 65539, 2147483648)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BenchSpectralTest, largest_prime_below_2_53, 3141592653589793 % 9007199254740881, 9007199254740881)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BenchSpectralTest, two_to_the_53, 6364136223846793005 % 9007199254740992, 9007199254740992)
    ->Unit(benchmark::kMillisecond);

void BenchPeriodTheory(benchmark::State& state, Method method, std::vector<std::string> texts) {
    for (auto _ : state) benchmark::DoNotOptimize(PeriodTheoryOf(method, texts));
}
BENCHMARK_CAPTURE(BenchPeriodTheory, multiplicative_near_2_53, Method::Multiplicative,
                  {"1", "3", "9007199254740881"})->Unit(benchmark::kMillisecond);
// Failing texts: the suggestion rates up to 16 multipliers in t = 2 … 4.
BENCHMARK_CAPTURE(BenchPeriodTheory, linear_suggestion_at_2_53, Method::Linear, {"1", "4", "3", "9007199254740992"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BenchPeriodTheory, multiplicative_suggestion_near_2_53, Method::Multiplicative,
                  {"1", "2", "9007199254740881"})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BenchPeriodTheory, randu_even_seed_suggestion, Method::Multiplicative, {"4", "65539", "2147483648"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BenchPeriodTheory, bbs_two_primes_near_2_26_5, Method::BlumBlumShub, {"7", "9007195909437503"})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
