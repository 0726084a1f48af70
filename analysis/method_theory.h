// SPDX-License-Identifier: GPL-3.0-or-later
// What the theory knows of each of the eight methods, one row per row of
// METHOD_ROWS (generators/method.h) and in its order, as the compiler
// checks: the period theory of its texts and, where its states lie on a
// lattice, the spectral test. The table stays here, above the generators,
// which cannot name the theory; a new method's row goes in beside its row
// there.
#pragma once

#include <cstddef>
#include <vector>

#include "analysis/lattice.h"
#include "analysis/period_theory.h"
#include "generators/method.h"

// The spectral test of the linear and the multiplicative screen's texts, a,
// c (0 for the multiplicative) and m read as the screen reads them: the
// rows t = 2 … 6 for whole a and c and m from 2 to 2^53, else none.
std::vector<SpectralRow> LinearSpectralTest(TypedTexts texts);
std::vector<SpectralRow> MultiplicativeSpectralTest(TypedTexts texts);

struct MethodTheory {
    Method method;
    PeriodTheory (*periodTheory)(TypedTexts texts);
    // None for a method whose states the spectral test does not describe.
    std::vector<SpectralRow> (*spectralTest)(TypedTexts texts) = nullptr;
};

inline constexpr MethodTheory METHOD_THEORIES[] = {
    {.method = Method::Linear, .periodTheory = LinearPeriodTheory, .spectralTest = LinearSpectralTest},
    {.method = Method::Multiplicative,
     .periodTheory = MultiplicativePeriodTheory,
     .spectralTest = MultiplicativeSpectralTest},
    {.method = Method::Additive, .periodTheory = AdditivePeriodTheory},
    {.method = Method::Quadratic, .periodTheory = QuadraticPeriodTheory},
    {.method = Method::MiddleSquare, .periodTheory = MiddleDigitsPeriodTheory},
    {.method = Method::MiddleProduct, .periodTheory = MiddleDigitsPeriodTheory},
    {.method = Method::ConstantMultiplier, .periodTheory = MiddleDigitsPeriodTheory},
    {.method = Method::BlumBlumShub, .periodTheory = BlumBlumShubPeriodTheory},
};

constexpr bool TheoriesFollowTheMethodRows() {
    if (std::size(METHOD_THEORIES) != METHOD_WORDS.size()) return false;
    for (std::size_t k = 0; k < METHOD_WORDS.size(); ++k) {
        if (METHOD_THEORIES[k].method != METHOD_WORDS[k].method) return false;
    }
    return true;
}
static_assert(TheoriesFollowTheMethodRows(), "METHOD_THEORIES must hold one row per row of METHOD_ROWS, in its order");

[[nodiscard]] constexpr const MethodTheory& TheoryOf(Method method) {
    return METHOD_THEORIES[static_cast<std::size_t>(method)];
}

// The theory for the method's typed texts (InputCount(method) of them).
[[nodiscard]] inline PeriodTheory PeriodTheoryOf(Method method, TypedTexts texts) {
    return TheoryOf(method).periodTheory(texts);
}

// The spectral test for the method's typed texts; none where its row has none.
[[nodiscard]] inline std::vector<SpectralRow> SpectralTestOf(Method method, TypedTexts texts) {
    const MethodTheory& theory = TheoryOf(method);
    return theory.spectralTest != nullptr ? theory.spectralTest(texts) : std::vector<SpectralRow>{};
}
