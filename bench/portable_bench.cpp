// SPDX-License-Identifier: GPL-3.0-or-later
// The substitutes for floating-point to_chars and from_chars beside the
// standard library's, on the values the program writes most: uniforms in
// [0, 1) and whole numbers below 2^31.
#include <benchmark/benchmark.h>

#include <charconv>
#include <random>
#include <vector>

#include "numbers/portable.h"

namespace {

// Each conversion is timed twice, once through the standard library and once through the
// substitute, by the same loop. BenchWrite and BenchRead take the conversion as a callable and
// walk round a table of inputs prepared before timing. The inputs come from a generator with a
// fixed seed, so both sides of a pair convert the same numbers in the same order.
std::vector<double> Values(bool uniform) {
    std::mt19937_64 random(20240524);
    std::vector<double> values(4096);
    for (double& value : values) {
        // The remainder is at most 2147483646, which a double holds exactly, so these values have
        // no fractional part.
        value = uniform ? std::uniform_real_distribution<double>(0.0, 1.0)(random)
                        : static_cast<double>(random() % 2147483647u);
    }
    return values;
}

template <typename Write>
void BenchWrite(benchmark::State& state, bool uniform, Write write) {
    const std::vector<double> values = Values(uniform);
    char buffer[400];
    std::size_t i = 0;
    for (auto _ : state) {
        // The index wraps after 4096 values, so the time is an average over many digit patterns
        // and not the cost of one number.
        benchmark::DoNotOptimize(write(buffer, buffer + sizeof buffer, values[i++ % values.size()]).ptr);
    }
}

template <typename Read>
void BenchRead(benchmark::State& state, Read read) {
    std::vector<std::string> texts;
    for (const double value : Values(true)) {
        char buffer[32];
        // to_chars writes no terminating zero, so the end pointer it returns marks where the text
        // stops. The standard library writes the texts for both readers.
        texts.emplace_back(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
    }
    std::size_t i = 0;
    double value = 0.0;
    for (auto _ : state) {
        const std::string& text = texts[i++ % texts.size()];
        benchmark::DoNotOptimize(read(text.data(), text.data() + text.size(), value).ptr);
    }
}

// Without a format, to_chars picks the shorter notation: 100000 becomes 1e+05. Fixed keeps it as
// 100000.
constexpr auto FIXED = std::chars_format::fixed;

BENCHMARK_CAPTURE(BenchWrite, standard_shortest_uniform, true,
                  [](char* f, char* l, double v) { return std::to_chars(f, l, v); });
BENCHMARK_CAPTURE(BenchWrite, substitute_shortest_uniform, true,
                  [](char* f, char* l, double v) { return substitute::ToChars(f, l, v); });
BENCHMARK_CAPTURE(BenchWrite, standard_shortest_fixed_whole, false,
                  [](char* f, char* l, double v) { return std::to_chars(f, l, v, FIXED); });
BENCHMARK_CAPTURE(BenchWrite, substitute_shortest_fixed_whole, false,
                  [](char* f, char* l, double v) { return substitute::ToChars(f, l, v, FIXED); });
// Precision 4 rounds to exactly four decimals and keeps trailing zeros: 0.5 gives 0.5000.
BENCHMARK_CAPTURE(BenchWrite, standard_four_decimals_uniform, true,
                  [](char* f, char* l, double v) { return std::to_chars(f, l, v, FIXED, 4); });
BENCHMARK_CAPTURE(BenchWrite, substitute_four_decimals_uniform, true,
                  [](char* f, char* l, double v) { return substitute::ToChars(f, l, v, FIXED, 4); });
BENCHMARK_CAPTURE(BenchRead, standard, [](const char* f, const char* l, double& v) { return std::from_chars(f, l, v); });
BENCHMARK_CAPTURE(BenchRead, substitute,
                  [](const char* f, const char* l, double& v) { return substitute::FromChars(f, l, v); });

}  // namespace

BENCHMARK_MAIN();
