// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/second_level.h"

#include "analysis/hypothesis_table.h"
#include "analysis/verdict_rules.h"
#include "numbers/number_text.h"

// Turns the results around: the outer loop takes one test and the inner one gathers its p from
// each file, so verdicts come out in the order of HYPOTHESIS_TESTS.
std::vector<ClassVerdict> ClassVerdicts(std::span<const std::vector<TestResult>> files, double alpha) {
    std::vector<ClassVerdict> verdicts;
    for (std::size_t row = 0; row < HYPOTHESIS_TESTS.size(); ++row) {
        ClassVerdict verdict;
        std::vector<double> p;
        for (const std::vector<TestResult>& tests : files) {
            // The size is checked before indexing by row, since a file without results has no
            // rows. A test without a p adds to neither count.
            if (tests.size() != HYPOTHESIS_TESTS.size() || !tests[row].p) continue;
            p.push_back(*tests[row].p);
            if (tests[row].decision == Decision::Rejected) ++verdict.rejected;
        }
        verdict.files = p.size();
        const std::string_view name = HYPOTHESIS_TESTS[row].name;
        // What counts is the p-values of this row, so one test can fall short while another is
        // judged.
        if (p.size() < SECOND_LEVEL_FEWEST_FILES) {
            verdict.uniformity = NotApplicable(name, "se necesitan al menos " +
                                                         IntegerToText(static_cast<long long>(SECOND_LEVEL_FEWEST_FILES)) +
                                                         " archivos con p");
        } else {
            verdict.uniformity = KolmogorovSmirnovTest(p, alpha);
            // Replaces the name that KolmogorovSmirnovTest gave its own result.
            verdict.uniformity.name = name;
        }
        verdicts.push_back(std::move(verdict));
    }
    return verdicts;
}
