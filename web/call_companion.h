// SPDX-License-Identifier: GPL-3.0-or-later
// The page's calls for a screen's companion, «Desarrollo» (the steps of the
// screen's last generation) and «Repetición» (the tests over k runs), and the
// texts of «Acerca de».
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "generators/method.h"

// Told after each run of a repetition: (runs done, runs planned).
using CallProgress = std::function<void(std::size_t done, std::size_t planned)>;

// Whether the verb is one of AnswerCompanion': "workings", "repeat".
[[nodiscard]] bool IsCompanionVerb(std::string_view verb);

// texts: the screen's last generation (empty before its first).
// "workings" → {"headers": [6 texts], "rows": [[6 texts]…], "tsv": WorkingTsv};
// "repeat" {"runs", "count", "seeds": "consecutivas"|"bloques", "alpha"} →
// {"runs", "refused", "alpha", "bins": [10 texts], "tests": [{"name", "fraction", "rejected", "tested",
// "low", "high" (α ± 2 s.e.), "verdict", "histogram": [10 counts], "flat" (a good generator's count per bin)}]}; a refusal → {"error": "…"}.
[[nodiscard]] nlohmann::json AnswerCompanion(std::string_view verb, const nlohmann::json& request, Method method,
                                            const std::vector<std::string>& texts, const CallProgress& progress);

// «Acerca de»: {"title", "program" (with the version), "licence", "librariesHeading",
// "libraries": ["name (licence): use"…], "guide"}, the desktop's texts.
[[nodiscard]] nlohmann::json AboutJson();
