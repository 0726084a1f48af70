// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/call_pictures.h"

#include <cmath>
#include <optional>

#include "analysis/chart_data.h"
#include "analysis/lattice_picture.h"
#include "analysis/lattice_steps.h"
#include "analysis/run_title.h"
#include "numbers/number_text.h"

namespace {

using nlohmann::json;

// A request the page cannot have meant: its answer is the reason.
struct PictureRefusal {
    // Thrown by the functions that read the request and caught in PictureAnswer. It must not leave
    // this file, because AnswerCall has no handler for this type.
    std::string message;
};

// The file names the desktop's «Guardar imagen…» proposes.
constexpr auto CHARTS_FILE_NAME = "graficas.png";
constexpr auto LATTICE_FILE_NAME = "reticula.png";

// The texts the cycle and the states start from: blank before the first generation, as on the desktop.
std::vector<std::string> SearchedTexts(Method method, const std::vector<std::string>& texts) {
    // The cycle search and the lattice use this list, whose length is InputCount even when nothing
    // was generated. The captions and the stepping boxes are given the original texts instead, so
    // they can still tell that there was no generation.
    return texts.empty() ? std::vector<std::string>(static_cast<std::size_t>(InputCount(method))) : texts;
}

std::vector<ReportParameter> Parameters(Method method, const std::vector<std::string>& texts) {
    std::vector<ReportParameter> parameters;
    const auto names = ParameterNames(method);
    // Stops at the shorter of the two lists, so before the first generation the result is empty
    // and the title names no parameters.
    for (std::size_t i = 0; i < texts.size() && i < names.size(); ++i)
        parameters.push_back({std::string(names[i]), texts[i]});
    return parameters;
}

// The date in the caption comes from the request as day, month, year, and is not read from a clock
// here.
CalendarDate DateOf(const json& request) {
    const auto date = request.find("date");
    if (date == request.end() || !date->is_array() || date->size() != 3)
        throw PictureRefusal{"Falta la fecha «date» [día, mes, año]."};
    for (const json& part : *date) {
        // The test is on the JSON type, so 3.0 is refused where 3 is accepted. Whether the three
        // numbers form a real date is not tested here.
        if (!part.is_number_integer()) throw PictureRefusal{"La fecha «date» no son tres enteros."};
    }
    return {(*date)[0].get<int>(), (*date)[1].get<int>(), (*date)[2].get<int>()};
}

// The texts are the screen's last generation unless the request says they
// were stepped in the view («stepped»: true), which no n of the screen's describes.
std::string TitleLine(const json& request, Method method, std::string_view runName,
                      const std::vector<std::string>& texts, std::size_t count) {
    // "charts" and "lattice" both build their caption here, so both need a date in the request;
    // "cube" does not. For stepped texts count is left unused.
    const std::string description = RunDescription(runName, Parameters(method, texts));
    if (request.value("stepped", false)) return SteppedPictureTitleLine(description, DateOf(request));
    return PictureTitleLine(description, count, DateOf(request));
}

json CountsJson(const std::vector<ClassCount>& counts) {
    json list = json::array();
    for (const ClassCount& count : counts) {
        // The observed count goes out twice, as a number to draw with and as a text to show.
        list.push_back({{"label", count.label},
                        {"observed", count.observed},
                        {"observedText", SignificantText(count.observed, 6)},
                        {"expected", count.expected}});
    }
    return list;
}

json TicksJson(const std::vector<Tick>& ticks) {
    json list = json::array();
    for (const Tick& tick : ticks) list.push_back({{"at", tick.at}, {"text", tick.text}});
    return list;
}

// The axis from low to high, ticked every step.
json AxisJson(double low, double high, double step, bool fromLow = false) {
    // The ticks are computed here, so the page draws the positions and texts it is given. fromLow
    // is set for the series' index axis, which starts at 1 and not at 0.
    return {{"low", low}, {"high", high}, {"ticks", TicksJson(AxisTicks(low, high, step, fromLow))}};
}

json ChartsJson(const json& request, Method method, std::string_view runName, const std::vector<std::string>& texts,
                std::span<const double> values) {
    // The data are computed from the searched texts, but the caption below uses the original ones.
    const std::vector<std::string> searched = SearchedTexts(method, texts);
    const ChartData data = ChartDataFor(method, searched, values, FindCycle(method, searched));
    const FrequencyAxis frequency = FrequencyAxisOf(data.classes);
    const SeriesAxis series = SeriesAxisOf(data.values);
    // The index axis runs from 1 to count, so with no value or just one it would have no width.
    // Taking at least 2 keeps it from 1 to 2.
    const double count = static_cast<double>(std::max<std::size_t>(data.values.size(), 2));
    json cycle = nullptr;
    // "cycle" stays null unless the search really found one; a search that ended otherwise has no
    // tail and length to draw. The description is sent in either case.
    if (data.cycle && data.cycle->outcome == CycleSearch::Outcome::Found)
        cycle = {{"tail", data.cycle->tail}, {"length", data.cycle->length}};
    json histogramNotes = json::array();
    json pairsNotes = json::array();
    json seriesNotes = json::array();
    // The first class stands for the others in the note on the expected count. The test for
    // emptiness must stay, since front() on an empty vector is undefined.
    if (!data.classes.empty()) histogramNotes.push_back(ExpectedNote(data.classes.front().expected));
    // Values outside the unit interval concern both the histogram and the pairs, so each panel
    // gets its own wording, chosen by the flag. Panels with nothing to say send an empty list.
    if (data.outsideUnit > 0) {
        histogramNotes.push_back(OutsideUnitNote(data.outsideUnit, false));
        pairsNotes.push_back(OutsideUnitNote(data.outsideUnit, true));
    }
    if (series.notFinite > 0) seriesNotes.push_back(NotFiniteNote(series.notFinite));
    const ChartWords& words = CHART_WORDS;
    return {{"title", WindowTitleOf("Gráficas", runName)},
            {"name", words.view},
            {"caption", TitleLine(request, method, runName, texts, values.size())},
            {"fileName", CHARTS_FILE_NAME},
            {"description", ChartsDescription(data)},
            {"values", data.values},
            {"classes", CountsJson(data.classes)},
            {"cells", CountsJson(data.cells)},
            {"outsideUnit", data.outsideUnit},
            {"histogram",
             {{"title", words.histogram},
              {"x", AxisJson(0, 1, 0.2)},
              {"y", AxisJson(0, frequency.top, frequency.step)},
              {"xName", words.classValue},
              {"yName", words.frequency},
              {"notes", histogramNotes}}},
            {"pairs",
             {{"title", words.pairs},
              {"axis", AxisJson(0, 1, 0.2)},
              {"points", ConsecutivePairs(data.values)},
              {"xName", words.current},
              {"yName", words.next},
              {"notes", pairsNotes}}},
            {"series",
             {{"title", words.series},
              {"x", AxisJson(1, count, TickStep(count, 5), true)},
              {"y", AxisJson(series.low, series.high, series.step)},
              {"xName", words.index},
              {"yName", words.current},
              {"notes", seriesNotes}}},
            {"cyclePanel", {{"title", words.cycle}, {"tail", words.tail}, {"ring", words.ring}}},
            {"cycle", cycle},
            {"cycleDescription", data.cycleDescription},
            {"states", data.states}};
}

// The last lattice computed, kept for the cube's turns: they redraw it without the long search.
struct KeptLattice {
    // The method and the texts are the key, and the data must be the result for exactly that pair.
    Method method;
    std::vector<std::string> texts;
    LatticeData data;
};
// One lattice for the whole program, shared by "lattice" and "cube" calls whatever screen they
// come from. Asking for another screen's lattice replaces it, and going back computes it again.
std::optional<KeptLattice> kept;

const LatticeData& LatticeFor(Method method, const std::vector<std::string>& texts) {
    // The full key is compared, because two methods may be given the same texts. The reference
    // returned points into kept, so it holds until a call with another key replaces the content;
    // callers use it within their own call and do not store it.
    if (!kept || kept->method != method || kept->texts != texts) {
        // Nobody asks this source to stop, so the search runs to its end. The dereference below
        // relies on that: the result is optional, and an uninterrupted search is expected to give
        // one.
        const StopSource never;
        std::optional<LatticeData> data =
            LatticeDataOf(method, texts, FindCycle(method, texts), never.get_token());
        // Replaced after the search has finished, so an exception during it leaves the earlier
        // lattice and its key intact.
        kept = KeptLattice{method, texts, std::move(*data)};
    }
    return kept->data;
}

// Writes three rows of three numbers, the form RotationOf reads, so a rotation from an answer can
// go back in the next request.
json RotationJson(const Rotation& rotation) {
    json rows = json::array();
    for (const auto& row : rotation) rows.push_back(row);
    return rows;
}

// An absent rotation means the starting view, but a null one is refused like any other value that
// is not an array. Size and type are tested before each access, and the nine numbers are then
// taken as they come.
Rotation RotationOf(const json& request) {
    const auto rotation = request.find("rotation");
    if (rotation == request.end()) return StartingRotation();
    Rotation read{};
    if (!rotation->is_array() || rotation->size() != 3) throw PictureRefusal{"«rotation» no es una matriz de 3 × 3."};
    for (std::size_t i = 0; i < 3; ++i) {
        const json& row = (*rotation)[i];
        if (!row.is_array() || row.size() != 3) throw PictureRefusal{"«rotation» no es una matriz de 3 × 3."};
        for (std::size_t j = 0; j < 3; ++j) {
            if (!row[j].is_number()) throw PictureRefusal{"«rotation» no es una matriz de 3 × 3."};
            read[i][j] = row[j].get<double>();
        }
    }
    return read;
}

// The cube seen through rotation: its twelve edges and the triples, each a
// point (x right, y up) from the centre in units of the cube's side; the
// caption and the hint as they read for this view.
json CubeJson(const LatticeData& data, const Rotation& rotation, bool edgeOn) {
    const std::vector<double>& u = data.states.uniform;
    // The side of the drawn cube follows from the run's values. The edges, the triples and the
    // planes are all projected with this same top, or they would not line up.
    const double top = PictureTop(u);
    json edges = json::array();
    for (const auto& [from, to] : CubeEdges(top)) {
        const auto p = Projected(rotation, top, from[0], from[1], from[2]);
        const auto q = Projected(rotation, top, to[0], to[1], to[2]);
        // Each edge is four numbers: x and y of one end, then x and y of the other.
        edges.push_back({p[0], p[1], q[0], q[1]});
    }
    // To a ten-thousandth of the cube's side, well below a pixel of any
    // picture of it: a third of the digits to send on every turn.
    const auto AddProjected = [&](std::vector<double>& flat, double x, double y, double z) {
        const auto p = Projected(rotation, top, x, y, z);
        // Coordinates are appended flat, so point k has its x at 2k and its y at 2k + 1. The
        // rounding turns 0.123456 into 1234.56, then 1235, then 0.1235.
        flat.insert(flat.end(), {std::round(p[0] * 1e4) / 1e4, std::round(p[1] * 1e4) / 1e4});
    };
    // Points of the unit cube, as the lattice's lines and states are given, in the picture's [0, top]³.
    const auto ProjectedUnitPoints = [&](std::span<const UnitPoint> unitPoints) {
        std::vector<double> flat;
        // Unit points are scaled before projecting: with a top of 2, a coordinate of 0.5 becomes
        // 1. The run's own values below are passed without this factor.
        for (const UnitPoint& p : unitPoints) AddProjected(flat, p[0] * top, p[1] * top, p[2] * top);
        return flat;
    };
    std::vector<double> points;
    // The triples overlap: five values give those starting at 0, 1 and 2. The limit is written as
    // i + 2 < size because size - 2 is unsigned and would wrap to a huge number for fewer than two
    // values.
    for (std::size_t i = 0; i + 2 < u.size(); ++i) AddProjected(points, u[i], u[i + 1], u[i + 2]);
    // For a small m, every state with its next two, under the run's own.
    std::vector<double> others = ProjectedUnitPoints(data.everyState);
    // Seen edge-on, each plane of the triples is a line across the cube.
    json planes = json::array();
    // In any other view the list is sent empty, since a plane would not appear there as a line.
    if (edgeOn) {
        for (const PlaneSection& plane : data.triplePlanes) planes.push_back(ProjectedUnitPoints(plane.corners));
    }
    const std::string caption = LatticePictureCaption(&data, edgeOn);
    const std::string hint = LatticeHint(&data, edgeOn);
    // The rotation used is sent back so that the page can turn from it. The description joins
    // caption and hint, and leaves out the blank between them when there is no hint.
    return {{"rotation", RotationJson(rotation)},
            {"edgeOn", edgeOn},
            {"edges", std::move(edges)},
            {"points", std::move(points)},
            {"others", std::move(others)},
            {"planes", std::move(planes)},
            {"pictureCaption", caption},
            {"hint", hint},
            {"description", hint.empty() ? caption : caption + " " + hint}};
}

json CubeAnswer(const json& request, const LatticeData& data) {
    // The edge-on view takes its rotation from the lattice itself, so a "rotation" or "turn" in
    // the same request is not read.
    if (request.value("edgeOn", false)) {
        const SpectralRow* row = TriplesRow(data.report);
        // "edgeOnPossible" in the lattice answer comes from this same lookup, so the page can know
        // beforehand whether this would be refused.
        if (!row) throw PictureRefusal{"Sin vector de t = 3 no hay vista de canto."};
        return CubeJson(data, EdgeOnRotation(row->vector), true);
    }
    // The view's orientation is not kept between calls. A turn is applied to the rotation the
    // request brings, or to the starting one, and the result goes out in the answer for the next
    // turn to build on.
    Rotation rotation = RotationOf(request);
    const auto turn = request.find("turn");
    if (turn != request.end()) {
        // The size is tested before the two elements are read; the order of the conditions
        // matters.
        if (!turn->is_array() || turn->size() != 2 || !(*turn)[0].is_number() || !(*turn)[1].is_number())
            throw PictureRefusal{"«turn» no es un par de números."};
        rotation = Turned(rotation, (*turn)[0].get<double>(), (*turn)[1].get<double>());
    }
    return CubeJson(data, rotation, false);
}

// The view's own boxes for the parameters (none for a method whose lattice
// the spectral test does not describe), the hint for the texts asked about
// and the button that copies them to the screen.
json StepsJson(Method method, const std::vector<std::string>& texts) {
    json parameters = json::array();
    // For other methods the list stays empty, but the hint and the button's texts are sent all the
    // same.
    if (SteppedLattice(method)) {
        for (std::string_view name : ParameterNames(method)) {
            parameters.push_back({{"name", std::string(name)},
                                  {"accessibleName", SteppedParameterName(name)},
                                  {"tooltip", SteppedParameterTip(name)}});
        }
    }
    const std::optional<std::string> hint = SteppedTextsHint(method, texts);
    return {{"parameters", std::move(parameters)},
            {"hint", hint ? json(*hint) : json(nullptr)},
            {"useOnScreen", std::string(USE_ON_SCREEN)},
            {"useOnScreenTip", std::string(USE_ON_SCREEN_TIP)}};
}

json LatticeJson(const json& request, Method method, std::string_view runName, const std::vector<std::string>& texts,
                 std::span<const double> values) {
    // A reference into the kept lattice. It stays valid to the end because nothing called below
    // asks LatticeFor for another one.
    const LatticeData& data = LatticeFor(method, SearchedTexts(method, texts));
    const TheoryLines lines = TheoryLinesOf(data.report);
    json headers = json::array();
    for (std::string_view header : SPECTRAL_HEADERS) headers.push_back(std::string(header));
    // The pairs' lines of the shortest vector of t = 2, each from one end to the other, and every state for a small m.
    json pairLines = json::array();
    for (const PlaneSection& line : data.pairLines) {
        // A section needs two corners to be a line; shorter ones are left out. Of each corner just
        // the first two coordinates are used, as the picture of pairs is flat.
        if (line.corners.size() >= 2)
            pairLines.push_back({line.corners[0][0], line.corners[0][1], line.corners[1][0], line.corners[1][1]});
    }
    std::vector<double> pairOthers;
    // Each state comes with its next two, so its first two coordinates are the pair to draw. Pairs
    // and lines are not multiplied by top here, unlike the cube's points; top is sent beside them.
    for (const UnitPoint& p : data.everyState) pairOthers.insert(pairOthers.end(), {p[0], p[1]});
    json rows = json::array();
    for (const auto& cells : SpectralTableRows(data.report)) {
        json row = json::array();
        // Every cell has a short text and its full form, so the table can stay narrow without
        // losing figures.
        for (const SpectralCell& cell : cells) row.push_back({{"text", cell.text}, {"full", cell.full}});
        rows.push_back(std::move(row));
    }
    // The answer includes the cube in its starting view, so the first drawing needs no separate
    // "cube" request. Later turns are answered by CubeAnswer from the lattice now kept.
    return {{"title", WindowTitleOf("Período y retícula", runName)},
            {"name", LATTICE_VIEW_NAME},
            {"caption", TitleLine(request, method, runName, texts, values.size())},
            {"fileName", LATTICE_FILE_NAME},
            {"theory",
             {{"conditions", lines.conditions},
              {"noConditions", lines.noConditions},
              {"maximum", lines.maximum},
              {"predicted", lines.predicted},
              {"measured", lines.measured},
              {"agreement", lines.agreement},
              {"disagrees", lines.disagrees},
              {"remarks", lines.remarks},
              {"suggestion", lines.suggestion ? json(*lines.suggestion) : json(nullptr)}}},
            {"spectral", {{"headers", std::move(headers)}, {"rows", std::move(rows)}}},
            {"edgeOnPossible", TriplesRow(data.report) != nullptr},
            {"pairsTitle", PAIRS_TITLE},
            {"triplesTitle", TRIPLES_TITLE},
            {"top", PictureTop(data.states.uniform)},
            {"uniform", data.states.uniform},
            {"pairLines", std::move(pairLines)},
            {"pairOthers", std::move(pairOthers)},
            {"cube", CubeJson(data, StartingRotation(), false)},
            {"steps", StepsJson(method, texts)}};
}

}  // namespace

// Must agree with the dispatch in PictureAnswer, where whatever is neither "charts" nor "lattice"
// is answered as "cube".
bool IsPictureVerb(std::string_view verb) { return verb == "charts" || verb == "lattice" || verb == "cube"; }

json PictureAnswer(std::string_view verb, const json& request, Method method, std::string_view runName,
                   const std::vector<std::string>& texts, std::span<const double> values) {
    // Turns a PictureRefusal into an "error" answer, so call.cpp can return the result as it is.
    // JSON exceptions are not caught here and go on to AnswerCall.
    try {
        if (verb == "charts") return ChartsJson(request, method, runName, texts, values);
        if (verb == "lattice") return LatticeJson(request, method, runName, texts, values);
        // Uses the same key as LatticeJson, blank texts included, so a turn after "lattice" finds
        // the kept data and skips the search. A first "cube" call without it still works, but
        // computes the lattice.
        return CubeAnswer(request, LatticeFor(method, SearchedTexts(method, texts)));
    } catch (const PictureRefusal& refusal) {
        return {{"error", refusal.message}};
    }
}
