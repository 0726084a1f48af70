// SPDX-License-Identifier: GPL-3.0-or-later
// Kolmogorov's distribution of D_n. Golden values: the published table of
// critical values, the closed forms of its two ends (Ruben and Gambino 1982),
// Durbin's matrix power for the doubles d in 30-digit arithmetic (mpmath), and
// scripts/kolmogorov_reference.py (Durbin's matrix in exact arithmetic,
// Smirnov's one-sided sum in 50 digits), apart from this code.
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

TEST(KolmogorovCdf, BeyondTheExactLimitStaysCloseToTheExactValue) {
    // Pelz and Good's series against Durbin's matrix just beyond the limit.
    const std::vector<CdfCase> cases = {
        {5001, 0.0192, 1.0 - 0.049442515470373215433, 1e-9},
        {5001, 0.0275, 1.0 - 0.0010177732832742271835, 1e-9},
    };
    for (const CdfCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "K(" << c.n << ", " << c.d << ")");
        EXPECT_NEAR(*KolmogorovCdf(c.n, c.d), c.expected, c.tolerance);
        EXPECT_NEAR(*KolmogorovUpperTail(c.n, c.d) / (1.0 - c.expected), 1.0, 1e-6);
    }
    // Fast for a million values.
    EXPECT_NEAR(*KolmogorovCdf(1e6, 1.36 / 1000.0), 0.95, 1e-3);
}

// P(D_n ≥ d) against the exact values, relative: the matrix up to 5000 values
// where the tail is 1e-3 or more, Smirnov's sum below that up to 100,000 values,
// Pelz and Good beyond (and for the body beyond 5000).
struct TailCase {
    double n;
    double d;
    double expected;
    double relativeTolerance;
};

TEST(KolmogorovUpperTail, KeepsItsRelativePrecisionAtAnyNAndDeepInTheTail) {
    const std::vector<TailCase> cases = {
        // 50 values all 0.5 and all 0.1: D = 0.5 and 0.9, where 2·P(D⁺ ≥ d) is exact.
        {50, 0.5, 4.3928534991197483643e-12, 1e-12},
        {50, 0.9, 2.0160611902288147002e-50, 1e-12},
        {50, 0.1, 0.66231127046581847509, 1e-14},
        {50, 0.18841, 0.049993169118753090254, 1e-13},
        // Just below 1e-3 below d = ½: the two-sided correction is below 1e-9.
        {20, 0.45, 0.00032446411409554644439, 1e-9},
        {100, 0.2, 0.00055519273280280968097, 1e-9},
        {300, 0.115, 0.00065140774376159420363, 1e-9},
        {20, 0.4, 0.0021189221820373627588, 1e-12},
        {1000, 0.0615, 0.00099071502681558008332, 1e-9},
        {1000, 0.11, 5.408095464440825138e-11, 1e-10},
        {1000, 0.25, 1.4881914195958094624e-55, 1e-10},
        {1000, 0.3, 2.5907157057368450632e-80, 1e-10},
        {1000, 0.57, 9.7110598595069280064e-308, 1e-10},
        {200, 0.9, 2.1356950315873287786e-200, 1e-10},
        // Beyond the old limit of 1000.
        {1001, 0.026, 0.49962141861603504397, 1e-12},
        {1001, 0.04276, 0.049958865885005943924, 1e-12},
        {1001, 0.0615, 0.0009832427676958634363, 1e-9},
        {1001, 0.11, 5.2784446876597813226e-11, 1e-10},
        {2000, 0.0304, 0.048600228181077955324, 1e-12},
        {2000, 0.0436, 0.00096619484654954572878, 1e-9},
        {5000, 0.0192, 0.04947898323136338555, 1e-12},
        {10000, 0.02, 0.00066168486393873090976, 1e-9},
        {10000, 0.035, 4.4464763926660485573e-11, 1e-9},
        {100000, 0.0062, 0.00091276254976597883594, 1e-8},
        {100000, 0.0111, 3.9415062159268818874e-11, 1e-8},
        // Pelz and Good.
        {1e6, 0.0035, 4.5685168455075314202e-11, 1e-6},
        {1e7, 0.0011, 6.1770690829094129633e-11, 1e-6},
        // Beyond z = 4 at more than 100,000 values: the scaled limiting tail, within 2 %.
        {1e6, 0.006, 1.0711416114716670268e-31, 2e-2},
    };
    for (const TailCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "P(D_" << c.n << " ≥ " << c.d << ")");
        const std::optional<double> tail = KolmogorovUpperTail(c.n, c.d);
        ASSERT_TRUE(tail.has_value());
        EXPECT_NEAR(*tail / c.expected, 1.0, c.relativeTolerance);
    }
    // The ends of the support, and below the smallest double.
    EXPECT_EQ(KolmogorovUpperTail(50, 0.01), 1.0);
    EXPECT_EQ(KolmogorovUpperTail(50, 1.0), 0.0);
    EXPECT_EQ(KolmogorovUpperTail(1000, 0.587), 0.0);
    EXPECT_EQ(KolmogorovUpperTail(1e7, 0.5), 0.0);
}

