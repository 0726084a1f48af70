// SPDX-License-Identifier: GPL-3.0-or-later
// Everything «Período y retícula» and velmora-lab teoria show for a method's
// texts: the period theory, the measured cycle beside it and, for the linear
// and multiplicative methods, the spectral test.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "analysis/period_theory.h"
#include "analysis/lattice.h"
#include "analysis/lattice_lines.h"
#include "generators/cycle.h"

struct TheoryReport {
    Method method = Method::Linear;
    PeriodTheory theory;
    CycleSearch measured;
    // t = 2 … 6 for Lineal and Multiplicativo with whole a, c and m from 2
    // to 2^53; empty otherwise.
    std::vector<SpectralRow> spectral;
};

// Runs the cycle search (up to 4·10^7 steps) and the spectral test: call it
// off the interface thread.
[[nodiscard]] TheoryReport TheoryReportOf(Method method, TypedTexts texts);
// The same, given up (none) as soon as stop is requested.
[[nodiscard]] std::optional<TheoryReport> TheoryReportOf(Method method, TypedTexts texts, const StopToken& stop);
// The same around measured, FindCycle's search for these texts, done already; none if stop is requested.
[[nodiscard]] std::optional<TheoryReport> TheoryReportOf(Method method, TypedTexts texts, const CycleSearch& measured,
                                                         const StopToken& stop);

enum class Agreement {
    Agrees,      // the predicted tail and cycle are the measured ones
    Compatible,  // the search stopped at its cap, short of a predicted tail and cycle longer than that
    Disagrees,   // they differ, or nothing was measured: a fault in the theory or in the search
    NotCompared, // the theory predicts no tail and cycle
};

// A prediction beyond the search's reach is compatible with «no state repeats»
// when its tail and cycle add up to more states than the search walks; a
// prediction disagrees with a search stopped by overflow or with nothing
// generated.
Agreement AgreementOf(const TheoryReport& report);

// Whether the conditions that decide the maximum period all hold: the
// spectral rating presumes it. Lineal 7, 4, 2, 16 (a constant list): no.
bool ReachesMaximum(const PeriodTheory& theory);
// Knuth's word for the row's μ_t, or MERIT_NOT_APPLICABLE when the period is
// not the maximum (Multiplicativo 6, 5, 16 repeats after 2 states).
std::string_view SpectralVerdict(const TheoryReport& report, const SpectralRow& row);

// The texts both front ends show, so that they say the same:
// TailAndCycleWords for a tail and a cycle, «cola 0, ciclo 16».
std::string TailAndCycleText(const TailAndCycle& cycle);
// «16», or «—» when the theory gives no maximum.
std::string MaximumText(const TheoryReport& report);
// The predicted tail and cycle, or «la teoría no lo predice».
std::string PredictedText(const TheoryReport& report);
// The measured tail and cycle, or the cycle search's own description.
std::string MeasuredText(const TheoryReport& report);
// «la previsión y la medición coinciden», «la previsión y la medición son
// compatibles», «¡la previsión y la medición no coinciden!», or «no hay
// previsión que comparar».
std::string AgreementText(Agreement agreement);
// The mark before a condition's words, its space included: «✓ » if it holds, else «✗ ».
std::string ConditionMark(bool holds);
// A spectral row's shortest vector s: {1, -2, 1} → «(1, -2, 1)».
std::string SpectralVectorText(const std::vector<std::int64_t>& s);

// The caption of the lattice picture, triples consecutive triples drawn from
// x(1) whose t = 3 vector takes planes values: how many states they hold,
// «16 estados: el ciclo entero» when they are all of them, then «los 16 tríos
// dibujados ocupan 4 de a lo sumo 4 planos (s = (1, -2, 1))».
std::string LatticeCaption(const TheoryReport& report, std::size_t triples, std::uint64_t planes);
// What «a lo sumo N» counts, in one sentence, for the window and the guide.
inline constexpr std::string_view PLANE_BOUND_MEANING =
    "N cuenta los planos paralelos, a lo largo del vector s, que cortan el cubo de todos los estados posibles: "
    "cada trío del generador, dibujado o no, está en uno de ellos.";

// The first count states from x(1), as the cycle search walks them (the
// newest value of each), raw and scaled as the list scales them; fewer when
// a step is refused or nothing is generated.
struct StateRun {
    std::vector<double> raw;
    std::vector<double> uniform;
};
StateRun FirstStates(Method method, TypedTexts texts, std::size_t count);

// Up to this m the lattice pictures show every state, not only the seed's.
inline constexpr std::uint64_t EVERY_STATE_MODULUS = 256;
// Each state x = 0 … m − 1 with the next two, (x, f(x), f(f(x))), scaled as
// the list scales them: every point of the lattice, on the seed's cycle or
// not. For the methods with a spectral test (Lineal, Multiplicativo) and
// 2 ≤ m ≤ EVERY_STATE_MODULUS, m the texts' own; none otherwise.
// Multiplicativo 7, 5, 16: 16 triples, (1, 5, 9) / 15 among them.
std::vector<UnitPoint> EveryStateTriples(Method method, TypedTexts texts, std::uint64_t m);
// What the caption adds when the picture shows states off the seed's cycle.
inline constexpr std::string_view OTHER_STATES_TEXT = "en claro, los demás estados de 0 a m − 1";
// Whether every states drawn for the lattice hold more than the tail and cycle measured:
// Multiplicativo 7, 5, 16's 16 states against its cycle of 4, yes.
bool ShowsOtherStates(const CycleSearch& measured, std::size_t every);
