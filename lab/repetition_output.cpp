// SPDX-License-Identifier: GPL-3.0-or-later
#include "lab/repetition_output.h"

#include <algorithm>

#include "analysis/noted_sizes.h"
#include "lab/aligned_columns.h"
#include "lab/method_names.h"
#include "numbers/number_text.h"

namespace {

// Lays out one set of repeated-test results as a readable report, a tab-separated table or JSON.
// All three take the fraction, centre, band and verdict of a test from the same analysis
// functions, so they differ in form and not in result. The report shortens its numbers and clips
// the band's ends to 0 and 1, while the other two give the band as an unclipped half-width.
constexpr std::size_t LONGEST_BAR = 40;

std::string_view SeedsWord(RepetitionSeeds seeds) {
    return seeds == RepetitionSeeds::Blocks ? "bloques" : "consecutivas";
}

std::string Count(std::size_t count) { return IntegerToText(static_cast<long long>(count)); }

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
    std::string elsewhere;  // the tests whose band is not centred on α
    for (const TestRepetition& test : repetition.tests) {
        // The comparison is exact: a centre that differs from alpha by even a rounding step puts
        // the test in the note about centres.
        if (TestBandCentre(test, plan) != plan.alpha) elsewhere += (elsewhere.empty() ? "" : ", ") + std::string(test.name);
    }
    text += "α = " + ChangeDecimalSeparator(FullPrecisionText(plan.alpha), '.', decimalPoint) +
            "; banda: c ± 2√(c(1 − c)/k), dos errores estándar alrededor del centro c = α\n";
    if (!elsewhere.empty())
        text += "Centro: en " + elsewhere + ", el tamaño verdadero con " + Count(NOTED_SIZE_COUNT) +
                " valores que da su nota\n";
    text += "\n";
    Rows rows = {{"Prueba", "Fracción rechazada", "Centro", "Banda", "Veredicto"}};
    for (const TestRepetition& test : repetition.tests) {
        const double centre = TestBandCentre(test, plan);
        const double band = TestBand(test, plan);
        // Cells follow the header's order. A band can reach past the possible fractions, so its
        // ends are clipped: centre 0.05 with band 0.08 runs from 0 to 0.13. The verdict comes from
        // BandVerdict, not from these shortened numbers.
        rows.push_back({std::string(test.name),
                        local(RejectedFraction(test)) + " (" + Count(test.rejected) + " de " + Count(test.tested) + ")",
                        local(centre), local(std::max(0.0, centre - band)) + " – " + local(std::min(1.0, centre + band)),
                        std::string(BandVerdict(test, plan))});
    }
    text += AlignedColumns(rows);
    text += "\nHistogramas de los valores p (una línea por décimo; plana para un buen generador):\n";
    for (const TestRepetition& test : repetition.tests) {
        text += "\n" + std::string(test.name) + "\n";
        // Bars are scaled to the test's own fullest bin, so their lengths compare bins of one
        // test, not one test with another.
        const std::size_t highest = *std::max_element(test.histogram.begin(), test.histogram.end());
        for (std::size_t bin = 0; bin < P_VALUE_BINS; ++bin) {
            const std::size_t count = test.histogram[bin];
            // Adding highest / 2 before dividing rounds to the nearest mark: count 7 with highest
            // 20 gives (280 + 10) / 20 = 14. The fullest bin gets all 40 marks, and the test for 0
            // avoids a division by zero when the histogram holds no counts.
            const std::size_t bar = highest == 0 ? 0 : (count * LONGEST_BAR + highest / 2) / highest;
            // A count too small for a mark, such as 1 beside 100 with (40 + 50) / 100 = 0, also
            // drops the blank after the bar, so the count stays one blank from the bin's label.
            text += "  " + PValueBinText(bin, decimalPoint) + " " + std::string(bar, '#') + (bar > 0 ? " " : "") +
                    Count(count) + "\n";
        }
    }
    return text;
}

std::string RepetitionTsv(const Repetition& repetition, const RepetitionPlan& plan, char decimalPoint) {
    std::string text = "Prueba\tFracción rechazada\tAlfa\tCentro\tBanda\tVeredicto\tProbadas\tRechazadas";
    // Eight fixed columns come first, then one per bin. The rows below must add their fields in
    // this order and number, or values land under the wrong heading.
    for (std::size_t bin = 0; bin < P_VALUE_BINS; ++bin) text += "\tp " + PValueBinText(bin, decimalPoint);
    text += "\n";
    for (const TestRepetition& test : repetition.tests) {
        text += std::string(test.name) + "\t" + FullPrecisionText(RejectedFraction(test), decimalPoint) + "\t" +
                FullPrecisionText(plan.alpha, decimalPoint) + "\t" + FullPrecisionText(TestBandCentre(test, plan), decimalPoint) +
                "\t" + FullPrecisionText(TestBand(test, plan), decimalPoint) + "\t" + std::string(BandVerdict(test, plan)) +
                "\t" + Count(test.tested) + "\t" + Count(test.rejected);
        for (std::size_t count : test.histogram) text += "\t" + Count(count);
        text += "\n";
    }
    return text;
}

nlohmann::json RepetitionJson(const Repetition& repetition, Method method, const RepetitionPlan& plan) {
    nlohmann::json tests = nlohmann::json::array();
    for (const TestRepetition& test : repetition.tests) {
        // Values go in as JSON numbers, whose decimal mark is fixed, so this form takes no
        // decimalPoint.
        tests.push_back({{"prueba", test.name},
                         {"fraccion", RejectedFraction(test)},
                         {"alfa", plan.alpha},
                         {"centro", TestBandCentre(test, plan)},
                         {"banda", TestBand(test, plan)},
                         {"veredicto", std::string(BandVerdict(test, plan))},
                         {"probadas", test.tested},
                         {"rechazadas", test.rejected},
                         {"histograma", test.histogram}});
    }
    // nlohmann::json keeps an object's keys sorted, so the order of the fields here does not shape
    // the output.
    return {{"metodo", MethodName(method)},
            {"veces", plan.runs},
            {"cantidad", plan.count},
            {"semillas", SeedsWord(plan.seeds)},
            {"alfa", plan.alpha},
            {"corridas", repetition.runs},
            {"omitidas", repetition.refused},
            {"pruebas", std::move(tests)}};
}
