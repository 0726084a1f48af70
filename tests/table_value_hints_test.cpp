// SPDX-License-Identifier: GPL-3.0-or-later
// The hints of the boxes that want a chi-square table value: a level, a
// probability or an already divided limit is named as such, with the tabled
// value to type (the quantiles checked with python3-mpmath: the root of the
// regularised lower incomplete gamma, 14.683657, 16.918978, 21.665994 for
// 9 gl; 31.554916, 70.222414 and 33.930306, 78.230708 for 49 gl).
#include "analysis/table_value_hints.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using HintRule = std::optional<std::string> (*)(std::string_view);

// Runs the hint rules over a list of typed texts and compares the whole sentence, with nullopt
// where the text should raise no hint. The value a hint proposes is then typed into the same rule,
// which must accept it in silence, so a student who follows a hint does not meet another. The
// rules share one signature, which lets a single list and loop serve all three.
struct HintCase {
    HintRule rule;
    std::string text;
    std::optional<std::string> hint;
    std::string suggestion;  // what the hint tells the student to type; empty for none
};

// Expected for the level 95 % however it is typed: 0.95, 0,95 or 95 %. It gives the same quantile
// as α = 0.05, but the wording follows which of the two was typed.
const std::string CHI_95 =
    "Parece el nivel 95 %, no un valor de chi-cuadrada: escriba el de la tabla con 9 gl para ese nivel, 16.918978";
const std::string CHI_ALPHA_05 =
    "Parece la probabilidad α = 0.05, no un valor de chi-cuadrada: escriba el de la tabla con 9 gl para ese α, "
    "16.918978";
// The general wording, for a fraction such as 0.975 that is not matched to a particular level or
// α; it falls back on the value for 95 %.
const std::string CHI_SOME =
    "Parece un nivel o una probabilidad, no un valor de chi-cuadrada: escriba el de la tabla con 9 gl, 16.918978 "
    "para el 95 %";

// by holds the divisor with its result, as in «12 n = 600», and value the undivided quantile. For
// instance 31.554916 / 588 = 0.05367, so a typed 0.0537 is traced back to 31.554916 with α = 0.05.
std::string Divided(const std::string& by, const std::string& value, const std::string& alpha) {
    return "Parece el límite ya dividido entre " + by + ": escriba el valor de la tabla sin dividir, " + value +
           " (α = " + alpha + ")";
}

TEST(TableValueHints, NameTheTabledValueAndEverySuggestionReadsWithoutHint) {
    // Close neighbours mark where the rules change: «95 %» is a level but a bare 95 is taken as a
    // table value, and 0,95 is read as a decimal while 16,919 is questioned, since its comma could
    // also separate thousands. Among the limits, 0.5 is near no tabled value over 588, 600 or 49,
    // so its hint names no divisor.
    const std::vector<HintCase> cases = {
        {ChiSquareHint, "0.95", CHI_95, "16.918978"},
        {ChiSquareHint, "0,95", CHI_95, "16.918978"},
        {ChiSquareHint, "95 %", CHI_95, "16.918978"},
        {ChiSquareHint, "0.05", CHI_ALPHA_05, "16.918978"},
        {ChiSquareHint, "5%", CHI_ALPHA_05, "16.918978"},
        {ChiSquareHint, "0.9",
         "Parece el nivel 90 %, no un valor de chi-cuadrada: escriba el de la tabla con 9 gl para ese nivel, "
         "14.683657",
         "14.683657"},
        {ChiSquareHint, "0.01",
         "Parece la probabilidad α = 0.01, no un valor de chi-cuadrada: escriba el de la tabla con 9 gl para ese α, "
         "21.665994",
         "21.665994"},
        {ChiSquareHint, "0.975", CHI_SOME, "16.918978"},
        {ChiSquareHint, "16.919", std::nullopt, ""},
        {ChiSquareHint, "1", std::nullopt, ""},
        {ChiSquareHint, "95", std::nullopt, ""},
        {ChiSquareHint, "16,919", "Se leyó 16: «,919» no forma parte del número. Use el punto decimal: 16.919; o "
                                  "escriba los miles sin separador: 16919", "16.919"},
        {ChiSquareHint, "", "Vacía: vale 0. Escriba un número, p. ej. 16.918978", "16.918978"},
        {ChiSquareHint, "diez", "No empieza con un número: «diez» vale 0. Escriba la cifra: 10", "10"},
        // Limits as textbooks print them, divided by 12 (n − 1), by 12 n or by n − 1.
        {LowerLimitHint, "0.0537", Divided("12 (n − 1) = 588", "31.554916", "0.05"), "31.554916"},
        {LowerLimitHint, "0,0537", Divided("12 (n − 1) = 588", "31.554916", "0.05"), "31.554916"},
        {LowerLimitHint, "0.0526", Divided("12 n = 600", "31.554916", "0.05"), "31.554916"},
        {LowerLimitHint, "0.644", Divided("n − 1 = 49", "31.554916", "0.05"), "31.554916"},
        {LowerLimitHint, "0.0577", Divided("12 (n − 1) = 588", "33.930306", "0.10"), "33.930306"},
        {UpperLimitHint, "0.1194", Divided("12 (n − 1) = 588", "70.222414", "0.05"), "70.222414"},
        {UpperLimitHint, "0.117", Divided("12 n = 600", "70.222414", "0.05"), "70.222414"},
        {UpperLimitHint, "0.133", Divided("12 (n − 1) = 588", "78.230708", "0.01"), "78.230708"},
        {LowerLimitHint, "0.5",
         "Parece un límite ya dividido: escriba el valor de la tabla de chi-cuadrada con 49 gl sin dividir, "
         "31.554916 para α = 0.05",
         "31.554916"},
        {LowerLimitHint, "31.555", std::nullopt, ""},
        {UpperLimitHint, "70.222", std::nullopt, ""},
        {UpperLimitHint, "", "Vacía: vale 0. Escriba un número, p. ej. 70.222414", "70.222414"},
        {LowerLimitHint, "abc", "No empieza con un número: «abc» vale 0. Escriba un número, p. ej. 31.554916",
         "31.554916"},
    };
    for (const HintCase& c : cases) {
        EXPECT_EQ(c.rule(c.text), c.hint) << "text \"" << c.text << "\"";
        // Cases that expect no hint have no suggestion to look for or to type back.
        if (c.suggestion.empty()) continue;
        // Stops the test before the hint is dereferenced, should a case give a suggestion without
        // one.
        ASSERT_TRUE(c.hint) << c.text;
        EXPECT_TRUE(c.hint->find(c.suggestion) != std::string::npos) << *c.hint;
        // The round trip: 0.0537 suggests 31.554916, and that text given to the same rule must
        // return nullopt.
        EXPECT_EQ(c.rule(c.suggestion), std::nullopt) << "suggested \"" << c.suggestion << "\"";
    }
}

}  // namespace
