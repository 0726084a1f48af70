// SPDX-License-Identifier: GPL-3.0-or-later
#include "lab/method_names.h"

#include "lab/visible_text.h"

// Turns a typed word into a method and a method back into its word through one table,
// METHOD_WORDS. Only the typed side is folded, so a labName must already be in folded form to
// match.
std::optional<Method> MethodByName(std::string_view name) {
    const std::string folded = FoldedWord(name);
    for (const MethodWords& words : METHOD_WORDS) {
        if (words.labName == folded) return words.method;
    }
    return std::nullopt;
}

std::string_view MethodName(Method method) { return WordsOf(method).labName; }

std::string MethodNameList() {
    std::string list;
    for (const MethodWords& words : METHOD_WORDS) {
        if (!list.empty()) list += ", ";
        list += words.labName;
    }
    return list;
}
