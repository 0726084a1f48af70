// SPDX-License-Identifier: GPL-3.0-or-later
// The hints beside the typed boxes: what was read, and why, in Spanish.
#include "numbers/reading_hints.h"

#include "generators/method.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Typed texts go through ReadingHint and LevelTyped, and the Spanish hint or the level that comes
// back is compared with a table. A hint of nullopt means the text was read whole and nothing needs
// saying. What a box wants, an example, whole numbers or a filter on suggestions, travels in
// BoxWants and changes the advice at the end of a hint. The last test takes these wants from
// InputWants for each box in METHOD_WORDS, which ties the hints to the examples of the method
// screens.
struct HintCase {
    std::string text;
    std::optional<std::string> hint;
};

// The digits after a comma decide the advice. "1,96" can only be a decimal, "1,000,000" can only
// be thousands, and a single group of three, as in "1,000", may be either, so both are offered.
// The quoted rest is limited to 24 bytes: 23 x and an ñ, two bytes in UTF-8, make 25, so the ñ is
// dropped whole.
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

// A typed text, its full hint, and the value named in that hint, kept apart so that it can be
// typed back in turn.
struct WantedCase {
    std::string text;
    std::optional<std::string> hint;
    std::string suggestion;  // what the hint tells the student to type; empty for none
};

// A seed box with the screen's example: every hint names a whole value to
// type, and that value, typed, gets no hint. Rounding half to even: 7.5 → 8,
// 6.5 → 6, −2.5 → −2.
TEST(ReadingHint, NamesAValueToTypeInASeedBox) {
    // With whole set, a suggestion must itself be whole: "5,735" is offered only as 5735, not as
    // 5.735. "7,5" takes two steps, the comma read as a point and then 7.5 rounded to 8. Number
    // words up to "veinte" give their figure, while "veintiuno" falls back on the example.
    const BoxWants seed{.example = "7", .whole = true};
    const std::vector<WantedCase> cases = {
        {"7", std::nullopt, ""},
        {"5735", std::nullopt, ""},
        {"7.5",
         "Una semilla es un número entero: con 7.5 el primer paso redondea su resultado. Escriba 8 (7.5 redondeado "
         "al par más cercano)",
         "8"},
        {"6.5",
         "Una semilla es un número entero: con 6.5 el primer paso redondea su resultado. Escriba 6 (6.5 redondeado "
         "al par más cercano)",
         "6"},
        {"-2.5",
         "Una semilla es un número entero: con -2.5 el primer paso redondea su resultado. Escriba -2 (-2.5 "
         "redondeado al par más cercano)",
         "-2"},
        {"-0.5",
         "Una semilla es un número entero: con -0.5 el primer paso redondea su resultado. Escriba 0 (-0.5 "
         "redondeado al par más cercano)",
         "0"},
        {"7,5",
         "Se leyó 7: «,5» no forma parte del número. Una semilla es un número entero: con 7.5 el primer paso "
         "redondea su resultado. Escriba 8 (7.5 redondeado al par más cercano)",
         "8"},
        {"5,735", "Se leyó 5: «,735» no forma parte del número. Escriba los miles sin separador: 5735", "5735"},
        {"", "Vacía: vale 0. Escriba un número, p. ej. 7", "7"},
        {"abc", "No empieza con un número: «abc» vale 0. Escriba un número, p. ej. 7", "7"},
        {"cinco", "No empieza con un número: «cinco» vale 0. Escriba la cifra: 5", "5"},
        {"Cero", "No empieza con un número: «Cero» vale 0. Escriba la cifra: 0", "0"},
        {"dieciséis", "No empieza con un número: «dieciséis» vale 0. Escriba la cifra: 16", "16"},
        {"veinte", "No empieza con un número: «veinte» vale 0. Escriba la cifra: 20", "20"},
        {"veintiuno", "No empieza con un número: «veintiuno» vale 0. Escriba un número, p. ej. 7", "7"},
        {"12abc", "Se leyó 12: «abc» no forma parte del número.", ""},
    };
    for (const WantedCase& c : cases) {
        EXPECT_EQ(ReadingHint(c.text, seed), c.hint) << "text \"" << c.text << "\"";
        if (c.suggestion.empty()) continue;
        // Guards the dereference on the next line. Looking in the table's hint is enough, because
        // the actual hint has just been compared with it.
        ASSERT_TRUE(c.hint) << c.text;
        EXPECT_TRUE(c.hint->find(c.suggestion) != std::string::npos) << *c.hint;
        // Following the advice must end the matter: a suggestion that drew another hint would send
        // the student round in circles.
        EXPECT_EQ(ReadingHint(c.suggestion, seed), std::nullopt) << "suggested \"" << c.suggestion << "\"";
    }
    // A box that need not be whole takes 7.5 as it is.
    EXPECT_EQ(ReadingHint("7.5", {.example = "5"}), std::nullopt);
}

