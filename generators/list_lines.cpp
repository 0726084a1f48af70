#include "generators/list_lines.h"

#include "numbers/number_rules.h"

namespace {
constexpr const char* LINE_END = "\r\n";
}

void AppendIndexedLine(std::string& list, int index, double value) {
    list += IntegerToText(index);
    list += "   ";
    list += FormatNumber(value, 4);
    list += LINE_END;
}

void AppendValueLine(std::string& list, double value, int blanks) {
    list.append(static_cast<std::size_t>(blanks), ' ');
    list += FormatNumber(value, 4);
    list += LINE_END;
}

void AppendOverflowLine(std::string& list, int step) {
    list += "Paso ";
    list += IntegerToText(step);
    list += ": el valor excede el rango de enteros exactos (±2^53); generación detenida.";
    list += LINE_END;
}
