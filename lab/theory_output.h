// SPDX-License-Identifier: GPL-3.0-or-later
// What «teoria» prints for a method's texts: the period theory, the
// measurement beside it and the spectral test.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "analysis/theory_report.h"

// Lines ended by LF: Método, Condiciones (✓ or ✗ and the words), Período
// máximo, Período previsto, Período medido, Comparación, Sugerencia, a line
// «Nota: …» per remark and the spectral table (t, ν², s, 1/ν, μₜ, Knuth's
// word, planos a lo sumo); Condiciones, Comparación, Sugerencia and the table
// only where there is something to say.
std::string TheoryText(const TheoryReport& report);

// {"metodo", "condiciones": [{"texto", "cumple"}], "periodoMaximo",
// "periodoPrevisto" (the predicted cycle or null), "cola", "ciclo" (the
// measured ones as CycleJson gives them), "sugerencia" (or null), "motivo"
// (why the theory refuses the texts, or null), "espectral":
// [{"t", "nu2", "vector", "distancia", "merito"}]}; integers as integers.
nlohmann::json TheoryJson(const TheoryReport& report);
