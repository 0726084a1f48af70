// SPDX-License-Identifier: GPL-3.0-or-later
// One decision per sample from all its tests (Holm's procedure) and the
// class's second level: worked examples by hand, and on 2,000 good samples
// the decision's rate of rejection against α.
#include "analysis/multiple_testing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iostream>
#include <limits>
#include <random>
#include <vector>

#include "analysis/hypothesis_table.h"
#include "analysis/second_level.h"

namespace {

constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

TEST(HolmRejections, StepsDownFromTheSmallestP) {
    struct Case {
        const char* name;
        std::vector<double> p;
        double alpha;
        std::vector<bool> rejected;
    };
    const std::vector<Case> cases = {
        // 0.01 ≤ 0.05/3; then 0.03 > 0.05/2 stops, and 0.04 is not reached.
        {"stops at the second", {0.01, 0.04, 0.03}, 0.05, {true, false, false}},
        // 0.01 ≤ 0.05/3, 0.02 ≤ 0.05/2, 0.03 ≤ 0.05.
        {"every one", {0.03, 0.01, 0.02}, 0.05, {true, true, true}},
        // Each would be rejected alone, neither beside the other: 0.04 > 0.05/2.
        {"two at 0.04", {0.04, 0.04}, 0.05, {false, false}},
        // Equal to its limit: 0.025 ≤ 0.05/2, then 0.025 ≤ 0.05.
        {"at the limit", {0.025, 0.025}, 0.05, {true, true}},
        // 0.003 ≤ 0.01/3, then 0.006 > 0.01/2.
        {"a level of 0.01", {0.003, 0.006, 0.2}, 0.01, {true, false, false}},
        // A NaN counts in m but is never rejected.
        {"a NaN", {NOT_A_NUMBER, 0.001}, 0.05, {false, true}},
        {"none", {}, 0.05, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(HolmRejections(c.p, c.alpha), c.rejected) << c.name;
}

TestResult WithP(double p) {
    TestResult result;
    result.p = p;
    result.decision = p < 0.05 ? Decision::Rejected : Decision::NotRejected;
    return result;
}

TEST(HolmDecision, CountsOnlyTheTestsThatApply) {
    const TestResult notApplicable;
    // 0.0046 is below 0.05 alone and above 0.05/11 = 0.004545…
    std::vector<TestResult> alone = {WithP(0.0046)};
    std::vector<TestResult> eleven = {WithP(0.0046)};
    for (int k = 0; k < 10; ++k) {
        alone.push_back(notApplicable);
        eleven.push_back(WithP(0.9));
    }
    EXPECT_EQ(HolmDecision(alone, 0.05), Decision::Rejected);
    EXPECT_EQ(HolmDecision(eleven, 0.05), Decision::NotRejected);
    eleven.front() = WithP(0.0045);
    EXPECT_EQ(HolmDecision(eleven, 0.05), Decision::Rejected);
    EXPECT_EQ(HolmDecision(std::vector<TestResult>(11, notApplicable), 0.05), Decision::NotApplicable);
    EXPECT_EQ(HolmDecision({}, 0.05), Decision::NotApplicable);
    EXPECT_EQ(HolmDecision(eleven, 0.0), Decision::NotApplicable);
    EXPECT_EQ(HolmDecision(eleven, 1.0), Decision::NotApplicable);
}

double UniformOf(std::uint64_t bits) { return static_cast<double>(bits >> 11) * 0x1.0p-53; }

// 2,000 good samples of 50 values: at least one row rejects about one in
// three of them, the decision at most α of them (within 3 standard errors).
TEST(HolmDecision, RejectsAtMostAlphaOfGoodSamples) {
    constexpr int SAMPLES = 2000;
    std::mt19937_64 engine(20270103);
    std::vector<double> values(50);
    for (const double alpha : {0.05, 0.01}) {
        int anyRejected = 0;
        int decided = 0;
        for (int sample = 0; sample < SAMPLES; ++sample) {
            for (double& u : values) u = UniformOf(engine());
            const std::vector<TestResult> results = RunAllTests(values, alpha);
            for (const TestResult& result : results) {
                if (result.decision == Decision::Rejected) {
                    ++anyRejected;
                    break;
                }
            }
            const Decision decision = HolmDecision(results, alpha);
            ASSERT_NE(decision, Decision::NotApplicable);
            if (decision == Decision::Rejected) ++decided;
        }
        const double rate = static_cast<double>(decided) / SAMPLES;
        const double any = static_cast<double>(anyRejected) / SAMPLES;
        const double standardError = std::sqrt(alpha * (1.0 - alpha) / SAMPLES);
        std::cout << "α " << alpha << ": Decisión «Se rechaza» " << rate << ", Rechazadas ≥ 1 " << any << "\n";
        EXPECT_LE(rate, alpha + 3.0 * standardError) << alpha;
        if (alpha == 0.05) {
            EXPECT_GT(any, 0.25);
            EXPECT_LT(any, 0.40);
        }
    }
}

// A file whose every row gave the same p.
std::vector<TestResult> FileWithP(double p) { return std::vector<TestResult>(HYPOTHESIS_TESTS.size(), WithP(p)); }

TEST(ClassVerdicts, TestsTheClassesPValuesAgainstTheUniform) {
    // p = 0.05, 0.15, …, 0.95: D = 0.05 = 1/(2n), so P(D₁₀ ≥ D) = 1; the one at 0.05 not rejected.
    std::vector<std::vector<TestResult>> even;
    for (int i = 1; i <= 10; ++i) even.push_back(FileWithP((i - 0.5) / 10.0));
    even.emplace_back();  // a file that could not be read
    const std::vector<ClassVerdict> verdicts = ClassVerdicts(even, 0.05);
    ASSERT_EQ(verdicts.size(), HYPOTHESIS_TESTS.size());
    for (std::size_t row = 0; row < verdicts.size(); ++row) {
        const ClassVerdict& verdict = verdicts[row];
        EXPECT_EQ(verdict.uniformity.name, HYPOTHESIS_TESTS[row].name);
        EXPECT_EQ(verdict.files, 10u);
        EXPECT_EQ(verdict.rejected, 0u);
        EXPECT_NEAR(*verdict.uniformity.statistic, 0.05, 1e-15);
        EXPECT_EQ(verdict.uniformity.p, 1.0);
        EXPECT_EQ(verdict.uniformity.decision, Decision::NotRejected);
    }
    // Ten p of 0.01: D = 0.99, and beyond 1 − 1/n P(D ≥ d) = 2(1 − d)ⁿ = 2e-20.
    const std::vector<std::vector<TestResult>> small(10, FileWithP(0.01));
    const ClassVerdict low = ClassVerdicts(small, 0.05).front();
    EXPECT_EQ(low.rejected, 10u);
    EXPECT_NEAR(*low.uniformity.p / 2e-20, 1.0, 1e-9);
    EXPECT_EQ(low.uniformity.decision, Decision::Rejected);
}

TEST(ClassVerdicts, NeedsTenFilesWithAP) {
    std::vector<std::vector<TestResult>> files(9, FileWithP(0.5));
    // A tenth file whose rows did not apply has no p to give.
    files.push_back(std::vector<TestResult>(HYPOTHESIS_TESTS.size()));
    for (const ClassVerdict& verdict : ClassVerdicts(files, 0.05)) {
        EXPECT_EQ(verdict.files, 9u);
        EXPECT_EQ(verdict.uniformity.decision, Decision::NotApplicable);
        EXPECT_EQ(verdict.uniformity.reason, "se necesitan al menos 10 archivos con p");
        EXPECT_FALSE(verdict.uniformity.p.has_value());
    }
}

}  // namespace
