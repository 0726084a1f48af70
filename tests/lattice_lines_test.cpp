// SPDX-License-Identifier: GPL-3.0-or-later
// The lines and planes of the lattice pictures, against hand calculation:
// Lineal a = 5, c = 3, m = 16 and RANDU (a = 65539, m = 2^31).
#include "analysis/lattice_lines.h"

#include <string>

#include "analysis/theory_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double CLOSE = 1e-9;

void ExpectPoint(const UnitPoint& actual, const UnitPoint& expected) {
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(actual[j], expected[j], CLOSE) << "coordinate " << j;
}

// s·(x, 5x + 3 mod 16) ≡ r (mod 16) needs s₁ + 5·s₂ ≡ 0: shortest s = (1, 3),
// ν² = 10, r = 3·3 = 9; x + 3y runs over [0, 60], so the lines are
// x + 3y = 9, 25, 41, 57 and, with u = X / 15, u₁ + 3u₂ = 9/15, 25/15, 41/15, 57/15.
TEST(PlaneSections, LinesOfTheLinearExampleByHand) {
    const SpectralRow row = SpectralRowFor(5, 3, 16, 2);
    ASSERT_EQ(row.vector, (std::vector<std::int64_t>{1, 3}));
    const std::vector<PlaneSection> lines = PlaneSections(row);
    ASSERT_EQ(lines.size(), 4u);
    const UnitPoint ends[4][2] = {{{0.6, 0, 0}, {0, 0.2, 0}},
                                  {{0, 5.0 / 9, 0}, {1, 2.0 / 9, 0}},
                                  {{0, 41.0 / 45, 0}, {1, 26.0 / 45, 0}},
                                  {{0.8, 1, 0}, {1, 14.0 / 15, 0}}};
    for (std::size_t n = 0; n < lines.size(); ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(lines[n].k, static_cast<std::int64_t>(n));
        ASSERT_EQ(lines[n].corners.size(), 2u);
        // Either end first.
        std::vector<UnitPoint> corners = lines[n].corners;
        std::sort(corners.begin(), corners.end());
        std::vector<UnitPoint> expected = {ends[n][0], ends[n][1]};
        std::sort(expected.begin(), expected.end());
        ExpectPoint(corners[0], expected[0]);
        ExpectPoint(corners[1], expected[1]);
    }
    EXPECT_EQ(PlaneFamilyText(row), "4 rectas a 1/ν = 0.3162");
}

// Every pair of the generator's full cycle is on one of the lines drawn.
TEST(PlaneSections, EveryPairOfTheCycleIsOnALine) {
    const SpectralRow row = SpectralRowFor(5, 3, 16, 2);
    const std::vector<PlaneSection> lines = PlaneSections(row);
    for (int x = 0; x < 16; ++x) {
        const double u1 = x / 15.0, u2 = (5 * x + 3) % 16 / 15.0;
        const bool onOne = std::any_of(lines.begin(), lines.end(), [&](const PlaneSection& line) {
            const UnitPoint& p = line.corners[0];
            return std::fabs((u1 - p[0]) * row.vector[0] + (u2 - p[1]) * row.vector[1]) < CLOSE;
        });
        EXPECT_TRUE(onOne) << "x = " << x;
    }
}

// RANDU's s = (9, −6, 1), c = 0: 9u₁ − 6u₂ + u₃ = k·m / (m − 1) for
// k = −5 … 9, as s·X runs over [−6(m − 1), 10(m − 1)]. The plane k = 0 meets
// the cube at (0, 0, 0), (2/3, 1, 0), (5/9, 1, 1) and (0, 1/6, 1), in that order round it.
TEST(PlaneSections, RanduTriplesOnFifteenPlanes) {
    const SpectralRow row = SpectralRowFor(65539, 0, 2147483648u, 3);
    const std::vector<PlaneSection> planes = PlaneSections(row);
    ASSERT_EQ(planes.size(), 15u);
    EXPECT_EQ(planes.front().k, -5);
    EXPECT_EQ(planes.back().k, 9);
    const PlaneSection& origin = planes[5];
    ASSERT_EQ(origin.k, 0);
    const std::vector<UnitPoint> hand = {{0, 0, 0}, {2.0 / 3, 1, 0}, {5.0 / 9, 1, 1}, {0, 1.0 / 6, 1}};
    ASSERT_EQ(origin.corners.size(), hand.size());
    const auto start = std::find_if(origin.corners.begin(), origin.corners.end(), [](const UnitPoint& p) {
        return p[0] + p[1] + p[2] < CLOSE;
    });
    ASSERT_NE(start, origin.corners.end());
    const std::size_t first = static_cast<std::size_t>(start - origin.corners.begin());
    // Round the polygon either way.
    const bool forward = std::fabs(origin.corners[(first + 1) % 4][0] - 2.0 / 3) < CLOSE;
    for (std::size_t n = 0; n < 4; ++n) {
        const std::size_t at = forward ? (first + n) % 4 : (first + 4 - n) % 4;
        ExpectPoint(origin.corners[at], hand[n]);
    }
    EXPECT_EQ(PlaneFamilyText(row), "15 planos a 1/ν = 0.09206");
}

