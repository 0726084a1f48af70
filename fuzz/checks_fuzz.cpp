// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target of the four checks of the method screens: any run of 50
// values (a generator's, or any doubles at all) with any typed limits. Each
// check answers with a value and a verdict of its own, whatever it reads.
#include <cmath>
#include <string>
#include <vector>

#include "checks/checks.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/method_sequence.h"

namespace {

bool IsVerdict(const std::string& verdict) { return verdict == NOT_REJECTED || verdict == REJECTED; }

// The pairwise search as the screens describe it, comparison by comparison.
std::string PairwisePeriod(std::span<const double> values, PeriodCounting counting) {
    long long comparisons = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (counting == PeriodCounting::PerRow) comparisons = 0;
        for (std::size_t j = i + 1; j < values.size(); ++j) {
            ++comparisons;
            if (values[i] == values[j]) return std::to_string(comparisons);
        }
    }
    return std::string(NO_REPEAT);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    const std::uint8_t kind = input.Byte();
    const std::vector<std::string> typed = input.Texts(4);
    GeneratedSequence sequence;
    if (kind % 2 == 0) {
        sequence = MethodSequence(kind / 2, input);
    } else {
        const std::vector<double> values = input.Doubles(SEQUENCE_LENGTH);
        for (std::size_t i = 0; i < values.size(); ++i) sequence.uniform[i + 1] = values[i];
    }

    const CheckResult mean = TestMean(sequence, typed[0]);
    Check(!mean.value.empty() && IsVerdict(mean.verdict));
    const CheckResult variance = TestVariance(sequence, typed[1], typed[2]);
    Check(!variance.value.empty() && IsVerdict(variance.verdict));
    ClassCounts counts{};
    const CheckResult chi = TestChiSquare(sequence, typed[3], counts);
    Check(!chi.value.empty() && IsVerdict(chi.verdict));
    int counted = 0;
    for (int k = 1; k <= CLASS_COUNT; ++k) {
        Check(counts[k] >= 0);
        counted += counts[k];
    }
    Check(counted <= SEQUENCE_LENGTH);

    const ClassTally tally = TallyClasses(CheckedValues(sequence));
    double total = 0.0;
    for (const double n : tally) total += n;
    Check(total == SEQUENCE_LENGTH);

    for (const PeriodCounting counting : {PeriodCounting::AcrossRows, PeriodCounting::PerRow}) {
        Check(FindPeriod(sequence, counting) == PairwisePeriod(CheckedValues(sequence), counting));
    }
    return 0;
}
