// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/method_theory.h"

namespace {

// a, c and m as the spectral test takes them, read as the screen reads them.
std::vector<SpectralRow> SpectralOf(double a, double c, double modulus) {
    const WholeReading whole = ReadWhole({{"a", a}, {"c", c}}, modulus);
    if (whole.refusal) return {};
    return SpectralTest(whole.values[0], whole.values[1], whole.m);
}

}  // namespace

std::vector<SpectralRow> LinearSpectralTest(TypedTexts texts) {
    const auto linear = ReadLinear(texts);
    return SpectralOf(linear.dividend.a, linear.dividend.c, linear.modulus);
}

std::vector<SpectralRow> MultiplicativeSpectralTest(TypedTexts texts) {
    const auto multiplicative = ReadMultiplicative(texts);
    return SpectralOf(multiplicative.dividend.a, 0.0, multiplicative.modulus);
}
