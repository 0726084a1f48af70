// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <charconv>
#include <cmath>

#include "analysis/hypothesis_tests.h"
#include "statistics/distributions.h"

// NotApplicable breaks out to the final return, so a value outside the enum also reads "No
// aplica".
std::string_view DecisionText(Decision decision) {
    switch (decision) {
        case Decision::NotRejected: return "No se rechaza";
        case Decision::Rejected: return "Se rechaza";
        case Decision::NotApplicable: break;
    }
    return "No aplica";
}

std::string PValueText(std::optional<double> p, char decimalPoint) {
    if (!p || std::isnan(*p)) return "—";
    // Handling p below 0.0001 here, 0 included, keeps the exponent found below at −4 or more, and
    // so the decimals at 7 or fewer.
    if (*p < 0.0001) return std::string("< 0") + decimalPoint + "0001";
    // The exponent after rounding to 4 significant digits fixes the decimals
    // (0.99996 → 1.000), and rounding again at the same digit changes nothing.
    char buffer[32];
    char* end =
        std::to_chars(buffer, buffer + sizeof buffer, *p, std::chars_format::scientific, 3).ptr;
    const std::string_view scientific(buffer, static_cast<std::size_t>(end - buffer));
    int exponent = 0;
    const std::string_view digits = scientific.substr(scientific.find('e') + 1);
    // from_chars takes a minus sign but no plus sign, so a leading '+' is skipped.
    std::from_chars(digits.data() + (digits.front() == '+' ? 1 : 0), digits.data() + digits.size(),
                    exponent);
    // 0.05 prints as 5.000e-02, so the exponent −2 gives 3 + 2 = 5 decimals and the text 0.05000.
    const int decimals = std::max(0, 3 - exponent);
    end = std::to_chars(buffer, buffer + sizeof buffer, *p, std::chars_format::fixed, decimals).ptr;
    std::string text(buffer, end);
    // to_chars writes the point of the C locale.
    if (const std::size_t point = text.find('.'); point != std::string::npos) text[point] = decimalPoint;
    return text;
}

std::optional<double> NormalImpliedAlpha(double z) {
    // Written as a negation so that NaN is turned away along with negative z.
    if (!(z >= 0.0)) return std::nullopt;
    const std::optional<double> tail = NormalUpperTail(z);
    if (!tail) return std::nullopt;
    // Both tails count: z = 1.96 leaves about 0.025 above it, hence an alpha of about 0.05.
    return 2.0 * *tail;
}

std::optional<double> ChiSquareImpliedAlpha(double x, double degreesOfFreedom) {
    return ChiSquareUpperTail(x, degreesOfFreedom);
}
