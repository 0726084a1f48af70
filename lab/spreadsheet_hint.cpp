// SPDX-License-Identifier: GPL-3.0-or-later
#include "lab/spreadsheet_hint.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdlib>
#include <cstring>

std::string NumericLocaleName(const char* lcAll, const char* lcNumeric, const char* lang) {
    for (const char* name : {lcAll, lcNumeric, lang}) {
        if (name != nullptr && *name != '\0') return name;
    }
    return "";
}

bool HasDecimalComma(const std::string& localeName) {
    // Answered here because newlocale would take an empty name as a request for the environment's
    // own locale.
    if (localeName.empty() || localeName == "C" || localeName == "POSIX") return false;
    if (const locale_t locale = newlocale(LC_NUMERIC_MASK, localeName.c_str(), static_cast<locale_t>(nullptr))) {
        // Compared before freelocale, since the string belongs to the locale object and may vanish
        // with it.
        const bool comma = std::strcmp(nl_langinfo_l(RADIXCHAR, locale), ",") == 0;
        freelocale(locale);
        return comma;
    }
    // Reached when newlocale fails, as for a locale not installed. The mark after "es" keeps
    // "est_EE" out.
    const std::string_view name = localeName;
    return name == "es" || name.starts_with("es_") || name.starts_with("es.");
}

bool EnvironmentHasDecimalComma() {
    return HasDecimalComma(NumericLocaleName(std::getenv("LC_ALL"), std::getenv("LC_NUMERIC"), std::getenv("LANG")));
}
