// SPDX-License-Identifier: GPL-3.0-or-later
// The normal and chi-square distributions: published table values and the
// refusals that become "—".
#include "statistics/distributions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

// At namespace scope, so the lambdas in the case tables can use it without capturing anything.
constexpr double INF = std::numeric_limits<double>::infinity();
// NaN compares false with every number, so a range check written as "p <= 0 or p >= 1" would let
// it through. That is why NaN has rows of its own among the refusals.
constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

// One row of a value table, used by two tests that read the tolerance differently: MatchTheTables
// takes it as an absolute distance, UpperQuantilesComeFromTheUpperTail as a relative one.
struct GoldenCase {
    const char* name;
    // Called inside the loop, not while the table is built, so a failure is reported under the
    // row's name. A lambda returning a plain double, as in the 2·F₃₉ row, fits too: the result
    // converts to a filled optional.
    std::function<std::optional<double>()> compute;
    double expected;
    // The bound is inclusive, so 0.0 demands the exact value, as the rows at 0 and at infinity do.
    double tolerance;
};

// Upper tails have rows of their own because 1 − F loses small values: 1 − Φ(10) is about 7.6e-24,
// far below the spacing of doubles near 1, so the subtraction would give 0. The 1e-36 allowed
// there is about 1.3e-13 of the value, which only a directly computed tail can meet.
TEST(Distributions, MatchTheTables) {
    // Tables of the normal and chi-square quantiles; the tails to 30 digits
    // by the incomplete gamma and erfc.
    const std::vector<GoldenCase> cases = {
        {"z(0.975)", [] { return NormalQuantile(0.975); }, 1.959963985, 1e-9},
        {"z(0.95)", [] { return NormalQuantile(0.95); }, 1.644853627, 1e-9},
        {"z(0.995)", [] { return NormalQuantile(0.995); }, 2.575829304, 1e-9},
        {"z(0.5)", [] { return NormalQuantile(0.5); }, 0.0, 1e-15},
        {"z(0.025) = -z(0.975)", [] { return NormalQuantile(0.025); }, -1.959963985, 1e-9},
        {"Φ(1.96)", [] { return NormalCdf(1.96); }, 0.9750021048517795, 1e-15},
        {"Φ(-1.96)", [] { return NormalCdf(-1.96); }, 0.0249978951482204, 1e-15},
        {"1 − Φ(1.96)", [] { return NormalUpperTail(1.96); }, 0.0249978951482204, 1e-15},
        {"1 − Φ(10) keeps its digits", [] { return NormalUpperTail(10.0); },
         7.61985302416052606e-24, 1e-36},
        {"χ²(0.025; 49)", [] { return ChiSquareQuantile(0.025, 49); }, 31.554916, 1e-6},
        {"χ²(0.975; 49)", [] { return ChiSquareQuantile(0.975, 49); }, 70.222414, 1e-6},
        {"χ²(0.95; 9)", [] { return ChiSquareQuantile(0.95, 9); }, 16.918978, 1e-6},
        {"1 − F₉(10)", [] { return ChiSquareUpperTail(10, 9); }, 0.3505, 5e-5},
        {"1 − F₉(10), all digits", [] { return ChiSquareUpperTail(10, 9); },
         0.350485212323361342, 1e-15},
        {"F₉(10)", [] { return ChiSquareCdf(10, 9); }, 1.0 - 0.350485212323361342, 1e-15},
        {"F₄₉(51)", [] { return ChiSquareCdf(51, 49); }, 0.605083947455353448, 1e-15},
        // p-values of the golden cases (mpmath, 200 bits): the same bits
        // natively and in WebAssembly, within a few units of the last place.
        {"2·F₃₉(30.24176515692307)", [] { return 2.0 * *ChiSquareCdf(30.24176515692307, 39); },
         0.31712724772926283578, 2e-15},
        {"1 − F₆(3.48)", [] { return ChiSquareUpperTail(3.48, 6); }, 0.7466286801445812952, 3e-16},
        {"1 − F₆(2.64)", [] { return ChiSquareUpperTail(2.64, 6); }, 0.85248217563342168622, 3e-16},
        {"1 − F₉(6)", [] { return ChiSquareUpperTail(6, 9); }, 0.73991829209465370346, 3e-16},
        {"F at 0 is 0", [] { return ChiSquareCdf(0, 9); }, 0.0, 0.0},
        {"F below 0 is 0", [] { return ChiSquareCdf(-3, 9); }, 0.0, 0.0},
        {"1 − F at 0 is 1", [] { return ChiSquareUpperTail(0, 9); }, 1.0, 0.0},
        {"F at infinity is 1", [] { return ChiSquareCdf(INF, 9); }, 1.0, 0.0},
        {"1 − F at infinity is 0", [] { return ChiSquareUpperTail(INF, 9); }, 0.0, 0.0},
        {"Φ(−∞)", [] { return NormalCdf(-INF); }, 0.0, 0.0},
        {"1 − Φ(∞)", [] { return NormalUpperTail(INF); }, 0.0, 0.0},
    };
    for (const GoldenCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<double> value = c.compute();
        // Reading an empty optional is undefined, so this must come before the comparison. A
        // failure here leaves the whole test, and later rows do not run.
        ASSERT_TRUE(value.has_value());
        EXPECT_NEAR(*value, c.expected, c.tolerance);
    }
}

