// SPDX-License-Identifier: GPL-3.0-or-later
// What «repetir» prints: each test's fraction of runs rejected against α with
// its band, and the histogram of its p-values.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "analysis/repetition.h"

// Lines ended by LF: the method, the runs and α with the band's note (naming
// the tests centred on their noted size), a table aligned in columns
// «Prueba, Fracción rechazada, Centro, Banda, Veredicto», then each test's
// histogram, one line a bin with a bar of «#» as long as its count over the
// runs allows.
[[nodiscard]] std::string RepetitionText(const Repetition& repetition, Method method, const RepetitionPlan& plan,
                                         char decimalPoint);

// A header line and one line per test: prueba, fraction, α, centre, band (half its width), verdict,
// tested, rejected and the ten counts, full precision with the given separator.
[[nodiscard]] std::string RepetitionTsv(const Repetition& repetition, const RepetitionPlan& plan, char decimalPoint);

// {"metodo", "veces", "cantidad", "semillas", "alfa", "corridas", "omitidas",
// "pruebas": [{"prueba", "fraccion", "alfa", "centro", "banda", "veredicto", "probadas",
// "rechazadas", "histograma": [10 counts]}]}.
[[nodiscard]] nlohmann::json RepetitionJson(const Repetition& repetition, Method method, const RepetitionPlan& plan);
