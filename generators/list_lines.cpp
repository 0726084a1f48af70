// SPDX-License-Identifier: GPL-3.0-or-later
#include "generators/list_lines.h"

#include "generators/additive.h"
#include "numbers/number_rules.h"

namespace {

constexpr const char* LINE_END = "\r\n";

enum class LineStyle { Indexed, FourBlanks, Bare, BareThenIndexed };

LineStyle StyleOf(Method method) {
    switch (method) {
        case Method::Linear:
        case Method::Multiplicative:
        case Method::Additive:
        case Method::Quadratic:
        case Method::ConstantMultiplier: return LineStyle::Indexed;
        case Method::MiddleSquare: return LineStyle::FourBlanks;
        case Method::MiddleProduct: return LineStyle::BareThenIndexed;
        case Method::BlumBlumShub: return LineStyle::Bare;
    }
    return LineStyle::Indexed;
}

// How many of the run's positions the list shows.
std::size_t ListedCount(Method method, std::size_t positions) {
    if (method != Method::Additive) return positions;
    constexpr std::size_t behind = AdditiveRecurrence::SEED_POSITIONS;
    return positions > behind ? positions - behind : 0;
}

void AppendLine(std::string& list, LineStyle style, std::size_t position, double value) {
    const bool indexed =
        style == LineStyle::Indexed || (style == LineStyle::BareThenIndexed && position > 1);
    if (indexed) {
        list += IntegerToText(static_cast<long long>(position));
        list += "   ";
    } else if (style == LineStyle::FourBlanks) {
        list += "    ";
    }
    list += FormatNumber(value, 4);
    list += LINE_END;
}

}  // namespace

std::string ListText(Method method, std::span<const double> uniform,
                     const std::optional<RefusedStep>& refusal) {
    const LineStyle style = StyleOf(method);
    const std::size_t listed = ListedCount(method, uniform.size());
    std::string list;
    list.reserve((listed + 1) * 16);
    for (std::size_t n = 1; n <= listed; ++n) AppendLine(list, style, n, uniform[n - 1]);
    if (refusal) {
        list += RefusalLine(*refusal);
        list += LINE_END;
    }
    return list;
}

std::string RefusalLine(const RefusedStep& refusal) {
    std::string line = "Paso " + IntegerToText(refusal.step) + ": ";
    switch (refusal.refusal) {
        case Refusal::OutOfExactRange: line += "el valor excede el rango de enteros exactos (±2^53)"; break;
        case Refusal::NotFinite: line += "el valor no es un número finito"; break;
    }
    line += "; generación detenida.";
    return line;
}
