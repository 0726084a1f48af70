// SPDX-License-Identifier: GPL-3.0-or-later
#include "generators/method.h"

std::string TextsHelp(Method method) {
    const MethodWords& words = WordsOf(method);
    if (!words.textsHelp.empty()) return std::string(words.textsHelp);
    std::string help;
    for (std::string_view name : words.parameters.All()) {
        if (!help.empty()) help += ", ";
        help += name;
    }
    return help;
}

// k must be below InputCount(method). The prefix test also catches numbered seeds such as "semilla
// 2", while "constante" or "m" may be fractional.
BoxWants InputWants(Method method, std::size_t k) {
    const MethodWords& words = WordsOf(method);
    return {.example = words.examples.All()[k], .whole = words.parameters.All()[k].starts_with("semilla")};
}
