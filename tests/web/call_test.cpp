// SPDX-License-Identifier: GPL-3.0-or-later
// The page's calls: what the page reads of the screens, and the refusals of
// requests it cannot have meant.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "web/call.h"

namespace {

using nlohmann::json;

// Parsing throws when AnswerCall returns anything but JSON, so a malformed answer fails the
// calling test at once. A refusal is JSON too, an object with an "error" text, and so comes
// through here like an ordinary answer; a test that expects success notices it when the fields it
// reads do not match.
json Call(const std::string& request) { return json::parse(AnswerCall(request)); }

// Walks the screens by name, then that screen's controls by name, and returns the first match. The
// result is a reference into the screens passed in, so the caller has to keep that object in a
// variable for as long as it reads the control; a temporary would leave the reference dangling.
const json& ControlOn(const json& screens, const std::string& screen, const std::string& control) {
    for (const json& candidate : screens["screens"]) {
        if (candidate["name"] != screen) continue;
        for (const json& row : candidate["controls"]) {
            if (row["name"] == control) return row;
        }
    }
    // Reached when either name is missing. The exception carries both names, and GoogleTest
    // reports it as a failure of the running test, so the callers need no check of their own.
    throw std::runtime_error(screen + " " + control);
}

TEST(WebCall, TheScreensComeInPixelsOfFifteenTwips) {
    const json screens = Call(R"({"verb":"screens"})");
    // The divisions by 15 come out whole (11115 / 15 = 741, 7905 / 15 = 527), so exact comparison
    // of doubles is enough here and for the control positions below.
    EXPECT_EQ(screens["clientWidth"], 741.0);  // 11115 twips
    EXPECT_EQ(screens["clientHeight"], 527.0);  // 7905 twips
    EXPECT_EQ(screens["firstScreen"], "Form2");
    const json& seed = ControlOn(screens, "Form3", "Text5");
    EXPECT_EQ(seed["left"], 184.0);  // 2760 twips
    EXPECT_EQ(seed["top"], 184.0);
    EXPECT_EQ(seed["width"], 121.0);  // 1815 twips
    // In twips this is 25 · 15 = 375.
    EXPECT_EQ(seed["height"], 25.0);
    EXPECT_EQ(seed["points"], 8.25);  // the screen's own size
    const json& label = ControlOn(screens, "Form3", "Label4");
    EXPECT_EQ(label["caption"], "Introducir Semilla:");
    // A label names the text box it describes by that box's control name, not by its position in
    // the list of controls.
    EXPECT_EQ(label["buddy"], "Text5");
    // The label has a font size of its own, so it must not come out with the 8.25 points that
    // Text5 takes from the screen.
    EXPECT_EQ(label["points"], 12.0);
    EXPECT_EQ(ControlOn(screens, "Form3", "Command2")["caption"], "Generar Números");
}

TEST(WebCall, AMethodScreenNamesItsBoxesAndItsRun) {
    const json screens = Call(R"({"verb":"screens"})");
    for (const json& screen : screens["screens"]) {
        // The search is written out here because the checks are about the screen's method and not
        // about one of its controls, which is what ControlOn would return.
        if (screen["name"] != "Form10") continue;
        EXPECT_EQ(screen["method"]["labName"], "bbs");
        EXPECT_EQ(screen["method"]["runName"], "Blum, Blum y Shub");
        // JSON arrays compare in order, so Text5 has to come before Text3 although neither their
        // numbers nor the alphabet would put them that way. The "texts" of a request are a plain
        // list without names, which makes the order of the boxes matter.
        EXPECT_EQ(screen["method"]["inputs"], json::array({"Text5", "Text3"}));
        // Leaving here is what keeps a successful search away from the FAIL below the loop.
        return;
    }
    FAIL() << "no Form10";
}

TEST(WebCall, TheChecksReadTheLastGenerationOrTheZerosBeforeIt) {
    // Lineal 7, 5, 3, 16: the values k/15 for k = 6, 1, 8, 11, 10, 5, 12, 15,
    // 14, 9, 0, 3, 2, 13, 4, 7 cycling; the 50 average 0.4893 (hand sum 367/750).
    const json mean = Call(R"({"verb":"mean","screen":"Form3","texts":["7","5","3","16"],"acceptance":"1.96"})");
    // Fifty values are three whole cycles, each with a state sum of 0 + 1 + … + 15 = 120, and then
    // the states 6 and 1: 3 · 120 + 7 = 367, and 367 / 15 / 50 = 0.48933. The answer holds text
    // already rounded to four decimals, hence the comparison with a string.
    EXPECT_EQ(mean["value"], "0.4893");
    // With the usual statistic (r̄ − 0.5)·√(12n) this is −0.01067 · √600 ≈ −0.26, well within the
    // ±1.96 sent as "acceptance".
    EXPECT_EQ(mean["verdict"], "No se rechaza");
    // The period equals m, so the 50 values run through the cycle more than three times.
    EXPECT_EQ(Call(R"({"verb":"period","screen":"Form3","texts":["7","5","3","16"]})")["text"], "16");
    // Null texts stand for a screen on which nothing has been generated yet; an export is still
    // answered, with zeros in place of the values.
    const json zeros = Call(R"({"verb":"export","screen":"Form3","texts":null})");
    // For 50 values this comes to 6 bytes a value. The size is asserted, not just expected,
    // because the lines below index into the array.
    ASSERT_EQ(zeros["bytes"].size(), 300U);
    // The bytes travel as JSON numbers. A char literal also turns into a number when it is
    // compared with json, so ' ' is matched as 32 and not as a one-letter string.
    EXPECT_EQ(zeros["bytes"][0], ' ');
    EXPECT_EQ(zeros["bytes"][1], '0');
    EXPECT_EQ(zeros["bytes"][2], '\t');
}

TEST(WebCall, TheTitlePictureComesAsShapes) {
    const json picture = Call(R"({"verb":"screens"})")["titlePicture"];
    EXPECT_EQ(picture["width"], 162);
    EXPECT_EQ(picture["height"], 142);
    const json& shapes = picture["shapes"];
    // The square and its border, 63 pairs, ten bars with their borders, two lines.
    ASSERT_EQ(shapes.size(), 2U + 63U + 20U + 2U);
    // The whole object is compared, so a missing, additional or differently typed field fails as
    // well as a wrong coordinate. The same holds for the other shapes compared below.
    EXPECT_EQ(shapes[0], json({{"kind", "fill"}, {"x", 8}, {"y", 6}, {"width", 146}, {"height", 80},
                               {"colour", {192, 192, 192}}}));
    // The first pair: x = 12345 · 69069 + 1 mod 2³², its top 24 bits over
    // 2²⁴ = 0.19852…, then the next state's 0.89787…: (10 + ⌊0.19852 · 140⌋,
    // 8 + ⌊0.89787 · 74⌋) = (37, 74), blue.
    EXPECT_EQ(shapes[2], json({{"kind", "fill"}, {"x", 37}, {"y", 74}, {"width", 3}, {"height", 3},
                               {"colour", {0, 0, 255}}}));
    // The bars' heights, 4 pixels a value, add up to the 64 values.
    int heights = 0;
    // The order of the shapes gives the indices: 0 and 1 are the square and its border, 2 to 64
    // the 63 pairs, and from 65 on each bar is a fill followed by its border. Bar k is therefore
    // filled by shape 65 + 2k, the last one by shape 83, and the two lines are shapes 85 and 86.
    for (std::size_t k = 0; k < 10; ++k) heights += shapes[65 + 2 * k]["height"].get<int>();
    EXPECT_EQ(heights, 4 * 64);
    // The expected count, 6.4 values, as a red line at 134 − ⌊25.6⌋.
    EXPECT_EQ(shapes.back(), json({{"kind", "line"}, {"x", 6}, {"y", 109}, {"width", 150}, {"height", 0},
                                   {"colour", {255, 0, 0}}}));
}

TEST(WebCall, ThePicturesComeWithTheirTitlesAndTheirPoints) {
    // Lineal 7, 5, 3, 16: a cycle of all 16 states from x(1) = 6.
    const json charts = Call(R"({"verb":"charts","screen":"Form3","texts":["7","5","3","16"],"date":[3,1,2027]})");
    // The date comes with the request as day, month and year, so the caption checked below does
    // not depend on the day the test runs.
    EXPECT_EQ(charts["title"], "Gráficas — Lineal");
    EXPECT_EQ(charts["caption"], "Lineal: semilla = 7, a = 5, c = 3, m = 16 · n = 50 · 03/01/2027");
    EXPECT_EQ(charts["fileName"], "graficas.png");
    // There is no tail because the first state, 6, is itself reached again after 16 steps: the
    // state before it in the cycle is the seed 7.
    EXPECT_EQ(charts["cycle"], json({{"tail", 0}, {"length", 16}}));
    // The list holds the 16 states of one cycle and not the 50 of the run. It begins with x(1) =
    // 6, the first generated state, and not with the seed; the states are written as text.
    EXPECT_EQ(charts["states"].size(), 16u);
    EXPECT_EQ(charts["states"][0], "6");
    EXPECT_EQ(charts["pairs"]["points"].size(), 49u);  // the 50 values' consecutive pairs
    // Before the first generation: the method alone, the 50 zeros.
    const json zeros = Call(R"({"verb":"charts","screen":"Form3","texts":null,"date":[3,1,2027]})");
    EXPECT_EQ(zeros["caption"], "Lineal · n = 50 · 03/01/2027");

    const json lattice = Call(R"({"verb":"lattice","screen":"Form3","texts":["7","5","3","16"],"date":[3,1,2027]})");
    EXPECT_EQ(lattice["title"], "Período y retícula — Lineal");
    EXPECT_EQ(lattice["fileName"], "reticula.png");
    EXPECT_EQ(lattice["uniform"].size(), 18u);  // 16 triples
    // This is a flat list with two numbers for each of the 16 triples, unlike the pairs of the
    // charts above, which have one entry a point.
    EXPECT_EQ(lattice["cube"]["points"].size(), 2 * 16u);
    EXPECT_EQ(lattice["cube"]["edges"].size(), 12u);
    // The vector with three components belongs to the triples. It qualifies for a = 5 because 1 −
    // 2·5 + 1·5² = 16 ≡ 0 (mod 16), and it is the same vector that gives the planes x − 2y + z
    // further down.
    EXPECT_EQ(lattice["spectral"]["rows"][1][5]["text"], "(1, -2, 1)");
    // The pairs on the 4 lines x + 3y = 9, 25, 41, 57 (in states), the first from (0.6, 0) to (0, 0.2);
    // m = 16: every state is drawn, here all of them the run's own cycle; the planes only edge-on.
    ASSERT_EQ(lattice["pairLines"].size(), 4u);
    // A line is stored as x and y of one end, then x and y of the other. In states x + 3y = 9
    // meets the axes at x = 9 and y = 3; divided by m − 1 = 15 these are 0.6 at index 0 and 0.2 at
    // index 3. Floating-point division calls for the small tolerance.
    EXPECT_NEAR(lattice["pairLines"][0][0].get<double>(), 0.6, 1e-12);
    EXPECT_NEAR(lattice["pairLines"][0][3].get<double>(), 0.2, 1e-12);
    EXPECT_EQ(lattice["pairOthers"].size(), 2 * 16u);
    EXPECT_EQ(lattice["cube"]["planes"].size(), 0u);
    // A turn and back is where it started; edge-on says so.
    const json turned = Call(json({{"verb", "cube"}, {"screen", "Form3"}, {"texts", {"7", "5", "3", "16"}},
                                   {"rotation", lattice["cube"]["rotation"]}, {"turn", {10, 0}}}).dump());
    // The request hands back the rotation that the lattice answer gave and adds a turn to it, so
    // the current view travels with the request. A turn of 10 has to change the matrix.
    EXPECT_NE(turned["rotation"], lattice["cube"]["rotation"]);
    // With y = 5x + 3 and z = 5y + 3 modulo 16, x − 2y + z is always 12 modulo 16. Over states
    // from 0 to 15 the expression ranges from −30 to 30, which leaves the planes −20, −4, 12 and
    // 28: the four outlines expected below.
    const json edgeOn = Call(R"({"verb":"cube","screen":"Form3","texts":["7","5","3","16"],"edgeOn":true})");
    EXPECT_EQ(edgeOn["edgeOn"], true);
    // The triples on 4 planes x − 2y + z = k·16 + r: seen edge-on, four outlines.
    EXPECT_EQ(edgeOn["planes"].size(), 4u);
    EXPECT_EQ(edgeOn["hint"], "");
}

// «Período y retícula» steps a, c, m away from the screen: the pairs' lines
// of the shortest dual vector, by hand for m = 16 (a v₂ + v₁ ≡ 0 mod 16):
// a = 9 → (−2, 2), ν = √8, 1/ν = 0.3536, 4 lines; a = 6 → (−2, 3), 5 lines.
TEST(WebCall, TheLatticeStepsItsOwnParameters) {
    // The third field is a fragment of the picture's caption. It ties the number of lines to the
    // distance 1/ν between them, which has to follow from the same stepped a.
    const struct {
        const char* a;
        std::size_t lines;
        const char* caption;
    } cases[] = {
        {"9", 4, "pares en 4 rectas a 1/ν = 0.3536"},
        {"6", 5, "pares en 5 rectas a 1/ν = 0.2774"},
    };
    // The counts follow from the range of the dual vector over states 0 to 15. For a = 9, −2x + 2y
    // is 6 modulo 16 within −30 … 30: −26, −10, 6, 22, four lines. For a = 6, −2x + 3y is 9 modulo
    // 16 within −30 … 45: −23, −7, 9, 25, 41, five lines.
    for (const auto& stepped : cases) {
        // The "stepped" mark says that these parameters are not those of the screen's last
        // generation; the caption then says so in place of n = 50.
        const json lattice = Call(json({{"verb", "lattice"}, {"screen", "Form3"}, {"texts", {"7", stepped.a, "3", "16"}},
                                        {"stepped", true}, {"date", {3, 1, 2027}}})
                                      .dump());
        EXPECT_EQ(lattice["pairLines"].size(), stepped.lines) << stepped.a;
        // The caption of the picture says more than this, so the fragment is searched for instead
        // of compared with the whole.
        EXPECT_NE(lattice["cube"]["pictureCaption"].get<std::string>().find(stepped.caption), std::string::npos)
            << lattice["cube"]["pictureCaption"];
        EXPECT_EQ(lattice["caption"], "Lineal: semilla = 7, a = " + std::string(stepped.a) +
                                          ", c = 3, m = 16 · aún no en la pantalla · 03/01/2027");
        // Four readable texts leave nothing to remark on, and the hint is then null, not an empty
        // text.
        EXPECT_EQ(lattice["steps"]["hint"], nullptr);
    }
    // The text «x» is no number, yet the call is answered rather than refused: it counts as 0 and
    // the steps carry a hint that says so.
    const json steps = Call(R"({"verb":"lattice","screen":"Form3","texts":["7","5","3","x"],"date":[3,1,2027]})")["steps"];
    ASSERT_EQ(steps["parameters"].size(), 4u);
    EXPECT_EQ(steps["parameters"][1]["name"], "a");
    EXPECT_EQ(steps["parameters"][1]["accessibleName"], "Parámetro a de la retícula");
    EXPECT_EQ(steps["useOnScreen"], "Usar en la pantalla");
    // Searching backwards from position 0 can match at the very start only, so this tests that the
    // hint begins with these words; more text may follow.
    EXPECT_EQ(steps["hint"].get<std::string>().rfind("m: No empieza con un número: «x» vale 0", 0), 0u) << steps["hint"];
    // Multiplicativo steps its three.
    const json multiplicative = Call(R"({"verb":"lattice","screen":"Form4","texts":["1","65539","2147483648"],"date":[3,1,2027]})");
    std::vector<std::string> names;
    // The names are collected in the order given, so the comparison below also fixes the order of
    // the parameters. An entry that is not text would throw in the conversion to std::string.
    for (const json& parameter : multiplicative["steps"]["parameters"]) names.push_back(parameter["name"]);
    EXPECT_EQ(names, (std::vector<std::string>{"semilla", "a", "m"}));
    EXPECT_EQ(multiplicative["caption"], "Congruencial Multiplicativo: semilla = 1, a = 65539, m = 2147483648 · n = 50 · 03/01/2027");
    // Middle square: no lattice the spectral test describes, no boxes.
    const json square = Call(R"({"verb":"lattice","screen":"Form7","texts":["5735"],"date":[3,1,2027]})");
    // The list is present but empty, so it can be walked without a check for null.
    EXPECT_EQ(square["steps"]["parameters"], json::array());
}

TEST(WebCall, RefusesWhatThePageCannotHaveMeant) {
    // Several cases sit right at a limit: runs of 0 and 10001 lie on either side of 1 … 10000, and
    // exercise 7 is one past the indices 0 to 6 of a set of seven. Others have the wrong type,
    // like a count written as "50". The Form4 case is well formed, but its first product, 1e16 ·
    // 3, exceeds 2^53, so no run reaches its 50 values.
    const struct {
        const char* request;
        const char* error;
    } cases[] = {
        {"nojson", "La petición no es JSON válido."},
        {"[1]", "La petición no es un objeto JSON."},
        {R"({"screen":"Form3"})", "Falta el texto «verb»."},
        {R"({"verb":"draw"})", "No se conoce la petición «draw»."},
        {R"({"verb":"generate","screen":"Form1","texts":[]})", "No hay una pantalla de método llamada «Form1»."},
        {R"({"verb":"generate","screen":"Form3","texts":["7"]})", "El método lee 4 textos."},
        {R"({"verb":"generate","screen":"Form3","texts":[7,5,3,16]})", "«texts» no es una lista de textos."},
        {R"({"verb":"mean","screen":"Form3","texts":null})", "Falta el texto «acceptance»."},
        {R"({"verb":"report","screen":"Form3","texts":null,"alpha":1.5})", "α no es un nivel de significancia."},
        {R"({"verb":"repeat","screen":"Form3","texts":null})",
         "Pulse «Generar Números» primero: la repetición parte de sus textos."},
        {R"({"verb":"repeat","screen":"Form3","texts":["7","5","3","16"],"runs":0})", "k debe ser un entero de 1 a 10000."},
        {R"({"verb":"repeat","screen":"Form3","texts":["7","5","3","16"],"runs":10001})",
         "k debe ser un entero de 1 a 10000."},
        {R"({"verb":"repeat","screen":"Form3","texts":["7","5","3","16"],"runs":2.5})", "k debe ser un entero de 1 a 10000."},
        {R"({"verb":"repeat","screen":"Form3","texts":["7","5","3","16"],"count":"50"})",
         "n debe ser un entero de 1 a 10000."},
        {R"({"verb":"repeat","screen":"Form3","texts":["7","5","3","16"],"seeds":"todas"})",
         "Las semillas son «consecutivas» o «bloques»."},
        {R"({"verb":"repeat","screen":"Form3","texts":["7","5","3","16"],"alpha":0})", "α no es un nivel de significancia."},
        {R"({"verb":"repeat","screen":"Form4","texts":["3","1e16","7"],"runs":2})",
         "Ninguna corrida dio 50 valores con estos textos (la generación se detuvo o dio menos)."},
        {R"({"verb":"charts","screen":"Form3","texts":null})", "Falta la fecha «date» [día, mes, año]."},
        {R"({"verb":"lattice","screen":"Form3","texts":null,"date":[3,1]})", "Falta la fecha «date» [día, mes, año]."},
        {R"({"verb":"cube","screen":"Form3","texts":null,"rotation":[[1,0,0]]})", "«rotation» no es una matriz de 3 × 3."},
        {R"({"verb":"cube","screen":"Form3","texts":null,"turn":[10]})", "«turn» no es un par de números."},
        {R"({"verb":"cube","screen":"Form7","texts":["5735"],"edgeOn":true})",
         "Sin vector de t = 3 no hay vista de canto."},
        {R"({"verb":"exercises","screen":"Form3","texts":null,"seed":"4.5"})",
         "La semilla es un número entero de 0 a 999999999."},
        {R"({"verb":"checkAnswer","screen":"Form3","texts":null,"seed":"-1","index":0,"answer":"6"})",
         "La semilla es un número entero de 0 a 999999999."},
        {R"({"verb":"checkAnswer","screen":"Form3","texts":null,"seed":"42","index":7,"answer":"6"})",
         "El conjunto no tiene ese ejercicio: pulse «Nuevos ejercicios»."},
        {R"({"verb":"checkAnswer","screen":"Form3","texts":null,"seed":"42","index":0})", "Falta el texto «answer»."},
        {R"({"verb":"checkAnswer","screen":"Form3","texts":null,"seed":"42","index":0,"answer":"6",
             "score":{"checked":1,"correct":2}})",
         "«score» no es un recuento de respuestas."},
    };
    for (const auto& refused : cases) {
        // Comparing the whole answer shows that a refusal consists of the error text alone, with
        // no partly filled result beside it. The request is printed on failure because the cases
        // have no names.
        EXPECT_EQ(Call(refused.request), json({{"error", refused.error}})) << refused.request;
    }
}

