// SPDX-License-Identifier: GPL-3.0-or-later
// The hint of «Nivel de Aceptación»: a level typed for z is named as one,
// with the z to type; the z values are the normal table's (checked with
// python3-mpmath: √2·erfinv(level)).
#include "analysis/acceptance_hint.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

struct AcceptanceCase {
    std::string text;
    std::optional<std::string> hint;
    std::string suggestion;  // what the hint tells the student to type; empty for none
};

const std::string LEVEL_95 = "Parece el nivel 95 %, no un valor z: escriba el z de la normal para ese nivel, 1.959964";
const std::string SOME_LEVEL = "Parece un nivel, no un valor z: escriba el z de la normal, 1.959964 para el 95 %";

TEST(AcceptanceHint, NamesTheZOfALevelAndEverySuggestionReadsWithoutHint) {
    const std::vector<AcceptanceCase> cases = {
        {"0,95", LEVEL_95, "1.959964"},
        {".95", LEVEL_95, "1.959964"},
        {",95", LEVEL_95, "1.959964"},
        {"0.95", LEVEL_95, "1.959964"},
        {"95", LEVEL_95, "1.959964"},
        {"95%", LEVEL_95, "1.959964"},
        {"95 %", LEVEL_95, "1.959964"},
        {"0.9", "Parece el nivel 90 %, no un valor z: escriba el z de la normal para ese nivel, 1.644854", "1.644854"},
        {"90", "Parece el nivel 90 %, no un valor z: escriba el z de la normal para ese nivel, 1.644854", "1.644854"},
        {"99", "Parece el nivel 99 %, no un valor z: escriba el z de la normal para ese nivel, 2.575829", "2.575829"},
        {"0,99", "Parece el nivel 99 %, no un valor z: escriba el z de la normal para ese nivel, 2.575829", "2.575829"},
        {"99,5%", "Parece el nivel 99.5 %, no un valor z: escriba el z de la normal para ese nivel, 2.807034",
         "2.807034"},
        {"80", "Parece el nivel 80 %, no un valor z: escriba el z de la normal para ese nivel, 1.281552", "1.281552"},
        // Levels whose z would itself look like a level, and no level at all.
        {"0.5", SOME_LEVEL, "1.959964"},
        {"10", SOME_LEVEL, "1.959964"},
        {"150", SOME_LEVEL, "1.959964"},
        {"1e999", SOME_LEVEL, "1.959964"},
        // A z, read whole or not.
        {"1.96", std::nullopt, ""},
        {"2.575829", std::nullopt, ""},
        {"1", std::nullopt, ""},
        {"-1.96", std::nullopt, ""},
        {"1,96", "Se leyó 1: «,96» no forma parte del número. Use el punto decimal: 1.96", "1.96"},
        {"1,000", "Se leyó 1: «,000» no forma parte del número. Use el punto decimal: 1.000", "1.000"},
        {"", "Vacía: vale 0. Escriba un número, p. ej. 1.959964", "1.959964"},
        {"abc", "No empieza con un número: «abc» vale 0. Escriba un número, p. ej. 1.959964", "1.959964"},
        {"cinco", "No empieza con un número: «cinco» vale 0. Escriba la cifra: 5", "5"},
    };
    for (const AcceptanceCase& c : cases) {
        EXPECT_EQ(AcceptanceHint(c.text), c.hint) << "text \"" << c.text << "\"";
        if (c.suggestion.empty()) continue;
        ASSERT_TRUE(c.hint) << c.text;
        EXPECT_TRUE(c.hint->ends_with(c.suggestion) || c.hint->find(c.suggestion + " ") != std::string::npos)
            << *c.hint;
        EXPECT_EQ(AcceptanceHint(c.suggestion), std::nullopt) << "suggested \"" << c.suggestion << "\"";
    }
}

}  // namespace
