// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/call_companion.h"

#include <algorithm>
#include <optional>
#include <string>

#include "analysis/repetition.h"
#include "generators/generated_sequence.h"
#include "generators/working_rows.h"
#include "numbers/number_text.h"
#include "screens/about_texts.h"

#ifndef VELMORA_VERSION
// Used when the build defines no version. A value given by the build has to be a quoted text as
// well, since AboutJson appends it to a string.
#define VELMORA_VERSION "0"
#endif

namespace {

using nlohmann::json;

// Refusals here are returned, not thrown: they travel back through Answer as an ordinary answer of
// the same shape as the one AnswerCall builds.
json Refusal(const std::string& message) { return {{"error", message}}; }

json WorkingsJson(Method method, const std::vector<std::string>& texts) {
    // Before the first generation the screen lists zeros that no step gave.
    const std::vector<WorkingRow> rows =
        texts.empty() ? std::vector<WorkingRow>{} : WorkingRows(method, texts, SEQUENCE_LENGTH);
    json list = json::array();
    // The cells and the tab-separated copy come from the same rows with the same decimal point, so
    // what is shown and what is copied agree. With no rows the headers are still sent.
    for (const WorkingRow& row : rows) list.push_back(WorkingCells(row, '.'));
    return {{"headers", WORKING_HEADERS}, {"rows", std::move(list)}, {"tsv", WorkingTsv(rows, '.')}};
}

// A whole number of the request between 1 and most, or nothing.
std::optional<int> WholeField(const json& request, const char* key, int fallback, int most) {
    // An absent or null field takes the fallback, while a value that is present but unusable gives
    // nothing, which the caller turns into a refusal naming the range. The two cases must stay
    // apart, or a mistyped number would silently run with the default.
    const auto found = request.find(key);
    if (found == request.end() || found->is_null()) return fallback;
    if (!found->is_number()) return std::nullopt;
    const double value = found->get<double>();
    // Whole means by value, not by JSON type: 5.0 is accepted as 5, but 2.5 truncates to 2,
    // differs from itself and is refused. Both 1 and most are allowed.
    if (value != static_cast<double>(static_cast<long long>(value)) || value < 1 || value > most) return std::nullopt;
    return static_cast<int>(value);
}

// One rounding for the fractions, the band and the flat count, so that the figures of a test can
// be compared at sight.
std::string Figure(double value) { return SignificantText(value, 4); }

// A p-value bin's bounds: "0.3–0.4".
std::string BinText(std::size_t bin) {
    // The bound is k divided by the number of bins: with ten bins, bin 3 runs from 3/10 to 4/10.
    // One decimal is enough for ten; with twenty, neighbouring bounds would round to repeated
    // texts.
    const auto bound = [](std::size_t k) {
        return FixedText(static_cast<double>(k) / static_cast<double>(P_VALUE_BINS), 1);
    };
    return bound(bin) + "–" + bound(bin + 1);
}

json RepeatJson(const json& request, Method method, const std::vector<std::string>& texts,
                const CallProgress& progress) {
    // The settings are tested one by one before any run starts, and the first that fails gives the
    // answer. Without texts there is nothing to start the seeds from.
    if (texts.empty()) return Refusal("Pulse «Generar Números» primero: la repetición parte de sus textos.");
    RepetitionPlan plan;
    const std::optional<int> runs = WholeField(request, "runs", DEFAULT_REPETITIONS, MOST_REPETITIONS);
    if (!runs) return Refusal("k debe ser un entero de 1 a " + IntegerToText(MOST_REPETITIONS) + ".");
    const std::optional<int> count = WholeField(request, "count", DEFAULT_REPETITION_COUNT, MOST_REPETITION_COUNT);
    if (!count) return Refusal("n debe ser un entero de 1 a " + IntegerToText(MOST_REPETITION_COUNT) + ".");
    plan.runs = *runs;
    plan.count = *count;
    const std::string seeds = request.value("seeds", std::string("consecutivas"));
    if (seeds != "consecutivas" && seeds != "bloques") return Refusal("Las semillas son «consecutivas» o «bloques».");
    // After the test above the text is one of the two words, so anything other than "bloques" is
    // "consecutivas".
    plan.seeds = seeds == "bloques" ? RepetitionSeeds::Blocks : RepetitionSeeds::Consecutive;
    const auto alpha = request.find("alpha");
    // An absent alpha keeps the plan's own default. A null one is refused, unlike a null "runs" or
    // "count", which take their fallback.
    if (alpha != request.end() && !alpha->is_number()) return Refusal("α no es un nivel de significancia.");
    if (alpha != request.end()) plan.alpha = alpha->get<double>();
    if (!IsSignificanceLevel(plan.alpha)) return Refusal("α no es un nivel de significancia.");

    // The long step. progress is an empty function when AnswerCall was given none, since that is
    // its default argument.
    const Repetition repetition = RepeatTests(method, texts, plan, {}, progress);
    // Without a single completed run there are no fractions or bands to show, so the answer is a
    // refusal instead of a table of zeros.
    if (repetition.runs == 0)
        return Refusal("Ninguna corrida dio " + IntegerToText(plan.count) +
                       " valores con estos textos (la generación se detuvo o dio menos).");
    json bins = json::array();
    for (std::size_t bin = 0; bin < P_VALUE_BINS; ++bin) bins.push_back(BinText(bin));
    json tests = json::array();
    for (const TestRepetition& test : repetition.tests) {
        // The band is centre ± band, cut to the range a fraction can have: a centre of 0.05 with a
        // band of 0.06 is sent as 0 to 0.11. The verdict is worked out from the test and the plan,
        // not from these cut and rounded ends. The flat count divides the test's own tested number
        // by the bins, so 200 over ten bins gives 20.
        const double centre = TestBandCentre(test, plan);
        const double band = TestBand(test, plan);
        tests.push_back({{"name", test.name},
                         {"fraction", Figure(RejectedFraction(test))},
                         {"rejected", test.rejected},
                         {"tested", test.tested},
                         {"centre", Figure(centre)},
                         {"low", Figure(std::max(0.0, centre - band))},
                         {"high", Figure(std::min(1.0, centre + band))},
                         {"verdict", BandVerdict(test, plan)},
                         {"histogram", test.histogram},
                         {"flat", Figure(static_cast<double>(test.tested) / static_cast<double>(P_VALUE_BINS))}});
    }
    return {{"runs", repetition.runs},
            {"refused", repetition.refused},
            {"alpha", FullPrecisionText(plan.alpha)},
            {"bins", std::move(bins)},
            {"tests", std::move(tests)}};
}

}  // namespace

// Has to list the same verbs as AnswerCompanion, which treats whatever is not "workings" as
// "repeat".
bool IsCompanionVerb(std::string_view verb) { return verb == "workings" || verb == "repeat"; }

json AnswerCompanion(std::string_view verb, const json& request, Method method, const std::vector<std::string>& texts,
                    const CallProgress& progress) {
    if (verb == "workings") return WorkingsJson(method, texts);
    return RepeatJson(request, method, texts, progress);
}

json AboutJson() {
    json libraries = json::array();
    for (const AboutLibrary& library : ABOUT_LIBRARIES) {
        // Each library is sent as one finished line, so the page has no punctuation of its own to
        // add.
        libraries.push_back(std::string(library.name) + " (" + std::string(library.licence) + "): " +
                            std::string(library.use));
    }
    return {{"title", ABOUT_TITLE},
            {"program", std::string(ABOUT_PROGRAM) + " " + VELMORA_VERSION},
            {"licence", ABOUT_LICENCE},
            {"librariesHeading", ABOUT_LIBRARIES_HEADING},
            {"libraries", std::move(libraries)},
            {"guide", ABOUT_GUIDE_INSIDE}};
}