// The filter is asked about each suggestion and keeps those for which it returns true. This one
// keeps texts with a point, so "1,000" still offers 1.000 but loses 1000. For "1,000,000" the only
// suggestion goes, and the hint ends after saying what was read.
TEST(ReadingHint, LeavesOutTheSuggestionsABoxDoesNotWant) {
    const SuggestionFilter noThousands = [](std::string_view suggestion) {
        return suggestion.find('.') != std::string_view::npos;
    };
    EXPECT_EQ(ReadingHint("1,000", {.keep = noThousands}),
              "Se leyó 1: «,000» no forma parte del número. Use el punto decimal: 1.000");
    EXPECT_EQ(ReadingHint("1,000,000", {.keep = noThousands}), "Se leyó 1: «,000,000» no forma parte del número.");
    EXPECT_EQ(ReadingHint("1.96", {.keep = noThousands}), std::nullopt);
}

// A result without a value means the text is no level; a result whose level is empty means it
// looks like one but cannot be used, as 150 or 100%. Without a percent sign, a number between 0
// and 1 is a fraction and one from 10 up is a percentage, so 9.99 is left as a z while 10 gives
// 0.10. With the sign, 5% counts too.
TEST(LevelTyped, TellsALevelFromAZ) {
    struct LevelCase {
        std::string text;
        std::optional<double> level;  // nullopt with looksLikeLevel: no level at all
        // The level as a percentage in text. It must not show rounding noise: 0.57 times 100 in
        // doubles is 56.99999999999999, yet "57" is expected.
        std::string percent;
        bool looksLikeLevel;
    };
    const std::vector<LevelCase> cases = {
        {"0,95", 0.95, "95", true},
        {".95", 0.95, "95", true},
        {",95", 0.95, "95", true},
        {"0.95", 0.95, "95", true},
        {"95", 0.95, "95", true},
        {"95%", 0.95, "95", true},
        {" 95 % ", 0.95, "95", true},
        {"99,5 %", 0.995, "99.5", true},
        {"0.9", 0.9, "90", true},
        {"0.57", 0.57, "57", true},
        {"10", 0.10, "10", true},
        {"5%", 0.05, "5", true},
        {"150", std::nullopt, "", true},
        {"100%", std::nullopt, "", true},
        {"1e999", std::nullopt, "", true},
        // 1e-322 / 100 ≈ 9.9e-325 lies below half the least subnormal double
        // (4.9e-324): the fraction would be 0.
        {"1e-322%", std::nullopt, "", true},
        // A z, or no number: the reading hint speaks for it.
        {"1.96", std::nullopt, "", false},
        {"1,96", std::nullopt, "", false},
        {"9.99", std::nullopt, "", false},
        {"1", std::nullopt, "", false},
        {"0", std::nullopt, "", false},
        {"-0.5", std::nullopt, "", false},
        {"-95%", std::nullopt, "", false},
        {"%", std::nullopt, "", false},
        {"abc", std::nullopt, "", false},
        {"1,000", std::nullopt, "", false},
        {"95%%", std::nullopt, "", false},
    };
    for (const LevelCase& c : cases) {
        const std::optional<TypedLevel> typed = LevelTyped(c.text);
        // Fatal, so that typed is read below only when it agrees with the table on having a value.
        ASSERT_EQ(typed.has_value(), c.looksLikeLevel) << "text \"" << c.text << "\"";
        if (!typed) continue;
        // Compared exactly, not within a tolerance: "99,5 %" must give the same double as the
        // literal 0.995.
        EXPECT_EQ(typed->level, c.level) << "text \"" << c.text << "\"";
        EXPECT_EQ(typed->percent, c.percent) << "text \"" << c.text << "\"";
    }
}

// Every box of every method screen offers an example that it reads without
// a hint, and seeds only are held to whole numbers.
TEST(ReadingHint, EveryMethodsExamplesReadWithoutHint) {
    // Going through the table itself means that a method or box added there is covered without a
    // change here.
    for (const MethodWords& words : METHOD_WORDS) {
        for (std::size_t k = 0; k < words.parameters.count; ++k) {
            const BoxWants wants = InputWants(words.method, k);
            const std::string example(words.examples.names[k]);
            SCOPED_TRACE(std::string(words.labName) + " " + std::string(words.parameters.names[k]));
            EXPECT_EQ(ReadingHint(example, wants), std::nullopt);
            // The example comes from METHOD_WORDS while the hint takes its own from InputWants, so
            // this fails if the two ever differ for a box.
            EXPECT_EQ(ReadingHint("", wants), "Vacía: vale 0. Escriba un número, p. ej. " + example);
        }
    }
    // Pins the rule at single boxes, counted from 0. For the linear method, box 0 is the seed and
    // must be whole, while box 3, whose example is 16, is not held to it.
    EXPECT_TRUE(InputWants(Method::Linear, 0).whole);
    EXPECT_FALSE(InputWants(Method::Linear, 3).whole);
    EXPECT_TRUE(InputWants(Method::Additive, 4).whole);
    EXPECT_FALSE(InputWants(Method::ConstantMultiplier, 1).whole);
    EXPECT_EQ(InputWants(Method::Linear, 3).example, "16");
}

}  // namespace
