// SPDX-License-Identifier: GPL-3.0-or-later
// The page's «Gráficas» and «Período y retícula»: the verbs that give it the
// pictures' point lists and every word and figure around them.
#pragma once

#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "generators/method.h"

// "charts", "lattice" and "cube".
[[nodiscard]] bool IsPictureVerb(std::string_view verb);

// The answer to a picture verb for the screen of method, called runName
// («Lineal»), whose last generation read texts (none before the first) and
// gave values. A request the page cannot have meant → {"error":"…"}.
//   {"verb":"charts", …, "date":[3,1,2027]} → the four panels, their title line and text alternative
//   {"verb":"lattice", …, "date":[3,1,2027]} → the theory, the spectral table, the pairs, the cube and the
//   view's own parameter boxes with the hint for texts; "stepped":true titles texts the screen did not generate
//   {"verb":"cube", …, "rotation":[[…],[…],[…]], "turn":[10,0]} or "edgeOn":true → the cube turned
[[nodiscard]] nlohmann::json PictureAnswer(std::string_view verb, const nlohmann::json& request, Method method,
                                           std::string_view runName, const std::vector<std::string>& texts,
                                           std::span<const double> values);