// Before the first generation «Desarrollo» has no steps to show, only its headers.
TEST(WebCall, WorkingsBeforeTheFirstGenerationAreTheHeadersAlone) {
    const json answer = Call(R"({"verb":"workings","screen":"Form3","texts":null})");
    EXPECT_EQ(answer["rows"], json::array());
    // The copied text still ends its header line with a line break, as it would if rows followed.
    EXPECT_EQ(answer["tsv"], "n\tEstado\tOperación\tSiguiente estado\tNúmero\tNota\n");
}

// «Practicar» on Lineal 7 5 3 16, seed 42: by hand, step 4 goes from 8 to
// 5·8 + 3 = 43 ≡ 11 (mod 16), and step 5 from 11 to 58 ≡ 10, u₅ = 10/15.
json Checked(int index, const std::string& typed, const json& score) {
    // The request is built as an object and then dumped, so whatever is typed as an answer gets
    // escaped properly. It carries the seed and an index but no exercise: the same set has to
    // arise again from the seed and the texts at each check. The running score is likewise sent in
    // and returned, not kept between calls.
    return Call(json({{"verb", "checkAnswer"}, {"screen", "Form3"}, {"texts", {"7", "5", "3", "16"}}, {"onScreen", true},
                      {"seed", "42"}, {"index", index}, {"answer", typed}, {"score", score}})
                    .dump());
}

