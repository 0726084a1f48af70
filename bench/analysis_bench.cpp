// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of each test of the analysis unit on a screen's 50 values, of the
// ten together and of the whole report, on the Lineal fixture (a typical run),
// on 50 values in [0, 0.4) (D = 0.6, the slowest Kolmogorov distribution at
// 50 values) and on 50 zeros (the far tails of every distribution); and of
// the cycle search, on the screens' examples and at its cap of 10,000,000
// states, beside the screen's double rule and a bare Brent loop, and under
// velmora-lab ciclo's cap of 2^31. Kolmogorov-Smirnov also at 10⁶ values (its distribution apart from
// its sort) and at 5000, the largest n of the exact distribution. The tests repeated over 1,000 and
// 10,000 runs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "analysis/hypothesis_table.h"
#include "analysis/repetition.h"
#include "analysis/report.h"
#include "generators/cycle.h"
#include "generators/cycle_reference.h"
#include "statistics/kolmogorov.h"
#include "tests/sequence_builders.h"

namespace {

std::vector<double> Clustered() {
    std::vector<double> values;
    for (int k = 0; k < 50; ++k) values.push_back(0.4 * k / 50.0);
    return values;
}

const std::vector<double> LINEAL = LinealValues();
const std::vector<double> CLUSTERED = Clustered();
const std::vector<double> ZEROS(50, 0.0);

using Test = TestResult (*)(std::span<const double>, double);

void BenchTest(benchmark::State& state, Test test, const std::vector<double>* values) {
    for (auto _ : state) benchmark::DoNotOptimize(test(*values, 0.05));
}

TestResult Gaps(std::span<const double> values, double alpha) { return GapTest(values, alpha); }
TestResult Autocorrelation(std::span<const double> values, double alpha) {
    return AutocorrelationTest(values, alpha);
}

#define BENCH_TEST(test)                                           \
    BENCHMARK_CAPTURE(BenchTest, test##_lineal, test, &LINEAL);       \
    BENCHMARK_CAPTURE(BenchTest, test##_agrupados, test, &CLUSTERED); \
    BENCHMARK_CAPTURE(BenchTest, test##_ceros, test, &ZEROS)

BENCH_TEST(MeanTest);
BENCH_TEST(VarianceTest);
BENCH_TEST(ChiSquareTest);
BENCH_TEST(KolmogorovSmirnovTest);
BENCH_TEST(RunsUpDownTest);
BENCH_TEST(RunsAboveBelowMeanTest);
BENCH_TEST(PokerTest);
BENCH_TEST(SeriesTest);
BENCH_TEST(Gaps);
BENCH_TEST(Autocorrelation);
BENCH_TEST(Series3dTest);

// The first test at a new n or α finds its critical value with the root
// finder; later ones reuse it. Here every iteration has an α of its own.
void BenchKolmogorovSmirnovFirstTime(benchmark::State& state) {
    double alpha = 0.05;
    for (auto _ : state) {
        alpha = alpha > 0.06 ? 0.04 : std::nextafter(alpha, 1.0) + 1e-9;
        benchmark::DoNotOptimize(KolmogorovSmirnovTest(LINEAL, alpha));
    }
}
BENCHMARK(BenchKolmogorovSmirnovFirstTime)->Unit(benchmark::kMicrosecond);

// n uniform values from a fixed-seed std::mt19937_64.
std::vector<double> UniformValues(std::size_t n) {
    std::mt19937_64 engine(20261225);
    std::vector<double> values(n);
    for (double& u : values) u = static_cast<double>(engine() >> 11) * 0x1.0p-53;
    return values;
}

// The whole test at n values, its critical value known from the first iteration.
void BenchKolmogorovSmirnovAt(benchmark::State& state) {
    const std::vector<double> values = UniformValues(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(KolmogorovSmirnovTest(values, 0.05));
}
BENCHMARK(BenchKolmogorovSmirnovAt)->Arg(1000000)->Unit(benchmark::kMillisecond);

// The sort and the distances alone at n values.
void BenchKolmogorovSmirnovDistancesAt(benchmark::State& state) {
    const std::vector<double> values = UniformValues(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(KolmogorovSmirnovDistancesOf(values));
}
BENCHMARK(BenchKolmogorovSmirnovDistancesAt)->Arg(1000000)->Unit(benchmark::kMillisecond);

// The distribution alone at n values: p of the sample's D and the critical
// value at an α of its own in every iteration, never seen before (the root
// search each time; α goes on from one run of the benchmark to the next).
void BenchKolmogorovDistributionAt(benchmark::State& state) {
    const double n = static_cast<double>(state.range(0));
    const std::vector<double> values = UniformValues(static_cast<std::size_t>(state.range(0)));
    const KolmogorovSmirnovDistances distances = *KolmogorovSmirnovDistancesOf(values);
    const double d = std::max(distances.above, distances.below);
    static double alpha = 0.05;
    for (auto _ : state) {
        alpha = alpha > 0.06 ? 0.04 : std::nextafter(alpha, 1.0) + 1e-9;
        benchmark::DoNotOptimize(KolmogorovUpperTail(n, d));
        benchmark::DoNotOptimize(KolmogorovUpperQuantile(n, alpha));
    }
}
BENCHMARK(BenchKolmogorovDistributionAt)->Arg(5000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// The triples' test at n values: 1000 cells from 15,000 values on.
void BenchSeries3dAt(benchmark::State& state) {
    const std::vector<double> values = UniformValues(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(Series3dTest(values, 0.05));
}
BENCHMARK(BenchSeries3dAt)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BenchAllTests(benchmark::State& state, const std::vector<double>* values) {
    for (auto _ : state) benchmark::DoNotOptimize(RunAllTests(*values, 0.05));
}
BENCHMARK_CAPTURE(BenchAllTests, lineal, &LINEAL);
BENCHMARK_CAPTURE(BenchAllTests, agrupados, &CLUSTERED);
BENCHMARK_CAPTURE(BenchAllTests, ceros, &ZEROS);

// «repetir» and its view: the eleven tests on k runs of n = 50 values of the minimal standard
// generator, from seeds 1…k and from blocks of one run; the target is k = 1,000 under 1 s.
void BenchRepetition(benchmark::State& state, RepetitionSeeds seeds) {
    const std::vector<std::string> texts = {"1", "16807", "2147483647"};
    const RepetitionPlan plan{.runs = static_cast<int>(state.range(0)), .count = 50, .seeds = seeds};
    for (auto _ : state) benchmark::DoNotOptimize(RepeatTests(Method::Multiplicative, texts, plan));
}
BENCHMARK_CAPTURE(BenchRepetition, semillas, RepetitionSeeds::Consecutive)
    ->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BenchRepetition, bloques, RepetitionSeeds::Blocks)
    ->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BenchReport(benchmark::State& state, const std::vector<double>* values) {
    CycleSearch cycle;
    cycle.outcome = CycleSearch::Outcome::Found;
    cycle.length = 30;
    ReportInput input;
    input.method = "Lineal";
    input.parameters = {{"Introducir Semilla:", "302"},
                        {"Valor de a", "40"},
                        {"Valor de c", "13"},
                        {"Valor de m", "33"}};
    input.values = *values;
    input.cycle = cycle;
    for (auto _ : state) benchmark::DoNotOptimize(BuildReport(input, state.range(0) == 0 ? '.' : ','));
}
// Argument 0: "." as the point; 1: ",".
BENCHMARK_CAPTURE(BenchReport, lineal, &LINEAL)->Arg(0)->Arg(1);
BENCHMARK_CAPTURE(BenchReport, agrupados, &CLUSTERED)->Arg(0);
BENCHMARK_CAPTURE(BenchReport, ceros, &ZEROS)->Arg(0);

void BenchCycle(benchmark::State& state, Method method, std::vector<std::string> texts) {
    for (auto _ : state) benchmark::DoNotOptimize(FindCycle(method, texts));
}
BENCHMARK_CAPTURE(BenchCycle, lineal_302_40_13_33, Method::Linear, {"302", "40", "13", "33"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BenchCycle, bbs_7_10403, Method::BlumBlumShub, {"7", "10403"})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BenchCycle, aditivo_3_7_1_9_4_10, Method::Additive, {"3", "7", "1", "9", "4", "10"})
    ->Unit(benchmark::kMicrosecond);
// At the cap: a ring of exactly 10,000,000 states (found), one of 10,000,001
// («más de 10 000 000») and the minimal standard generator's 2^31 − 2.
BENCHMARK_CAPTURE(BenchCycle, anillo_10000000, Method::Linear, {"0", "1", "1", "10000000"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BenchCycle, anillo_10000001, Method::Linear, {"0", "1", "1", "10000001"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BenchCycle, estandar_minimo, Method::Multiplicative, {"1", "16807", "2147483647"})
    ->Unit(benchmark::kMillisecond);
// The additive method's five-value state over the cap.
BENCHMARK_CAPTURE(BenchCycle, aditivo_1_2_3_4_5_2147483647, Method::Additive,
                  {"1", "2", "3", "4", "5", "2147483647"})
    ->Unit(benchmark::kMillisecond);

// The same searches with every step by the screen's double rule, as FindCycle
// took them before it stepped in integers.
void BenchCycleOnScreenArithmetic(benchmark::State& state, Method method, std::vector<std::string> texts) {
    for (auto _ : state) benchmark::DoNotOptimize(FindCycleOnScreenArithmetic(method, texts, {}));
}
BENCHMARK_CAPTURE(BenchCycleOnScreenArithmetic, anillo_10000001, Method::Linear, {"0", "1", "1", "10000001"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BenchCycleOnScreenArithmetic, estandar_minimo, Method::Multiplicative,
                  {"1", "16807", "2147483647"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BenchCycleOnScreenArithmetic, aditivo_1_2_3_4_5_2147483647, Method::Additive,
                  {"1", "2", "3", "4", "5", "2147483647"})
    ->Unit(benchmark::kMillisecond);

// Brent's search as textbooks write it, on x ← (a·x + c) mod m in 64-bit
// integers from the same x(1), with the same 2·cap steps at most: the floor
// FindCycle's integer steps are held to (within 2×). a, c and m are read at
// run time, as FindCycle reads them, so that neither divides by a constant.
// λ, or 0 past the cap.
std::uint64_t BareBrent(std::int64_t a, std::int64_t c, std::int64_t m, std::int64_t seed, std::uint64_t limit) {
    std::int64_t tortoise = (a * seed + c) % m;
    std::int64_t hare = (a * tortoise + c) % m;
    std::uint64_t power = 1, lambda = 1;
    for (std::uint64_t steps = 1; tortoise != hare; ++steps) {
        if (steps == 2 * limit) return 0;
        if (power == lambda) {
            tortoise = hare;
            power *= 2;
            lambda = 0;
        }
        hare = (a * hare + c) % m;
        ++lambda;
    }
    return lambda;
}

// seed, a, c, m.
void BenchBareBrent(benchmark::State& state, std::vector<std::string> texts) {
    std::vector<std::int64_t> v;
    for (const std::string& text : texts) v.push_back(std::stoll(text));
    for (auto _ : state) benchmark::DoNotOptimize(BareBrent(v[1], v[2], v[3], v[0], CYCLE_STEP_LIMIT));
}
BENCHMARK_CAPTURE(BenchBareBrent, anillo_10000000, {"0", "1", "1", "10000000"})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BenchBareBrent, anillo_10000001, {"0", "1", "1", "10000001"})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BenchBareBrent, estandar_minimo, {"1", "16807", "0", "2147483647"})
    ->Unit(benchmark::kMillisecond);

// velmora-lab ciclo's search of the standard generator: 2^31 − 2 states
// under the long cap, once.
void BenchLongCycle(benchmark::State& state) {
    const std::vector<std::string> texts = {"1", "16807", "2147483647"};
    for (auto _ : state)
        benchmark::DoNotOptimize(FindCycle(Method::Multiplicative, texts, LongSearchLimit(Method::Multiplicative, texts)));
}
BENCHMARK(BenchLongCycle)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
