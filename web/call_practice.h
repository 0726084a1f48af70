// SPDX-License-Identifier: GPL-3.0-or-later
// The page's calls for «Practicar»: a set of exercises from a typed seed, on
// the screen's last generation or on fresh parameters, and the core's
// verdict on a typed answer. The page keeps no exercise: an answer names
// its exercise by the set's seed and source and its index in the set.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "generators/method.h"

// Whether the verb is one of AnswerPractice's: "exercises", "checkAnswer".
[[nodiscard]] bool IsPracticeVerb(std::string_view verb);

// texts: the screen's last generation (empty before its first, when the set
// reads blank texts, as the desktop's screen has then). Both verbs read
// "seed" (the typed text; blank: one is chosen) and "onScreen" (the screen's
// texts, or fresh parameters from the seed).
// "exercises" → {"seed": the seed's text, "exercises": [{"statement", "position"}…], "none": text or null};
// "checkAnswer" {"index", "answer", "score": {"checked", "correct", "counted"}} →
// {"outcome": "correct"|"wrong"|"unreadable", "verdict", "solution", "score": {"checked", "correct", "counted", "text"}};
// a refusal → {"error": "…"}.
[[nodiscard]] nlohmann::json AnswerPractice(std::string_view verb, const nlohmann::json& request, Method method,
                                           const std::vector<std::string>& texts);

// The view's texts, the desktop's: {"seed", "seedTip", "screenTexts", "screenTextsTip", "newSet", "start",
// "statement", "answer", "check", "next", "solution", "preparing", "score"}.
[[nodiscard]] nlohmann::json PracticeTextsJson();