TEST(WebCall, ExercisesOnTheScreensTextsArePosedInTurn) {
    // The seed is sent with a leading blank, and the answer is expected to give it back without
    // one.
    const json set = Call(R"({"verb":"exercises","screen":"Form3","texts":["7","5","3","16"],"onScreen":true,"seed":" 42"})");
    EXPECT_EQ(set["seed"], "42");
    EXPECT_EQ(set["none"], nullptr);
    ASSERT_EQ(set["exercises"].size(), 7U);
    // The states run 7 (seed), 6, 1, 8, so the fourth step starts from 8. Indices count from 0 and
    // the positions shown to the student from 1, hence "Ejercicio 1" at index 0.
    EXPECT_EQ(set["exercises"][0]["statement"],
              "Lineal con semilla = 7, a = 5, c = 3, m = 16: el paso 4 parte del estado 8. ¿Cuál es el siguiente estado?");
    EXPECT_EQ(set["exercises"][0]["position"], "Ejercicio 1 de 7");
    EXPECT_EQ(set["exercises"][6]["position"], "Ejercicio 7 de 7");
}

TEST(WebCall, AnAnswerGetsItsVerdictAndCountsOnceAtItsFirstReading) {
    // One reading of an answer: the score going in, and what must come out. The outcome is the
    // machine-readable word, the verdict the sentence for the student, and the solution stays
    // empty unless the answer was wrong.
    struct Case {
        int index;
        std::string typed;
        json score;
        std::string outcome, verdict, solution;
        json after;
    };
    // The "counted" mark belongs to the current exercise, while the other two numbers run over the
    // whole set.
    const json fresh = {{"checked", 0}, {"correct", 0}, {"counted", false}};
    // The cases read like one sitting. The right answer 11 makes 1 of 1. Then 12 is wrong, but
    // exercise 0 has been counted already, so the score stays. On exercise 1 the mark starts
    // afresh: «once» cannot be read and leaves it unset, so that 0,6667 still counts and gives 2
    // of 2. The blanks around 12 and the decimal comma are accepted.
    const Case cases[] = {
        {0, "11", fresh, "correct", "Correcto", "", {{"checked", 1}, {"correct", 1}, {"counted", true}, {"text", "1 de 1 correctas"}}},
        {0, " 12 ", {{"checked", 1}, {"correct", 1}, {"counted", true}}, "wrong",
         "No es correcto: la respuesta es 11 y se escribió 12.",
         "Desarrollo:\nEstado: 8\nOperación: 5·8 + 3 = 43; 43 mod 16 = 11\nSiguiente estado: 11\nNúmero: 11 / 15 = "
         "0.7333\nNota: x(i) / (m − 1)",
         {{"checked", 1}, {"correct", 1}, {"counted", true}, {"text", "1 de 1 correctas"}}},
        {1, "once", {{"checked", 1}, {"correct", 1}, {"counted", false}}, "unreadable",
         "Escriba un número con cifras y 4 decimales, con punto o coma, como 0.5000.", "",
         {{"checked", 1}, {"correct", 1}, {"counted", false}, {"text", "1 de 1 correctas"}}},
        {1, "0,6667", {{"checked", 1}, {"correct", 1}, {"counted", false}}, "correct", "Correcto", "",
         {{"checked", 2}, {"correct", 2}, {"counted", true}, {"text", "2 de 2 correctas"}}},
    };
    for (const Case& c : cases) {
        const json answer = Checked(c.index, c.typed, c.score);
        EXPECT_EQ(answer["outcome"], c.outcome) << c.typed;
        EXPECT_EQ(answer["verdict"], c.verdict) << c.typed;
        EXPECT_EQ(answer["solution"], c.solution) << c.typed;
        // The returned score has a "text" that the one sent in lacks; it is compared along with
        // the numbers.
        EXPECT_EQ(answer["score"], c.after) << c.typed;
    }
}

