// SPDX-License-Identifier: GPL-3.0-or-later
// The hint beside «Nivel de Aceptación», which wants the normal quantile z
// and is often given the confidence level instead.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// For a text that looks like a level (LevelTyped), or whose suggested
// correction would, the z to type for it when that z is 1 or more:
// "0,95", ".95", "95", "95%" → «Parece el nivel 95 %, no un valor z: escriba
// el z de la normal para ese nivel, 1.959964»; else «Parece un nivel, no un
// valor z: escriba el z de la normal, 1.959964 para el 95 %». Otherwise
// ReadingHint, offering no suggestion that looks like a level and the z
// for 95 % as the example. What a hint
// suggests, typed, gets no hint.
[[nodiscard]] std::optional<std::string> AcceptanceHint(std::string_view text);
