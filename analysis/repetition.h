// SPDX-License-Identifier: GPL-3.0-or-later
// α made visible: the eleven tests of «Pruebas adicionales» on k independent
// runs of one method, each test's fraction of runs rejected against α and the
// histogram of its k p-values. For a good generator the fraction lies near α
// and the histogram is flat; a bad one is rejected far more often.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/significance.h"
#include "generators/generated_sequence.h"
#include "generators/method.h"
#include "numbers/portable.h"

inline constexpr int DEFAULT_REPETITIONS = 100;
inline constexpr int MOST_REPETITIONS = 10'000;
inline constexpr int DEFAULT_REPETITION_COUNT = 50;
inline constexpr int MOST_REPETITION_COUNT = 10'000;
inline constexpr std::size_t P_VALUE_BINS = 10;

// Where each run's values come from.
enum class RepetitionSeeds {
    // Run i (from 1) is the method's run with its first seed's text replaced by i:
    // «semillas 1…k» (for the additive method, and middle products, the first seed). Runs from
    // small seeds need not be independent: a multiplicative generator with a large a starts each
    // near 0 (16807·i/(2³¹ − 1) < 0.008 for i ≤ 1000), and Póker rejects them more often.
    Consecutive,
    // Run i is values (i − 1)·n + 1 … i·n of one long run from the typed texts: «bloques».
    Blocks,
};

struct RepetitionPlan {
    int runs = DEFAULT_REPETITIONS;       // k, 1 … MOST_REPETITIONS
    int count = DEFAULT_REPETITION_COUNT; // n values per run, 1 … MOST_REPETITION_COUNT
    RepetitionSeeds seeds = RepetitionSeeds::Consecutive;
    double alpha = DEFAULT_ALPHA;
};

// One row of HYPOTHESIS_TESTS over the runs.
struct TestRepetition {
    std::string_view name;
    std::size_t tested = 0;    // the runs where the test gave a p
    std::size_t rejected = 0;  // of them, the ones it rejected at α
    // The tested runs' p in [0, 0.1), [0.1, 0.2), …, [0.9, 1]; a good generator's are flat.
    std::array<std::size_t, P_VALUE_BINS> histogram{};
};

struct Repetition {
    std::vector<TestRepetition> tests;  // one per row of HYPOTHESIS_TESTS, in its order
    std::size_t runs = 0;      // runs tested
    std::size_t refused = 0;   // runs left out: refused at a step or shorter than n
    bool stopped = false;      // the stop token stopped it before the last run
};

// Called after each run with (runs done, runs planned).
using RepetitionProgress = std::function<void(std::size_t done, std::size_t planned)>;

// Runs the plan on the method's typed texts (InputCount(method) of them).
[[nodiscard]] Repetition RepeatTests(Method method, TypedTexts texts, const RepetitionPlan& plan,
                                     StopToken stop = {}, const RepetitionProgress& progress = {});

// The fraction rejected, 0 when no run was tested: 7 of 100 → 0.07.
[[nodiscard]] double RejectedFraction(const TestRepetition& test);
// Two standard errors of a fraction rejected at α over k runs: 2√(α(1 − α)/k); 0.05, 100 → 0.0436.
[[nodiscard]] double RejectionBand(double alpha, std::size_t runs);
// Where a test's fraction rejected on runs of count uniform values is expected: its NotedSize, else α.
// («Varianza», 0.05, 50) → 0.00252; («Medias», 0.05, 50) → 0.05; («Varianza», 0.05, 100) → 0.05.
[[nodiscard]] double BandCentre(std::string_view test, double alpha, std::size_t count);
// Whether the fraction rejected lies within centre ± RejectionBand(centre, runs tested), the centre
// BandCentre (never for a test that no run gave a p).
[[nodiscard]] bool WithinBand(const TestRepetition& test, double centre);
// The centre of a test's band in a plan: BandCentre of its runs' n, and the band's half-width around it.
[[nodiscard]] double TestBandCentre(const TestRepetition& test, const RepetitionPlan& plan);
[[nodiscard]] double TestBand(const TestRepetition& test, const RepetitionPlan& plan);
// «dentro» when the fraction lies within the band around TestBandCentre (α, or the test's noted
// size at n = 50), «fuera» when not, «no aplica» when no run gave the test a p.
[[nodiscard]] std::string_view BandVerdict(const TestRepetition& test, const RepetitionPlan& plan);
// Where the runs come from, in words: «semillas 1…100», «bloques seguidos de una corrida».
[[nodiscard]] std::string SeedsDescription(RepetitionSeeds seeds, int runs);
// A bin of the p-values' histogram by its bounds, bin from 0: (3, '.') → "0.3–0.4".
[[nodiscard]] std::string PValueBinText(std::size_t bin, char decimalPoint);
