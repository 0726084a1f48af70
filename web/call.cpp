// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/call.h"
#include "web/call_pictures.h"
#include "web/call_practice.h"
#include "web/call_working_tables.h"

#include <algorithm>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "analysis/acceptance_hint.h"
#include "analysis/report.h"
#include "analysis/significance.h"
#include "analysis/table_values.h"
#include "checks/checks.h"
#include "export/export_sequence.h"
#include "generators/cycle.h"
#include "generators/generators.h"
#include "numbers/reading_hints.h"
#include "screens/control_table.h"
#include "screens/title_picture.h"
#include "screens/view_table.h"
#include "screens/view_words.h"

namespace {

using nlohmann::json;

// This list decides both which screens ScreensJson sends and which names MethodOf can find. A new
// screen has to be added here, or the page neither receives it nor can name it in a request.
constexpr ScreenId ALL_SCREENS[] = {ScreenId::Form2, ScreenId::Form1, ScreenId::Form3,
                                    ScreenId::Form4, ScreenId::Form5, ScreenId::Form6,
                                    ScreenId::Form7, ScreenId::Form8, ScreenId::Form9,
                                    ScreenId::Form10};

// The program opens on its title screen.
constexpr ScreenId TITLE_SCREEN_ID = ScreenId::Form2;

// A refusal the page shows as it is.
struct CallRefusal {
    // Spanish text for the reader; AnswerCall puts it unchanged under "error".
    std::string message;
};

// Makes an owned copy, so the JSON built from it does not depend on the storage behind the view.
std::string Text(std::string_view view) { return std::string(view); }

// The browser's pixel: 15 twips, as on the desktop at 96 dots per inch.
double Pixels(int twips) { return static_cast<double>(twips) / TWIPS_PER_PIXEL; }

// The kind's word in the JSON. The switch has no default, so a new kind without a case here falls
// through to the empty text after it.
const char* KindName(ControlKind kind) {
    switch (kind) {
        case ControlKind::Label: return "label";
        case ControlKind::TextBox: return "textbox";
        case ControlKind::OutputList: return "list";
        case ControlKind::Button: return "button";
        case ControlKind::Line: return "line";
        case ControlKind::Picture: return "picture";
    }
    return "";
}

// Positions and sizes are sent in pixels and keep their fraction, because Pixels divides as
// double: at 15 twips a pixel, 100 twips become about 6.67, not 6. A row whose points are 0 has no
// size of its own and takes the screen's default.
json ControlJson(const ControlRow& row, double defaultPoints) {
    return {{"name", Text(row.name)},
            {"kind", KindName(row.kind)},
            {"caption", Text(row.caption)},
            {"left", Pixels(row.left)},
            {"top", Pixels(row.top)},
            {"width", Pixels(row.width)},
            {"height", Pixels(row.height)},
            {"points", row.points == 0.0 ? defaultPoints : row.points},
            {"buddy", Text(row.buddy)},
            {"accessibleName", Text(row.accessibleName)},
            {"blue", row.blue},
            {"index", row.index}};
}

// The values are control names, the same texts ControlJson sends under "name", so a role can be
// matched to its control by comparing the two.
json RolesJson(const RoleTable& roles) {
    return {{"outputList", Text(roles.outputList)},
            {"periodBox", Text(roles.periodBox)},
            {"acceptanceBox", Text(roles.acceptanceBox)},
            {"meanBox", Text(roles.meanBox)},
            {"meanResultBox", Text(roles.meanResultBox)},
            {"varianceBox", Text(roles.varianceBox)},
            {"lowerLimitBox", Text(roles.lowerLimitBox)},
            {"upperLimitBox", Text(roles.upperLimitBox)},
            {"varianceResultBox", Text(roles.varianceResultBox)},
            {"chiTheoreticalBox", Text(roles.chiTheoreticalBox)},
            {"chiComputedBox", Text(roles.chiComputedBox)},
            {"chiResultBox", Text(roles.chiResultBox)}};
}

std::string ScreenName(ScreenId id) { return Text(ScreenTableOf(id).name); }

// «Lineal», as the analysis windows' titles name a method screen: its
// caption without the leading blank or the final point.
std::string RunName(const MethodTable& method) {
    // At most one blank and one point are removed, so " Lineal." becomes "Lineal", while a second
    // leading blank would stay. An empty caption passes both tests unchanged, so nothing is
    // removed from an empty view.
    std::string_view caption = method.screen.caption;
    if (caption.starts_with(' ')) caption.remove_prefix(1);
    if (caption.ends_with('.')) caption.remove_suffix(1);
    return Text(caption);
}

// Describes one screen from its tables alone, with no state from a request. References to other
// screens are sent as names, which is also how a request names its screen in MethodOf.
json ScreenJson(ScreenId id) {
    const ScreenTable& screen = ScreenTableOf(id);
    json controls = json::array();
    for (const ControlRow& row : screen.controls) controls.push_back(ControlJson(row, screen.defaultPoints));
    json navigation = json::array();
    for (const NavigationButton& button : screen.navigation) {
        // A button that opens no screen is still listed, with "opens" null, so the page can tell
        // it from a button missing in the table.
        navigation.push_back({{"button", Text(button.button)},
                              {"opens", button.opens ? json(ScreenName(*button.opens)) : json(nullptr)}});
    }
    json answer = {{"name", Text(screen.name)},
                   {"caption", Text(screen.caption)},
                   {"points", screen.defaultPoints},
                   {"initialFocus", Text(screen.initialFocus)},
                   {"controls", std::move(controls)},
                   {"navigation", std::move(navigation)},
                   {"closesTo", screen.closesTo ? json(ScreenName(*screen.closesTo)) : json(nullptr)}};
    // Screens without a method table get no "method" key at all, rather than a null one. Those are
    // the screens MethodOf refuses.
    if (const MethodTable* method = FindMethodTable(id)) {
        json inputs = json::array();
        for (std::string_view input : method->inputs) inputs.push_back(Text(input));
        answer["method"] = {{"labName", Text(WordsOf(method->method).labName)},
                            {"runName", RunName(*method)},
                            {"inputs", std::move(inputs)},
                            {"roles", RolesJson(method->roles)}};
    }
    return answer;
}

// The same pattern as KindName: a shape kind without a case here would be sent as an empty text.
const char* ShapeKindName(PictureShape::Kind kind) {
    switch (kind) {
        case PictureShape::Kind::Fill: return "fill";
        case PictureShape::Kind::Outline: return "outline";
        case PictureShape::Kind::Line: return "line";
    }
    return "";
}

json TitlePictureJson() {
    json shapes = json::array();
    for (const PictureShape& shape : TitlePictureShapes()) {
        // The shapes keep the order of the table. The colour is a plain array of red, green and
        // blue, because a braced list of three numbers becomes a JSON array, whereas the name and
        // value pairs around it become an object.
        shapes.push_back({{"kind", ShapeKindName(shape.kind)},
                          {"x", shape.x},
                          {"y", shape.y},
                          {"width", shape.width},
                          {"height", shape.height},
                          {"colour", {shape.colour.red, shape.colour.green, shape.colour.blue}}});
    }
    return {{"width", TITLE_PICTURE_WIDTH}, {"height", TITLE_PICTURE_HEIGHT}, {"shapes", std::move(shapes)}};
}

// Builds the answer to "screens": the fixed texts, tables and layout, which depend on nothing in
// the request. Answer therefore returns it before it looks for a screen or for texts.
json ScreensJson() {
    json screens = json::array();
    for (ScreenId id : ALL_SCREENS) screens.push_back(ScreenJson(id));
    // Each level is sent as a number and as its text. The number is what a later request can carry
    // as "alpha", and the text is formatted here rather than by the page.
    json alphas = json::array();
    for (double alpha : OFFERED_ALPHAS) alphas.push_back({{"alpha", alpha}, {"text", AlphaLevelText(alpha)}});
    json views = json::array();
    // The key is a single char, wrapped in a string of length one because the JSON library would
    // otherwise store a char as a number.
    for (const ViewRow& view : VIEW_ROWS)
        views.push_back({{"name", view.name}, {"key", std::string(1, view.key)}, {"section", view.guideSection}});
    return {{"clientWidth", Pixels(CLIENT_WIDTH_TWIPS)},
            {"clientHeight", Pixels(CLIENT_HEIGHT_TWIPS)},
            {"buttons",
             {{"generate", Text(GENERATE_BUTTON)},
              {"period", Text(PERIOD_BUTTON)},
              {"mean", Text(MEAN_TEST_BUTTON)},
              {"variance", Text(VARIANCE_TEST_BUTTON)},
              {"chiSquare", Text(CHI_SQUARE_BUTTON)},
              {"export", Text(EXPORT_BUTTON)},
              {"return", Text(RETURN_BUTTON)}}},
            {"firstScreen", ScreenName(TITLE_SCREEN_ID)},
            {"about", AboutJson()},
            {"titlePicture", TitlePictureJson()},
            {"defaultAlpha", DEFAULT_ALPHA},
            {"alphas", std::move(alphas)},
            {"views", std::move(views)},
            {"words",
             {{"calculating", CALCULATING_TEXT},
              {"tableValues", TABLE_VALUES_MENU},
              {"alphaChoice", ALPHA_CHOICE},
              {"copyWithPoint", COPY_WITH_POINT_BUTTON},
              {"copyWithComma", COPY_WITH_COMMA_BUTTON},
              {"copy", COPY_BUTTON},
              {"repeat", REPEAT_BUTTON},
              {"cancel", CANCEL_BUTTON},
              {"runsChoice", RUNS_CHOICE},
              {"countChoice", COUNT_CHOICE},
              {"seedsChoice", SEEDS_CHOICE}}},
            {"practice", PracticeTextsJson()},
            {"screens", std::move(screens)}};
}

// A missing key and a value of another type get the same refusal. An empty text is accepted and
// left for the callee to judge. The throw leaves Answer at once and becomes the "error" answer in
// AnswerCall.
std::string StringField(const json& request, const char* key) {
    const auto found = request.find(key);
    if (found == request.end() || !found->is_string()) throw CallRefusal{std::string("Falta el texto «") + key + "»."};
    return found->get<std::string>();
}

// Finds the method by the screen's name. A name that belongs to a screen without a method, such as
// one that only navigates, does not stop the search but ends in the same refusal as an unknown
// name.
const MethodTable& MethodOf(const json& request) {
    const std::string name = StringField(request, "screen");
    for (ScreenId id : ALL_SCREENS) {
        if (ScreenTableOf(id).name != name) continue;
        if (const MethodTable* method = FindMethodTable(id)) return *method;
    }
    throw CallRefusal{"No hay una pantalla de método llamada «" + name + "»."};
}

// The screen's sequence as its last «Generar Números» left it: regenerated
// from the texts of that generation, or the 50 zeros of a screen that has
// not generated yet (texts null).
struct Generation {
    // Value of a screen that has not generated: the default sequence, which GenerateForScreen
    // overwrites otherwise.
    GeneratedSequence sequence;
    // The text of the screen's list, sent by "generate"; empty until there is a generation.
    std::string list;
    // Empty means that the screen has not generated yet. ReportJson, RepeatJson, WorkingsJson and
    // the pictures test for this, so a real generation must keep its texts here.
    std::vector<std::string> texts;
};

// Nothing of a screen's sequence is kept between calls: the page sends the texts again and the
// same generation is run anew. Missing or null "texts" give the untouched sequence, while an empty
// array is taken as a real list and has to pass the count test below.
Generation Generate(const json& request, const MethodTable& method) {
    Generation generation;
    const auto texts = request.find("texts");
    if (texts == request.end() || texts->is_null()) return generation;
    if (!texts->is_array()) throw CallRefusal{"«texts» no es una lista de textos."};
    for (const json& text : *texts) {
        if (!text.is_string()) throw CallRefusal{"«texts» no es una lista de textos."};
        generation.texts.push_back(text.get<std::string>());
    }
    // Tested before generating, since the later code pairs texts with parameter names by position.
    // For a method that reads four texts, three or five are refused.
    if (generation.texts.size() != static_cast<std::size_t>(InputCount(method.method)))
        throw CallRefusal{"El método lee " + std::to_string(InputCount(method.method)) + " textos."};
    // The list is the return value and the numbers go into generation.sequence through the last
    // argument, so one call fills both.
    generation.list = GenerateForScreen(method.method, generation.texts, generation.sequence);
    return generation;
}

json CheckJson(const CheckResult& result) { return {{"value", result.value}, {"verdict", result.verdict}}; }

// A missing alpha, or one that is not a number, falls back to DEFAULT_ALPHA without a refusal.
// RepeatJson is stricter and refuses a value that is not a number. The range is not tested here;
// ReportJson does that itself.
double AlphaOf(const json& request) {
    const auto alpha = request.find("alpha");
    if (alpha == request.end() || !alpha->is_number()) return DEFAULT_ALPHA;
    return alpha->get<double>();
}

// «Copiar informe» of the screen's «Pruebas adicionales»: the last
// generation's parameters, its 50 values and the cycle of its texts (of
// blank texts before the first generation, as the desktop searches it).
json ReportJson(const json& request, const MethodTable& method, const Generation& generation) {
    ReportInput input;
    input.method = RunName(method);
    const auto names = ParameterNames(method.method);
    // names is indexed by the text's position, so ParameterNames must give at least as many names
    // as Generate has let through texts. Before the first generation the loop does not run and the
    // report lists no parameters.
    for (std::size_t i = 0; i < generation.texts.size(); ++i)
        input.parameters.push_back({Text(names[i]), generation.texts[i]});
    input.alpha = AlphaOf(request);
    // Tested before the cycle search and the report, so that a level out of range is answered
    // without doing that work.
    if (!IsSignificanceLevel(input.alpha)) throw CallRefusal{"α no es un nivel de significancia."};
    input.values = CheckedValues(generation.sequence);
    const std::vector<std::string> texts =
        generation.texts.empty() ? std::vector<std::string>(static_cast<std::size_t>(InputCount(method.method)))
                                 : generation.texts;
    // The search always gets InputCount texts, real or blank, although the parameters listed above
    // may be none.
    input.cycle = FindCycle(method.method, texts);
    const char decimalPoint = request.value("decimalComma", false) ? ',' : '.';
    return {{"text", BuildReport(input, decimalPoint)}};
}

// Dispatches on the verb. "screens", "hint" and "tableValues" need no screen and come first. The
// other groups look up the method, regenerate the sequence from the request's texts and hand the
// results to their own module. What remains are the screen's own verbs, answered at the end from
// one shared generation.
json Answer(const json& request, const CallProgress& progress) {
    const std::string verb = StringField(request, "verb");
    if (verb == "screens") return ScreensJson();
    if (verb == "hint") {
        const std::string text = StringField(request, "text");
        // value() gives false when the key is absent but throws a JSON type error when it holds
        // something other than a boolean; AnswerCall turns that into its general error.
        const bool acceptance = request.value("acceptance", false);
        const std::optional<std::string> hint = acceptance ? AcceptanceHint(text) : ReadingHint(text);
        return {{"hint", hint ? json(*hint) : json(nullptr)}};
    }
    if (verb == "tableValues") {
        const TableValues values = TableValuesFor(AlphaOf(request));
        return {{"acceptance", TableValueText(values.z)},
                {"lower", TableValueText(values.varianceLower)},
                {"upper", TableValueText(values.varianceUpper)},
                {"chiSquare", TableValueText(values.chiSquare)}};
    }
    if (IsCompanionVerb(verb)) {
        // The sequence is regenerated although the companion takes just the texts, because
        // Generate is also what checks their type and count. The temporary lives until the call
        // has returned, so passing its texts by reference is sound.
        const MethodTable& method = MethodOf(request);
        return AnswerCompanion(verb, request, method.method, Generate(request, method).texts, progress);
    }
    if (IsPracticeVerb(verb)) {
        const MethodTable& method = MethodOf(request);
        return AnswerPractice(verb, request, method.method, Generate(request, method).texts);
    }
    if (IsPictureVerb(verb)) {
        const MethodTable& method = MethodOf(request);
        // Kept in a named variable because both the texts and a view of the values are passed on,
        // and they must outlive the call that reads them.
        const Generation generation = Generate(request, method);
        return PictureAnswer(verb, request, method.method, RunName(method), generation.texts,
                             CheckedValues(generation.sequence));
    }
    if (IsWorkingTableVerb(verb)) {
        const MethodTable& method = MethodOf(request);
        const Generation generation = Generate(request, method);
        return WorkingTableAnswer(request, RunName(method), generation.texts, CheckedValues(generation.sequence));
    }
    constexpr std::string_view SCREEN_VERBS[] = {"generate", "period", "mean", "variance",
                                                 "chiSquare", "export", "report"};
    // Tested before the screen is looked up, so that an unknown verb is named in the refusal
    // instead of being reported as a missing screen. It also lets the last return stand for
    // "report" without a test: a verb added to the list without a branch of its own would be
    // answered with the report.
    if (std::find(std::begin(SCREEN_VERBS), std::end(SCREEN_VERBS), verb) == std::end(SCREEN_VERBS))
        throw CallRefusal{"No se conoce la petición «" + verb + "»."};
    const MethodTable& method = MethodOf(request);
    Generation generation = Generate(request, method);
    // Each answer of a screen names the series it read, the 50 values, so
    // that the page can tell a result computed on an earlier series.
    const std::span<const double> values = CheckedValues(generation.sequence);
    // Copied before any test receives the sequence, so the series sent is the one generated,
    // whatever the test does with it.
    const json series = std::vector<double>(values.begin(), values.end());
    // Takes the answer by value, adds the series and returns it. The answers to "export" and
    // "report" are returned without passing through here, and so carry no series.
    const auto WithSeries = [&series](json answer) {
        answer["series"] = series;
        return answer;
    };
    if (verb == "generate") return WithSeries({{"list", generation.list}});
    // How the period is counted belongs to the method's table, not to the request.
    if (verb == "period") return WithSeries({{"text", FindPeriod(generation.sequence, method.periodCounting)}});
    if (verb == "mean")
        return WithSeries(CheckJson(TestMean(generation.sequence, StringField(request, "acceptance"))));
    if (verb == "variance")
        return WithSeries(CheckJson(
            TestVariance(generation.sequence, StringField(request, "lower"), StringField(request, "upper"))));
    if (verb == "chiSquare") {
        // The test needs this argument, but the class counts do not go into the answer; "charts"
        // sends its own.
        ClassCounts counts{};
        return WithSeries(CheckJson(TestChiSquare(generation.sequence, StringField(request, "theoretical"), counts)));
    }
    if (verb == "export") {
        const std::string bytes = ExportBytes(generation.sequence);
        json list = json::array();
        // Plain char may be signed, so the byte 0xE9 could be written as -23; the cast makes it
        // 233. The file travels as a list of numbers because a JSON string must be UTF-8, and the
        // final dump would replace bytes that are not.
        for (const char byte : bytes) list.push_back(static_cast<unsigned char>(byte));
        return {{"name", Text(EXPORT_FILE_NAME)}, {"bytes", std::move(list)}};
    }
    return ReportJson(request, method, generation);
}

}  // namespace

// Parses the request, lets Answer work on it and writes whatever comes back as text. Refusals and
// JSON errors become an object with "error"; exceptions of other types pass through to the caller.
std::string AnswerCall(std::string_view request, const CallProgress& progress) {
    json answer;
    try {
        // The object test must come before Answer, which reads its fields by key. A valid JSON
        // text such as [1,2] parses but is refused here.
        const json parsed = json::parse(request);
        if (!parsed.is_object()) throw CallRefusal{"La petición no es un objeto JSON."};
        answer = Answer(parsed, progress);
    } catch (const CallRefusal& refusal) {
        answer = {{"error", refusal.message}};
    } catch (const json::exception&) {
        // This covers more than a failed parse: a field of the wrong type read with value(), such
        // as "decimalComma" given as a text, throws a JSON exception too and gets the same
        // message.
        answer = {{"error", "La petición no es JSON válido."}};
    }
    // Compact output, with accents left as UTF-8. The replace handler matters because this line is
    // outside the try: with the strict one, a text holding invalid UTF-8 would throw out of the
    // function, while here the bad bytes become the replacement character.
    return answer.dump(-1, ' ', false, json::error_handler_t::replace);
}
