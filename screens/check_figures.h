// SPDX-License-Identifier: GPL-3.0-or-later
// The figures behind a check's verdict, for its result boxes' tooltips: the
// statistic, its p-value and the α that the typed reference value implies.
// The numbers come from analysis/hypothesis_tests.h; only the wording is here.
#pragma once

#include <QString>
#include <string_view>

#include "generators/generated_sequence.h"

// «Z₀ = (promedio − 0.5)·√600 = -0.2613», «p (dos colas) = 0.7939» and
// «z = 1.96 implica α = 2(1 − Φ(z)) = 0.0500».
[[nodiscard]] QString MeanFigures(const GeneratedSequence& sequence, std::string_view acceptance);
// «X = 600·S² = 57.8623» and «p (dos colas) = 2·mín(F₄₉(X), 1 − F₄₉(X)) = 0.3614».
[[nodiscard]] QString VarianceFigures(const GeneratedSequence& sequence);
// «X₀ = 5.6000», «p = 1 − F₉(X₀) = 0.7792» and «16.919 implica α = 1 − F₉(16.919) = 0.0500».
[[nodiscard]] QString ChiSquareFigures(const GeneratedSequence& sequence, std::string_view theoretical);
