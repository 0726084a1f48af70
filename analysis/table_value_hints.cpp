// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/table_value_hints.h"

#include <cmath>
#include <iterator>

#include "analysis/significance.h"
#include "analysis/table_values.h"
#include "checks/checks.h"
#include "generators/generated_sequence.h"
#include "numbers/number_text.h"
#include "numbers/reading_hints.h"

namespace {

constexpr int CLASS_DEGREES_OF_FREEDOM = CLASS_COUNT - 1;
// The variance limits are tabled for a sequence of fixed length: 50 values, 49 degrees.
constexpr int VARIANCE_DEGREES_OF_FREEDOM = SEQUENCE_LENGTH - 1;

// Below it no chi-square quantile with 49 gl lies at any usual level (the
// one at α/2 = 5·10⁻⁷ is about 14.7).
constexpr double SMALLEST_LIMIT = 10.0;

// How near, relatively, a typed limit times a divisor comes to a tabled
// value to be taken for it divided: a textbook's three digits are well
// inside, and 588 and 600 stay apart (2 %).
constexpr double DIVIDED_TOLERANCE = 0.01;

std::string Degrees(int degrees) { return ShortestText(degrees) + " gl"; }

std::optional<std::string> ChiSquareAdvice(const LooseNumber& typed) {
    // Without a percent sign only a number strictly between 0 and 1 counts; a plain 95 may be
    // meant as a chi-square value.
    const bool probability = !typed.percent && typed.value > 0.0 && typed.value < 1.0;
    if (!typed.percent && !probability) return std::nullopt;
    const double fraction = typed.percent ? typed.value / 100.0 : typed.value;
    // Percentages are bounded only here: 0 %, 100 % and 120 % drop out.
    if (!(fraction > 0.0 && fraction < 1.0)) return std::nullopt;
    // 0.95 is a level, 0.05 its α: a level is the larger side.
    const bool level = fraction >= 0.5;
    const double alpha = level ? 1.0 - fraction : fraction;
    const std::string table = " escriba el de la tabla con " + Degrees(CLASS_DEGREES_OF_FREEDOM);
    for (const double offered : OFFERED_ALPHAS) {
        // 1 − 0.95 is not exactly 0.05 in binary, so the levels are compared with a tolerance.
        if (std::fabs(alpha - offered) > 1e-9) continue;
        const std::string value = TableValueText(TableValuesFor(offered).chiSquare);
        if (level) {
            // Rounds the percentage to four decimals, so that ShortestText does not print a binary
            // residue: 0.95 → 950000 → 95.
            return "Parece el nivel " + ShortestText(std::round((1.0 - offered) * 1e6) / 1e4) +
                   " %, no un valor de chi-cuadrada:" + table + " para ese nivel, " + value;
        }
        return "Parece la probabilidad α = " + AlphaLevelText(offered) + ", no un valor de chi-cuadrada:" + table +
               " para ese α, " + value;
    }
    // Reached by a fraction that matches no offered level, such as 0.8; the default level's value
    // serves as the example.
    return "Parece un nivel o una probabilidad, no un valor de chi-cuadrada:" + table + ", " +
           TableValueText(TableValuesFor(DEFAULT_ALPHA).chiSquare) + " para el 95 %";
}

struct Divisor {
    double by;
    const char* name;
};
constexpr Divisor DIVISORS[] = {
    {SEQUENCE_LENGTH - 1.0, "n − 1 = 49"},
    {12.0 * (SEQUENCE_LENGTH - 1), "12 (n − 1) = 588"},
    {12.0 * SEQUENCE_LENGTH, "12 n = 600"},
};

using LimitOf = std::optional<double> (*)(const TableValues&);

// These two pick the limit, so that one body serves both fields.
std::optional<double> Lower(const TableValues& values) { return values.varianceLower; }
std::optional<double> Upper(const TableValues& values) { return values.varianceUpper; }

std::optional<std::string> DividedLimitAdvice(double typed, LimitOf limit) {
    // Zero, negative numbers and anything from 10 up are not taken for divided limits.
    if (!(typed > 0.0 && typed < SMALLEST_LIMIT)) return std::nullopt;
    // The nearest of the tabled values divided, as a textbook rounds it.
    const Divisor* nearest = nullptr;
    double nearestAlpha = 0.0;
    // Starting at the tolerance means that only a match closer than 1 % can win, and each later
    // one must be strictly closer.
    double nearestError = DIVIDED_TOLERANCE;
    for (const Divisor& divisor : DIVISORS) {
        for (const double alpha : OFFERED_ALPHAS) {
            // Dereferenced without a check, so each offered level must have both variance limits
            // in its table values.
            const double tabled = *limit(TableValuesFor(alpha));
            const double error = std::fabs(typed * divisor.by - tabled) / tabled;
            if (error < nearestError) {
                nearest = &divisor;
                nearestAlpha = alpha;
                nearestError = error;
            }
        }
    }
    if (nearest) {
        return "Parece el límite ya dividido entre " + std::string(nearest->name) +
               ": escriba el valor de la tabla sin dividir, " + TableValueText(limit(TableValuesFor(nearestAlpha))) +
               " (α = " + AlphaLevelText(nearestAlpha) + ")";
    }
    // No divisor came close, but the number is still too small for a limit, so the advice names
    // neither a divisor nor a guessed α.
    return "Parece un límite ya dividido: escriba el valor de la tabla de chi-cuadrada con " +
           Degrees(VARIANCE_DEGREES_OF_FREEDOM) + " sin dividir, " +
           TableValueText(limit(TableValuesFor(DEFAULT_ALPHA))) + " para α = " + AlphaLevelText(DEFAULT_ALPHA);
}

std::optional<std::string> LimitHint(std::string_view text, LimitOf limit) {
    const std::optional<LooseNumber> typed = ReadLoosely(text);
    // A percentage skips the search for divisors and gets the general hint.
    if (typed && !typed->percent) {
        if (std::optional<std::string> advice = DividedLimitAdvice(typed->value, limit)) return advice;
    }
    const std::string example = TableValueText(limit(TableValuesFor(DEFAULT_ALPHA)));
    return ReadingHint(text, {.example = example});
}

}  // namespace

std::optional<std::string> ChiSquareHint(std::string_view text) {
    // The specific advice goes first; text that cannot be read as a number, or that looks like no
    // level, falls through to ReadingHint with the default level's value as its example.
    if (const std::optional<LooseNumber> typed = ReadLoosely(text)) {
        if (std::optional<std::string> advice = ChiSquareAdvice(*typed)) return advice;
    }
    const std::string example = TableValueText(TableValuesFor(DEFAULT_ALPHA).chiSquare);
    return ReadingHint(text, {.example = example});
}

std::optional<std::string> LowerLimitHint(std::string_view text) { return LimitHint(text, Lower); }

std::optional<std::string> UpperLimitHint(std::string_view text) { return LimitHint(text, Upper); }
