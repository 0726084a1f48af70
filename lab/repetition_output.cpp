// SPDX-License-Identifier: GPL-3.0-or-later
#include "lab/repetition_output.h"

#include <algorithm>

#include "lab/method_names.h"
#include "numbers/number_text.h"

namespace {

constexpr std::size_t LONGEST_BAR = 40;

std::string_view SeedsWord(RepetitionSeeds seeds) {
    return seeds == RepetitionSeeds::Blocks ? "bloques" : "consecutivas";
}

std::string Count(std::size_t count) { return IntegerToText(static_cast<long long>(count)); }

double BandOf(const TestRepetition& test, double alpha) { return RejectionBand(alpha, test.tested); }

}  // namespace

std::string RepetitionText(const Repetition& repetition, Method method, const RepetitionPlan& plan,
                           char decimalPoint) {
    const auto local = [&](double value) {
        return ChangeDecimalSeparator(SignificantText(value, 4), '.', decimalPoint);
    };
    std::string text = "Método: " + std::string(MethodName(method)) + "\n";
    text += "Corridas: " + Count(repetition.runs) + " de " + IntegerToText(plan.count) + " valores, " +
            SeedsDescription(plan.seeds, plan.runs) + "\n";
    if (repetition.refused > 0)
        text += "Omitidas: " + Count(repetition.refused) + " (la generación se detuvo o dio menos valores)\n";
    text += "α = " + ChangeDecimalSeparator(FullPrecisionText(plan.alpha), '.', decimalPoint) +
            "; banda: α ± 2 errores estándar, √(α(1 − α)/k)\n\n";
    text += "Prueba\tFracción rechazada\tBanda\tVeredicto\n";
    for (const TestRepetition& test : repetition.tests) {
        const double band = BandOf(test, plan.alpha);
        text += std::string(test.name) + "\t" + local(RejectedFraction(test)) + " (" + Count(test.rejected) + " de " +
                Count(test.tested) + ")\t" + local(std::max(0.0, plan.alpha - band)) + " – " +
                local(std::min(1.0, plan.alpha + band)) + "\t" + std::string(BandVerdict(test, plan.alpha)) + "\n";
    }
    text += "\nHistogramas de los valores p (una línea por décimo; plana para un buen generador):\n";
    for (const TestRepetition& test : repetition.tests) {
        text += "\n" + std::string(test.name) + "\n";
        const std::size_t highest = *std::max_element(test.histogram.begin(), test.histogram.end());
        for (std::size_t bin = 0; bin < P_VALUE_BINS; ++bin) {
            const std::size_t count = test.histogram[bin];
            const std::size_t bar = highest == 0 ? 0 : (count * LONGEST_BAR + highest / 2) / highest;
            text += "  " + PValueBinText(bin, decimalPoint) + " " + std::string(bar, '#') + (bar > 0 ? " " : "") +
                    Count(count) + "\n";
        }
    }
    return text;
}

std::string RepetitionTsv(const Repetition& repetition, const RepetitionPlan& plan, char decimalPoint) {
    std::string text = "Prueba\tFracción rechazada\tAlfa\tBanda\tVeredicto\tProbadas\tRechazadas";
    for (std::size_t bin = 0; bin < P_VALUE_BINS; ++bin) text += "\tp " + PValueBinText(bin, decimalPoint);
    text += "\n";
    for (const TestRepetition& test : repetition.tests) {
        text += std::string(test.name) + "\t" + FullPrecisionText(RejectedFraction(test), decimalPoint) + "\t" +
                FullPrecisionText(plan.alpha, decimalPoint) + "\t" +
                FullPrecisionText(BandOf(test, plan.alpha), decimalPoint) + "\t" + std::string(BandVerdict(test, plan.alpha)) +
                "\t" + Count(test.tested) + "\t" + Count(test.rejected);
        for (std::size_t count : test.histogram) text += "\t" + Count(count);
        text += "\n";
    }
    return text;
}

nlohmann::json RepetitionJson(const Repetition& repetition, Method method, const RepetitionPlan& plan) {
    nlohmann::json tests = nlohmann::json::array();
    for (const TestRepetition& test : repetition.tests) {
        tests.push_back({{"prueba", test.name},
                         {"fraccion", RejectedFraction(test)},
                         {"alfa", plan.alpha},
                         {"banda", BandOf(test, plan.alpha)},
                         {"veredicto", std::string(BandVerdict(test, plan.alpha))},
                         {"probadas", test.tested},
                         {"rechazadas", test.rejected},
                         {"histograma", test.histogram}});
    }
    return {{"metodo", MethodName(method)},
            {"veces", plan.runs},
            {"cantidad", plan.count},
            {"semillas", SeedsWord(plan.seeds)},
            {"alfa", plan.alpha},
            {"corridas", repetition.runs},
            {"omitidas", repetition.refused},
            {"pruebas", std::move(tests)}};
}
