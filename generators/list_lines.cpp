// SPDX-License-Identifier: GPL-3.0-or-later
#include "generators/list_lines.h"

#include <algorithm>

#include "generators/additive.h"
#include "numbers/number_text.h"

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
    // Reached only by a value outside the enumerators, since the switch has a case for each.
    return LineStyle::Indexed;
}

void AppendLine(std::string& list, LineStyle style, std::size_t position, double value) {
    const bool indexed =
        style == LineStyle::Indexed || (style == LineStyle::BareThenIndexed && position > 1);
    // The line is made in place, without a string of its own: a run of
    // millions of lines goes through here.
    char line[2 * NUMBER_TEXT_ROOM];
    // Each writer returns the position after its last character, so end is both where the next one
    // writes and where the finished text stops; no terminating zero is needed.
    char* end = line;
    if (indexed) {
        end = WriteInteger(end, static_cast<long long>(position));
        end = std::copy_n("   ", 3, end);
    } else if (style == LineStyle::FourBlanks) {
        end = std::copy_n("    ", 4, end);
    }
    end = WriteGroupedFixed(end, value, 4);
    list.append(line, end);
    list += LINE_END;
}

}  // namespace

std::size_t UnlistedTail(Method method) {
    return method == Method::Additive ? AdditiveRecurrence::SEED_POSITIONS : 0;
}

void AppendListLines(std::string& list, Method method, std::span<const double> uniform, std::size_t first) {
    const LineStyle style = StyleOf(method);
    for (std::size_t k = 0; k < uniform.size(); ++k) AppendLine(list, style, first + k, uniform[k]);
}

std::string ListText(Method method, std::span<const double> uniform,
                     const std::optional<RefusedStep>& refusal) {
    // The subtraction is unsigned, so the tail is capped at the run's length: an additive run of
    // 50 positions lists 45, and one of 3 lists none instead of wrapping around.
    const std::size_t listed = uniform.size() - std::min(uniform.size(), UnlistedTail(method));
    std::string list;
    // An estimate of 16 characters per line, plus one line for the refusal; longer lines only make
    // the string grow.
    list.reserve((listed + 1) * 16);
    AppendListLines(list, method, uniform.first(listed), 1);
    if (refusal) {
        list += RefusalLine(*refusal);
        list += LINE_END;
    }
    return list;
}

// Left without its CR LF because RunMethod also keeps this text alone as stopMessage.
std::string RefusalLine(const RefusedStep& refusal) {
    std::string line = "Paso " + IntegerToText(refusal.step) + ": ";
    switch (refusal.refusal) {
        case Refusal::OutOfExactRange: line += "el valor excede el rango de enteros exactos (±2^53)"; break;
        case Refusal::NotFinite: line += "el valor no es un número finito"; break;
    }
    line += "; generación detenida.";
    return line;
}
