// SPDX-License-Identifier: GPL-3.0-or-later
// The page's one entry into the core: a JSON request naming a verb, a JSON
// answer. Every number, text and verdict the page shows comes from here.
#pragma once

#include <string>
#include <string_view>

#include "web/call_companion.h"

// {"verb":"generate","screen":"Form3","texts":["7","5","3","16"]} →
// {"list":"0.25\r\n…"}; a request the page cannot have meant →
// {"error":"…"} in Spanish. The verbs are listed in call.cpp. A long verb
// ("repeat") tells its progress.
[[nodiscard]] std::string AnswerCall(std::string_view request, const CallProgress& progress = {});