TEST(KolmogorovUpperTail, NeverRisesAcrossTheMethods) {
    for (const double n : {50.0, 1000.0, 5000.0, 5001.0, 20000.0, 100001.0, 1e6, 1e7}) {
        double previous = 1.0;
        for (double z = 0.2; z < 9.0; z += 1.0 / 16.0) {
            const double tail = *KolmogorovUpperTail(n, z / std::sqrt(n));
            EXPECT_LE(tail, previous * (1.0 + 1e-9)) << "n = " << n << ", z = " << z;
            EXPECT_GE(tail, 0.0);
            previous = tail;
        }
    }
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

TEST(KolmogorovUpperQuantile, GivesTheTableCriticalValues) {
    const std::vector<QuantileCase> cases = {
        {50, 0.10, 0.16959, 5e-6},
        {50, 0.05, 0.18841, 5e-6},
        {50, 0.01, 0.22604, 5e-6},
        {5, 0.05, 0.56328, 5e-6},
        {1000, 0.10, 0.0385330425, 1e-10},
        {1000, 0.05, 0.0427764993, 1e-10},
        {1000, 0.01, 0.0512941838, 1e-10},
        // From the tail itself: the d of 2·P(D⁺ ≥ d) = α in 50 digits.
        {50, 1e-12, 0.51274060520398635984, 1e-10 * 0.5127},
        {1000, 1e-12, 0.11866387769121574304, 1e-10 * 0.1187},
        {1000, 1e-4, 0.070171322340025796827, 1e-10 * 0.0702},
    };
    for (const QuantileCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "n = " << c.n << ", α = " << c.alpha);
        const std::optional<double> d = KolmogorovUpperQuantile(c.n, c.alpha);
        ASSERT_TRUE(d.has_value());
        EXPECT_NEAR(*d, c.expected, c.tolerance);
        // The root is found to full precision, and asked again gives the same.
        EXPECT_NEAR(*KolmogorovUpperTail(c.n, *d) / c.alpha, 1.0, 1e-11);
        EXPECT_EQ(KolmogorovUpperQuantile(c.n, c.alpha), d);
    }
    // Beyond the exact limit, at the offered α, the root of the tail as computed (whose
    // own error is tested above).
    for (const double n : {5001.0, 1e6, 1e7}) {
        for (const double alpha : {0.10, 0.05, 0.01}) {
            const double d = *KolmogorovUpperQuantile(n, alpha);
            EXPECT_NEAR(*KolmogorovUpperTail(n, d) / alpha, 1.0, 1e-11) << n << " " << alpha;
        }
    }
}

TEST(Kolmogorov, GivesNoValueWhereThereIsNone) {
    EXPECT_FALSE(KolmogorovCdf(0, 0.5).has_value());
    EXPECT_FALSE(KolmogorovCdf(-3, 0.5).has_value());
    EXPECT_FALSE(KolmogorovCdf(2.5, 0.5).has_value());
    EXPECT_FALSE(KolmogorovCdf(NOT_A_NUMBER, 0.5).has_value());
    EXPECT_FALSE(KolmogorovCdf(std::numeric_limits<double>::infinity(), 0.5).has_value());
    EXPECT_FALSE(KolmogorovCdf(50, NOT_A_NUMBER).has_value());
    EXPECT_FALSE(KolmogorovUpperTail(0, 0.5).has_value());
    EXPECT_FALSE(KolmogorovUpperTail(2.5, 0.5).has_value());
    EXPECT_FALSE(KolmogorovUpperTail(50, NOT_A_NUMBER).has_value());
    EXPECT_FALSE(KolmogorovUpperQuantile(50, 0.0).has_value());
    EXPECT_FALSE(KolmogorovUpperQuantile(50, 1.0).has_value());
    EXPECT_FALSE(KolmogorovUpperQuantile(50, NOT_A_NUMBER).has_value());
    EXPECT_FALSE(KolmogorovUpperQuantile(0, 0.05).has_value());
}

}  // namespace