// In order round its polygon, each two neighbouring corners lie on one face of the cube.
TEST(PlaneSections, RanduSectionsGoRoundTheirPolygons) {
    for (const PlaneSection& plane : PlaneSections(SpectralRowFor(65539, 0, 2147483648u, 3))) {
        SCOPED_TRACE(plane.k);
        ASSERT_GE(plane.corners.size(), 3u);
        for (std::size_t n = 0; n < plane.corners.size(); ++n) {
            const UnitPoint& p = plane.corners[n];
            const UnitPoint& q = plane.corners[(n + 1) % plane.corners.size()];
            bool sharedFace = false;
            for (int j = 0; j < 3; ++j) {
                for (double side : {0.0, 1.0}) sharedFace |= std::fabs(p[j] - side) < CLOSE && std::fabs(q[j] - side) < CLOSE;
            }
            EXPECT_TRUE(sharedFace) << "corner " << n;
        }
    }
}

// Lines too many to draw apart, or a dimension the pictures do not have: counted, not drawn.
TEST(PlaneSections, NoneDrawnBeyondTheCrowdOrThePictures) {
    const struct {
        std::uint64_t a, c, m;
        int t;
        const char* text;
    } cases[] = {
        // s = (1, 1): x + y = 16k + 3 for k = 0, 1 over [0, 30]; one line more than c = 3 alone gives.
        {15, 3, 16, 2, "2 rectas a 1/ν = 0.7071"},
        {5, 3, 16, 4, nullptr},
        // Knuth's a = 3141592621, m = 10^10: lines far too many to draw.
        {3141592621u, 1, 10000000000u, 2, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a);
        const SpectralRow row = SpectralRowFor(c.a, c.c, c.m, c.t);
        const std::vector<PlaneSection> sections = PlaneSections(row);
        if (c.t == 4 || row.planeBound > MOST_DRAWN_PLANES) {
            EXPECT_TRUE(sections.empty());
        } else {
            EXPECT_EQ(sections.size(), row.planeBound);
        }
        if (c.text) {
            EXPECT_EQ(PlaneFamilyText(row), c.text);
        }
    }
}

// The caption names both families and says which are too close to draw.
TEST(PlaneFamiliesCaption, NamesThePairsAndTheTriples) {
    EXPECT_EQ(PlaneFamiliesCaption(SpectralTest(65539, 0, 2147483648u)),
              "pares en " + PlaneFamilyText(SpectralRowFor(65539, 0, 2147483648u, 2)) +
                  " (sin dibujar: demasiado juntas); tríos en 15 planos a 1/ν = 0.09206");
    EXPECT_TRUE(PlaneFamiliesCaption(SpectralTest(5, 3, 16)).starts_with("pares en 4 rectas a 1/ν = 0.3162; tríos en "));
    EXPECT_EQ(PlaneFamiliesCaption({}), "");
}

// Multiplicativo 7, 5, 16 walks 7, 3, 15, 11 only; the picture's lattice is
// every x with 5x mod 16 and 25x mod 16, over 15: (0, 0, 0), (1, 5, 9) / 15, …
TEST(EveryStateTriples, TheWholeLatticeOfASmallModulus) {
    const std::vector<std::string> texts = {"7", "5", "16"};
    const std::vector<UnitPoint> triples = EveryStateTriples(Method::Multiplicative, texts, 16);
    ASSERT_EQ(triples.size(), 16u);
    ExpectPoint(triples[0], {0, 0, 0});
    ExpectPoint(triples[1], {1.0 / 15, 5.0 / 15, 9.0 / 15});
    ExpectPoint(triples[15], {1, 11.0 / 15, 7.0 / 15});  // 75 mod 16 = 11, 55 mod 16 = 7
    // Beyond 256 states, or a method without a lattice: none.
    const std::vector<std::string> large = {"7", "5", "257"};
    EXPECT_TRUE(EveryStateTriples(Method::Multiplicative, large, 257).empty());
    const std::vector<std::string> quadratic = {"2", "1", "1", "1", "16"};
    EXPECT_TRUE(EveryStateTriples(Method::Quadratic, quadratic, 16).empty());
}

// Paler states are there to mention only when the measured tail and cycle leave some out.
TEST(EveryStateTriples, TheCaptionMentionsThemWhenTheCycleLeavesSomeOut) {
    const struct {
        CycleSearch measured;
        std::size_t every;
        bool mentioned;
    } cases[] = {
        {{CycleSearch::Outcome::Found, 0, 4}, 16, true},
        {{CycleSearch::Outcome::Found, 1, 15}, 16, false},
        {{CycleSearch::Outcome::Found, 0, 16}, 16, false},
        {{CycleSearch::Outcome::Found, 0, 4}, 0, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShowsOtherStates(c.measured, c.every), c.mentioned) << c.measured.tail << " + " << c.measured.length;
    }
}

}  // namespace
