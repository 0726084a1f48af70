// SPDX-License-Identifier: GPL-3.0-or-later
#include "lab/theory_output.h"

#include "analysis/report.h"
#include "lab/method_names.h"
#include "lab/run_output.h"
#include "numbers/number_text.h"

namespace {

// Both branches build a json because the conditional needs one type; an empty optional becomes
// null, so its key stays in the object.
template <typename T>
nlohmann::json OrNull(const std::optional<T>& value) {
    return value ? nlohmann::json(*value) : nlohmann::json(nullptr);
}

}  // namespace

// The method and the three period lines are always written; the other parts are left out when the
// report has nothing for them.
std::string TheoryText(const TheoryReport& report) {
    std::string text = "Método: " + std::string(MethodName(report.method)) + "\n";
    if (!report.theory.conditions.empty()) {
        text += "Condiciones:\n";
        for (const PeriodCondition& condition : report.theory.conditions)
            text += "  " + ConditionMark(condition.holds) + condition.text + "\n";
    }
    text += "Período máximo: " + MaximumText(report) + "\n";
    text += "Período previsto: " + PredictedText(report) + "\n";
    text += "Período medido: " + MeasuredText(report) + "\n";
    if (AgreementOf(report) != Agreement::NotCompared) text += "Comparación: " + AgreementText(AgreementOf(report)) + "\n";
    if (report.theory.suggestion) text += "Sugerencia: " + *report.theory.suggestion + "\n";
    for (const std::string& remark : report.theory.remarks) text += "Nota: " + remark + "\n";
    if (!report.spectral.empty()) {
        // These titles follow the order in which the loop below appends its seven fields; a column
        // moved in one must move in the other.
        text += "Prueba espectral:\n  t\tν²\ts\t1/ν\tμₜ\tvaloración\tplanos a lo sumo\n";
        for (const SpectralRow& row : report.spectral) {
            text += "  " + IntegerToText(row.t) + "\t" + IntegerToText(static_cast<long long>(row.nu2)) + "\t" +
                    SpectralVectorText(row.vector) + "\t" + FullPrecisionText(row.distance) + "\t" +
                    FullPrecisionText(row.merit) + "\t" + std::string(SpectralVerdict(report, row)) + "\t" +
                    IntegerToText(static_cast<long long>(row.planeBound)) + "\n";
        }
    }
    return text;
}

// Absent values keep their keys here, and numbers go in as stored, not through the text helpers.
// The agreement, the remarks and each spectral row's verdict and plane bound have no key;
// TheoryText alone writes them.
nlohmann::json TheoryJson(const TheoryReport& report) {
    // Started as an array because a default json is null: with no conditions the result is still
    // [].
    nlohmann::json conditions = nlohmann::json::array();
    for (const PeriodCondition& condition : report.theory.conditions)
        conditions.push_back({{"texto", condition.text}, {"cumple", condition.holds}});
    nlohmann::json spectral = nlohmann::json::array();
    for (const SpectralRow& row : report.spectral) {
        spectral.push_back({{"t", row.t},
                            {"nu2", row.nu2},
                            {"vector", row.vector},
                            {"distancia", row.distance},
                            {"merito", row.merit}});
    }
    // "cola" and "ciclo" are picked out of CycleJson to lie flat beside the other keys. The
    // prediction is tested in place because only its length is written, and OrNull would pass on
    // the whole value.
    return {{"metodo", MethodName(report.method)},
            {"condiciones", std::move(conditions)},
            {"periodoMaximo", OrNull(report.theory.maximum)},
            {"periodoPrevisto", report.theory.prediction ? nlohmann::json(report.theory.prediction->length)
                                                         : nlohmann::json(nullptr)},
            {"cola", CycleJson(report.measured)["cola"]},
            {"ciclo", CycleJson(report.measured)["ciclo"]},
            {"sugerencia", OrNull(report.theory.suggestion)},
            {"motivo", OrNull(report.theory.refusal)},
            {"espectral", std::move(spectral)}};
}
