// SPDX-License-Identifier: GPL-3.0-or-later
// The hints beside the typed boxes: what was read, and why, in Spanish.
#include "numbers/reading_hints.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

struct HintCase {
    std::string text;
    std::optional<std::string> hint;
};

TEST(ReadingHint, SaysWhatWasReadWhenATextIsNotReadWhole) {
    const std::vector<HintCase> cases = {
        // Read whole: no hint, trailing blanks allowed.
        {"1.96", std::nullopt},
        {"  16 ", std::nullopt},
        {"-2.5e3", std::nullopt},
        {"1e999", std::nullopt},
        {"", "Vacía: vale 0"},
        {"  \t", "Vacía: vale 0"},
        {"abc", "No empieza con un número: «abc» vale 0"},
        {" -x", "No empieza con un número: «-x» vale 0"},
        {"1,96",
         "Se leyó 1: «,96» no forma parte del número. Use el punto decimal: 1.96"},
        {"0,95",
         "Se leyó 0: «,95» no forma parte del número. Use el punto decimal: 0.95"},
        {"1,000",
         "Se leyó 1: «,000» no forma parte del número. Use el punto decimal: 1.000; o escriba "
         "los miles sin separador: 1000"},
        {"5,735 ",
         "Se leyó 5: «,735» no forma parte del número. Use el punto decimal: 5.735; o escriba "
         "los miles sin separador: 5735"},
        {"1,000,000",
         "Se leyó 1: «,000,000» no forma parte del número. Escriba los miles sin separador: "
         "1000000"},
        {"12abc", "Se leyó 12: «abc» no forma parte del número."},
        {"  7 8", "Se leyó 7: « 8» no forma parte del número."},
        {"1e", "Se leyó 1: «e» no forma parte del número."},
        {"1.2.3", "Se leyó 1.2: «.3» no forma parte del número."},
        // A long rest is cut between whole characters.
        {"1" + std::string(30, 'x'),
         "Se leyó 1: «" + std::string(24, 'x') + "…» no forma parte del número."},
        {"1" + std::string(23, 'x') + "ñ",
         "Se leyó 1: «" + std::string(23, 'x') + "…» no forma parte del número."},
    };
    for (const HintCase& c : cases) {
        EXPECT_EQ(ReadingHint(c.text), c.hint) << "text \"" << c.text << "\"";
    }
}

TEST(AcceptanceHint, AlsoWarnsOfALevelTypedForZ) {
    const std::string level = "Escriba el valor z de la normal, 1.96 para el 95 %, no el nivel";
    const std::vector<HintCase> cases = {
        {"1.96", std::nullopt},
        {"1", std::nullopt},
        {"2.575829", std::nullopt},
        {"9.99", std::nullopt},
        {"0", std::nullopt},
        {"-1.96", std::nullopt},
        {"0.95", level},
        {"0.999", level},
        {".05", level},
        {"95", level},
        {"10", level},
        {"1e999", level},
        // What is not read whole is told first.
        {"0,95", "Se leyó 0: «,95» no forma parte del número. Use el punto decimal: 0.95"},
        {"", "Vacía: vale 0"},
        {"abc", "No empieza con un número: «abc» vale 0"},
    };
    for (const HintCase& c : cases) {
        EXPECT_EQ(AcceptanceHint(c.text), c.hint) << "text \"" << c.text << "\"";
    }
}

}  // namespace
