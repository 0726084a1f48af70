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