struct RefusalCase {
    const char* name;
    std::function<std::optional<double>()> compute;
};

// A probability must lie strictly between 0 and 1, and the degrees of freedom must be positive and
// finite. The ends are refused even where a limit exists, as for χ² at p = 0. An infinite x is
// different: it has a value, 1 for F, checked in the table test above.
TEST(Distributions, GiveNoValueWhereThereIsNone) {
    const std::vector<RefusalCase> cases = {
        {"z(0)", [] { return NormalQuantile(0.0); }},
        {"z(1)", [] { return NormalQuantile(1.0); }},
        {"z(NaN)", [] { return NormalQuantile(NOT_A_NUMBER); }},
        {"z(−0.5)", [] { return NormalQuantile(-0.5); }},
        {"z(1.5)", [] { return NormalQuantile(1.5); }},
        {"Φ(NaN)", [] { return NormalCdf(NOT_A_NUMBER); }},
        {"1 − Φ(NaN)", [] { return NormalUpperTail(NOT_A_NUMBER); }},
        {"χ²(0; 49)", [] { return ChiSquareQuantile(0.0, 49); }},
        {"χ²(1; 49)", [] { return ChiSquareQuantile(1.0, 49); }},
        {"χ²(NaN; 49)", [] { return ChiSquareQuantile(NOT_A_NUMBER, 49); }},
        {"χ²(0.5; 0)", [] { return ChiSquareQuantile(0.5, 0); }},
        {"χ²(0.5; −1)", [] { return ChiSquareQuantile(0.5, -1); }},
        {"χ²(0.5; NaN)", [] { return ChiSquareQuantile(0.5, NOT_A_NUMBER); }},
        {"χ²(0.5; ∞)", [] { return ChiSquareQuantile(0.5, INF); }},
        {"F(NaN)", [] { return ChiSquareCdf(NOT_A_NUMBER, 9); }},
        {"F with 0 degrees", [] { return ChiSquareCdf(1, 0); }},
        {"1 − F(NaN)", [] { return ChiSquareUpperTail(NOT_A_NUMBER, 9); }},
        {"1 − F with NaN degrees", [] { return ChiSquareUpperTail(1, NOT_A_NUMBER); }},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Nothing is read from the result, so a failing row need not stop the others.
        EXPECT_FALSE(c.compute().has_value());
    }
}

