// SPDX-License-Identifier: GPL-3.0-or-later
#include "lab/run_output.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "analysis/report.h"
#include "lab/method_names.h"
#include "numbers/number_rules.h"

namespace {

constexpr std::string_view SCREEN_LINE_END = "\r\n";

std::vector<std::string_view> Lines(std::string_view list) {
    std::vector<std::string_view> lines;
    while (!list.empty()) {
        const std::size_t end = list.find(SCREEN_LINE_END);
        lines.push_back(list.substr(0, end));
        list.remove_prefix(end == std::string_view::npos ? list.size() : end + SCREEN_LINE_END.size());
    }
    return lines;
}

}  // namespace

std::string ListLines(const MethodRun& run) {
    std::string text;
    text.reserve(run.list.size());
    for (std::string_view line : Lines(run.list)) {
        text += line;
        text += '\n';
    }
    return text;
}

std::span<const double> ProducedValues(const MethodRun& run) {
    if (run.list.empty()) return {};
    std::size_t count = run.uniform.size();
    if (!run.stopMessage.empty()) {
        // Every line before the refusal's shows one value.
        const auto lines = static_cast<std::size_t>(
            std::count(run.list.begin(), run.list.end(), '\n'));
        count = std::min(count, lines - 1);
    }
    return std::span<const double>(run.uniform).first(count);
}

std::string ValueLines(const MethodRun& run, char decimalPoint) {
    return NumberedValueLines(ProducedValues(run), decimalPoint);
}

nlohmann::json RunJson(Method method, std::span<const std::string> texts, int count, const MethodRun& run) {
    nlohmann::json lines = nlohmann::json::array();
    for (std::string_view line : Lines(run.list)) lines.push_back(line);
    const std::span<const double> values = ProducedValues(run);
    return {
        {"metodo", MethodName(method)},
        {"textos", std::vector<std::string>(texts.begin(), texts.end())},
        {"cantidad", count},
        {"valores", std::vector<double>(values.begin(), values.end())},
        {"lineas", std::move(lines)},
        {"desbordamiento", run.stopMessage.empty() ? nlohmann::json(nullptr) : nlohmann::json(run.stopMessage)},
    };
}

nlohmann::json CycleJson(const CycleSearch& search) {
    if (search.outcome != CycleSearch::Outcome::Found)
        return {{"cola", nullptr}, {"ciclo", nullptr}, {"motivo", CycleDescription(search)}};
    return {{"cola", search.tail}, {"ciclo", search.length}, {"motivo", nullptr}};
}

std::string CycleText(const CycleSearch& search) {
    const bool found = search.outcome == CycleSearch::Outcome::Found;
    const auto count = [found](std::uint64_t value) {
        return found ? IntegerToText(static_cast<long long>(value)) : std::string("—");
    };
    std::string text = "Cola (μ)\t" + count(search.tail) + "\nCiclo (λ)\t" + count(search.length) + "\n";
    if (!found) text += "Motivo\t" + CycleDescription(search) + "\n";
    return text;
}
