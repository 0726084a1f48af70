// SPDX-License-Identifier: GPL-3.0-or-later
// What «Período y retícula» shows of a method screen's run, for both front
// ends: the theory's lines, the spectral table's cells, the pairs and the
// triples of the first states, the cube's turns and what the picture says.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/lattice_lines.h"
#include "analysis/theory_report.h"

// What one generation gives the window: the report and the first states.
struct LatticeData {
    TheoryReport report;
    StateRun states;          // the first min(μ + λ, 20 000) + 2 states from x(1): as many triples as μ + λ
    std::uint64_t planes = 0; // distinct planes of the triples along t = 3's vector; 0 without it
    // The lines of the pairs (t = 2) and the planes of the triples (t = 3) to draw over them.
    std::vector<PlaneSection> pairLines;
    std::vector<PlaneSection> triplePlanes;
    // For m up to EVERY_STATE_MODULUS, every state with its next two, the seed's cycle or not.
    std::vector<UnitPoint> everyState;
};

// The first states to draw.
inline constexpr std::size_t LATTICE_STATES = 20'000;

// The report around measured, the texts' cycle as the run found it, and the
// states to draw; none once stop is requested.
[[nodiscard]] std::optional<LatticeData> LatticeDataOf(Method method, std::vector<std::string> texts,
                                                     const CycleSearch& measured, const StopToken& stop);
// The same for texts whose cycle is searched here first.
[[nodiscard]] std::optional<LatticeData> LatticeDataOf(Method method, std::vector<std::string> texts,
                                                     const StopToken& stop);

// The spectral row of t; none without it.
[[nodiscard]] const SpectralRow* SpectralRowOf(const TheoryReport& report, int t);
// The spectral row of t = 3, whose vector's planes the cube shows; none without it.
[[nodiscard]] const SpectralRow* TriplesRow(const TheoryReport& report);

// The theory's words as the window shows them, line by line.
struct TheoryLines {
    std::vector<std::string> conditions;  // each led by its mark: «✓ c y m son primos entre sí»
    std::string noConditions;             // when there are none: why, or that the book gives none
    std::string maximum;                  // «Período máximo: 16»
    std::string predicted;                // «Período previsto: cola 0, ciclo 16»
    std::string measured;                 // «Período medido: cola 0, ciclo 16»
    std::string agreement;                // «la previsión y la medición coinciden»; led by «✗ » when they disagree
    bool disagrees = false;               // to be marked too
    std::vector<std::string> remarks;     // the theory's notes, after the agreement
    std::optional<std::string> suggestion;  // «Sugerencia: …»
};
[[nodiscard]] TheoryLines TheoryLinesOf(const TheoryReport& report);

// The spectral table's column headers and, per row, its cells: the figures
// shown to four significant digits, each with its full figure beside it.
inline constexpr std::array<std::string_view, 6> SPECTRAL_HEADERS = {"t", "ν_t", "1/ν_t", "μₜ", "Valoración", "s"};
struct SpectralCell {
    std::string text;  // as shown: «4.123»
    std::string full;  // in full, for the tooltip and the copy: «4.123105625617661»
    bool figure = false;
};
[[nodiscard]] std::vector<std::array<SpectralCell, 6>> SpectralTableRows(const TheoryReport& report);

// The cube's orientation: its rows are the screen's x, the screen's y and the depth.
using Rotation = std::array<std::array<double, 3>, 3>;
// A slight turn, so that the cube shows as a cube at first.
[[nodiscard]] Rotation StartingRotation();
// The rotation after a drag of dx, dy pixels (an arrow key is a drag of 10).
[[nodiscard]] Rotation Turned(const Rotation& rotation, double dx, double dy);
// The view along the planes s·u = k of the vector s: each plane is a vertical line.
[[nodiscard]] Rotation EdgeOnRotation(std::span<const std::int64_t> s);
// The scale of the drawn states: 1, or their largest finite magnitude
// where a modulus that is not whole scales them past 1.
[[nodiscard]] double PictureTop(std::span<const double> uniform);
// Where the point (x, y, z) of the cube [0, top]³ shows, turned and seen
// from the front: x to the right and y upwards from the cube's centre, in
// units of the cube's side.
[[nodiscard]] std::array<double, 2> Projected(const Rotation& rotation, double top, double x, double y, double z);

// The two pictures' name, and the title above each.
inline constexpr std::string_view LATTICE_VIEW_NAME = "Pares y tríos de la sucesión";
inline constexpr std::string_view PAIRS_TITLE = "Pares (uᵢ, uᵢ₊₁)";
inline constexpr std::string_view TRIPLES_TITLE = "Tríos (uᵢ, uᵢ₊₁, uᵢ₊₂)";

// The twelve edges of the cube [0, top]³, each from one corner to another.
using CubeEdge = std::array<std::array<double, 3>, 2>;
[[nodiscard]] std::array<CubeEdge, 12> CubeEdges(double top);

// What the pictures show: the states, the planes and what «a lo sumo N»
// counts, with «Vista de canto…» when seen edge-on; «Calculando…» without data.
[[nodiscard]] std::string LatticePictureCaption(const LatticeData* data, bool edgeOn);
// How to turn the cube, for the window only; empty when there is no cube to turn or it is seen edge-on.
[[nodiscard]] std::string LatticeHint(const LatticeData* data, bool edgeOn);
