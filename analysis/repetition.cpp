// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/repetition.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "analysis/hypothesis_table.h"
#include "analysis/noted_sizes.h"
#include "generators/method_run.h"
#include "numbers/number_text.h"

namespace {

// Runs the hypothesis tests on many blocks of n generated values and tallies, for each test, how
// often it gave a p, how often it rejected and where its p-values fell. RepeatTests feeds
// generated pieces to a BlockTester, which writes the tallies straight into the Repetition being
// built. The values come either from one long run cut into blocks or from a fresh run per seed.
// The functions after it turn a finished tally into a fraction, a band around its expected centre
// and a verdict.
std::size_t BinOf(double p) {
    const auto bin = static_cast<std::size_t>(std::max(0.0, std::floor(p * static_cast<double>(P_VALUE_BINS))));
    // p = 1 gives 10, one past the end, so it joins the last bin.
    return std::min(bin, P_VALUE_BINS - 1);
}

// Collects the run's values into blocks of n and tests each full one.
class BlockTester {
public:
    // Keeps a reference to the repetition, which must outlive the tester and already hold one
    // entry per test, in the order RunAllTests returns them.
    BlockTester(std::size_t count, double alpha, Repetition& repetition)
        : count_(count), alpha_(alpha), repetition_(repetition) {
        block_.reserve(count);
    }

    // Pieces need not match blocks: with n = 50, a piece of 30 and another of 30 test one block
    // and leave 10 values waiting for the next call.
    void Take(std::span<const double> values) {
        for (double value : values) {
            block_.push_back(value);
            if (block_.size() == count_) Test();
        }
    }
    // Forgets a block left incomplete.
    void Drop() { block_.clear(); }

private:
    void Test() {
        const std::vector<TestResult> results = RunAllTests(block_, alpha_);
        for (std::size_t row = 0; row < results.size(); ++row) {
            TestRepetition& test = repetition_.tests[row];
            // A test without a p leaves its own counters alone while the run still counts, so
            // tested can be smaller than runs.
            if (!results[row].p) continue;
            ++test.tested;
            if (results[row].decision == Decision::Rejected) ++test.rejected;
            ++test.histogram[BinOf(*results[row].p)];
        }
        ++repetition_.runs;
        block_.clear();
    }

    std::size_t count_;
    double alpha_;
    Repetition& repetition_;
    std::vector<double> block_;
};

}  // namespace

Repetition RepeatTests(Method method, TypedTexts texts, const RepetitionPlan& plan, StopToken stop,
                       const RepetitionProgress& progress) {
    Repetition repetition;
    for (const HypothesisTest& row : HYPOTHESIS_TESTS) repetition.tests.push_back({.name = row.name});
    // Clamping before the cast keeps a negative count from becoming a huge unsigned one.
    const auto runs = static_cast<std::size_t>(std::clamp(plan.runs, 1, MOST_REPETITIONS));
    const auto count = static_cast<std::size_t>(std::clamp(plan.count, 1, MOST_REPETITION_COUNT));
    BlockTester tester(count, plan.alpha, repetition);
    const auto done = [&] { return repetition.runs + repetition.refused; };

    if (plan.seeds == RepetitionSeeds::Blocks) {
        // One long run; a stop leaves the rest of it untested (it still ends, at k·n positions).
        std::size_t reported = 0;
        (void)RunMethodInPieces(method, texts, runs * count, [&](std::size_t, std::span<const double> uniform) {
            if (stop.stop_requested()) {
                // Returning skips only this piece; the flag also keeps the untested blocks from
                // being counted as refused below.
                repetition.stopped = true;
                return;
            }
            tester.Take(uniform);
            // A piece may complete no block or several, so progress is reported only when the
            // total has moved.
            if (progress && done() != reported) progress(reported = done(), runs);
        });
        // If the run ends early, its missing blocks count as refused: 120 values with n = 50 and
        // 10 runs planned give 2 tested and 8 refused.
        if (!repetition.stopped) repetition.refused = runs - repetition.runs;
        return repetition;
    }

    // An own copy, so that replacing the first seed leaves the caller's texts as typed.
    std::vector<std::string> seeded(texts.begin(), texts.end());
    for (std::size_t run = 1; run <= runs; ++run) {
        if (stop.stop_requested()) {
            repetition.stopped = true;
            break;
        }
        if (!seeded.empty()) seeded.front() = IntegerToText(static_cast<long long>(run));
        // Each run asks for exactly one block, so an unchanged counter afterwards means the block
        // was not filled.
        const std::size_t tested = repetition.runs;
        (void)RunMethodInPieces(method, seeded, count,
                                [&](std::size_t, std::span<const double> uniform) { tester.Take(uniform); });
        // A run refused at a step, or that generates nothing, leaves fewer than n values.
        if (repetition.runs == tested) {
            // Without this, leftovers of one seed would be mixed into the next seed's block.
            tester.Drop();
            ++repetition.refused;
        }
        if (progress) progress(done(), runs);
    }
    return repetition;
}

double RejectedFraction(const TestRepetition& test) {
    return test.tested == 0 ? 0.0 : static_cast<double>(test.rejected) / static_cast<double>(test.tested);
}

double RejectionBand(double alpha, std::size_t runs) {
    return runs == 0 ? 0.0 : 2.0 * std::sqrt(alpha * (1.0 - alpha) / static_cast<double>(runs));
}

double BandCentre(std::string_view test, double alpha, std::size_t count) {
    return NotedSize(test, alpha, count).value_or(alpha);
}

bool WithinBand(const TestRepetition& test, double centre) {
    // The band's width follows from the centre, not from α, and from this test's own tested runs.
    // For centre 0.05 and 100 runs it spans about 0.0064 to 0.0936: 9 rejections are inside, 10
    // outside.
    return test.tested > 0 && std::abs(RejectedFraction(test) - centre) <= RejectionBand(centre, test.tested);
}

double TestBandCentre(const TestRepetition& test, const RepetitionPlan& plan) {
    return BandCentre(test.name, plan.alpha, static_cast<std::size_t>(plan.count));
}

double TestBand(const TestRepetition& test, const RepetitionPlan& plan) {
    return RejectionBand(TestBandCentre(test, plan), test.tested);
}

std::string_view BandVerdict(const TestRepetition& test, const RepetitionPlan& plan) {
    if (test.tested == 0) return "no aplica";
    return WithinBand(test, TestBandCentre(test, plan)) ? "dentro" : "fuera";
}

std::string SeedsDescription(RepetitionSeeds seeds, int runs) {
    return seeds == RepetitionSeeds::Blocks ? "bloques seguidos de una corrida" : "semillas 1…" + IntegerToText(runs);
}

std::string PValueBinText(std::size_t bin, char decimalPoint) {
    const auto bound = [&](std::size_t k) {
        return FixedText(static_cast<double>(k) / static_cast<double>(P_VALUE_BINS), 1, decimalPoint);
    };
    // The last bin's upper bound is bins / bins, so bin 9 reads "0.9–1.0".
    return bound(bin) + "–" + bound(bin + 1);
}
