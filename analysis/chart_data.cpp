// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/chart_data.h"

#include <cmath>

#include "checks/checks.h"
#include "generators/method_recurrence.h"
#include "numbers/number_text.h"

namespace {

// The counts a panel draws, as words: «0.0–0.1: 6 (esperados 5)».
std::string CountsText(const std::vector<ClassCount>& counts) {
    std::string text;
    for (const ClassCount& count : counts) {
        if (!text.empty()) text += ", ";
        text += count.label + ": " + IntegerToText(std::llround(count.observed)) + " (esperados " +
                SignificantText(count.expected, 3) + ")";
    }
    return text;
}

}  // namespace

ChartData ChartDataFor(Method method, TypedTexts texts, std::span<const double> values,
                       const std::optional<CycleSearch>& cycle) {
    ChartData data;
    data.values.assign(values.begin(), values.end());
    data.classes = ChiSquareMeasurement(values).classes;
    data.cells = ConsecutivePairCells(values);
    data.outsideUnit = TallyClasses(values)[0];
    data.cycle = cycle;
    data.cycleDescription = cycle ? CycleDescription(*cycle) : CYCLE_SEARCHING_TEXT;
    if (cycle && cycle->outcome == CycleSearch::Outcome::Found && cycle->tail + cycle->length <= DRAWN_STATES)
        data.states = StateNames(method, texts, cycle->tail + cycle->length);
    return data;
}

std::vector<std::string> StateNames(Method method, TypedTexts texts, std::uint64_t count) {
    // The generator's own steps, as the cycle search takes them.
    return VisitRecurrence(method, texts, [count](const auto& recurrence) {
        std::vector<std::string> names;
        if (count == 0 || !recurrence.Generates()) return names;
        auto stepped = recurrence.Start();
        while (!stepped.refusal) {
            names.push_back(FullPrecisionText(recurrence.Raw(stepped.state)));
            if (names.size() == count) break;
            stepped = recurrence.Step(stepped.state);
        }
        return names;
    });
}

std::string ChartsDescription(const ChartData& data) {
    std::string text = "Histograma, pares consecutivos, serie y ciclo. Histograma, valores por clase: " +
                       CountsText(data.classes);
    if (data.outsideUnit > 0) text += "; fuera de [0, 1]: " + IntegerToText(std::llround(data.outsideUnit));
    if (!data.cells.empty()) text += ". Pares consecutivos por celda: " + CountsText(data.cells);
    return text + ". Serie de " + IntegerToText(static_cast<long long>(data.values.size())) +
           " valores. Ciclo: " + data.cycleDescription;
}
