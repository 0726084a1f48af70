// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the user's locale would misread a tsv written with the decimal
// point: a Spanish spreadsheet reads "0.0644" as a number of thousands.
#pragma once

#include <string>
#include <string_view>

// What the hint says, once on stderr after the program's prefix.
inline constexpr std::string_view SPREADSHEET_HINT =
    "para una hoja de cálculo en español use --decimal coma o --formato xlsx";

// The locale that decides numbers, by POSIX precedence: LC_ALL, then LC_NUMERIC, then LANG, the first not
// empty (null for an unset variable): (nullptr, "es_ES.UTF-8", "C") → "es_ES.UTF-8".
[[nodiscard]] std::string NumericLocaleName(const char* lcAll, const char* lcNumeric, const char* lang);

// Whether that locale writes the decimal comma: the system's own answer when it has the locale, else
// whether it is Spanish ("es" or "es_…"): "es_ES.UTF-8" → true, "C" → false.
[[nodiscard]] bool HasDecimalComma(const std::string& localeName);

// HasDecimalComma of the process's own environment.
[[nodiscard]] bool EnvironmentHasDecimalComma();
