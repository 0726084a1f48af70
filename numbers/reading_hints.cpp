// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/reading_hints.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "numbers/number_rules.h"
#include "numbers/number_text.h"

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
    // ReadNumber counts leading blanks in used, so only the trailing ones are trimmed for the
    // comparison. An empty text also passes (0 == 0), so a caller has to rule that out itself.
    return ReadNumber(text).used == TrimTrailingBlanks(text).size();
}

// A piece of the typed text, cut (between whole UTF-8 characters) so that a
// long text keeps the hint short.
std::string Shortened(std::string_view piece) {
    constexpr std::size_t LONGEST = 24;
    if (piece.size() <= LONGEST) return std::string(piece);
    // The limit counts bytes, not characters. The piece is longer than LONGEST here, so piece[cut]
    // is a valid index.
    std::size_t cut = LONGEST;
    // A byte 10xxxxxx continues a character: cut before its first byte.
    while (cut > 0 && (static_cast<unsigned char>(piece[cut]) & 0xC0) == 0x80) --cut;
    return std::string(piece.substr(0, cut)) + "…";
}

std::string Quoted(std::string_view piece) { return "«" + Shortened(piece) + "»"; }

// Exactly one or more groups of "," and three digits: a thousands separator.
bool IsThousandsGroups(std::string_view rest) {
    // A size that is a multiple of 4 keeps i + 3 inside the text: ",234,567" is checked as two
    // groups.
    if (rest.empty() || rest.size() % 4 != 0) return false;
    for (std::size_t i = 0; i < rest.size(); i += 4) {
        if (rest[i] != ',' || !IsDigit(rest[i + 1]) || !IsDigit(rest[i + 2]) ||
            !IsDigit(rest[i + 3]))
            return false;
    }
    return true;
}

std::string WithPoint(std::string_view typed) {
    std::string withPoint(typed);
    // Every comma is replaced, so "1,234,567" becomes "1.234.567", which ReadsWhole then rejects
    // as a number.
    std::replace(withPoint.begin(), withPoint.end(), ',', '.');
    return withPoint;
}

// A comma where the point belongs, or between thousands: the text to type.
std::string CommaAdvice(std::string_view typed, std::string_view rest, SuggestionFilter keep) {
    if (rest.size() < 2 || rest[0] != ',' || !IsDigit(rest[1])) return {};
    const std::string withPoint = WithPoint(typed);
    std::string withoutSeparators(typed);
    std::erase(withoutSeparators, ',');
    const auto kept = [keep](const std::string& suggestion) { return !keep || keep(suggestion); };
    // "1,96" passes only this test, "1,234,567" only the next one, and "1,234" both: it may mean
    // 1.234 or 1234, so both texts are offered.
    const bool point = ReadsWhole(withPoint) && kept(withPoint);
    const bool thousands = IsThousandsGroups(rest) && kept(withoutSeparators);
    if (point && thousands)
        return " Use el punto decimal: " + withPoint +
               "; o escriba los miles sin separador: " + withoutSeparators;
    if (point) return " Use el punto decimal: " + withPoint;
    if (thousands) return " Escriba los miles sin separador: " + withoutSeparators;
    return {};
}

// The Spanish words for the numbers a student might spell out, as typed
// without capitals; the index is the number.
constexpr std::string_view NUMBER_WORDS[] = {
    "cero",    "uno",     "dos",        "tres",       "cuatro",     "cinco",     "seis",
    "siete",   "ocho",    "nueve",      "diez",       "once",       "doce",      "trece",
    "catorce", "quince",  "dieciséis",  "diecisiete", "dieciocho",  "diecinueve", "veinte"};

std::optional<int> SpelledNumber(std::string_view typed) {
    std::string lower(typed);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    if (lower == "un" || lower == "una") return 1;
    if (lower == "dieciseis") return 16;
    for (std::size_t n = 0; n < std::size(NUMBER_WORDS); ++n) {
        if (lower == NUMBER_WORDS[n]) return static_cast<int>(n);
    }
    return std::nullopt;
}

