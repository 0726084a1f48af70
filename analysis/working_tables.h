// SPDX-License-Identifier: GPL-3.0-or-later
// The working table of a chi-square test, as a student writes it by hand:
// each class with O, E and (O − E)²/E, and the total, X₀.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/hypothesis_tests.h"

// One class's row: its name, O, E and (O − E)²/E, as the statistic adds it.
struct ClassWorkingRow {
    std::string label;
    double observed = 0.0;
    double expected = 0.0;
    double contribution = 0.0;
};

struct ClassWorking {
    std::string_view classHeader;  // «Intervalo», «Mano», «Celda», «Hueco»
    std::vector<ClassWorkingRow> rows;
    // The rows from here on are subtracted from the total (Series' thirds: X₀ = ψ²₂ − ψ²₁); rows.size() for none.
    std::size_t subtractedFrom = 0;
    double total = 0.0;  // X₀, summed as the test sums it
};

// The working table of a test with classes (Chi-cuadrada, Póker, Series, Series en 3 dimensiones, Huecos);
// none for another test or one that does not apply. Chi-cuadrada of 0.05, 0.15, 0.17, 0.95: the ten
// intervals, «0.1–0.2» with O = 2, E = 0.4, (O − E)²/E = 6.4, total 11.
[[nodiscard]] std::optional<ClassWorking> ClassWorkingOf(const TestResult& test);
