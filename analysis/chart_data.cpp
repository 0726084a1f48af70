// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/chart_data.h"

#include <algorithm>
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
        // Observed counts arrive as doubles but are whole numbers of values, hence the rounding;
        // expectations may be fractional and keep three significant figures.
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
    // Names are worked out only for a cycle that was found and whose tail and ring together fit
    // the drawing: a tail of 20 and a ring of 40 are named, one state more leaves the list empty.
    if (cycle && cycle->outcome == CycleSearch::Outcome::Found && cycle->tail + cycle->length <= DRAWN_STATES)
        data.states = StateNames(method, texts, cycle->tail + cycle->length);
    return data;
}

std::vector<std::string> StateNames(Method method, TypedTexts texts, std::uint64_t count) {
    // The generator's own steps, as the cycle search takes them.
    return VisitRecurrence(method, texts, [count](const auto& recurrence) {
        std::vector<std::string> names;
        // A count of 0 has to leave here: the loop compares the size after adding a name, so it
        // would never match 0 and would run until a step is refused.
        if (count == 0 || !recurrence.Generates()) return names;
        auto stepped = recurrence.Start();
        while (!stepped.refusal) {
            names.push_back(FullPrecisionText(recurrence.Raw(stepped.state)));
            // Leaves before stepping again, so no state beyond the last one named is computed.
            if (names.size() == count) break;
            stepped = recurrence.Step(stepped.state);
        }
        return names;
    });
}

std::string ExpectedNote(double expected) { return "esperado por clase: " + CountText(expected); }

std::string OutsideUnitNote(double count, bool clamped) {
    return std::string("Fuera de [0, 1]") + (clamped ? ", llevados al borde" : "") + ": " + CountText(count);
}

std::string NotFiniteNote(int count) { return "Sin valor finito: " + IntegerToText(count); }

std::string CountText(double count) { return SignificantText(count, 6); }

std::vector<std::array<double, 2>> ConsecutivePairs(std::span<const double> values) {
    std::vector<std::array<double, 2>> pairs;
    // Written as i + 1 < size because size() − 1 would wrap round on an empty span.
    for (std::size_t i = 0; i + 1 < values.size(); ++i) {
        // Clamping lets NaN through, so it is tested first; an infinity does clamp, to 0 or 1.
        if (std::isnan(values[i]) || std::isnan(values[i + 1])) continue;
        pairs.push_back({std::clamp(values[i], 0.0, 1.0), std::clamp(values[i + 1], 0.0, 1.0)});
    }
    return pairs;
}

// Takes the first of 1, 2, 5 and 10 times the power of ten at or below span / count that reaches
// it. (12, 5): raw 2.4, power 1, so 1 and 2 fall short and 5 is returned. The span must be above 0
// for the logarithm.
double TickStep(double span, int count) {
    const double raw = span / count;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double factor : {1.0, 2.0, 5.0}) {
        if (factor * power >= raw) return factor * power;
    }
    return 10.0 * power;
}

FrequencyAxis FrequencyAxisOf(const std::vector<ClassCount>& classes) {
    // Starting at 1 keeps the span given to TickStep positive with no classes or with empty ones.
    double top = 1;
    for (const ClassCount& c : classes) top = std::max({top, c.observed, c.expected});
    const double step = TickStep(top, 5);
    // The extra half count lifts the axis clear of the highest bar even when that bar ends on a
    // tick: top 10 has step 2, and ⌈10.5/2⌉ · 2 = 12.
    return {std::ceil((top + 0.5) / step) * step, step};
}

SeriesAxis SeriesAxisOf(std::span<const double> values) {
    SeriesAxis axis;
    for (double u : values) {
        if (!std::isfinite(u)) {
            ++axis.notFinite;
            continue;
        }
        axis.low = std::min(axis.low, u);
        axis.high = std::max(axis.high, u);
    }
    // The step comes from the raw range, then both ends move outwards to multiples of it. Values
    // from −0.3 to 1 give 1.3/5 = 0.26, step 0.5, and an axis from −0.5 to 1.
    axis.step = TickStep(axis.high - axis.low, 5);
    axis.low = std::floor(axis.low / axis.step) * axis.step;
    axis.high = std::ceil(axis.high / axis.step) * axis.step;
    return axis;
}

std::vector<Tick> AxisTicks(double low, double high, double step, bool fromLow) {
    std::vector<double> at;
    if (fromLow) at.push_back(low);
    // Multiples of the step, give or take the rounding of adding it up.
    const double first = std::ceil(low / step - 1e-9) * step;
    for (double u = first; u <= high + 1e-9 * step; u += step) {
        // When low is itself a multiple of the step it was already added above, and this test
        // keeps it from appearing twice. From 1 with step 10 the ticks are 1, 10, 20…
        if (!fromLow || u > low) at.push_back(u);
    }
    std::vector<Tick> ticks;
    // Adding up steps can leave a tiny residue where 0 belongs; the label then reads 0, while the
    // tick keeps its computed position.
    for (double u : at) ticks.push_back({u, SignificantText(std::abs(u) < 1e-12 ? 0.0 : u, 6)});
    return ticks;
}

std::string ChartsDescription(const ChartData& data) {
    std::string text = "Histograma, pares consecutivos, serie y ciclo. Histograma, valores por clase: " +
                       CountsText(data.classes);
    if (data.outsideUnit > 0) text += "; fuera de [0, 1]: " + IntegerToText(std::llround(data.outsideUnit));
    if (!data.cells.empty()) text += ". Pares consecutivos por celda: " + CountsText(data.cells);
    return text + ". Serie de " + IntegerToText(static_cast<long long>(data.values.size())) +
           " valores. Ciclo: " + data.cycleDescription;
}