// What to type in a box whose text holds no number.
std::string ValueToType(std::string_view typed, const BoxWants& wants) {
    if (const std::optional<int> spelled = SpelledNumber(typed)) {
        return ". Escriba la cifra: " + ShortestText(*spelled);
    }
    if (wants.example.empty()) return {};
    return ". Escriba un número, p. ej. " + std::string(wants.example);
}

bool IsWhole(double value) { return std::isfinite(value) && value == std::trunc(value); }

bool WholeSuggestion(std::string_view suggestion) { return IsWhole(TextToNumber(suggestion)); }

// A seed that is not whole: the whole one it is nearest to, as the steps round.
std::string WholeAdvice(double value) {
    // + 0.0: −0.5 rounds to −0, which a student would type as 0.
    const double whole = RoundHalfEven(value) + 0.0;
    return "Una semilla es un número entero: con " + ShortestText(value) +
           " el primer paso redondea su resultado. Escriba " + ShortestText(whole) + " (" + ShortestText(value) +
           " redondeado al par más cercano)";
}

}  // namespace

std::optional<std::string> ReadingHint(std::string_view text, const BoxWants& wants) {
    const std::string_view typed = TrimLeadingBlanks(TrimTrailingBlanks(text));
    if (typed.empty()) return "Vacía: vale 0" + ValueToType(typed, wants);
    const NumberReading reading = ReadNumber(text);
    if (reading.used == 0) {
        return "No empieza con un número: " + Quoted(typed) + " vale 0" + ValueToType(typed, wants);
    }
    const std::size_t leading = text.size() - TrimLeadingBlanks(text).size();
    const std::string_view read = text.substr(leading, reading.used - leading);
    const std::string_view rest = TrimTrailingBlanks(text.substr(reading.used));
    if (rest.empty()) {
        if (wants.whole && std::isfinite(reading.value) && !IsWhole(reading.value)) return WholeAdvice(reading.value);
        return std::nullopt;
    }
    const std::string what = "Se leyó " + Shortened(read) + ": " + Quoted(rest) + " no forma parte del número.";
    if (!wants.whole) return what + CommaAdvice(typed, rest, wants.keep);
    const std::string advice = CommaAdvice(typed, rest, WholeSuggestion);
    if (!advice.empty()) return what + advice;
    const std::optional<LooseNumber> loose = ReadLoosely(typed);
    if (loose && !loose->percent && std::isfinite(loose->value) && !IsWhole(loose->value))
        return what + " " + WholeAdvice(loose->value);
    return what;
}

std::optional<LooseNumber> ReadLoosely(std::string_view text) {
    std::string_view typed = TrimLeadingBlanks(TrimTrailingBlanks(text));
    const bool percent = typed.ends_with('%');
    if (percent) typed = TrimTrailingBlanks(typed.substr(0, typed.size() - 1));
    const std::string number = WithPoint(typed);
    if (number.empty() || !ReadsWhole(number)) return std::nullopt;
    return LooseNumber{TextToNumber(number), percent};
}

std::optional<TypedLevel> LevelTyped(std::string_view text) {
    const std::optional<LooseNumber> loose = ReadLoosely(text);
    if (!loose) return std::nullopt;
    const double value = loose->value;
    const bool percent = loose->percent;
    const bool fraction = !percent && value > 0.0 && value < 1.0;
    const bool inPercent = percent ? value > 0.0 : value >= 10.0;
    if (!fraction && !inPercent) return std::nullopt;
    const double hundredths = fraction ? value * 100.0 : value;
    const double level = fraction ? value : value / 100.0;
    // A percent so small that its fraction underflows to 0 ("1e-322%") is no level either.
    if (!(hundredths < 100.0) || level == 0.0) return TypedLevel{};
    // 0.57 · 100 is 56.99999999999999 in binary: the student typed 57 %.
    const double shown = std::round(hundredths * 1e9) / 1e9;
    return TypedLevel{level, ShortestText(shown)};
}
