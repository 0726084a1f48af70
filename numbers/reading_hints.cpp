// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/reading_hints.h"

#include <algorithm>

#include "numbers/number_rules.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view TrimTrailingBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::string_view TrimLeadingBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    return text;
}

bool ReadsWhole(std::string_view text) {
    return ReadNumber(text).used == TrimTrailingBlanks(text).size();
}

// A piece of the typed text, cut (between whole UTF-8 characters) so that a
// long text keeps the hint short.
std::string Shortened(std::string_view piece) {
    constexpr std::size_t LONGEST = 24;
    if (piece.size() <= LONGEST) return std::string(piece);
    std::size_t cut = LONGEST;
    // A byte 10xxxxxx continues a character: cut before its first byte.
    while (cut > 0 && (static_cast<unsigned char>(piece[cut]) & 0xC0) == 0x80) --cut;
    return std::string(piece.substr(0, cut)) + "…";
}

std::string Quoted(std::string_view piece) { return "«" + Shortened(piece) + "»"; }

// Exactly one or more groups of "," and three digits: a thousands separator.
bool IsThousandsGroups(std::string_view rest) {
    if (rest.empty() || rest.size() % 4 != 0) return false;
    for (std::size_t i = 0; i < rest.size(); i += 4) {
        if (rest[i] != ',' || !IsDigit(rest[i + 1]) || !IsDigit(rest[i + 2]) ||
            !IsDigit(rest[i + 3]))
            return false;
    }
    return true;
}

// A comma where the point belongs, or between thousands: the text to type.
std::string CommaAdvice(std::string_view typed, std::string_view rest) {
    if (rest.size() < 2 || rest[0] != ',' || !IsDigit(rest[1])) return {};
    std::string withPoint(typed);
    std::replace(withPoint.begin(), withPoint.end(), ',', '.');
    std::string withoutSeparators(typed);
    std::erase(withoutSeparators, ',');
    const bool point = ReadsWhole(withPoint);
    const bool thousands = IsThousandsGroups(rest);
    if (point && thousands)
        return " Use el punto decimal: " + withPoint +
               "; o escriba los miles sin separador: " + withoutSeparators;
    if (point) return " Use el punto decimal: " + withPoint;
    if (thousands) return " Escriba los miles sin separador: " + withoutSeparators;
    return {};
}

}  // namespace

std::optional<std::string> ReadingHint(std::string_view text) {
    const std::string_view typed = TrimLeadingBlanks(TrimTrailingBlanks(text));
    if (typed.empty()) return "Vacía: vale 0";
    const NumberReading reading = ReadNumber(text);
    if (reading.used == 0) return "No empieza con un número: " + Quoted(typed) + " vale 0";
    const std::size_t leading = text.size() - TrimLeadingBlanks(text).size();
    const std::string_view read = text.substr(leading, reading.used - leading);
    const std::string_view rest = TrimTrailingBlanks(text.substr(reading.used));
    if (rest.empty()) return std::nullopt;
    return "Se leyó " + Shortened(read) + ": " + Quoted(rest) + " no forma parte del número." +
           CommaAdvice(typed, rest);
}

std::optional<std::string> AcceptanceHint(std::string_view text) {
    if (std::optional<std::string> hint = ReadingHint(text)) return hint;
    const double z = TextToNumber(text);
    if ((z > 0.0 && z < 1.0) || z >= 10.0)
        return "Escriba el valor z de la normal, 1.96 para el 95 %, no el nivel";
    return std::nullopt;
}