// Without the mark each exercise has parameters of its own, the same for a seed everywhere.
TEST(WebCall, ExercisesOfFreshParametersDoNotReadTheScreen) {
    // The two requests differ in screen and texts, and one leaves out "onScreen" while the other
    // sends false. Equal answers show that a missing mark means false and that neither screen nor
    // texts enter into the set.
    const json first = Call(R"({"verb":"exercises","screen":"Form3","texts":["7","5","3","16"],"seed":"42"})");
    const json second = Call(R"({"verb":"exercises","screen":"Form10","texts":null,"onScreen":false,"seed":"42"})");
    EXPECT_EQ(first, second);
    // The exercise is on another method than Form3's own. Its states run 1, 2, 4, so step 3 starts
    // from 4.
    EXPECT_EQ(first["exercises"][0]["statement"],
              "Congruencial Multiplicativo con semilla = 1, a = 2, m = 11: el paso 3 parte del estado 4. ¿Cuál es el "
              "siguiente estado?");
}

TEST(WebCall, ThePracticeViewsTextsAreTheDesktops) {
    const json texts = Call(R"({"verb":"screens"})")["practice"];
    EXPECT_EQ(texts["seed"], "Semilla de los ejercicios");
    EXPECT_EQ(texts["screenTexts"], "Con los parámetros de la pantalla");
    EXPECT_EQ(texts["newSet"], "Nuevos ejercicios");
    EXPECT_EQ(texts["check"], "Comprobar");
    EXPECT_EQ(texts["score"], "0 de 0 correctas");
}

}  // namespace