// Passing 1 − α would spoil a small α: near 1 a double is rounded by up to about 5.5e-17, which is
// 5.5e-5 of 1e-12 and far too coarse for these tolerances. The row with 2 degrees has a closed
// form: its upper tail is e^(−x/2), so x = −2·ln(1e-12) = 24·ln 10, about 55.26.
TEST(Distributions, UpperQuantilesComeFromTheUpperTail) {
    // α itself, not 1 − α: the roots of erfc and of the upper incomplete gamma in 40 digits
    // (mpmath), within a relative 1e-10; the table value to its digits.
    const std::vector<GoldenCase> cases = {
        {"z with 1e-12 above", [] { return NormalUpperQuantile(1e-12); }, 7.0344838253011319298, 1e-10},
        {"z with 5e-13 above", [] { return NormalUpperQuantile(5e-13); }, 7.130506848171324458, 1e-10},
        {"z with 0.025 above", [] { return NormalUpperQuantile(0.025); }, 1.9599639845400542118, 1e-10},
        {"χ² with 1e-12 above, 2 gl", [] { return ChiSquareUpperQuantile(1e-12, 2); }, 24.0 * std::log(10.0), 1e-10},
        {"χ² with 1e-12 above, 6 gl", [] { return ChiSquareUpperQuantile(1e-12, 6); }, 68.104748380151382623, 1e-10},
        {"χ² with 1e-12 above, 8 gl", [] { return ChiSquareUpperQuantile(1e-12, 8); }, 73.466019066163500009, 1e-10},
        {"χ² with 1e-12 above, 49 gl", [] { return ChiSquareUpperQuantile(1e-12, 49); }, 153.64652227538854058, 1e-10},
        {"χ² with 1e-12 above, 999 gl", [] { return ChiSquareUpperQuantile(1e-12, 999); }, 1346.463053970667421, 1e-10},
        {"χ² with 0.025 above, 49 gl", [] { return ChiSquareUpperQuantile(0.025, 49); }, 70.222414, 1e-8},
    };
    for (const GoldenCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<double> value = c.compute();
        ASSERT_TRUE(value.has_value());
        // Dividing needs a nonzero expected value, so a row such as z(0.5) = 0 cannot go in this
        // table. The 1e-8 of the last row is about 7e-7 at 70.222414, matching its six decimals.
        EXPECT_NEAR(*value / c.expected, 1.0, c.tolerance);  // relative
    }
    // The upper forms refuse the same inputs: an α at either end or NaN, and zero degrees.
    EXPECT_FALSE(NormalUpperQuantile(0.0).has_value());
    EXPECT_FALSE(NormalUpperQuantile(1.0).has_value());
    EXPECT_FALSE(ChiSquareUpperQuantile(NOT_A_NUMBER, 9).has_value());
    EXPECT_FALSE(ChiSquareUpperQuantile(0.05, 0).has_value());
}

// Far below its mean at many degrees of freedom F rounds to 0: a value, not
// a failure (Boost's own series overflowed there, from 3510 degrees on).
TEST(Distributions, FarLeftTailRoundsToZeroAtAnyDegreesOfFreedom) {
    for (const double df : {3509.0, 3510.0, 4999.0, 999999.0}) {
        // F grows with x, so 1.0 is the hardest of these. Even there, with 3509 degrees, the
        // factor (1/2)^1754.5 alone is near 1e-528, below the smallest double.
        for (const double x : {1e-300, 8.57e-27, 1e-5, 1.0}) {
            SCOPED_TRACE(testing::Message() << "F_" << df << "(" << x << ")");
            // Comparing the optional itself also checks that there is a value, since an empty one
            // equals no number.
            EXPECT_EQ(ChiSquareCdf(x, df), 0.0);
            EXPECT_EQ(ChiSquareUpperTail(x, df), 1.0);
        }
        EXPECT_TRUE(ChiSquareQuantile(0.005, df).has_value());
        EXPECT_TRUE(ChiSquareUpperQuantile(0.005, df).has_value());
    }
    // Where it does not round to 0, the value itself: F₃₅₁₀(3000) in 30 digits.
    EXPECT_NEAR(*ChiSquareCdf(3000, 3510) / 7.6900398978230478518e-11, 1.0, 1e-12);
}

// Each quantile is fed back to its own distribution function and must return p. The ratio matters
// for small p: an absolute 1e-9 would accept 0 in place of 1e-100.
TEST(Distributions, QuantilesInvertTheirDistributions) {
    // With 1 degree, F(x) is close to √(2x/π) for small x, so p = 1e-100 needs x near 1.6e-200,
    // still within a double's range. A p of 1e-200 would need an x too small to represent.
    for (const double p : {1e-100, 1e-12, 0.005, 0.05, 0.5, 0.95, 0.995, 1.0 - 1e-12}) {
        SCOPED_TRACE(testing::Message() << "p = " << p);
        const std::optional<double> z = NormalQuantile(p);
        ASSERT_TRUE(z.has_value());
        EXPECT_NEAR(*NormalCdf(*z) / p, 1.0, 1e-9);
        for (const double df : {1.0, 2.0, 9.0, 49.0, 999.0}) {
            const std::optional<double> x = ChiSquareQuantile(p, df);
            ASSERT_TRUE(x.has_value());
            // The trace names only p, so the degrees are added to the message here.
            EXPECT_NEAR(*ChiSquareCdf(*x, df) / p, 1.0, 1e-9) << df << " degrees";
        }
    }
}

}  // namespace
