// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/call_working_tables.h"

#include <optional>
#include <string>

#include "analysis/hypothesis_table.h"
#include "analysis/run_title.h"
#include "analysis/significance.h"
#include "analysis/working_table_text.h"
#include "screens/view_words.h"

namespace {

using nlohmann::json;

// Answers the page's request for a test's worked table. Without a test it lists the names and
// button labels; with one it checks the name, the generation and α in that order, runs the test on
// the screen's values and returns its table twice, as shown and as copied.
json WorkingRefusal(const std::string& message) { return {{"error", message}}; }

json TestNames() {
    json names = json::array();
    for (const HypothesisTest& test : HYPOTHESIS_TESTS) names.push_back(test.name);
    return {{"tests", std::move(names)}, {"button", SHOW_WORKING_BUTTON}, {"copy", COPY_BUTTON}};
}

}  // namespace

bool IsWorkingTableVerb(std::string_view verb) { return verb == "testWorking"; }

json WorkingTableAnswer(const json& request, std::string_view runName, const std::vector<std::string>& texts,
                        std::span<const double> values) {
    const auto named = request.find("test");
    // An explicit null counts as no test, so it gets the list of names instead of a refusal.
    if (named == request.end() || named->is_null()) return TestNames();
    if (!named->is_string()) return WorkingRefusal("«test» no es el nombre de una prueba.");
    const std::string name = named->get<std::string>();
    const HypothesisTest* row = HypothesisTestNamed(name);
    if (!row) return WorkingRefusal("No hay una prueba llamada «" + name + "».");
    // Empty texts are the sign that nothing has been generated yet, so the test never runs on
    // values from before the first generation.
    if (texts.empty()) return WorkingRefusal("Pulse «Generar Números» primero: el desarrollo lee los valores de la generación.");
    const auto alpha = request.find("alpha");
    if (alpha == request.end() || !alpha->is_number() || !IsSignificanceLevel(alpha->get<double>()))
        return WorkingRefusal("α no es un nivel de significancia.");

    const TestResult test = row->run(values, alpha->get<double>());
    json answer = {{"title", WindowTitleOf("Desarrollo de " + name, runName)}};
    const std::optional<WorkingTableText> shown = WorkingTableTextOf(test, values, '.', WorkingFigures::Shown);
    if (!shown) {
        // A test without a table is not an error: the answer keeps its title and carries the
        // reason in "absent", with no table fields.
        answer["absent"] = NoWorkingText(test);
        return answer;
    }
    answer["headers"] = shown->header;
    answer["rows"] = shown->rows;
    answer["below"] = shown->below;
    // The copy in full, as the desktop's «Copiar» gives it.
    answer["tsv"] = WorkingTableTsv(*WorkingTableTextOf(test, values, '.', WorkingFigures::Full));
    answer["copied"] = WorkingCopiedText(answer["tsv"].get<std::string>(), '.');
    return answer;
}
