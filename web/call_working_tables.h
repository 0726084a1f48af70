// SPDX-License-Identifier: GPL-3.0-or-later
// The page's working tables of «Pruebas adicionales»: a test's classes or
// steps, as the desktop's «Ver desarrollo» shows and copies them.
#pragma once

#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// "testWorking".
[[nodiscard]] bool IsWorkingTableVerb(std::string_view verb);

// The answer for the screen called runName («Lineal»), whose last generation read texts (none before the
// first) and gave values. Without "test": {"tests": [the eleven names], "button": «Ver desarrollo», "copy":
// «Copiar»}. With "test" and "alpha": {"title": «Desarrollo de Chi-cuadrada — Lineal», "headers", "rows"
// (the figures as shown), "below" (the lines under it), "tsv" (what «Copiar» copies: in full, point
// decimals), "copied" (what the copy says)}, or "absent" (why the test has none) after the title instead.
// An unknown test, α not a level, or no generation yet → {"error": "…"}.
[[nodiscard]] nlohmann::json WorkingTableAnswer(const nlohmann::json& request, std::string_view runName,
                                                const std::vector<std::string>& texts, std::span<const double> values);
