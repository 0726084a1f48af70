// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/acceptance_hint.h"

#include "analysis/table_values.h"
#include "numbers/reading_hints.h"

namespace {

bool NoLevel(std::string_view suggestion) { return !LevelTyped(suggestion); }

// The z of the two-sided level: the tables' z at α = 1 − level.
std::optional<double> ZForLevel(double level) { return TableValuesFor(1.0 - level).z; }

}  // namespace

std::optional<std::string> AcceptanceHint(std::string_view text) {
    if (const std::optional<TypedLevel> typed = LevelTyped(text)) {
        const std::optional<double> z = typed->level ? ZForLevel(*typed->level) : std::nullopt;
        // A z below 1 would itself look like a level: the usual one is named instead.
        if (z && *z >= 1.0) {
            return "Parece el nivel " + typed->percent +
                   " %, no un valor z: escriba el z de la normal para ese nivel, " + TableValueText(z);
        }
        return "Parece un nivel, no un valor z: escriba el z de la normal, " + TableValueText(ZForLevel(0.95)) +
               " para el 95 %";
    }
    const std::string example = TableValueText(ZForLevel(0.95));
    return ReadingHint(text, {.example = example, .keep = NoLevel});
}
