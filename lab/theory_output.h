// SPDX-License-Identifier: GPL-3.0-or-later
// What «teoria» prints for a method's texts: the period theory, the
// measurement beside it and the spectral test.
#pragma once

#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "analysis/theory_report.h"
#include "lab/command_line.h"

// Lines ended by LF: Método, Condiciones (✓ or ✗ and the words), Período
// máximo, Período previsto, Período medido, the agreement, Sugerencia,
// Observaciones and the spectral table (t, ν², s, 1/ν, μ, Knuth's word).
std::string TheoryText(const TheoryReport& report);

// {"metodo", "condiciones": [{"texto", "cumple"}], "periodoMaximo",
// "periodoPrevisto" (the predicted cycle or null), "cola", "ciclo" (the
// measured ones as CycleJson gives them), "sugerencia" (or null), "espectral":
// [{"t", "nu2", "vector", "distancia", "merito"}]}; integers as integers.
nlohmann::json TheoryJson(const TheoryReport& report);

// The report of the command's texts in its format; always status 0.
[[nodiscard]] int RunTheory(const TheoryCommand& command, std::ostream& out, std::ostream& err);
