// SPDX-License-Identifier: GPL-3.0-or-later
// velmora-lab teoria: its arguments, its text and its JSON, which hold the
// core's report (TheoryReportOf) figure for figure.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "lab/commands.h"
#include "lab/theory_output.h"

namespace {

// Runs the teoria command inside the test process and checks its exit status and what it writes to
// the two streams. Lab hands each argument list to RunLab and returns status, output and error
// text in a Finished, which a test then searches as text or parses as JSON. The tests share no
// state, so they can run in any order. Status 2 covers two outcomes: texts the theory refuses,
// which still give a report on out, and bad arguments, which leave out empty.
struct Finished {
    int status;
    std::string out, err;
};

// The arguments start at the subcommand, with no program name before it. Both streams are new for
// each call, so a result never holds text from an earlier one.
Finished Lab(std::vector<std::string> arguments) {
    std::ostringstream out, err;
    const int status = RunLab(arguments, out, err);
    return {status, out.str(), err.str()};
}

TEST(TheoryCommand, JsonHoldsTheCoreReport) {
    const Finished finished = Lab({"teoria", "--formato", "json", "multiplicativo", "1", "65539", "2147483648"});
    ASSERT_EQ(finished.status, 0) << finished.err;
    const nlohmann::json document = nlohmann::json::parse(finished.out);
    // nlohmann::json keeps an object's keys sorted, so this list must be alphabetical whatever
    // order the command writes them in. A key added, dropped or renamed fails the comparison.
    const std::vector<std::string> keys = {"ciclo",         "cola",           "condiciones", "espectral", "metodo",
                                           "motivo",        "periodoMaximo",  "periodoPrevisto", "sugerencia"};
    std::vector<std::string> present;
    for (const auto& item : document.items()) present.push_back(item.key());
    EXPECT_EQ(present, keys);
    EXPECT_EQ(document["metodo"], "multiplicativo");
    EXPECT_EQ(document["condiciones"].size(), 2u);
    EXPECT_EQ(document["condiciones"][1]["texto"], "la semilla 1 es impar: sí");
    EXPECT_EQ(document["condiciones"][1]["cumple"], true);
    // Checked apart from the value because the library's comparison would also accept 536870912.0.
    EXPECT_TRUE(document["periodoMaximo"].is_number_integer());
    // For m = 2^31 and an odd seed the longest cycle is m / 4 = 2^29 = 536870912, reached because
    // 65539 mod 8 = 3.
    EXPECT_EQ(document["periodoMaximo"], 536870912);
    EXPECT_EQ(document["periodoPrevisto"], 536870912);
    EXPECT_TRUE(document["cola"].is_null());  // beyond the search's 10⁷ states
    EXPECT_TRUE(document["ciclo"].is_null());
    EXPECT_TRUE(document["sugerencia"].is_null());
    EXPECT_TRUE(document["motivo"].is_null());
    ASSERT_EQ(document["espectral"].size(), 5u);
    // The rows begin at t = 2, so index 1 is the row for triples.
    const nlohmann::json& planes = document["espectral"][1];
    EXPECT_EQ(planes["t"], 3);
    // 9² + 6² + 1² = 118. The vector belongs to the lattice because 9 − 6a + a² = (a − 3)² =
    // 65536² = 2^32, a multiple of m.
    EXPECT_EQ(planes["nu2"], 118);
    EXPECT_EQ(planes["vector"], nlohmann::json::array({9, -6, 1}));
    EXPECT_DOUBLE_EQ(planes["distancia"].get<double>(), 1 / std::sqrt(118.0));

    // The same figures as the core's report.
    const TheoryReport report = TheoryReportOf(Method::Multiplicative, std::vector<std::string>{"1", "65539", "2147483648"});
    // Covers the fields not checked one by one above. One side has been printed and parsed, so its
    // doubles must come through that unchanged.
    EXPECT_EQ(document, TheoryJson(report));
}

TEST(TheoryCommand, TextSaysWhyAndSuggests) {
    const Finished finished = Lab({"teoria", "lineal", "7", "4", "3", "16"});
    ASSERT_EQ(finished.status, 0);
    EXPECT_NE(finished.out.find("  ✗ a = 4 es de la forma 1 + 4k (a − 1 = 3): no\n"), std::string::npos) << finished.out;
    // From seed 7 the first value is 4·7 + 3 = 31 mod 16 = 15, and 4·15 + 3 = 63 mod 16 = 15
    // again. The tail is 0 because the seed itself is not counted as a state.
    EXPECT_NE(finished.out.find("Período medido: cola 0, ciclo 1\n"), std::string::npos);
    EXPECT_NE(finished.out.find("Sugerencia: Con a = 5 en lugar de 4 se cumplen las condiciones"), std::string::npos);
    const Finished full = Lab({"teoria", "lineal", "7", "5", "3", "16"});
    EXPECT_NE(full.out.find("Comparación: la previsión y la medición coinciden\n"), std::string::npos) << full.out;
    // Texts after -- may begin with a sign, as in generar; the theory refuses a negative seed.
    const Finished negative = Lab({"teoria", "--", "multiplicativo", "-3", "5", "17"});
    EXPECT_EQ(negative.status, 2);
    EXPECT_NE(negative.out.find("Período previsto: la teoría no lo predice\n"), std::string::npos) << negative.out;
    const Finished none = Lab({"teoria", "--formato", "json", "cuadrados-medios", "5735"});
    const nlohmann::json document = nlohmann::json::parse(none.out);
    // Middle squares have no lattice: the array is present but empty, while figures without a
    // value are null.
    EXPECT_TRUE(document["espectral"].empty());
    EXPECT_TRUE(document["periodoMaximo"].is_null());
    EXPECT_EQ(document["cola"], 79);
    EXPECT_EQ(document["ciclo"], 1);
}

// Texts the theory cannot read: the reason in «motivo» and on err, status 2,
// and no lattice; 2^53 + 1 reads as 2^53 but is refused all the same.
TEST(TheoryCommand, RefusedTextsGiveTheirReasonAndStatusTwo) {
    const std::string beyond = " pasa de 2^53: ";
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"lineal", "7", "5", "3", "18446744073709551616"},
         "m = 18446744073709551616 pasa de 2^53: la pantalla no toma el resto y no genera ningún valor"},
        {{"lineal", "7", "5", "3", "9007199254740993"},
         "m = 9007199254740993 pasa de 2^53: la pantalla lo lee como 2^53 = 9007199254740992, el número más cercano "
         "que guarda, y la teoría del período no se aplica a estos textos"},
        {{"multiplicativo", "7", "5", "1"}, "Con m no mayor que 1 no se genera ningún valor"},
        {{"bbs", "7", "-4"}, "Con m no mayor que 1 no se genera ningún valor"},
    };
    for (const auto& [texts, reason] : cases) {
        // The -- keeps a text such as -4 from being taken for an option.
        std::vector<std::string> arguments = {"teoria", "--formato", "json", "--"};
        arguments.insert(arguments.end(), texts.begin(), texts.end());
        const Finished finished = Lab(arguments);
        EXPECT_EQ(finished.status, 2) << reason;
        EXPECT_EQ(finished.err, reason + "\n");
        const nlohmann::json document = nlohmann::json::parse(finished.out);
        EXPECT_EQ(document["motivo"], reason);
        EXPECT_TRUE(document["espectral"].empty());
        EXPECT_TRUE(document["periodoMaximo"].is_null());
    }
    // 2^53 itself, and a half that rounds to it, are read.
    for (const std::string m : {"9007199254740992", "9007199254740992.5"}) {
        const Finished finished = Lab({"teoria", "--formato", "json", "lineal", "7", "5", "3", m});
        EXPECT_EQ(finished.status, 0) << m;
        EXPECT_TRUE(nlohmann::json::parse(finished.out)["motivo"].is_null());
    }
}

TEST(TheoryCommand, RefusesBadArgumentsInSpanish) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"teoria", "bbs", "7"}, "velmora-lab: bbs lee 2 textos (semilla, m); se dio 1\n"},
        {{"teoria"}, "velmora-lab: falta el método: "},
        {{"teoria", "--formato", "tsv", "bbs", "7", "10403"}, "velmora-lab: --formato: «tsv» no es un formato; use texto, json\n"},
        {{"teoria", "lineales", "1"}, "velmora-lab: método desconocido «lineales»"},
    };
    for (const auto& [arguments, message] : cases) {
        const Finished finished = Lab(arguments);
        EXPECT_EQ(finished.status, 2);
        // Only the beginning is compared, so messages listed without a final newline may go on
        // with further text.
        EXPECT_EQ(finished.err.substr(0, message.size()), message);
        EXPECT_TRUE(finished.out.empty());
    }
}

}  // namespace
