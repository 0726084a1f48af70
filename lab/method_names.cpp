// SPDX-License-Identifier: GPL-3.0-or-later
#include "lab/method_names.h"

namespace {

// Translates between Method and the command line's words through one constant table. MethodByName
// searches it by word, WordsOf by method for the other lookups, and MethodNameList joins the words
// in row order. The views returned point at string literals, so they stay valid for the whole run.
struct MethodWords {
    Method method;
    std::string_view name;
    std::string_view inputs;
};

// A new Method needs a row here: without one WordsOf falls back to the first row and would call it
// "lineal".
constexpr MethodWords METHOD_WORDS[] = {
    {Method::Linear, "lineal", "semilla, a, c, m"},
    {Method::Multiplicative, "multiplicativo", "semilla, a, m"},
    {Method::Additive, "aditivo", "cinco semillas, m"},
    {Method::Quadratic, "cuadratico", "semilla, a, b, c, m"},
    {Method::MiddleSquare, "cuadrados-medios", "semilla"},
    {Method::MiddleProduct, "productos-medios", "primera semilla, segunda semilla"},
    {Method::ConstantMultiplier, "multiplicador-constante", "semilla, constante"},
    {Method::BlumBlumShub, "bbs", "semilla, m"},
};

const MethodWords& WordsOf(Method method) {
    for (const MethodWords& words : METHOD_WORDS) {
        if (words.method == method) return words;
    }
    return METHOD_WORDS[0];  // every Method has its row
}

}  // namespace

// The comparison is exact, so "Lineal" gives none.
std::optional<Method> MethodByName(std::string_view name) {
    for (const MethodWords& words : METHOD_WORDS) {
        if (words.name == name) return words.method;
    }
    return std::nullopt;
}

std::string_view MethodName(Method method) { return WordsOf(method).name; }

std::string_view InputDescription(Method method) { return WordsOf(method).inputs; }

std::string MethodNameList() {
    std::string list;
    for (const MethodWords& words : METHOD_WORDS) {
        if (!list.empty()) list += ", ";
        list += words.name;
    }
    return list;
}
