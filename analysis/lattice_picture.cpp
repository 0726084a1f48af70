// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/lattice_picture.h"

#include <algorithm>
#include <cmath>

#include "numbers/number_text.h"

namespace {

using Vector = std::array<double, 3>;

// Matrix product a·b: applied to a column vector, b acts first and a second. The sums need the
// zeroed start.
Rotation Times(const Rotation& a, const Rotation& b) {
    Rotation product{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k) product[i][j] += a[i][k] * b[k][j];
    return product;
}

// Turns about the vertical axis (yaw) and about the horizontal one (pitch), in radians.
Rotation TurnY(double yaw) {
    // A quarter turn of yaw carries the z axis onto x.
    return {{{std::cos(yaw), 0, std::sin(yaw)}, {0, 1, 0}, {-std::sin(yaw), 0, std::cos(yaw)}}};
}
Rotation TurnX(double pitch) {
    return {{{1, 0, 0}, {0, std::cos(pitch), -std::sin(pitch)}, {0, std::sin(pitch), std::cos(pitch)}}};
}

// v must not be the zero vector, since its length is the divisor.
Vector Normalized(Vector v) {
    const double length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    for (double& x : v) x /= length;
    return v;
}

Vector Cross(const Vector& a, const Vector& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

// The spectral table's figures on screen: the full ones are beside them.
constexpr int SPECTRAL_DIGITS = 4;

}  // namespace

// Builds the report first, because its cycle and spectral rows decide how many states to generate
// and which planes to draw. Gives nothing when there is no report.
std::optional<LatticeData> LatticeDataOf(Method method, std::vector<std::string> texts, const CycleSearch& measured,
                                         const StopToken& stop) {
    std::optional<TheoryReport> report = TheoryReportOf(method, texts, measured, stop);
    if (!report) return std::nullopt;
    LatticeData data;
    data.report = std::move(*report);
    // Refers to the report's own cycle, not to the parameter, so it stays valid only while
    // data.report is left in place.
    const CycleSearch& cycle = data.report.measured;
    // Two states more than triples: the last triples wrap round the cycle.
    std::size_t triples = LATTICE_STATES;
    // Each state up to the end of the cycle starts one triple; later ones would repeat points. A
    // tail of 1 and a length of 16 give 17 triples, hence 19 states, unless LATTICE_STATES is
    // smaller.
    if (cycle.outcome == CycleSearch::Outcome::Found)
        triples = static_cast<std::size_t>(std::min<std::uint64_t>(cycle.tail + cycle.length, LATTICE_STATES));
    data.states = FirstStates(method, texts, triples + 2);
    // The planes are counted on the raw states, since DistinctPlanes works with whole numbers.
    // Without a row for t = 3 these fields keep their defaults.
    if (const SpectralRow* row = TriplesRow(data.report)) {
        data.planes = DistinctPlanes(data.states.raw, row->vector);
        data.triplePlanes = PlaneSections(*row);
    }
    if (const SpectralRow* row = SpectralRowOf(data.report, 2)) {
        data.pairLines = PlaneSections(*row);
        data.everyState = EveryStateTriples(method, texts, row->m);
    }
    return data;
}

// Measures the cycle itself, then hands over to the other overload. texts is moved only in that
// last call, after FindCycle has read it.
std::optional<LatticeData> LatticeDataOf(Method method, std::vector<std::string> texts, const StopToken& stop) {
    const std::optional<CycleSearch> measured = FindCycle(method, texts, stop);
    if (!measured) return std::nullopt;
    return LatticeDataOf(method, std::move(texts), *measured, stop);
}

// The pointer leads into report.spectral, so it must not outlive the report or a change to that
// vector; null when no row has this t.
const SpectralRow* SpectralRowOf(const TheoryReport& report, int t) {
    for (const SpectralRow& row : report.spectral) {
        if (row.t == t) return &row;
    }
    return nullptr;
}

const SpectralRow* TriplesRow(const TheoryReport& report) { return SpectralRowOf(report, 3); }

TheoryLines TheoryLinesOf(const TheoryReport& report) {
    TheoryLines lines;
    for (const PeriodCondition& condition : report.theory.conditions)
        lines.conditions.push_back(ConditionMark(condition.holds) + condition.text);
    // No conditions: the theory's own reason, which is not always the method's (Lineal with m empty).
    if (lines.conditions.empty()) {
        // front() is read only when there is at least one remark.
        lines.noConditions = report.theory.remarks.empty()
                                 ? "Sin condiciones del libro para este método."
                                 : "Sin condiciones que comprobar: " + report.theory.remarks.front() + ".";
    }
    lines.maximum = "Período máximo: " + MaximumText(report);
    lines.predicted = "Período previsto: " + PredictedText(report);
    lines.measured = "Período medido: " + MeasuredText(report);
    const Agreement agreement = AgreementOf(report);
    lines.disagrees = agreement == Agreement::Disagrees;
    // A disagreement carries the same mark as a condition that fails.
    lines.agreement = (lines.disagrees ? ConditionMark(false) : "") + AgreementText(agreement);
    lines.remarks = report.theory.remarks;
    if (report.theory.suggestion) lines.suggestion = "Sugerencia: " + *report.theory.suggestion;
    return lines;
}

// One row per t: t itself, then ν, 1/ν and the merit, then the verdict and the vector.
std::vector<std::array<SpectralCell, 6>> SpectralTableRows(const TheoryReport& report) {
    std::vector<std::array<SpectralCell, 6>> rows;
    for (const SpectralRow& row : report.spectral) {
        std::array<SpectralCell, 6> cells;
        cells[0].text = IntegerToText(row.t);
        const double figures[] = {std::sqrt(static_cast<double>(row.nu2)), row.distance, row.merit};
        for (int c = 1; c <= 3; ++c) {
            // Figures keep two texts, a short one and one in full precision. With nu2 = 10, ν is
            // shown as 3.162.
            cells[c] = {SignificantText(figures[c - 1], SPECTRAL_DIGITS), FullPrecisionText(figures[c - 1]), true};
        }
        cells[4].text = std::string(SpectralVerdict(report, row));
        cells[5].text = SpectralVectorText(row.vector);
        // Must follow the filling of all six cells: those that are not figures have no longer
        // form, so their full text repeats the short one.
        for (SpectralCell& cell : cells) {
            if (!cell.figure) cell.full = cell.text;
        }
        rows.push_back(std::move(cells));
    }
    return rows;
}

// The yaw is applied first, then the pitch tilts the turned cube.
Rotation StartingRotation() { return Times(TurnX(0.45), TurnY(0.6)); }

// The new turns multiply from the left, so they act after the current rotation and about the
// screen's axes, however the cube already lies. A dx of 100 turns it by 1 radian.
Rotation Turned(const Rotation& rotation, double dx, double dy) {
    return Times(TurnX(dy * 0.01), Times(TurnY(dx * 0.01), rotation));
}

// Needs three entries in s, not all zero. The rows of the result are the screen's axes written in
// cube coordinates.
Rotation EdgeOnRotation(std::span<const std::int64_t> s) {
    // Screen x along s, so that each plane s·u = k is a vertical line.
    const Vector along = Normalized({static_cast<double>(s[0]), static_cast<double>(s[1]), static_cast<double>(s[2])});
    // The helper must not be nearly parallel to s, or the cross product would vanish: for s = (0,
    // 0, 1) the y axis is used instead of z.
    const Vector helper = std::fabs(along[2]) < 0.9 ? Vector{0, 0, 1} : Vector{0, 1, 0};
    const Vector up = Normalized(Cross(helper, along));
    // The cross product of two perpendicular unit vectors already has length 1, and this order
    // keeps the axes right-handed, so the picture is not mirrored.
    return {along, up, Cross(along, up)};
}

// Never below 1, so it can serve as a divisor; infinities and NaN are skipped. The values 0.2 and
// −3 give 3.
double PictureTop(std::span<const double> uniform) {
    double top = 1;
    for (double x : uniform) {
        if (std::isfinite(x)) top = std::max(top, std::fabs(x));
    }
    return top;
}

// Moves the centre of the cube [0, top]³ to the origin, so that it turns about its middle, and
// scales its side to 1. The rotated depth is dropped: a parallel projection without perspective.
std::array<double, 2> Projected(const Rotation& rotation, double top, double x, double y, double z) {
    const Vector p = {x / top - 0.5, y / top - 0.5, z / top - 0.5};
    return {rotation[0][0] * p[0] + rotation[0][1] * p[1] + rotation[0][2] * p[2],
            rotation[1][0] * p[0] + rotation[1][1] * p[1] + rotation[1][2] * p[2]};
}

std::array<CubeEdge, 12> CubeEdges(double top) {
    std::array<CubeEdge, 12> edges{};
    // Four edges along each axis, at the four corners of the other two.
    for (int edge = 0; edge < 12; ++edge) {
        // Edge 6 gives axis 1, a = 0, b = 1: it runs along y, with z = 0 and x = top.
        const int axis = edge / 4, a = edge % 2, b = edge / 2 % 2;
        auto& [from, to] = edges[static_cast<std::size_t>(edge)];
        from[axis] = 0, to[axis] = top;
        from[(axis + 1) % 3] = to[(axis + 1) % 3] = a * top;
        from[(axis + 2) % 3] = to[(axis + 2) % 3] = b * top;
    }
    return edges;
}

std::string LatticePictureCaption(const LatticeData* data, bool edgeOn) {
    if (!data) return "Calculando…";
    // Takes off the two extra states that LatticeDataOf adds, to count triples; the guard keeps
    // the unsigned subtraction from wrapping round.
    const std::size_t states = data->states.uniform.size();
    std::string caption = LatticeCaption(data->report, states >= 2 ? states - 2 : 0, data->planes);
    // Without a row for t = 3 there are no planes to explain, so the caption ends here, even when
    // edgeOn is set.
    if (!TriplesRow(data->report)) return caption;
    caption += "; " + PlaneFamiliesCaption(data->report.spectral);
    if (ShowsOtherStates(data->report.measured, data->everyState.size())) caption += "; " + std::string(OTHER_STATES_TEXT);
    caption += ". " + std::string(PLANE_BOUND_MEANING);
    return edgeOn ? caption + " Vista de canto: cada plano es una línea." : caption;
}

// Empty while data is null, without a row for t = 3, and in the edge-on view.
std::string LatticeHint(const LatticeData* data, bool edgeOn) {
    return data && TriplesRow(data->report) && !edgeOn ? "Arrastre para girar el cubo." : "";
}
