// SPDX-License-Identifier: GPL-3.0-or-later
#include "lab/number_tokens.h"

#include <algorithm>

#include "lab/visible_text.h"
#include "numbers/number_rules.h"
#include "numbers/number_text.h"

// Accepts a text as a number only when ReadNumber uses it to the last character. The refusal
// message puts its corrected text through the same test before suggesting it.
std::optional<double> WholeNumber(std::string_view text) {
    // ReadNumber skips leading blanks; a word with them is not a number here.
    if (text.empty() || text.front() == ' ' || text.front() == '\t') return std::nullopt;
    const NumberReading reading = ReadNumber(text);
    if (reading.used != text.size()) return std::nullopt;
    return reading.value;
}

std::string NotANumberMessage(std::string_view place, std::string_view text, bool pointHint) {
    std::string message = std::string(place) + ": " + Quoted(text) + " no es un número";
    if (pointHint && std::count(text.begin(), text.end(), ',') == 1) {
        const std::string withPoint = ChangeDecimalSeparator(std::string(text), ',', '.');
        // The hint needs the swapped text to read whole: "0,25" becomes 0.25 and is suggested,
        // "a,b" becomes "a.b" and is not.
        if (WholeNumber(withPoint)) message += " (use el punto decimal: " + withPoint + ")";
    }
    return message;
}
