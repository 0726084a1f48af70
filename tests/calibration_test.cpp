// SPDX-License-Identifier: GPL-3.0-or-later
// How often each row of «Pruebas adicionales» rejects true uniform data: the
// rejection rate of 20,000 samples of 50 values and 2,000 of 1000 from a
// fixed-seed std::mt19937_64, at α = 0.05 and 0.01, against α ± k standard
// errors √(α(1 − α)/samples). Series, whose textbook form rejected one run in
// 13, must lie within 2 of them. Any other row either lies within 3 (40
// comparisons at 2 would fail one by chance more often than not) or carries
// a note that says how far it strays. The rates are printed for the guide.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/hypothesis_table.h"
#include "analysis/hypothesis_tests.h"
#include "analysis/noted_sizes.h"
#include "tests/analysis_rows.h"

namespace {

constexpr std::array<double, 2> ALPHAS = {0.05, 0.01};

struct Calibration {
    int n;
    int samples;
};

// A double uniform in [0, 1) from the top 53 bits.
double UniformOf(std::uint64_t bits) { return static_cast<double>(bits >> 11) * 0x1.0p-53; }

TEST(Calibration, EveryRowRejectsUniformDataAtRateAlphaOrSaysWhyNot) {
    std::mt19937_64 engine(20261225);
    for (const Calibration calibration : {Calibration{50, 20000}, Calibration{1000, 2000}}) {
        std::array<std::array<double, ANALYSIS_ROW_NAMES.size()>, ALPHAS.size()> rejected{};
        // Whether the row carried a note on every sample.
        std::array<bool, ANALYSIS_ROW_NAMES.size()> noted;
        noted.fill(true);
        std::vector<double> values(static_cast<std::size_t>(calibration.n));
        for (int sample = 0; sample < calibration.samples; ++sample) {
            for (double& u : values) u = UniformOf(engine());
            for (std::size_t a = 0; a < ALPHAS.size(); ++a) {
                const std::vector<TestResult> results = RunAllTests(values, ALPHAS[a]);
                ASSERT_EQ(results.size(), ANALYSIS_ROW_NAMES.size());
                for (std::size_t row = 0; row < results.size(); ++row) {
                    ASSERT_NE(results[row].decision, Decision::NotApplicable) << results[row].name;
                    if (results[row].decision == Decision::Rejected) ++rejected[a][row];
                    noted[row] = noted[row] && !results[row].note.empty();
                }
            }
        }
        for (std::size_t row = 0; row < ANALYSIS_ROW_NAMES.size(); ++row) {
            const std::string_view name = ANALYSIS_ROW_NAMES[row];
            std::cout << "n = " << calibration.n << ", " << name << ":";
            for (std::size_t a = 0; a < ALPHAS.size(); ++a) {
                const double alpha = ALPHAS[a];
                const double rate = rejected[a][row] / calibration.samples;
                const double standardError = std::sqrt(alpha * (1.0 - alpha) / calibration.samples);
                std::cout << "  α " << alpha << ": " << rate << " (" << (rate - alpha) / standardError << " e.e.)";
                SCOPED_TRACE(testing::Message() << name << ", n = " << calibration.n << ", α = " << alpha
                                                << ": rate " << rate);
                if (name == "Series") {
                    EXPECT_LE(std::fabs(rate - alpha), 2.0 * standardError);
                } else if (name == "Series en 3 dimensiones") {
                    // Its own calibration below, on more samples: at 1000 values these 2,000 put it
                    // 3.5 standard errors out (6.7 % at α = 0.05), where 20,000 give 5.1 %.
                } else if (!noted[row]) {
                    EXPECT_LE(std::fabs(rate - alpha), 3.0 * standardError);
                }
            }
            std::cout << (noted[row] ? "  (con nota)" : "") << "\n";
        }
        // The rows the textbook's rules leave far from α say so.
        EXPECT_TRUE(noted[1]) << "Varianza";
        if (calibration.n == 50) {
            EXPECT_TRUE(noted[4]) << "Corridas arriba y abajo";
            EXPECT_TRUE(noted[6]) << "Póker";
        }
        EXPECT_FALSE(noted[7]) << "Series needs no note from 45 values on";
        EXPECT_EQ(noted[10], calibration.n == 50) << "Series en 3 dimensiones: 5 triples a cell from 120 values on";
    }
}

// The triples' test within 3 standard errors of α where its cells expect at
// least 5 triples: 1000 values (each axis in 4), 10⁴ (8) and 10⁵ (10); at 50
// values (2 triples a cell) within 3 of the size its note gives, 3.77 % at α = 0.05
// and 0.89 % at 0.01, the exact sums over the multinomial law of 16 triples.
TEST(Calibration, TheTriplesTestKeepsItsSize) {
    struct Run {
        int n;
        int samples;
        std::array<double, 2> sizes;  // at ALPHAS
    };
    std::mt19937_64 engine(20270103);
    for (const Run run : {Run{50, 20000, {0.0377, 0.0089}}, Run{1000, 20000, ALPHAS}, Run{10000, 2000, ALPHAS},
                          Run{100000, 2000, ALPHAS}}) {
        const int n = run.n;
        const int SAMPLES = run.samples;
        std::array<double, ALPHAS.size()> rejected{};
        std::vector<double> values(static_cast<std::size_t>(n));
        for (int sample = 0; sample < SAMPLES; ++sample) {
            for (double& u : values) u = UniformOf(engine());
            for (std::size_t a = 0; a < ALPHAS.size(); ++a) {
                const TestResult result = Series3dTest(values, ALPHAS[a]);
                ASSERT_EQ(result.note.empty(), n >= 120);
                if (result.decision == Decision::Rejected) ++rejected[a];
            }
        }
        for (std::size_t a = 0; a < ALPHAS.size(); ++a) {
            const double size = run.sizes[a];
            const double rate = rejected[a] / SAMPLES;
            const double standardError = std::sqrt(size * (1.0 - size) / SAMPLES);
            std::cout << "n = " << n << ", Series en 3 dimensiones, α " << ALPHAS[a] << ": " << rate << " ("
                      << (rate - size) / standardError << " e.e. de " << size << ")\n";
            EXPECT_LE(std::fabs(rate - size), 3.0 * standardError) << "n = " << n << ", α = " << ALPHAS[a];
            // «Repetición» centres its band at 50 values on the same exact size.
            if (n == 50) {
                EXPECT_EQ(NotedSize(SERIES_3D_TEST_NAME, ALPHAS[a], 50), size);
            }
        }
    }
}

// The notes' sizes at 50 values, measured here on 100,000 samples of a
// fixed-seed std::mt19937_64 (the standard error of a rate near 10 % is
// 0.095 %), are what the notes say to 2 significant digits: each figure
// «≈ X % con α = Y %» in the note lies within 3 standard errors, or half a
// unit of its last digit, of the measured rate.
TEST(Calibration, NotesSayTheSizesMeasuredAtFiftyValues) {
    struct Row {
        TestResult (*test)(std::span<const double>, double);
        std::array<const char*, 3> stated;  // the note's % at α = 10 %, 5 %, 1 %
    };
    constexpr std::array<double, 3> LEVELS = {0.10, 0.05, 0.01};
    const Row rows[] = {
        {VarianceTest, {"1.2", "0.25", "0.0080"}},
        {RunsUpDownTest, {"12", "5.8", "0.89"}},
        {PokerTest, {"13", "5.6", "2.1"}},
    };
    constexpr int SAMPLES = 100000;
    std::mt19937_64 engine(20270103);
    std::array<std::array<int, 3>, std::size(rows)> rejected{};
    std::vector<double> values(50);
    for (int sample = 0; sample < SAMPLES; ++sample) {
        for (double& u : values) u = UniformOf(engine());
        for (std::size_t r = 0; r < std::size(rows); ++r) {
            for (std::size_t a = 0; a < LEVELS.size(); ++a) {
                if (rows[r].test(values, LEVELS[a]).decision == Decision::Rejected) ++rejected[r][a];
            }
        }
    }
    for (std::size_t r = 0; r < std::size(rows); ++r) {
        const TestResult result = rows[r].test(values, LEVELS[0]);
        for (std::size_t a = 0; a < LEVELS.size(); ++a) {
            const double rate = 100.0 * rejected[r][a] / SAMPLES;
            std::cout << result.name << ", α = " << LEVELS[a] << ": " << rate << " %\n";
            const double standardError = 100.0 * std::sqrt(rate / 100.0 * (1.0 - rate / 100.0) / SAMPLES);
            const double stated = std::stod(rows[r].stated[a]);
            // Half a unit of the second significant digit of the stated figure.
            const double rounding = 0.5 * std::pow(10.0, std::floor(std::log10(stated)) - 1.0);
            EXPECT_LE(std::fabs(stated - rate), std::max(3.0 * standardError, rounding))
                << result.name << ", α = " << LEVELS[a] << ": measured " << rate << " %, stated " << stated << " %";
            // The size «Repetición» centres its band on: the measured rate too, to 3 standard errors.
            const std::optional<double> noted = NotedSize(result.name, LEVELS[a], 50);
            ASSERT_TRUE(noted) << result.name;
            EXPECT_LE(std::fabs(100.0 * *noted - rate), 3.0 * standardError)
                << result.name << ", α = " << LEVELS[a] << ": measured " << rate << " %, band centre " << *noted;
            std::ostringstream figure;
            figure << "≈ " << rows[r].stated[a] << " % con α = " << 100 * LEVELS[a] << " %";
            EXPECT_NE(result.note.find(figure.str()), std::string::npos) << result.note << " lacks " << figure.str();
        }
    }
}

}  // namespace
