// SPDX-License-Identifier: GPL-3.0-or-later
// Kolmogorov's distribution of D_n. Golden values: the published table of
// critical values, the closed forms of its two ends (Ruben and Gambino 1982)
// and Durbin's matrix power for the doubles d in 30-digit arithmetic
// (mpmath), apart from this code.
#include "statistics/kolmogorov.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

struct CdfCase {
    double n;
    double d;
    double expected;
    double tolerance;
};

TEST(KolmogorovCdf, IsExactUpToAThousandValues) {
    const std::vector<CdfCase> cases = {
        // Both ends in closed form: n!(2d − 1/n)^n for 1/(2n) < d ≤ 1/n,
        // 1 − 2(1 − d)^n for d ≥ 1 − 1/n.
        {5, 0.15, 120 * std::pow(0.1, 5), 1e-15},
        {5, 0.9, 1.0 - 2.0 * std::pow(0.1, 5), 1e-15},
        {50, 0.02, 3.4243224702512046106e-21, 1e-33},
        {50, 0.99, 1.0 - 2.0 * std::pow(0.01, 50), 1e-15},
        // The matrix power in 30 digits.
        {5, 0.26, 0.18765312000000002975, 1e-15},
        {5, 0.56328, 0.95000323455683074461, 1e-14},
        {50, 0.1, 0.33768872953418152491, 1e-14},
        {50, 0.16959, 0.89999460335014265367, 1e-14},
        {50, 0.18841, 0.95000683088124690975, 1e-14},
        {50, 0.22604, 0.99000137439638301961, 1e-14},
        // Odd counts, whose halves of n differ.
        {7, 0.3, 0.53373612300997029046, 1e-15},
        {51, 0.2, 0.97099958638073518692, 1e-14},
        {999, 0.03, 0.67673572526498559086, 1e-13},
        {1000, 0.02, 0.18910286892978787, 1e-13},
        {1000, 0.03, 0.67730975358670006, 1e-13},
        {1000, 0.04, 0.92066044502459878, 1e-13},
        {1000, 0.05, 0.98698792869003310612, 1e-13},
        {1000, 0.06, 0.99857140211253388143, 1e-13},
        // The limits of the support.
        {1, 0.5, 0.0, 0.0},
        {1, 0.75, 0.5, 1e-15},
        {50, 0.01, 0.0, 0.0},
        {50, 0.0, 0.0, 0.0},
        {50, -1.0, 0.0, 0.0},
        {50, 1.0, 1.0, 0.0},
        {1000, 2.0, 1.0, 0.0},
    };
    for (const CdfCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "K(" << c.n << ", " << c.d << ")");
        const std::optional<double> k = KolmogorovCdf(c.n, c.d);
        ASSERT_TRUE(k.has_value());
        EXPECT_NEAR(*k, c.expected, c.tolerance);
    }
}

TEST(KolmogorovCdf, BeyondAThousandValuesStaysCloseToTheExactValue) {
    const std::vector<CdfCase> cases = {
        {1500, 0.035, 0.9504941592899052, 2e-5},
        {1500, 0.04, 0.9839897771772077, 2e-5},
        {2000, 0.03, 0.9464530545159046, 2e-5},
    };
    for (const CdfCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "K(" << c.n << ", " << c.d << ")");
        EXPECT_NEAR(*KolmogorovCdf(c.n, c.d), c.expected, c.tolerance);
    }
    // Fast for a million values.
    EXPECT_NEAR(*KolmogorovCdf(1e6, 1.36 / 1000.0), 0.95, 1e-3);
}

TEST(KolmogorovCdf, NeverDecreases) {
    for (const double n : {1.0, 2.0, 3.0, 7.0, 50.0, 200.0}) {
        double previous = 0.0;
        for (double d = 0.0; d <= 1.0; d += 1.0 / 1024.0) {
            const double k = *KolmogorovCdf(n, d);
            EXPECT_GE(k, previous - 1e-15) << "n = " << n << ", d = " << d;
            EXPECT_LE(k, 1.0);
            previous = k;
        }
    }
}

struct QuantileCase {
    double n;
    double alpha;
    double expected;
    double tolerance;
};

TEST(KolmogorovQuantile, GivesTheTableCriticalValues) {
    const std::vector<QuantileCase> cases = {
        {50, 0.10, 0.16959, 5e-6},
        {50, 0.05, 0.18841, 5e-6},
        {50, 0.01, 0.22604, 5e-6},
        {5, 0.05, 0.56328, 5e-6},
        {1000, 0.10, 0.0385330425, 1e-10},
        {1000, 0.05, 0.0427764993, 1e-10},
        {1000, 0.01, 0.0512941838, 1e-10},
    };
    for (const QuantileCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "n = " << c.n << ", α = " << c.alpha);
        const std::optional<double> d = KolmogorovQuantile(c.n, 1.0 - c.alpha);
        ASSERT_TRUE(d.has_value());
        EXPECT_NEAR(*d, c.expected, c.tolerance);
        // The root is found to full precision, and asked again gives the same.
        EXPECT_NEAR(*KolmogorovCdf(c.n, *d), 1.0 - c.alpha, 1e-12);
        EXPECT_EQ(KolmogorovQuantile(c.n, 1.0 - c.alpha), d);
    }
}

TEST(Kolmogorov, GivesNoValueWhereThereIsNone) {
    EXPECT_FALSE(KolmogorovCdf(0, 0.5).has_value());
    EXPECT_FALSE(KolmogorovCdf(-3, 0.5).has_value());
    EXPECT_FALSE(KolmogorovCdf(2.5, 0.5).has_value());
    EXPECT_FALSE(KolmogorovCdf(NOT_A_NUMBER, 0.5).has_value());
    EXPECT_FALSE(KolmogorovCdf(std::numeric_limits<double>::infinity(), 0.5).has_value());
    EXPECT_FALSE(KolmogorovCdf(50, NOT_A_NUMBER).has_value());
    EXPECT_FALSE(KolmogorovQuantile(50, 0.0).has_value());
    EXPECT_FALSE(KolmogorovQuantile(50, 1.0).has_value());
    EXPECT_FALSE(KolmogorovQuantile(50, NOT_A_NUMBER).has_value());
    EXPECT_FALSE(KolmogorovQuantile(0, 0.95).has_value());
}

}  // namespace
