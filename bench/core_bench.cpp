// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of every generator's click (its list text included), every check
// and an export, flush to disk included.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "checks/checks.h"
#include "export/export_sequence.h"
#include "generators/generators.h"
#include "generators/working_rows.h"

namespace {

// Each benchmark prepares its input before the timed loop and hands the result to DoNotOptimize,
// so that the compiler cannot drop the work. The generators and the working rows take their
// parameters as text, fixed where each benchmark is registered. The checks and the export generate
// nothing: they start from the artificial run that DistinctRun builds, so their times do not hang
// on a method. The export also needs a folder on disk, made before its loop and removed after it.
void BenchGenerator(benchmark::State& state, Method method, std::vector<std::string> texts) {
    GeneratedSequence sequence;
    for (auto _ : state) {
        std::string list = GenerateForScreen(method, texts, sequence);
        benchmark::DoNotOptimize(list);
        benchmark::DoNotOptimize(sequence);
    }
}

BENCHMARK_CAPTURE(BenchGenerator, linear, Method::Linear, {"7", "5", "3", "16"});
// Seed 1, multiplier 16807, modulus 2147483647: the first value is 16807 / 2147483647, about
// 0.0000078.
BENCHMARK_CAPTURE(BenchGenerator, multiplicative, Method::Multiplicative, {"1", "16807", "2147483647"});
BENCHMARK_CAPTURE(BenchGenerator, additive, Method::Additive, {"3", "7", "1", "9", "4", "10"});
BENCHMARK_CAPTURE(BenchGenerator, quadratic, Method::Quadratic, {"2", "1", "1", "1", "16"});
BENCHMARK_CAPTURE(BenchGenerator, middle_square, Method::MiddleSquare, {"5735"});
BENCHMARK_CAPTURE(BenchGenerator, middle_product, Method::MiddleProduct, {"5015", "5734"});
BENCHMARK_CAPTURE(BenchGenerator, constant_multiplier, Method::ConstantMultiplier, {"9803", "6965"});
BENCHMARK_CAPTURE(BenchGenerator, blum_blum_shub, Method::BlumBlumShub, {"3", "77"});

// «Desarrollo»: the 50 rows of a run's working, every cell's text included.
void BenchWorkingRows(benchmark::State& state, Method method, std::vector<std::string> texts) {
    for (auto _ : state) {
        // The rows are built and destroyed within each pass, so freeing their texts is timed too.
        std::vector<WorkingRow> rows = WorkingRows(method, texts, SEQUENCE_LENGTH);
        benchmark::DoNotOptimize(rows);
    }
}

BENCHMARK_CAPTURE(BenchWorkingRows, linear, Method::Linear, {"7", "5", "3", "16"});
BENCHMARK_CAPTURE(BenchWorkingRows, additive, Method::Additive, {"3", "7", "1", "9", "4", "10"});
BENCHMARK_CAPTURE(BenchWorkingRows, quadratic, Method::Quadratic, {"2", "1", "1", "1", "16"});
BENCHMARK_CAPTURE(BenchWorkingRows, middle_square, Method::MiddleSquare, {"5735"});
BENCHMARK_CAPTURE(BenchWorkingRows, middle_product, Method::MiddleProduct, {"5015", "5734"});

// A run with no repeat makes the period search do all 1,225 comparisons.
GeneratedSequence DistinctRun() {
    GeneratedSequence sequence;
    // Values start at index 1. They climb by 0.02, from 0 at i = 1 to 0.98 at i = 50, so no two
    // are equal and all stay below 1.
    for (int i = 1; i <= SEQUENCE_LENGTH; ++i) sequence.uniform[i] = (i - 1) / 50.0;
    return sequence;
}

void BenchFindPeriod(benchmark::State& state) {
    const GeneratedSequence sequence = DistinctRun();
    for (auto _ : state) benchmark::DoNotOptimize(FindPeriod(sequence, PeriodCounting::AcrossRows));
}
BENCHMARK(BenchFindPeriod);

void BenchTestMean(benchmark::State& state) {
    const GeneratedSequence sequence = DistinctRun();
    for (auto _ : state) benchmark::DoNotOptimize(TestMean(sequence, "1.96"));
}
BENCHMARK(BenchTestMean);

void BenchTestVariance(benchmark::State& state) {
    const GeneratedSequence sequence = DistinctRun();
    for (auto _ : state) benchmark::DoNotOptimize(TestVariance(sequence, "31.555", "70.222"));
}
BENCHMARK(BenchTestVariance);

void BenchTestChiSquare(benchmark::State& state) {
    const GeneratedSequence sequence = DistinctRun();
    // Zeroed once, outside the timing; each pass hands over the same object.
    ClassCounts counts{};
    for (auto _ : state) benchmark::DoNotOptimize(TestChiSquare(sequence, "16.919", counts));
}
BENCHMARK(BenchTestChiSquare);

void BenchExport(benchmark::State& state) {
    const GeneratedSequence sequence = DistinctRun();
    // The process id keeps two benchmark processes running at once out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("velmora-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    for (auto _ : state) {
        if (const auto failure = ExportSequence(sequence, folder)) {
            // SkipWithError only marks the run as failed; the break is what leaves the loop, and
            // the folder is still removed below.
            state.SkipWithError(failure->c_str());
            break;
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BenchExport)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
