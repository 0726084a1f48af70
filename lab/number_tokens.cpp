#include "lab/number_tokens.h"

#include <algorithm>

#include "numbers/number_rules.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t SkipDigits(std::string_view text, std::size_t pos) {
    while (pos < text.size() && IsDigit(text[pos])) ++pos;
    return pos;
}

}  // namespace

std::size_t NumberLength(std::string_view text) {
    std::size_t pos = 0;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
    const std::size_t wholeEnd = SkipDigits(text, pos);
    bool hasDigits = wholeEnd > pos;
    pos = wholeEnd;
    if (pos < text.size() && text[pos] == '.') {
        const std::size_t decimalsEnd = SkipDigits(text, pos + 1);
        hasDigits = hasDigits || decimalsEnd > pos + 1;
        pos = decimalsEnd;
    }
    if (!hasDigits) return 0;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        std::size_t digitsStart = pos + 1;
        if (digitsStart < text.size() && (text[digitsStart] == '+' || text[digitsStart] == '-'))
            ++digitsStart;
        const std::size_t exponentEnd = SkipDigits(text, digitsStart);
        if (exponentEnd > digitsStart) pos = exponentEnd;
    }
    return pos;
}

std::optional<double> WholeNumber(std::string_view text) {
    if (text.empty() || NumberLength(text) != text.size()) return std::nullopt;
    return TextToNumber(text);
}

std::optional<std::string> DecimalCommaHint(std::string_view text) {
    if (std::count(text.begin(), text.end(), ',') != 1) return std::nullopt;
    std::string withPoint(text);
    std::replace(withPoint.begin(), withPoint.end(), ',', '.');
    if (!WholeNumber(withPoint)) return std::nullopt;
    return withPoint;
}