// Lineal 7, 5, 3, 16 runs 6, 1, 8, 11, 10, 5, 12, 15, 14, 9, 0, 3, 2, 13, 4, 7 over m − 1 = 15, three times
// and then 6, 1: by hand, the tenths hold 7 3 6 3 7 3 6 3 6 6 of the 50, E = 5, X₀ = 28/5.
TEST(WebCall, ATestsWorkingTableIsTheDesktopsWithItsCopy) {
    // Without a "test" the call describes the choices: the names that can be asked for and the
    // button's words. This works before the first generation too.
    const json names = Call(R"({"verb":"testWorking","screen":"Form3","texts":null})");
    EXPECT_EQ(names["tests"].size(), 11u);
    EXPECT_EQ(names["tests"][2], "Chi-cuadrada");
    EXPECT_EQ(names["button"], "Ver desarrollo");

    const json table = Call(
        R"({"verb":"testWorking","screen":"Form3","texts":["7","5","3","16"],"alpha":0.05,"test":"Chi-cuadrada"})");
    EXPECT_EQ(table["title"], "Desarrollo de Chi-cuadrada — Lineal");
    EXPECT_EQ(table["headers"], json({"Intervalo", "O", "E", "(O − E)²/E"}));
    // One cycle puts 2 1 2 1 2 1 2 1 2 2 states into the tenths; three cycles triple that, and the
    // closing 6 (0.4) and 1 (0.067) raise the fifth and the first to 7. A value on a boundary
    // belongs to the upper interval, as 3/15 = 0.2 does, except 15/15 = 1, which stays in the
    // last.
    const std::vector<std::string> observed = {"7", "3", "6", "3", "7", "3", "6", "3", "6", "6"};
    // With E = 5 a count of 7 or 3 gives 2²/5 = 0.8 and a count of 6 gives 1²/5 = 0.2. Six of the
    // former and four of the latter make 4.8 + 0.8 = 5.6.
    const std::vector<std::string> contribution = {"0.800000", "0.800000", "0.200000", "0.800000", "0.800000",
                                                   "0.800000", "0.200000", "0.800000", "0.200000", "0.200000"};
    ASSERT_EQ(table["rows"].size(), 10u);
    EXPECT_EQ(table["rows"][0][0], "0.0–0.1");
    EXPECT_EQ(table["rows"][9][0], "0.9–1.0");
    for (std::size_t k = 0; k < 10; ++k) {
        EXPECT_EQ(table["rows"][k][1], observed[k]) << k;
        EXPECT_EQ(table["rows"][k][2], "5.000000") << k;
        EXPECT_EQ(table["rows"][k][3], contribution[k]) << k;
    }
    EXPECT_EQ(table["below"], json({"X₀ = Σ (O − E)²/E = 5.600000"}));
    // The table on the screen has six fixed decimals, while the copy has the numbers in full and
    // without padding: 5 for 5.000000 and 0.8 for 0.800000.
    const std::string tsv = table["tsv"];
    EXPECT_TRUE(tsv.starts_with("Intervalo\tO\tE\t(O − E)²/E\n0.0–0.1\t7\t5\t0.8\n0.1–0.2\t3\t5\t0.8\n")) << tsv;
    // In full, the sum of the ten doubles in order, as python's float gives it too.
    EXPECT_EQ(table["copied"], "Desarrollo copiado: 12 líneas, punto decimal");
    // The 12 lines reported above are the header, the ten intervals and this sum.
    EXPECT_TRUE(tsv.ends_with("\n0.9–1.0\t6\t5\t0.2\nX₀ = Σ (O − E)²/E = 5.6000000000000005\n")) << tsv;
}

TEST(WebCall, AWorkingTableIsRefusedWithItsReason) {
    // This is an object left open; each case appends its remaining fields and the closing brace.
    const std::string head = R"({"verb":"testWorking","screen":"Form3","alpha":0.05,)";
    for (const auto& [rest, error] : std::vector<std::pair<std::string, std::string>>{
             {R"("texts":["7","5","3","16"],"test":"Dados"})", "No hay una prueba llamada «Dados»."},
             {R"("texts":null,"test":"Chi-cuadrada"})",
              "Pulse «Generar Números» primero: el desarrollo lee los valores de la generación."},
             {R"("texts":["7","5","3","16"],"test":7})", "«test» no es el nombre de una prueba."}}) {
        // The answer is a temporary that is not const, so a missing "error" reads as null and
        // fails the comparison.
        EXPECT_EQ(Call(head + rest)["error"], error) << rest;
    }
    // Written out in full because the shared beginning already fixes a valid alpha.
    EXPECT_EQ(Call(R"({"verb":"testWorking","screen":"Form3","alpha":2,"texts":["7","5","3","16"],"test":"Medias"})")
                  ["error"],
              "α no es un nivel de significancia.");
}
