// SPDX-License-Identifier: GPL-3.0-or-later
// velmora-lab as a program: the real executable, run in a fresh folder for
// each test, against what the screens' generators, their export and the
// core's report give for the same input.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <tuple>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "analysis/hypothesis_table.h"
#include "analysis/multiple_testing.h"
#include "analysis/report.h"
#include "analysis/significance.h"
#include "analysis/table_values.h"
#include "checks/checks.h"
#include "checks/first_repeat.h"
#include "export/export_sequence.h"
#include "generators/generated_sequence.h"
#include "generators/generators.h"
#include "generators/method_run.h"
#include "numbers/number_rules.h"
#include "numbers/reading_hints.h"
#include "tests/generator_cases.h"
#include "tests/lab/lab_process.h"
#include "tests/sequence_builders.h"

namespace {

namespace fs = std::filesystem;

// The method words of the command line, written out here as the manual gives
// them rather than taken from the program.
std::string Word(Method method) {
    // There is no default label, so a compiler that warns about unhandled enumerators points here
    // when a Method is added. The word serves as the command's argument, as the expected «metodo»
    // of the json and, without its hyphens, in the names of the parameterized tests, so a wrong
    // word reaches all three.
    switch (method) {
        case Method::Linear: return "lineal";
        case Method::Multiplicative: return "multiplicativo";
        case Method::Additive: return "aditivo";
        case Method::Quadratic: return "cuadratico";
        case Method::MiddleSquare: return "cuadrados-medios";
        case Method::MiddleProduct: return "productos-medios";
        case Method::ConstantMultiplier: return "multiplicador-constante";
        case Method::BlumBlumShub: return "bbs";
    }
    return "";
}

// The screen's list ends its lines with CR LF, the command line with LF.
std::string WithLineFeeds(const std::string& list) {
    // A CR is dropped only when an LF follows it: "a\r\nb\r" becomes "a\nb\r". A CR anywhere else
    // stays in the expected text and is compared like any other character.
    std::string text;
    for (std::size_t k = 0; k < list.size(); ++k) {
        if (list[k] == '\r' && k + 1 < list.size() && list[k + 1] == '\n') continue;
        text += list[k];
    }
    return text;
}

// The lines of a text whose lines all end with LF, without their LF.
std::vector<std::string> SplitLines(const std::string& text) {
    // Cuts at each LF and moves start just past it, so empty lines are kept: "a\n\nb\n" gives "a",
    // "" and "b", while an empty text gives no lines at all.
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    // After the last LF, start has to equal the size. For "a\nb" it is 2 and the size is 3, so the
    // check fails and shows "b", which is not among the lines returned. The failure is not fatal:
    // the caller goes on with the complete lines.
    EXPECT_EQ(start, text.size()) << "the last line has no LF: " << text.substr(start);
    return lines;
}

// Each test gets its own base_, with the working folder trabajo inside it and the files entrada,
// salida and errores beside that folder. A test can therefore count the entries of its working
// folder without meeting the stream files of its own runs.
class LabProgram : public testing::Test {
protected:
    // The working folder has to exist before the first Run, because the child changes into it
    // before it starts. LC_ALL is set in this process and inherited by the child; setting it anew
    // for each test undoes what an earlier test left there.
    void SetUp() override {
        base_ = NewTemporaryFolder("velmora-lab");
        // A fatal failure here keeps the test body from running. Without it, an empty base_ would
        // make folder_ the relative path trabajo, created wherever the tests happened to be
        // started.
        ASSERT_FALSE(base_.empty());
        folder_ = base_ / "trabajo";
        fs::create_directory(folder_);
        // The hint of a tsv depends on the locale; the tests that want it set their own.
        setenv("LC_ALL", "C.UTF-8", 1);
    }
    // gtest calls this even when SetUp or the body failed fatally. remove_all deletes a symbolic
    // link itself and does not follow it, so the tests that plant links lose only what lies under
    // base_.
    void TearDown() override { fs::remove_all(base_); }

    // Runs velmora-lab in the test's folder with the given standard input;
    // its outputs go to files beside the folder, so that nothing can block.
    // The output may go elsewhere (/dev/full), and the input may be closed.
    Finished Run(const std::vector<std::string>& arguments, const std::string& input = "",
                 const fs::path& output = {}, bool closedInput = false) const {
        // entrada is written again for each run, so the default input is an empty file that ends
        // at once, not what an earlier run of the same test was given.
        const fs::path in = base_ / "entrada";
        WriteBytes(in, input);
        // The braces fill LabStreams by position: folder, input, output, errors, closedInput,
        // launcher. If the order of its fields changes, this line has to change with it. With
        // another output, such as /dev/full, salida is left as the run before wrote it, and what
        // RunLab returns does not come from it.
        return RunLab(arguments, {folder_, in, output.empty() ? base_ / "salida" : output,
                                  base_ / "errores", closedInput, launcher_});
    }

    fs::path base_;
    fs::path folder_;
    // What starts velmora-lab, before its path: nothing, or setpriv and the
    // user it runs as.
    std::vector<std::string> launcher_;
};

// ------------------------------------------------------------- generar

// Every case of every screen generator's tests.
std::vector<GeneratorCase> EveryGeneratorCase() {
    // The cases are copied method by method, in the order of ALL_METHODS. gtest asks for them
    // while it registers the tests, before any fixture exists, so nothing here may depend on a
    // test's folder or on the locale that SetUp sets.
    std::vector<GeneratorCase> cases;
    for (Method method : ALL_METHODS) {
        const std::vector<GeneratorCase>& own = GeneratorCases(method);
        cases.insert(cases.end(), own.begin(), own.end());
    }
    return cases;
}

// Joins the process fixture with a GeneratorCase as parameter. Each test of this class runs once
// per case, and GetParam() gives the same case to the test body and to Arguments().
class GenerateCase : public LabProgram, public testing::WithParamInterface<GeneratorCase> {
protected:
    // The options go between the method word and "--", since whatever follows "--" is taken as a
    // text. For lineal with the texts 7, 5, 3, 16 and --cantidad 7 the words are: generar lineal
    // --cantidad 7 -- 7 5 3 16.
    std::vector<std::string> Arguments(std::vector<std::string> options = {}) const {
        std::vector<std::string> arguments = {"generar", Word(GetParam().method)};
        arguments.insert(arguments.end(), options.begin(), options.end());
        // "--" so that every text stays a text, whatever it begins with.
        arguments.push_back("--");
        arguments.insert(arguments.end(), GetParam().texts.begin(), GetParam().texts.end());
        return arguments;
    }
};

// generar's status for a run of the screen's rules: 3 when the screen
// stops it with its overflow warning, 0 otherwise.
int StatusOfRun(const MethodRun& run) { return run.stopMessage.empty() ? 0 : 3; }

// Sets three runs of the same texts side by side: GenerateForScreen gives the expected list,
// RunMethod the expected status and the numbers behind the list, and the process the output under
// test. The case's own lines are then compared with that output.
TEST_P(GenerateCase, PrintsTheScreensListLines) {
    const GeneratorCase& c = GetParam();
    GeneratedSequence sequence;
    const std::string screenList = GenerateForScreen(c.method, c.texts, sequence);
    const MethodRun run = RunMethod(c.method, c.texts, SEQUENCE_LENGTH);
    const Finished finished = Run(Arguments());
    EXPECT_EQ(finished.status, StatusOfRun(run)) << finished.err;
    EXPECT_EQ(finished.out, WithLineFeeds(screenList));
    // The lines the screen tests expect of this case, so that a change of the
    // screen's generator cannot pass unseen.
    const std::vector<std::string> lines = SplitLines(finished.out);
    // Fatal, because the loop and back() below index into lines. The loop goes over c.lines, not
    // over lines, so a case may write out just its first lines and leave the rest to line_count.
    ASSERT_EQ(lines.size(), c.line_count) << finished.out;
    for (std::size_t k = 0; k < c.lines.size(); ++k) EXPECT_EQ(lines[k], c.lines[k]) << "line " << k + 1;
    if (!c.refusal_line.empty()) {
        EXPECT_EQ(lines.back(), c.refusal_line);
    }
    // A refusal, an empty list, a list of zeros or a text not read whole is
    // said besides; otherwise nothing.
    const bool readWhole = std::none_of(c.texts.begin(), c.texts.end(),
                                        [](const std::string& text) { return ReadingHint(text).has_value(); });
    // The zeros are looked for among the run's numbers, not in the printed text, where a small
    // value could be rounded to zeros. One value other than 0 is enough.
    const bool someValue = std::any_of(run.uniform.begin(), run.uniform.end(), [](double u) { return u != 0; });
    // Both sides are booleans, so the check works in both directions: an error text without a
    // reason fails, and so does a reason without an error text. A single false condition on the
    // right is enough to expect a text; its wording is not compared here.
    EXPECT_EQ(finished.err.empty(), run.stopMessage.empty() && !screenList.empty() && readWhole && someValue)
        << finished.err;
}

// Looks at one run of 1000 in three ways: its list against RunMethod's list, the start of that
// list against the screen's shorter run, and its tsv against the run's own doubles. The status is
// that of the run of 1000, which may stop at a value the screen's run does not reach.
TEST_P(GenerateCase, AThousandValuesExtendTheSameRecurrence) {
    const GeneratorCase& c = GetParam();
    const MethodRun run = RunMethod(c.method, c.texts, 1000);
    const Finished finished = Run(Arguments({"--cantidad", "1000"}));
    EXPECT_EQ(finished.status, StatusOfRun(run)) << finished.err;
    EXPECT_EQ(finished.out, WithLineFeeds(run.list));

    // The screen's lines come first, and the run goes on after them unless
    // the screen's run already stopped.
    GeneratedSequence sequence;
    const std::vector<std::string> screenLines = SplitLines(WithLineFeeds(GenerateForScreen(c.method, c.texts, sequence)));
    const std::vector<std::string> lines = SplitLines(finished.out);
    // Fatal, because the loop reads lines[k] for each line of the screen. A run that stopped
    // within the screen's length passes with equal sizes.
    ASSERT_GE(lines.size(), screenLines.size());
    for (std::size_t k = 0; k < screenLines.size(); ++k) EXPECT_EQ(lines[k], screenLines[k]) << "line " << k + 1;
    if (run.stopMessage.empty() && !screenLines.empty()) {
        // The screen's run has 50 values, so 1000 values bring 1000 − 50 = 950 further lines.
        // Adding the difference to the screen's own count holds whether or not a list has lines
        // besides those of its values.
        EXPECT_EQ(lines.size(), screenLines.size() + 950);
    }

    // At full precision every value reads back to the run's own double.
    const Finished values = Run(Arguments({"--cantidad", "1000", "--formato", "tsv"}));
    EXPECT_EQ(values.status, StatusOfRun(run)) << values.err;
    const std::vector<std::string> rows = SplitLines(values.out);
    // There may be fewer rows than values in run.uniform but not more, since uniform[k] is read
    // below for each row. Where the run neither stopped nor came out empty, the next check asks
    // for the full 1000.
    ASSERT_LE(rows.size(), run.uniform.size());
    if (run.stopMessage.empty() && !run.list.empty()) {
        EXPECT_EQ(rows.size(), 1000u);
    }
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const std::string index = std::to_string(k + 1) + "\t";
        // The order number and its tab are checked first and then cut off, so "1\t0.4" leaves
        // "0.4". The rows count from 1 and the vector from 0, hence k + 1.
        ASSERT_TRUE(rows[k].starts_with(index)) << rows[k];
        const std::string text = rows[k].substr(index.size());
        // Exact equality is meant: the text has to carry enough digits for strtod to return the
        // very double of the run. A value rounded to a few decimals would fail here.
        EXPECT_EQ(std::strtod(text.c_str(), nullptr), run.uniform[k]) << rows[k];
        // And to the value the screen tests expect, where they give it.
        if (k < c.uniform.size()) {
            // Looser than the check above: EXPECT_DOUBLE_EQ accepts a distance of up to 4 units in
            // the last place. c.uniform may hold fewer values than there are rows, which is why k
            // is tested first.
            EXPECT_DOUBLE_EQ(std::strtod(text.c_str(), nullptr), c.uniform[k]) << rows[k];
        }
        // Pins the form of the number, which the checks of its value cannot see, because strtod
        // reads .5 and 0.5 alike. 0.5 and -0.5 pass; .5, -.5 and a leading blank fail.
        EXPECT_FALSE(text.starts_with('.') || text.starts_with("-.") || text.starts_with(' ')) << rows[k];
    }
}

// The expected bytes come from the sequence that GenerateForScreen fills, whatever --cantidad
// says. The child works in folder_, so the relative name Datos.bdl lands there.
TEST_P(GenerateCase, WritesTheScreensExportBytes) {
    const GeneratorCase& c = GetParam();
    GeneratedSequence sequence;
    GenerateForScreen(c.method, c.texts, sequence);
    // Fewer values listed than the file holds: the file is still the screen's.
    const Finished finished = Run(Arguments({"--cantidad", "7", "--bdl", "Datos.bdl"}));
    // The expected status belongs to the 7 values listed, not to the longer sequence in the file:
    // a run that stopped only at its 20th value would still be expected to end with 0.
    EXPECT_EQ(finished.status, StatusOfRun(RunMethod(c.method, c.texts, 7))) << finished.err;
    EXPECT_EQ(ReadBytes(folder_ / "Datos.bdl"), ExportBytes(sequence));
}

// Takes each key of the document from the run it describes: the method's word and texts as they
// were given, the list cut into lines, the overflow warning and the values as numbers.
TEST_P(GenerateCase, JsonHoldsTheRun) {
    const GeneratorCase& c = GetParam();
    const MethodRun run = RunMethod(c.method, c.texts, SEQUENCE_LENGTH);
    const Finished finished = Run(Arguments({"--formato", "json"}));
    EXPECT_EQ(finished.status, StatusOfRun(run)) << finished.err;
    const nlohmann::json document = nlohmann::json::parse(finished.out);
    EXPECT_EQ(document["metodo"], Word(c.method));
    EXPECT_EQ(document["textos"], c.texts);
    // No --cantidad is given, so this is the default count; the run it is compared with was asked
    // for SEQUENCE_LENGTH values.
    EXPECT_EQ(document["cantidad"], 50);
    std::vector<std::string> lines = SplitLines(WithLineFeeds(run.list));
    EXPECT_EQ(document["lineas"], lines);
    // An overflow is told by the kind of the value: null when the run went through, the screen's
    // message when it was stopped. The status checked above has to agree, 0 in the first case and
    // 3 in the second.
    if (run.stopMessage.empty()) EXPECT_TRUE(document["desbordamiento"].is_null());
    else EXPECT_EQ(document["desbordamiento"], run.stopMessage);
    const auto& values = document["valores"];
    // Fatal, because uniform[k] is read for each value of the document. The values are then
    // compared as doubles without any tolerance, so the json may not round them.
    ASSERT_LE(values.size(), run.uniform.size());
    for (std::size_t k = 0; k < values.size(); ++k) EXPECT_EQ(values[k].get<double>(), run.uniform[k]) << k;
}

// The last blank-separated word of each line: the value a list line shows.
std::vector<std::string> LastWords(const std::string& text) {
    std::vector<std::string> words;
    for (const std::string& line : SplitLines(text)) words.push_back(line.substr(line.find_last_of(' ') + 1));
    return words;
}

// What pruebas computes for a file, as its json gives it, without the name
// and the note.
nlohmann::json TestedFigures(const std::string& json) {
    // Keeps three keys of the first file and drops the rest, because two runs over the same values
    // still differ in the name (entrada estándar against a file name) and may differ in the note.
    nlohmann::json file = nlohmann::json::parse(json)["archivos"][0];
    return {{"n", file["n"]}, {"pruebas", file["pruebas"]}, {"primeraRepeticion", file["primeraRepeticion"]}};
}

// The cases whose run of 1000 values lists them all: neither refused nor empty.
std::vector<GeneratorCase> CasesOfAThousandValues() {
    // Each case is run for 1000 values here, not for the screen's 50, because a case may pass the
    // screen's length and still stop later. Such a case would end generar with status 3, while the
    // piped test asserts status 0.
    std::vector<GeneratorCase> cases;
    for (const GeneratorCase& c : EveryGeneratorCase()) {
        const MethodRun run = RunMethod(c.method, c.texts, 1000);
        if (run.stopMessage.empty() && !run.list.empty()) cases.push_back(c);
    }
    return cases;
}

// A class of its own, with nothing added, so that its tests can be instantiated with the narrower
// list of cases and still use Arguments().
class PipedCase : public GenerateCase {};

// generar | pruebas -: each of generar's three forms is read as the very
// values it shows, as pruebas reads them written one per line.
TEST_P(PipedCase, EachOutputGoesThroughAPipeIntoPruebas) {
    const GeneratorCase& c = GetParam();
    // For these two methods the list form is expected to bring no note, written as an empty string
    // here. For the others the note has to say both how the lines were read and that their values
    // are rounded.
    const std::string listNote = c.method == Method::MiddleSquare || c.method == Method::BlumBlumShub
                                     ? ""
                                     : "Se leyó el valor tras el número de orden de cada línea (la forma de generar); "
                                       "los valores están redondeados a 4 decimales, como los escribe la lista de generar "
                                       "(una repetición o un estadístico puede venir del redondeo): para los valores "
                                       "completos use generar --formato tsv.";
    struct Form {
        const char* format;
        std::string note;
    };
    // Each pass produces one form, gives it to pruebas as standard input and compares the result
    // with a run over the file uno-por-linea.txt. The statuses are asserted before any parsing,
    // because a run that failed may leave no json to parse.
    for (const Form& form : {Form{"lista", listNote},
                             Form{"tsv", "Se leyó el valor tras el número de orden de cada línea (la forma de generar)."},
                             Form{"json", "Se leyeron los «valores» de la forma json de generar."}}) {
        SCOPED_TRACE(form.format);
        const Finished generated = Run(Arguments({"--cantidad", "1000", "--formato", form.format}));
        ASSERT_EQ(generated.status, 0) << generated.err;
        std::vector<std::string> values;
        // The json form has no line per value, so its numbers are written out again.
        // FullPrecisionText is used so that the file keeps the same doubles; a shorter text would
        // make the two runs test different values.
        if (std::string_view(form.format) == "json") {
            const nlohmann::json document = nlohmann::json::parse(generated.out);
            for (const auto& value : document["valores"]) values.push_back(FullPrecisionText(value.get<double>()));
        } else {
            values = LastWords(generated.out);
        }
        std::string onePerLine;
        for (const std::string& value : values) onePerLine += value + "\n";
        WriteBytes(folder_ / "uno-por-linea.txt", onePerLine);

        // The argument "-" stands for the standard input. Run writes generated.out to the file
        // entrada and opens it as the child's input, so no shell takes part and no pipe can fill
        // up.
        const Finished piped = Run({"pruebas", "--formato", "json", "-"}, generated.out);
        ASSERT_EQ(piped.status, 0) << piped.err;
        const Finished plain = Run({"pruebas", "--formato", "json", "uno-por-linea.txt"});
        ASSERT_EQ(plain.status, 0) << plain.err;
        EXPECT_EQ(TestedFigures(piped.out), TestedFigures(plain.out));
        // The comparison above would also hold if both runs lost the same values. This count ties
        // them to what generar showed.
        EXPECT_EQ(TestedFigures(piped.out)["n"], values.size());
        // A json null stands for no note. It is turned into an empty string, so the same
        // comparison serves the forms with a note and those without.
        const nlohmann::json note = nlohmann::json::parse(piped.out)["archivos"][0]["nota"];
        EXPECT_EQ(note.is_null() ? "" : note.get<std::string>(), form.note);
    }
}

// gtest accepts only letters, digits and underscores in these names, so the hyphens are erased: a
// case called X of cuadrados-medios becomes cuadradosmedios_X. Names must not repeat within a
// suite, so the cases of one method need different names.
INSTANTIATE_TEST_SUITE_P(EveryMethod, GenerateCase, testing::ValuesIn(EveryGeneratorCase()),
                         [](const testing::TestParamInfo<GeneratorCase>& info) {
                             std::string name = Word(info.param.method);
                             std::erase(name, '-');
                             return name + "_" + info.param.name;
                         });

// The prefix EveryMethod can be used twice because it is joined to the fixture's name: the suites
// are EveryMethod/GenerateCase and EveryMethod/PipedCase. A filter on the prefix alone selects
// both.
INSTANTIATE_TEST_SUITE_P(EveryMethod, PipedCase, testing::ValuesIn(CasesOfAThousandValues()),
                         [](const testing::TestParamInfo<GeneratorCase>& info) {
                             std::string name = Word(info.param.method);
                             std::erase(name, '-');
                             return name + "_" + info.param.name;
                         });

// A negative seed needs no "--": it is a text, not an option.
// A tsv with the point for a user whose locale writes the comma: one hint,
// whichever locale variable decides; none with the comma or for other forms.
TEST_F(LabProgram, ATsvWithThePointHintsTheCommaToASpanishUser) {
    const std::string hint = "velmora-lab: para una hoja de cálculo en español use --decimal coma o --formato xlsx\n";
    WriteBytes(folder_ / "v.txt", "0.1\n0.5\n0.9\n");
    struct HintCase {
        const char* lcAll;
        const char* lcNumeric;
        std::vector<std::string> arguments;
        bool hinted;
    };
    // These same arguments appear below once with a hint and once without, so that in those two
    // rows nothing but the locale variables can make the difference.
    const std::vector<std::string> generateTsv = {"generar", "lineal", "7", "5", "3", "16", "--formato", "tsv"};
    // POSIX treats an empty locale variable as unset, so an empty LC_ALL leaves the decision to
    // LC_NUMERIC, as in the second and third rows. An LC_ALL that is not empty wins over
    // LC_NUMERIC, which is why the fourth row expects no hint although LC_NUMERIC is Spanish. The
    // last three rows keep the Spanish locale and change the arguments instead.
    const std::vector<HintCase> cases = {
        {"es_ES.UTF-8", "", generateTsv, true},
        {"", "es_ES.UTF-8", {"pruebas", "--formato", "tsv", "v.txt"}, true},
        {"", "es_ES.UTF-8", {"pruebas", "--resumen", "--formato", "tsv", "v.txt", "v.txt"}, true},
        {"C.UTF-8", "es_ES.UTF-8", generateTsv, false},
        {"es_ES.UTF-8", "", {"generar", "lineal", "7", "5", "3", "16", "--formato", "tsv", "--decimal", "coma"}, false},
        {"es_ES.UTF-8", "", {"generar", "lineal", "7", "5", "3", "16"}, false},
        {"es_ES.UTF-8", "", {"pruebas", "v.txt"}, false},
    };
    for (const HintCase& c : cases) {
        SCOPED_TRACE(std::string(c.lcAll) + " / " + c.lcNumeric + " / " + c.arguments.back());
        // Both variables are set on each pass, so that neither keeps its value from the row
        // before. The child sees them because RunLab hands it this process's environment.
        setenv("LC_ALL", c.lcAll, 1);
        setenv("LC_NUMERIC", c.lcNumeric, 1);
        const Finished run = Run(c.arguments);
        EXPECT_EQ(run.status, 0) << run.err;
        // The whole error output is compared. The run over two files must therefore still give the
        // hint once, and a run without a hint has to be silent.
        EXPECT_EQ(run.err, c.hinted ? hint : "");
    }
    // SetUp sets LC_ALL again for the next test but does not touch LC_NUMERIC, so it has to be
    // removed here. The checks in the loop are not fatal, so a failing row does not keep this line
    // from running.
    unsetenv("LC_NUMERIC");
}

TEST_F(LabProgram, NegativeSeedsAreTexts) {
    // The rows cover each of the eight methods, and lineal twice: the last row starts with a seed
    // that has no digit before its point and goes on with a negative number in exponent form.
    const std::vector<std::vector<std::string>> cases = {
        {"lineal", "-3", "1", "0", "10"},
        {"multiplicativo", "-3", "5", "17"},
        {"aditivo", "-3", "0", "0", "0", "-4", "10"},
        {"cuadratico", "0", "1", "0", "-3", "10"},
        {"cuadrados-medios", "-5735"},
        {"productos-medios", "3", "-5"},
        {"multiplicador-constante", "-5", "3"},
        {"bbs", "-3", "77"},
        {"lineal", "-.5", "-1e1", "3", "16"},
    };
    for (const std::vector<std::string>& arguments : cases) {
        SCOPED_TRACE(testing::PrintToString(arguments));
        std::vector<std::string> full = {"generar"};
        full.insert(full.end(), arguments.begin(), arguments.end());
        const Finished plain = Run(full);
        EXPECT_EQ(plain.status, 0) << plain.err;
        // begin() + 2 is the place after generar and the method word, so "--" comes right before
        // the first text: generar lineal -- -3 1 0 10. The output must not change, which shows
        // that the run without "--" had already taken -3 as a text.
        full.insert(full.begin() + 2, "--");
        EXPECT_EQ(Run(full).out, plain.out);
        // Looks for the enumerator whose word is the row's first one, to ask the screen's
        // generator for the same texts. arguments[0] is that word, so the texts start at begin() +
        // 1.
        for (Method method : ALL_METHODS) {
            if (arguments[0] != Word(method)) continue;
            const std::vector<std::string> texts(arguments.begin() + 1, arguments.end());
            GeneratedSequence sequence;
            EXPECT_EQ(plain.out, WithLineFeeds(GenerateForScreen(method, texts, sequence)));
        }
    }
}

TEST_F(LabProgram, ExportGoesToAFolderOrAFileOfAnyName) {
    GeneratedSequence sequence;
    GenerateForScreen(Method::Linear, std::vector<std::string>{"7", "5", "3", "16"}, sequence);
    fs::create_directory(folder_ / "respuestas");
    // The file already there has other contents, so a run that left it alone would fail the
    // comparison below.
    WriteBytes(folder_ / "respuestas" / "Datos.bdl", "old");
    Finished finished = Run({"generar", "lineal", "7", "5", "3", "16", "--bdl", "respuestas"});
    EXPECT_EQ(finished.status, 0) << finished.err;
    EXPECT_EQ(ReadBytes(folder_ / "respuestas" / "Datos.bdl"), ExportBytes(sequence));

    // Here the last part of the path is a file name instead of an existing folder. The same bytes
    // are expected under that name, beside the Datos.bdl of the run before, which makes the two
    // entries counted below.
    finished = Run({"generar", "lineal", "7", "5", "3", "16", "--bdl", "respuestas/ana.bdl"});
    EXPECT_EQ(finished.status, 0) << finished.err;
    EXPECT_EQ(ReadBytes(folder_ / "respuestas" / "ana.bdl"), ExportBytes(sequence));
    EXPECT_EQ(finished.out, WithLineFeeds(RunMethod(Method::Linear, std::vector<std::string>{"7", "5", "3", "16"}, 50).list));
    // Only the two files: no temporary file of either export stays behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_ / "respuestas"), fs::directory_iterator()), 2);

    // The folder falta was not created. The message has to show the path as it was typed and then
    // the bare file name, and the count of LFs below holds it to one line.
    finished = Run({"generar", "lineal", "7", "5", "3", "16", "--bdl", "falta/ana.bdl"});
    EXPECT_EQ(finished.status, 2);
    EXPECT_TRUE(finished.err.starts_with("velmora-lab: --bdl falta/ana.bdl: No se pudo exportar ana.bdl")) << finished.err;
    EXPECT_EQ(std::count(finished.err.begin(), finished.err.end(), '\n'), 1);
}

// ------------------------------------------------------------- pruebas

// The values a Datos.bdl keeps, read record by record with the program's
// number rule: the oracle of what «pruebas» tests.
std::vector<double> ValuesKept(const std::string& bytes) {
    std::vector<double> values;
    // The bound asks for a whole record, so a shorter rest at the end would be left out instead of
    // being read as a number. With 300 bytes and records of 6, k runs 0, 6, …, 294 and gives 50
    // values.
    for (std::size_t k = 0; k + EXPORT_RECORD_LENGTH <= bytes.size(); k += EXPORT_RECORD_LENGTH)
        values.push_back(TextToNumber(bytes.substr(k, EXPORT_RECORD_LENGTH)));
    return values;
}

// Gives the text that the tsv form of pruebas is expected to print after the lines with the file's
// name and note. The tests put those lines in front of it themselves.
std::string Report(const std::vector<double>& values, double alpha) {
    ReportInput input;
    input.alpha = alpha;
    input.values = values;
    return BuildReport(input);
}

// Expected right after the Archivo line of a Datos.bdl. The text files and the standard input of
// the same test have to come without it.
constexpr const char* NOTE_LINE =
    "Nota\tDatos.bdl guarda solo los primeros caracteres de cada valor (el signo o un blanco y cinco más): "
    "los valores leídos son los generados cortados a esos caracteres.\n";

// A Datos.bdl written by the screens' export, and a text file of the same values.
struct StudentFiles {
    // values holds what can be read back from the file and sequence what was generated. They can
    // differ, because the file cuts each value to a few characters; the expected figures are
    // therefore computed from values.
    std::vector<double> values;
    GeneratedSequence sequence;
};

// Generates the sequence, exports it and reads the exported bytes back, then writes those kept
// values to valores.txt. Both files thus lead pruebas to the same numbers. A second call for the
// same folder writes both names again, so a test that needs the first files has to move them away
// before.
StudentFiles WriteStudentFiles(const fs::path& folder, Method method, const std::vector<std::string>& texts) {
    StudentFiles files;
    GenerateForScreen(method, texts, files.sequence);
    // ExportSequence answers with nullopt when it has nothing to report; any other answer fails
    // the test here, before the file is used.
    EXPECT_EQ(ExportSequence(files.sequence, folder), std::nullopt);
    files.values = ValuesKept(ExportBytes(files.sequence));
    std::string text;
    for (double value : files.values) text += NumberToText(value) + "\n";
    WriteBytes(folder / "valores.txt", text);
    return files;
}

TEST_F(LabProgram, TestsADatosBdlAndATextFileOfTheSameValuesAsTheReport) {
    const StudentFiles files = WriteStudentFiles(folder_, Method::Linear, {"302", "40", "13", "33"});
    for (const double alpha : {0.05, 0.01, 0.1}) {
        // Comparing doubles with == works here because each alpha comes from the very literal it
        // is compared with. The text is chosen by hand so that the command line gets the short
        // form a user would type.
        const std::string alphaText = alpha == 0.05 ? "0.05" : alpha == 0.01 ? "0.01" : "0.1";
        SCOPED_TRACE(alphaText);
        const Finished bdl = Run({"pruebas", "--alfa", alphaText, "--formato", "tsv", "Datos.bdl"});
        EXPECT_EQ(bdl.status, 0) << bdl.err;
        EXPECT_EQ(bdl.err, "");
        // The whole output is compared, so nothing may stand before, between or after the name,
        // the note and the report. The text file below has to give the same report without the
        // note.
        EXPECT_EQ(bdl.out, std::string("Archivo\tDatos.bdl\n") + NOTE_LINE + Report(files.values, alpha));

        const Finished text = Run({"pruebas", "--alfa", alphaText, "--formato", "tsv", "valores.txt"});
        EXPECT_EQ(text.status, 0) << text.err;
        EXPECT_EQ(text.out, "Archivo\tvalores.txt\n" + Report(files.values, alpha));

        // The standard input is a text file too.
        const Finished input = Run({"pruebas", "--alfa", alphaText, "--formato", "tsv", "-"}, ReadBytes(folder_ / "valores.txt"));
        // The values are the same as in valores.txt, so only the name in the first line may
        // differ: «entrada estándar» in place of a file name.
        EXPECT_EQ(input.out, "Archivo\tentrada estándar\n" + Report(files.values, alpha));
    }
}

TEST_F(LabProgram, TheReadableReportShowsEveryTestAndTheScreensRepeatCount) {
    // Blum, Blum y Shub seed 7, m 10403: 40 states after a tail of 1, so the
    // 50 values repeat.
    const StudentFiles files = WriteStudentFiles(folder_, Method::BlumBlumShub, {"7", "10403"});
    const Finished finished = Run({"pruebas", "Datos.bdl"});
    EXPECT_EQ(finished.status, 0) << finished.err;
    const std::string& out = finished.out;
    EXPECT_TRUE(out.starts_with("Archivo: Datos.bdl\nValores: 50 (Datos.bdl)\nNota: Datos.bdl guarda solo")) << out;
    EXPECT_NE(out.find("α = 0.05\n"), std::string::npos) << out;
    // The expected rows come from calling the core's tests directly on the values kept in the
    // file. The printed table is then searched for each result's decision, p and statistic.
    const std::vector<TestResult> results = RunAllTests(files.values, 0.05);
    ASSERT_EQ(results.size(), 11u);
    const std::vector<std::string> lines = SplitLines(out);
    for (const TestResult& result : results) {
        SCOPED_TRACE(std::string(result.name));
        // The blank after the name keeps a test from matching the row of another one whose name
        // only begins with the same letters.
        const auto row = std::find_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.starts_with(std::string(result.name) + " ");
        });
        // Fatal, because row is dereferenced right below.
        ASSERT_NE(row, lines.end()) << out;
        EXPECT_NE(row->find(std::string(DecisionText(result.decision))), std::string::npos) << *row;
        EXPECT_NE(row->find(PValueText(result.p)), std::string::npos) << *row;
        EXPECT_NE(row->find(TableValueText(result.statistic)), std::string::npos) << *row;
        // The row's note, if any, on a line of its own below the table.
        const std::string note = "Nota de " + std::string(result.name) + ": " + result.note;
        // Compares two booleans, so both cases are covered: a note has to appear as a whole line,
        // and for an empty one the line "Nota de …: " with nothing after it must not be there.
        EXPECT_EQ(std::find(lines.begin(), lines.end(), note) != lines.end(), !result.note.empty()) << out;
    }
    // The comparisons counted as the screens count them, from the values read.
    const GeneratedSequence read = Sequence([&](int i) { return files.values[i - 1]; });
    // Both counts are made from the values the file kept, not from the generated ones, because
    // cutting digits can make two different values equal. The sequence counts its positions from 1
    // and the vector from 0, hence i − 1 in the line above.
    const std::string acrossRows = FindPeriod(read, PeriodCounting::AcrossRows);
    const std::string perRow = FindPeriod(read, PeriodCounting::PerRow);
    // The sentence looked for below exists only for a repeat, so the case has to have one before
    // the two counts are put into it.
    ASSERT_NE(acrossRows, NO_REPEAT);
    EXPECT_NE(out.find("la búsqueda de las pantallas cuenta " + acrossRows + " comparaciones, la de Cuadrados Medios " +
                       perRow + "\n"),
              std::string::npos)
        << out;
}

TEST_F(LabProgram, JsonHoldsEveryFigure) {
    // From the seed 0 with a = 1, c = 1 and m = 51 the states are 1, 2, …, 50. Divided by 50 they
    // give 0.02, 0.04, …, 1.00, values simple enough to count by hand and without a repeat.
    const StudentFiles files = WriteStudentFiles(folder_, Method::Linear, {"0", "1", "1", "51"});
    // A file name that needs escaping.
    const std::string odd = "a \"b\"\\\t\xFF.bdl";
    fs::copy_file(folder_ / "Datos.bdl", folder_ / odd);
    const Finished finished = Run({"pruebas", "--formato", "json", "Datos.bdl", odd, "valores.txt"});
    EXPECT_EQ(finished.status, 0) << finished.err;
    const nlohmann::json document = nlohmann::json::parse(finished.out);
    EXPECT_EQ(document["alfa"], 0.05);
    ASSERT_EQ(document["archivos"].size(), 3u);
    // The quote, the backslash and the tab have to come back unchanged from the parser. The byte
    // FF cannot occur in UTF-8, the encoding of json, so U+FFFD (the bytes EF BF BD) is expected
    // in its place. In both literals the dot ends the hex escape; a letter from a to f there would
    // be taken as part of it.
    EXPECT_EQ(document["archivos"][1]["archivo"], "a \"b\"\\\t\xEF\xBF\xBD.bdl");
    // One set of expected results serves all three files: the second is a copy of the first, and
    // valores.txt holds the same values as text.
    const std::vector<TestResult> results = RunAllTests(files.values, 0.05);
    for (const nlohmann::json& file : document["archivos"]) {
        SCOPED_TRACE(file["archivo"].get<std::string>());
        EXPECT_EQ(file["n"], 50);
        ASSERT_EQ(file["pruebas"].size(), results.size());
        std::vector<std::string> rejected;
        for (std::size_t k = 0; k < results.size(); ++k) {
            const nlohmann::json& row = file["pruebas"][k];
            // An optional without a value has to be null in the json, and one with a value has to
            // be an equal number, compared exactly. is_number() comes first because get<double>()
            // throws on a null or a string.
            const auto same = [](const nlohmann::json& value, std::optional<double> expected) {
                return expected ? value.is_number() && value.get<double>() == *expected : value.is_null();
            };
            EXPECT_EQ(row["prueba"], std::string(results[k].name));
            EXPECT_TRUE(same(row["estadistico"], results[k].statistic)) << row;
            EXPECT_TRUE(same(row["valorCritico"], results[k].critical)) << row;
            EXPECT_TRUE(same(row["valorCriticoInferior"], results[k].lowerCritical)) << row;
            EXPECT_TRUE(same(row["p"], results[k].p)) << row;
            EXPECT_EQ(row["resultado"], std::string(DecisionText(results[k].decision)));
            EXPECT_TRUE(same(row["gradosDeLibertad"], results[k].degreesOfFreedom)) << row;
            EXPECT_EQ(row["nota"].is_null(), results[k].note.empty()) << row;
            if (!results[k].note.empty()) {
                EXPECT_EQ(row["nota"], results[k].note);
            }
            // Fatal, because the classes are compared by index below. For a test without classes
            // both sizes are 0 and the loop does nothing.
            ASSERT_EQ(row["clases"].size(), results[k].classes.size()) << row;
            for (std::size_t c = 0; c < results[k].classes.size(); ++c) {
                EXPECT_EQ(row["clases"][c]["clase"], results[k].classes[c].label);
                EXPECT_EQ(row["clases"][c]["observados"], results[k].classes[c].observed);
                EXPECT_EQ(row["clases"][c]["esperados"], results[k].classes[c].expected);
            }
            // The names are collected in the order of the results, so «rechazadas» has to keep
            // that order too and not only hold the same names.
            if (results[k].decision == Decision::Rejected) rejected.emplace_back(results[k].name);
        }
        EXPECT_EQ(file["rechazadas"], rejected);
        // 0.02, 0.04, …, 1.00 all differ.
        EXPECT_TRUE(file["primeraRepeticion"].is_null());
    }
    // 0.02, 0.04, …, 1.00 by hand: 4 values in [0, 0.1), 6 in [0.9, 1], 5 expected in each of 9 degrees.
    const nlohmann::json& chiSquare = document["archivos"][0]["pruebas"][2];
    EXPECT_EQ(chiSquare["gradosDeLibertad"], 9);
    ASSERT_EQ(chiSquare["clases"].size(), 10u);
    EXPECT_EQ(chiSquare["clases"][0]["observados"], 4);
    EXPECT_EQ(chiSquare["clases"][9]["observados"], 6);
    EXPECT_EQ(chiSquare["clases"][0]["esperados"], 5);
    EXPECT_EQ(document["archivos"][0]["tipo"], "Datos.bdl");
    EXPECT_FALSE(document["archivos"][0]["nota"].is_null());
    EXPECT_EQ(document["archivos"][2]["tipo"], "texto");
    EXPECT_TRUE(document["archivos"][2]["nota"].is_null());
}

// The teaching case passes the screens' checks and fails runs, series and
// gaps; --estricto turns that into status 1.
// Every form of «pruebas» lists the core table's tests, in its order, at the
// core's default α when no --alfa is given; «tablas» starts at the same α.
TEST_F(LabProgram, EveryFormListsTheTablesTestsInOrderAtTheDefaultAlpha) {
    WriteStudentFiles(folder_, Method::Linear, {"302", "40", "13", "33"});
    // The expected text is derived from DEFAULT_ALPHA, so a new default needs no change here, but
    // all the forms and tablas have to follow it together.
    const std::string alpha = FullPrecisionText(DEFAULT_ALPHA);

    const Finished text = Run({"pruebas", "valores.txt"});
    EXPECT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find("α = " + alpha + "\n"), std::string::npos) << text.out;
    const std::vector<std::string> textLines = SplitLines(text.out);
    const auto header = std::find_if(textLines.begin(), textLines.end(),
                                     [](const std::string& line) { return line.starts_with("Prueba "); });
    ASSERT_NE(header, textLines.end()) << text.out;
    // The loop reads header[1 + row] for each test, so more lines than tests have to remain,
    // counting the header itself: for 11 tests at least 12.
    ASSERT_GT(textLines.end() - header, static_cast<std::ptrdiff_t>(HYPOTHESIS_TESTS.size()));
    for (std::size_t row = 0; row < HYPOTHESIS_TESTS.size(); ++row) {
        // The two blanks are the gap to the next column. They keep a longer name with the same
        // beginning from being accepted in this row.
        EXPECT_TRUE(header[1 + static_cast<std::ptrdiff_t>(row)].starts_with(std::string(HYPOTHESIS_TESTS[row].name) + "  "))
            << header[1 + static_cast<std::ptrdiff_t>(row)];
    }

    const Finished tsv = Run({"pruebas", "--formato", "tsv", "valores.txt"});
    EXPECT_EQ(tsv.status, 0) << tsv.err;
    const std::vector<std::string> tsvLines = SplitLines(tsv.out);
    const auto tsvHeader = std::find(tsvLines.begin(), tsvLines.end(),
                                     "Prueba\tEstadístico\tValor crítico inferior\tValor crítico\tp\tResultado");
    ASSERT_NE(tsvHeader, tsvLines.end()) << tsv.out;
    // Reads the line just before the header, so the header must not be the first line of the
    // output. The Archivo line that opens the tsv of each file sees to that.
    EXPECT_EQ(tsvHeader[-1], "α\t" + alpha);
    ASSERT_GT(tsvLines.end() - tsvHeader, static_cast<std::ptrdiff_t>(HYPOTHESIS_TESTS.size()));
    for (std::size_t row = 0; row < HYPOTHESIS_TESTS.size(); ++row) {
        EXPECT_TRUE(tsvHeader[1 + static_cast<std::ptrdiff_t>(row)].starts_with(std::string(HYPOTHESIS_TESTS[row].name) + "\t"))
            << tsvHeader[1 + static_cast<std::ptrdiff_t>(row)];
    }

    const Finished json = Run({"pruebas", "--formato", "json", "valores.txt"});
    EXPECT_EQ(json.status, 0) << json.err;
    const nlohmann::json document = nlohmann::json::parse(json.out);
    EXPECT_EQ(document["alfa"], DEFAULT_ALPHA);
    const nlohmann::json& rows = document["archivos"][0]["pruebas"];
    // Fatal, because the rows are indexed by position below. It is the position that matters here:
    // the json has to list the tests in the table's order, not merely contain them.
    ASSERT_EQ(rows.size(), HYPOTHESIS_TESTS.size());
    for (std::size_t row = 0; row < HYPOTHESIS_TESTS.size(); ++row) {
        EXPECT_EQ(rows[row]["prueba"], std::string(HYPOTHESIS_TESTS[row].name));
    }

    // tablas is run without --alfa, so its four values have to be those of DEFAULT_ALPHA. The
    // output is compared whole: a label, a tab and a value on each line, in this order.
    const TableValues values = TableValuesFor(DEFAULT_ALPHA);
    const Finished tables = Run({"tablas"});
    EXPECT_EQ(tables.status, 0) << tables.err;
    EXPECT_EQ(tables.out, "Nivel de Aceptación\t" + TableValueText(values.z) + "\nLímite Inferior\t" +
                              TableValueText(values.varianceLower) + "\nLímite Superior\t" +
                              TableValueText(values.varianceUpper) + "\nChi-Cuadrada Teórica\t" +
                              TableValueText(values.chiSquare) + "\n");
}

TEST_F(LabProgram, StrictMakesARejectionTheExitStatus) {
    const StudentFiles files = WriteStudentFiles(folder_, Method::Linear, {"0", "1", "1", "51"});
    const std::vector<TestResult> results = RunAllTests(files.values, 0.05);
    // The test needs values that some test rejects. Without a rejection, --estricto would have
    // nothing to turn into status 1.
    ASSERT_TRUE(std::any_of(results.begin(), results.end(),
                            [](const TestResult& r) { return r.decision == Decision::Rejected; }));
    EXPECT_EQ(Run({"pruebas", "Datos.bdl"}).status, 0);
    EXPECT_EQ(Run({"pruebas", "--estricto", "Datos.bdl"}).status, 1);
    // A file that cannot be read outranks a rejection: Datos.bdl alone gives 1 with --estricto,
    // and together with the absent falta.txt it gives 2.
    EXPECT_EQ(Run({"pruebas", "--estricto", "Datos.bdl", "falta.txt"}).status, 2);
}

TEST_F(LabProgram, SeveralFilesEndWithASummaryAndARefusedOneDoesNotStopTheOthers) {
    const StudentFiles files = WriteStudentFiles(folder_, Method::Linear, {"0", "1", "1", "51"});
    // The rename has to come before the second call of WriteStudentFiles, which writes a new
    // Datos.bdl in the same folder. files.values still holds the numbers of the file now called
    // ana.bdl.
    fs::rename(folder_ / "Datos.bdl", folder_ / "ana.bdl");
    WriteStudentFiles(folder_, Method::Linear, {"302", "40", "13", "33"});
    WriteBytes(folder_ / "mal.txt", "0.1\n0,2\n");

    // The names of the rejected tests, in the order of the results. Both expected summaries below
    // are built from them, so the test does not depend on which tests reject.
    std::vector<std::string> rejectedByAna;
    for (const TestResult& r : RunAllTests(files.values, 0.05))
        if (r.decision == Decision::Rejected) rejectedByAna.emplace_back(r.name);

    const Finished finished = Run({"pruebas", "ana.bdl", "mal.txt", "Datos.bdl"});
    EXPECT_EQ(finished.status, 2);
    EXPECT_EQ(finished.err, "velmora-lab: mal.txt, línea 2: «0,2» no es un número (con coma decimal, use --decimal coma)\n");
    EXPECT_NE(finished.out.find("Archivo: ana.bdl\n"), std::string::npos);
    EXPECT_NE(finished.out.find("Archivo: Datos.bdl\n"), std::string::npos);
    // A refused file gets no section of its own; it is named only in the error output and in the
    // summary.
    EXPECT_EQ(finished.out.find("Archivo: mal.txt"), std::string::npos);
    const std::size_t summary = finished.out.rfind("\nResumen\n");
    ASSERT_NE(summary, std::string::npos) << finished.out;
    // "\nResumen\n" is 9 bytes long, so the cut starts at the first line of the summary. rfind
    // takes the last occurrence, since the summary ends the output. Three lines must follow, one
    // per file in the order of the command, the refused one included.
    const std::vector<std::string> lines = SplitLines(finished.out.substr(summary + 9));
    ASSERT_EQ(lines.size(), 3u) << finished.out;
    // Builds the line piece by piece: the count, then the names with a comma between them. For two
    // names A and B it reads "ana.bdl: 2 pruebas rechazadas (A, B)", the closing parenthesis being
    // added in the comparison.
    std::string anaLine = "ana.bdl: " + std::to_string(rejectedByAna.size()) + " pruebas rechazadas (";
    for (std::size_t k = 0; k < rejectedByAna.size(); ++k) anaLine += (k > 0 ? ", " : "") + rejectedByAna[k];
    EXPECT_EQ(lines[0], anaLine + ")");
    EXPECT_EQ(lines[1], "mal.txt, línea 2: «0,2» no es un número (con coma decimal, use --decimal coma)");
    EXPECT_TRUE(lines[2].starts_with("Datos.bdl: ")) << lines[2];

    const Finished tsv = Run({"pruebas", "--formato", "tsv", "ana.bdl", "mal.txt"});
    EXPECT_EQ(tsv.status, 2);
    const std::size_t tsvSummary = tsv.out.rfind("\nResumen\n");
    ASSERT_NE(tsvSummary, std::string::npos) << tsv.out;
    std::string anaRow = "ana.bdl\t" + std::to_string(rejectedByAna.size()) + "\t";
    for (std::size_t k = 0; k < rejectedByAna.size(); ++k) anaRow += (k > 0 ? ", " : "") + rejectedByAna[k];
    // The 1 added skips the LF before «Resumen» and keeps the word itself. A refused file has a
    // dash where the count would be and its message in the third column, so both kinds of row have
    // three cells.
    EXPECT_EQ(tsv.out.substr(tsvSummary + 1),
              "Resumen\nArchivo\tRechazadas\tPruebas\n" + anaRow +
                  "\nmal.txt\t—\tmal.txt, línea 2: «0,2» no es un número (con coma decimal, use --decimal coma)\n");
}

// Every refusal: one Spanish line on the error output, status 2, nothing
// on the standard output.
TEST_F(LabProgram, EveryRefusalIsOneLineWithStatusTwo) {
    // 299 blanks are one byte short of the 300 that the message asks for; the test of several
    // files below uses 301 for the other side.
    WriteBytes(folder_ / "corto.bdl", std::string(299, ' '));
    // Three pieces of 6, 6 and 48 · 6 = 288 bytes make 300, so the size is right and the records
    // are read. Record 1 holds a 0; record 2, with its x, is the first that is no number. The
    // blank ones after it would be refused too, so the message shows that the first one is named.
    WriteBytes(folder_ / "registro.bdl", std::string(" 0\t   ", 6) + std::string(" x\t   ") + std::string(48 * 6, ' '));
    WriteBytes(folder_ / "vacio.txt", "");
    WriteBytes(folder_ / "uno.txt", "0.5\n");
    // The third line starts with a number and goes on with a word. The message has to name abc
    // alone, since a line is read word by word.
    WriteBytes(folder_ / "linea.txt", "0.1\n0.2\n0.3 abc\n");
    fs::create_directory(folder_ / "carpeta");
    // Each row pairs the arguments with the message after "velmora-lab: ". In the row with --alfa
    // 5 the file uno.txt would be refused as well, but the message is about --alfa, so the option
    // is judged before the file. The last row has no arguments at all.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"generar", "gauss", "1"}, "método desconocido «gauss»; los métodos son lineal, multiplicativo, aditivo, "
                                    "cuadratico, cuadrados-medios, productos-medios, multiplicador-constante, bbs"},
        {{"generar", "lineal", "7", "5", "3"}, "lineal lee 4 textos (semilla, a, c, m); se dieron 3"},
        {{"generar", "bbs", "7", "77", "1"}, "bbs lee 2 textos (semilla, m); se dieron 3"},
        {{"pruebas", "falta.txt"}, "falta.txt: no existe"},
        {{"pruebas", "carpeta"}, "carpeta: no hay ningún Datos.bdl en la carpeta"},
        {{"pruebas", "corto.bdl"}, "corto.bdl: tiene 299 bytes; un Datos.bdl tiene 300 (50 registros de 6)"},
        {{"pruebas", "registro.bdl"}, "registro.bdl, registro 2: « x\\t   » no es un número"},
        {{"pruebas", "vacio.txt"}, "vacio.txt: está vacío"},
        {{"pruebas", "-"}, "entrada estándar: está vacío"},
        {{"pruebas", "uno.txt"}, "uno.txt: tiene 1 número; las pruebas necesitan al menos 2"},
        {{"pruebas", "linea.txt"}, "linea.txt, línea 3: «abc» no es un número"},
        {{"pruebas", "--alfa", "5", "uno.txt"}, "--alfa debe estar entre 0 y 1, sin incluirlos; se dio 5"},
        {{"tablas", "--alfa", "0,05"}, "--alfa: «0,05» no es un número (use el punto decimal: 0.05)"},
        {{"calificar"}, "orden desconocida «calificar»; las órdenes son generar, pruebas, tablas, ciclo, teoria, desarrollo, repetir y ejercicios"},
        {{}, "falta la orden: generar, pruebas, tablas, ciclo, teoria, desarrollo, repetir o ejercicios; vea velmora-lab --ayuda"},
    };
    for (const auto& [arguments, message] : cases) {
        SCOPED_TRACE(testing::PrintToString(arguments));
        const Finished finished = Run(arguments);
        EXPECT_EQ(finished.status, 2);
        EXPECT_EQ(finished.err, "velmora-lab: " + message + "\n");
        // The output has to be empty, so that a caller who redirects it to a file gets no half
        // result along with status 2.
        EXPECT_EQ(finished.out, "");
    }
}

// A refused file among good ones: its one line on the error output, the
// others reported and summed up, status 2.
TEST_F(LabProgram, EachRefusedFileLeavesTheOthersTested) {
    WriteStudentFiles(folder_, Method::Linear, {"302", "40", "13", "33"});
    // 301 blanks, one byte more than a Datos.bdl has.
    WriteBytes(folder_ / "corto.bdl", std::string(301, ' '));
    // 294 blanks, with the first 6 replaced by a record for .5, and then "abc   " make 300 bytes.
    // Record 2 is blank and record 50 has letters; the message has to name record 2, the first one
    // that is no number.
    WriteBytes(folder_ / "registro.bdl", std::string(49 * 6, ' ').replace(0, 6, " .5\t  ") + "abc   ");
    WriteBytes(folder_ / "vacio.txt", "");
    WriteBytes(folder_ / "blancos.txt", " \n\t\n");
    WriteBytes(folder_ / "uno.txt", "0.5\n");
    WriteBytes(folder_ / "coma.txt", "0.1, 0.2, 0.3\n0.4,0.5\n");
    fs::create_directory(folder_ / "carpeta");
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"falta.txt", "falta.txt: no existe"},
        {"falta/Datos.bdl", "falta/Datos.bdl: no existe"},
        {"carpeta", "carpeta: no hay ningún Datos.bdl en la carpeta"},
        {"corto.bdl", "corto.bdl: tiene 301 bytes; un Datos.bdl tiene 300 (50 registros de 6)"},
        {"registro.bdl", "registro.bdl, registro 2: «      » no es un número"},
        {"vacio.txt", "vacio.txt: está vacío"},
        {"blancos.txt", "blancos.txt: no tiene ningún número"},
        {"uno.txt", "uno.txt: tiene 1 número; las pruebas necesitan al menos 2"},
        {"coma.txt", "coma.txt, línea 2: «0.4,0.5» no es un número"},
    };
    for (const auto& [name, message] : cases) {
        SCOPED_TRACE(name);
        // The refused file stands between two good ones, so the run has to go on after it as well
        // as keep what came before it.
        const Finished finished = Run({"pruebas", "Datos.bdl", name, "valores.txt"});
        EXPECT_EQ(finished.status, 2);
        EXPECT_EQ(finished.err, "velmora-lab: " + message + "\n");
        EXPECT_NE(finished.out.find("Archivo: Datos.bdl\n"), std::string::npos) << finished.out;
        EXPECT_NE(finished.out.find("Archivo: valores.txt\n"), std::string::npos) << finished.out;
        EXPECT_NE(finished.out.find("\nResumen\n"), std::string::npos) << finished.out;
        // The message also has to stand in the output as a line of its own, as the summary's entry
        // for the file, this time without the program's name in front.
        EXPECT_NE(finished.out.find("\n" + message + "\n"), std::string::npos) << finished.out;
        // --estricto does not hide the refusal.
        EXPECT_EQ(Run({"pruebas", "--estricto", name, "valores.txt"}).status, 2);
    }
}

// For n values other than 50 the screens' rules with √(12n), 12n and n − 1
// degrees of freedom and n/10 per class. Golden values worked out by hand
// (the statistics) and with 30-digit arithmetic (the quantiles and p).
struct CountCase {
    // One count of values with its expected figures. Each X or Z is a statistic and the P beside
    // it is its p. varianceLower and varianceUpper are the critical values that change with n;
    // those of the other two tests are the same for each case and are written in the test itself.
    std::string name;
    std::string text;  // the file
    std::size_t n;
    double meanZ, meanP;
    double varianceX, varianceP, varianceLower, varianceUpper;
    double chiSquareX, chiSquareP;
};

// gtest finds this by the type of its argument and prints a case by its name when a check fails.
// Without it the parameter would be shown as raw bytes.
void PrintTo(const CountCase& c, std::ostream* out) { *out << c.name; }

class CountRules : public LabProgram, public testing::WithParamInterface<CountCase> {};

TEST_P(CountRules, AreTheScreensRulesGeneralised) {
    const CountCase& c = GetParam();
    WriteBytes(folder_ / "valores.txt", c.text);
    const Finished finished = Run({"pruebas", "--formato", "json", "valores.txt"});
    ASSERT_EQ(finished.status, 0) << finished.err;
    const nlohmann::json file = nlohmann::json::parse(finished.out)["archivos"][0];
    EXPECT_EQ(file["n"], c.n);
    // The rows are taken by position, and the three assertions below make sure that each position
    // holds the test meant before its figures are read.
    const nlohmann::json& mean = file["pruebas"][0];
    const nlohmann::json& variance = file["pruebas"][1];
    const nlohmann::json& chiSquare = file["pruebas"][2];
    ASSERT_EQ(mean["prueba"], "Medias");
    ASSERT_EQ(variance["prueba"], "Varianza");
    ASSERT_EQ(chiSquare["prueba"], "Chi-cuadrada");
    // The tolerance is relative for expected values above 1 in size and absolute below: 70.2
    // allows about 7e-8, while 0 or 0.3 allow 1e-9. A purely relative one would ask for exact
    // equality where 0 is expected. is_number() comes first because get<double>() throws on null.
    const auto near = [](const nlohmann::json& value, double expected) {
        return value.is_number() && std::abs(value.get<double>() - expected) <= 1e-9 * std::max(1.0, std::abs(expected));
    };
    EXPECT_TRUE(near(mean["estadistico"], c.meanZ)) << mean;
    // This critical value does not depend on n, nor does the one of chi-cuadrada below, which has
    // ten classes and so 9 degrees of freedom for any count. The limits of the variance follow n −
    // 1 and come from the case.
    EXPECT_TRUE(near(mean["valorCritico"], 1.959963984540054)) << mean;
    EXPECT_TRUE(near(mean["p"], c.meanP)) << mean;
    EXPECT_TRUE(near(variance["estadistico"], c.varianceX)) << variance;
    EXPECT_TRUE(near(variance["valorCriticoInferior"], c.varianceLower)) << variance;
    EXPECT_TRUE(near(variance["valorCritico"], c.varianceUpper)) << variance;
    EXPECT_TRUE(near(variance["p"], c.varianceP)) << variance;
    EXPECT_TRUE(near(chiSquare["estadistico"], c.chiSquareX)) << chiSquare;
    EXPECT_TRUE(near(chiSquare["valorCritico"], 16.918977604620450)) << chiSquare;
    EXPECT_TRUE(near(chiSquare["p"], c.chiSquareP)) << chiSquare;
}

// Writes 0, 1/n, …, (n − 1)/n, one per line; for 20 that is 0, 0.05, …, 0.95. The mean is 1/2 −
// 1/(2n), and S² is (n + 1)/(12n), so the variance statistic 12n·S² is just n + 1: 21 for 20
// values and 51 for 50.
std::string Fractions(int count) {
    std::string text;
    for (int k = 0; k < count; ++k) text += NumberToText(k / static_cast<double>(count)) + "\n";
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    AnyCount, CountRules,
    testing::Values(
        // Mean 0.3: Z0 = −0.2·√48; S² = 0.14/3, X = 48·S² = 2.24 with 3
        // degrees of freedom; one value in each of four classes of 0.4
        // expected: X0 = 4·0.36/0.4 + 6·0.4 = 6.
        CountCase{"FourValues", "0.1 0.2 0.3 0.6\n", 4, -1.3856406460551018, 0.16585666034290994, 2.24,
                  0.95177469791600546, 0.21579528262389787, 9.3484036044961478, 6.0, 0.73991829209465370},
        // k/20: mean 0.475, Z0 = −0.025·√240; S² = 35/400, X = 21 with 19
        // degrees of freedom; two values in each class: X0 = 0.
        CountCase{"TwentyValues", Fractions(20), 20, -0.38729833462074169, 0.69853535830333872, 21.0,
                  0.67360180385506716, 8.9065164819879725, 32.852326861729706, 0.0, 1.0},
        // k/50, the screens' own count: mean 0.49, X = 600·0.085 = 51.
        CountCase{"FiftyValues", Fractions(50), 50, -0.24494897427831781, 0.80649594050734008, 51.0,
                  0.78983210508929310, 31.554916462667128, 70.222413566434531, 0.0, 1.0}),
    [](const testing::TestParamInfo<CountCase>& info) { return info.param.name; });

// At 50 values every figure of the screens' three checks, as their boxes
// show it, and every verdict, for a Datos.bdl the screens wrote.
TEST_F(LabProgram, AtFiftyValuesTheScreensChecksAgree) {
    // The rows mix methods and include a sequence without repeats, a long modulus and values above
    // 1. Each pass writes Datos.bdl again in the same folder, so the run always reads the file of
    // its own row.
    const std::vector<std::pair<Method, std::vector<std::string>>> runs = {
        {Method::Linear, {"302", "40", "13", "33"}},
        {Method::Linear, {"0", "1", "1", "51"}},
        {Method::Multiplicative, {"1", "16807", "2147483647"}},
        {Method::BlumBlumShub, {"7", "10403"}},
        {Method::MiddleSquare, {"5735"}},
        {Method::Additive, {"3", "7", "1", "9", "4", "10"}},
    };
    for (const auto& [method, texts] : runs) {
        SCOPED_TRACE(Word(method) + " " + testing::PrintToString(texts));
        const StudentFiles files = WriteStudentFiles(folder_, method, texts);
        const GeneratedSequence read = Sequence([&](int i) { return files.values[i - 1]; });
        // The critical values are passed as texts with six decimals, the form in which the
        // screens' boxes hold them, while pruebas uses its own quantiles. The verdicts have to
        // agree all the same.
        const CheckResult mean = TestMean(read, "1.959964");
        const CheckResult variance = TestVariance(read, "31.554916", "70.222414");
        ClassCounts counts{};
        const CheckResult chiSquare = TestChiSquare(read, "16.918978", counts);

        const Finished finished = Run({"pruebas", "--formato", "json", "Datos.bdl"});
        ASSERT_EQ(finished.status, 0) << finished.err;
        const nlohmann::json document = nlohmann::json::parse(finished.out);
        const nlohmann::json& rows = document["archivos"][0]["pruebas"];
        const double z = rows[0]["estadistico"].get<double>();
        // Turns the statistic back into the mean that the screen shows. Z0 is (mean − 0.5)·√600
        // for 50 values, so a mean of 0.49 gives −0.2449, and 0.5 − 0.2449/√600 is 0.49 again.
        EXPECT_EQ(FormatNumber(0.5 + z / std::sqrt(600.0), 4), mean.value);
        EXPECT_EQ(rows[0]["resultado"], mean.verdict);
        // The same step back for the variance: the statistic is 600·S², so 51 stands for 51/600 =
        // 0.085, which the box shows as 0.0850.
        EXPECT_EQ(FormatNumber(rows[1]["estadistico"].get<double>() / 600.0, 4), variance.value);
        EXPECT_EQ(rows[1]["resultado"], variance.verdict);
        EXPECT_EQ(FormatNumber(rows[2]["estadistico"].get<double>(), 1), chiSquare.value);
        EXPECT_EQ(rows[2]["resultado"], chiSquare.verdict);
    }
}

// --bdl through the screens' writer: Datos.bdl is replaced whole or not at
// all, and no temporary file stays behind.
TEST_F(LabProgram, ExportReplacesDatosBdlWholeOrNotAtAll) {
    GeneratedSequence sequence;
    GenerateForScreen(Method::BlumBlumShub, std::vector<std::string>{"3", "77"}, sequence);
    fs::create_directory(folder_ / "a");
    // The old file has 300 bytes too, so its size would not tell whether it was replaced; the
    // bytes have to be compared.
    WriteBytes(folder_ / "a" / "Datos.bdl", std::string(300, 'x'));
    // Asks for 1000 values in the list while the file still has to hold the screen's sequence.
    Finished finished = Run({"generar", "bbs", "3", "77", "--cantidad", "1000", "--bdl", "a"});
    EXPECT_EQ(finished.status, 0) << finished.err;
    EXPECT_EQ(ReadBytes(folder_ / "a" / "Datos.bdl"), ExportBytes(sequence));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_ / "a"), fs::directory_iterator()), 1);

    // A Datos.bdl that cannot be replaced (here a folder that holds a file)
    // stays as it was.
    fs::create_directories(folder_ / "b" / "Datos.bdl");
    // The note inside makes the folder Datos.bdl one that is not empty, and its text shows below
    // that nothing in it was touched.
    WriteBytes(folder_ / "b" / "Datos.bdl" / "nota.txt", "del alumno");
    finished = Run({"generar", "bbs", "3", "77", "--bdl", "b"});
    EXPECT_EQ(finished.status, 2);
    EXPECT_TRUE(finished.err.starts_with("velmora-lab: --bdl b: No se pudo exportar Datos.bdl"))
        << finished.err;
    EXPECT_EQ(std::count(finished.err.begin(), finished.err.end(), '\n'), 1) << finished.err;
    EXPECT_EQ(ReadBytes(folder_ / "b" / "Datos.bdl" / "nota.txt"), "del alumno");
    // Only the folder Datos.bdl may be left in b. A second entry would be something the failed
    // export left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_ / "b"), fs::directory_iterator()), 1);
    // The list is printed all the same.
    EXPECT_EQ(finished.out, WithLineFeeds(RunMethod(Method::BlumBlumShub, std::vector<std::string>{"3", "77"}, 50).list));
}

// A repeat far into a long file: the pair and the comparisons the screens'
// search would count, beyond its 16-bit counter.
TEST_F(LabProgram, TheRepeatCountHasNoSixteenBitLimit) {
    // The 999 values 0.001 to 0.999 are all different, and 0.5 is the 500th of them. The last line
    // adds 0.5 again as the 1000th value, so the first repeat is the pair 500 and 1000.
    std::string text;
    for (int k = 1; k < 1000; ++k) text += NumberToText(k / 1000.0) + "\n";
    text += "0.5\n";
    WriteBytes(folder_ / "largo.txt", text);
    const Finished finished = Run({"pruebas", "largo.txt"});
    EXPECT_EQ(finished.status, 0) << finished.err;
    // (i − 1)·n − (i − 1)·i/2 + (j − i) = 499·1000 − 499·500/2 + 500, by hand.
    EXPECT_NE(finished.out.find("Primera repetición: posiciones 500 y 1000 (valor 0.5); la búsqueda de las "
                                "pantallas cuenta 374750 comparaciones, la de Cuadrados Medios 500\n"),
              std::string::npos)
        << finished.out;
    const Finished json = Run({"pruebas", "--formato", "json", "largo.txt"});
    const nlohmann::json repeat = nlohmann::json::parse(json.out)["archivos"][0]["primeraRepeticion"];
    // The braces with two numbers make a json array, [500, 1000]. The count of the whole search is
    // 499000 − 124750 + 500 = 374750, well above 65535, and the count within the row is the
    // distance 1000 − 500.
    EXPECT_EQ(repeat["posiciones"], nlohmann::json({500, 1000}));
    EXPECT_EQ(repeat["comparaciones"], 374750);
    EXPECT_EQ(repeat["comparacionesEnLaFila"], 500);
}

// ---------------------------------------------------------------- tablas

// The quantiles of the published tables, six decimals, for the screens' α.
TEST_F(LabProgram, TablesWriteTheFourValuesOfTheScreens) {
    // The first value and the two limits are two-sided and leave α/2 at each end, while the
    // chi-square value leaves the whole α above it. Going from α = 0.1 to 0.01 the limits
    // therefore widen from 33.93 and 66.34 to 27.25 and 78.23. The last row also gives the option
    // with "=" in a single word.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"tablas"},
         "Nivel de Aceptación\t1.959964\nLímite Inferior\t31.554916\nLímite Superior\t70.222414\n"
         "Chi-Cuadrada Teórica\t16.918978\n"},
        {{"tablas", "--alfa", "0.05"},
         "Nivel de Aceptación\t1.959964\nLímite Inferior\t31.554916\nLímite Superior\t70.222414\n"
         "Chi-Cuadrada Teórica\t16.918978\n"},
        {{"tablas", "--alfa", "0.1"},
         "Nivel de Aceptación\t1.644854\nLímite Inferior\t33.930306\nLímite Superior\t66.338649\n"
         "Chi-Cuadrada Teórica\t14.683657\n"},
        {{"tablas", "--alfa=0.01"},
         "Nivel de Aceptación\t2.575829\nLímite Inferior\t27.249349\nLímite Superior\t78.230708\n"
         "Chi-Cuadrada Teórica\t21.665994\n"},
    };
    for (const auto& [arguments, out] : cases) {
        SCOPED_TRACE(testing::PrintToString(arguments));
        const Finished finished = Run(arguments);
        EXPECT_EQ(finished.status, 0);
        EXPECT_EQ(finished.out, out);
        EXPECT_EQ(finished.err, "");
    }
}

TEST_F(LabProgram, HelpAndVersion) {
    // Both spellings have to print the usage on the standard output with status 0, unlike a
    // command that lacks its order, which gives an error and status 2.
    for (const char* flag : {"--help", "--ayuda"}) {
        const Finished help = Run({flag});
        EXPECT_EQ(help.status, 0);
        EXPECT_NE(help.out.find("Uso: velmora-lab"), std::string::npos) << help.out;
    }
    const Finished version = Run({"--version"});
    EXPECT_EQ(version.status, 0);
    // Only the beginning is compared, so a new version number does not break the test.
    EXPECT_TRUE(version.out.starts_with("velmora-lab ")) << version.out;
}

}  // namespace

namespace {

// ------------------------------------------------------------ the class

// A class's folder: two identical submissions, one in upper case, a student
// who handed in nothing, a broken file and a file that is no submission.
class ClassFolder : public LabProgram {
protected:
    // The base SetUp has to run first, since it makes folder_. ana_ and eva_ keep the values of
    // the two different submissions, from which the expected rows are computed.
    void SetUp() override {
        LabProgram::SetUp();
        const fs::path entregas = folder_ / "entregas";
        for (const char* student : {"ana", "beto", "carla", "dario", "eva"}) fs::create_directories(entregas / student);
        ana_ = WriteStudentFiles(entregas / "ana", Method::Linear, {"302", "40", "13", "33"}).values;
        // The copy has the same bytes under a name in capitals, so it checks at once that the name
        // is found whatever its case and that equal submissions are recognised.
        fs::copy_file(entregas / "ana" / "Datos.bdl", entregas / "beto" / "DATOS.BDL");
        // WriteStudentFiles also leaves valores.txt beside the export. It is removed so that the
        // folder holds the submission alone.
        fs::remove(entregas / "ana" / "valores.txt");
        fs::remove(entregas / "beto" / "valores.txt");
        // This folder is not empty, yet it has to be reported as having no submission: its
        // notas.txt holds numbers but is not a Datos.bdl.
        WriteBytes(entregas / "carla" / "notas.txt", "0.1 0.2\n");
        WriteBytes(entregas / "dario" / "Datos.bdl", std::string(299, ' '));
        // The submission lies one folder deeper than the others, so the search has to go down into
        // the students' own folders.
        fs::create_directories(entregas / "eva" / "tarea");
        eva_ = WriteStudentFiles(entregas / "eva" / "tarea", Method::BlumBlumShub, {"7", "10403"}).values;
        fs::remove(entregas / "eva" / "tarea" / "valores.txt");
    }
    std::vector<double> ana_, eva_;
};

// Cuts at the tabs and, unlike SplitLines, also keeps what follows the last one. "a\t\t" gives
// "a", "" and "", so the empty cells at the end of a row count and a row can be compared with the
// full width of the table.
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t end = line.find('\t'); end != std::string::npos; end = line.find('\t', start)) {
        fields.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    fields.push_back(line.substr(start));
    return fields;
}

// The expected cells of a tested row, from the core's own tests.
std::vector<std::string> ExpectedRow(const std::string& name, const std::vector<double>& values, char point,
                                     const std::string& sameAs) {
    // Builds the cells from left to right: name, count and first repeat, then five figures of the
    // screen, then two cells per test, then the rejections, the joint decision and the copies. The
    // order has to match the header written in the test below.
    const std::optional<RepeatedPair> repeat = FindFirstRepeat(values);
    std::vector<std::string> row = {name, std::to_string(values.size()),
                                    repeat ? std::to_string(repeat->first) + " y " + std::to_string(repeat->second)
                                           : "ninguna"};
    // The screen's figures by their textbook sums, in the screens' order of addition.
    double sum = 0.0;
    // The sums are written out here in plain loops instead of being taken from the core, so they
    // check the printed figures independently. They go in the order of the values, because the
    // cells show full precision and another order could change the last digits.
    for (const double u : values) sum += u;
    const double mean = sum / static_cast<double>(values.size());
    double squares = 0.0;
    for (const double u : values) squares += (u - mean) * (u - mean);
    // Ten classes of width 0.1. A value below 0 or above 1 falls in none of them and is counted in
    // outside.
    double counts[10] = {};
    int outside = 0;
    for (const double u : values) {
        if (u < 0.0 || u > 1.0) ++outside;
        else {
            // k moves on while u reaches the upper border of its class, so 0.1 goes to class 1 and
            // not to class 0. The bound k < 9 keeps 1.0 in the last class, together with the
            // values from 0.9 on.
            int k = 0;
            while (k < 9 && u >= (k + 1) / 10.0) ++k;  // (k + 1) / 10.0 is the double of the literal 0.1, 0.2, …
            ++counts[k];
        }
    }
    // The expected count comes from all the values, those outside [0, 1] included. With 50 values
    // it is 5, so a class with 4 of them adds (5 − 4)²/5 = 0.2.
    const double expected = static_cast<double>(values.size()) / 10.0;
    double chi = 0.0;
    for (const double observed : counts) chi += (expected - observed) * (expected - observed) / expected;
    row.insert(row.end(), {FullPrecisionText(mean, point),
                           FullPrecisionText(squares / (static_cast<double>(values.size()) - 1.0), point),
                           FullPrecisionText(chi, point),
                           repeat ? std::to_string(ComparisonsToRepeat(*repeat, values.size(), PeriodCounting::AcrossRows))
                                  : "No se repite la numeración",
                           std::to_string(outside)});
    int rejected = 0;
    const std::vector<TestResult> results = RunAllTests(values, 0.05);
    for (const TestResult& test : results) {
        // A test without a p gets a dash in its cell. The decision goes into the next cell, with
        // the reason after a colon where there is one.
        row.push_back(test.p ? PValueFullText(*test.p, point) : "—");
        row.push_back(std::string(DecisionText(test.decision)) + (test.reason.empty() ? "" : ": " + test.reason));
        // The comparison counts as 1 when true and 0 when false, so this adds up the rejections
        // for the cell further on.
        rejected += test.decision == Decision::Rejected;
    }
    row.push_back(std::to_string(rejected));
    // The joint decision is Holm's, taken over the results of all the tests together, so it need
    // not be a rejection just because a single test rejects.
    row.emplace_back(DecisionText(HolmDecision(results, 0.05)));
    row.push_back(sameAs);
    return row;
}

TEST_F(ClassFolder, OneRowPerSubmissionInTheOrderOfTheirPaths) {
    const Finished tsv = Run({"pruebas", "--resumen", "--formato", "tsv", "entregas"});
    EXPECT_EQ(tsv.status, 2);
    EXPECT_EQ(tsv.err, "velmora-lab: entregas/dario/Datos.bdl: tiene 299 bytes; un Datos.bdl tiene 300 (50 registros de 6)\n");
    const std::vector<std::string> lines = SplitLines(SummaryTablePart(tsv.out));
    // The header and one row for each of the five students, including the one without a submission
    // and the one whose file is refused.
    ASSERT_EQ(lines.size(), 6u) << tsv.out;
    // Eight fixed columns, two for each test and three at the end: with 11 tests that makes 33.
    // The test columns are taken from HYPOTHESIS_TESTS, so a new test widens the expected header
    // by itself.
    std::vector<std::string> header = {"Archivo", "n", "Primera repetición", "Pantalla: Promedio",
                                       "Pantalla: Varianza", "Pantalla: Chi-Cuadrada Exp",
                                       "Pantalla: Encontrar el Período", "Fuera de [0, 1]"};
    for (const HypothesisTest& test : HYPOTHESIS_TESTS) {
        header.push_back(std::string(test.name) + " p");
        header.emplace_back(test.name);
    }
    header.insert(header.end(), {"Rechazadas", "Decisión", "Igual a"});
    EXPECT_EQ(Fields(lines[0]), header);
    const std::size_t columns = header.size();
    // The two copies name each other, the original too.
    EXPECT_EQ(Fields(lines[1]), ExpectedRow("entregas/ana/Datos.bdl", ana_, '.', "entregas/beto/DATOS.BDL"));
    EXPECT_EQ(Fields(lines[2]), ExpectedRow("entregas/beto/DATOS.BDL", ana_, '.', "entregas/ana/Datos.bdl"));
    std::vector<std::string> carla = {"entregas/carla", "sin archivo"};
    // resize fills up with empty strings, so a row without results must still have as many tabs as
    // the header. A shorter row would fail the comparison.
    carla.resize(columns);
    EXPECT_EQ(Fields(lines[3]), carla);
    // A refused file says Error in the second cell and gives its message in the third. A student
    // without a submission has just «sin archivo» in the second, and that alone is not an error,
    // as the status 0 further down shows.
    std::vector<std::string> dario = {"entregas/dario/Datos.bdl", "Error",
                                      "entregas/dario/Datos.bdl: tiene 299 bytes; un Datos.bdl tiene 300 (50 registros de 6)"};
    dario.resize(columns);
    EXPECT_EQ(Fields(lines[4]), dario);
    EXPECT_EQ(Fields(lines[5]), ExpectedRow("entregas/eva/tarea/Datos.bdl", eva_, '.', ""));

    // With the comma for a Spanish spreadsheet: the same rows, p with a comma.
    const Finished comma = Run({"pruebas", "--resumen", "--formato", "tsv", "--decimal", "coma", "entregas"});
    EXPECT_EQ(Fields(SplitLines(SummaryTablePart(comma.out))[1]), ExpectedRow("entregas/ana/Datos.bdl", ana_, ',', "entregas/beto/DATOS.BDL"));

    // Without the broken file every one was read: status 0 whatever the verdicts.
    fs::remove(folder_ / "entregas" / "dario" / "Datos.bdl");
    const Finished read = Run({"pruebas", "--resumen", "--formato", "tsv", "entregas"});
    EXPECT_EQ(read.status, 0) << read.err;
    EXPECT_EQ(read.err, "");
    // Row 4 is the folder of the removed file. It now reads like the other student without a
    // submission, where before it held the error.
    EXPECT_EQ(Fields(SplitLines(SummaryTablePart(read.out))[4]).at(1), "sin archivo");
}

// A tiny p is written as the report writes it, in scientific form, not as
// 50 zeros that a spreadsheet cell cuts: 50 values of 0.1 give
// Kolmogorov-Smirnov's p = 2.01606e-50 (mpmath, scripts/kolmogorov_reference.py).
TEST_F(ClassFolder, ATinyPIsWrittenInScientificForm) {
    // Each row gives the word for --decimal, one line of the input file in that notation and the
    // start of the expected cell, so the number has to be read and written with the same sign.
    for (const auto& [decimal, tenth, mantissa] :
         {std::tuple{"punto", "0.1\n", "2.016"}, std::tuple{"coma", "0,1\n", "2,016"}}) {
        SCOPED_TRACE(decimal);
        std::string tenths;
        for (int i = 0; i < 50; ++i) tenths += tenth;
        WriteBytes(folder_ / "decimos.txt", tenths);
        const Finished tsv = Run({"pruebas", "--resumen", "--formato", "tsv", "--decimal", decimal, "decimos.txt"});
        const std::vector<std::string> lines = SplitLines(SummaryTablePart(tsv.out));
        ASSERT_EQ(lines.size(), 2u) << tsv.out << tsv.err;
        const std::vector<std::string> header = Fields(lines[0]);
        // The column is found by its title, so the test does not depend on how many columns stand
        // before it. at() throws for a position outside the row, which makes an absent title fail
        // the test.
        const auto column = std::find(header.begin(), header.end(), "Kolmogorov-Smirnov p") - header.begin();
        const std::string cell = Fields(lines[1]).at(static_cast<std::size_t>(column));
        // Only the first four digits and the exponent are fixed. For 2.01606e-50 the cell has to
        // begin with 2.016, or 2,016 with the comma, and end in e-50; how many digits stand
        // between them is left open.
        EXPECT_TRUE(cell.starts_with(mantissa) && cell.ends_with("e-50")) << cell;
    }
}

TEST_F(ClassFolder, TheTableAsJsonAndForATerminal) {
    const Finished json = Run({"pruebas", "--resumen", "--formato", "json", "entregas", "falta.txt"});
    EXPECT_EQ(json.status, 2);
    const nlohmann::json table = nlohmann::json::parse(json.out)["resumen"];
    // The five students in the order of their folders and then falta.txt, which was given last and
    // does not exist. Even a path that cannot be read keeps a row.
    ASSERT_EQ(table.size(), 6u);
    const nlohmann::json& ana = table[0];
    EXPECT_EQ(ana["archivo"], "entregas/ana/Datos.bdl");
    EXPECT_EQ(ana["n"], 50);
    EXPECT_EQ(ana["enlace"], nullptr);
    EXPECT_EQ(ana["igualA"], nlohmann::json::array({"entregas/beto/DATOS.BDL"}));
    int rejected = 0;
    for (const TestResult& test : RunAllTests(ana_, 0.05)) {
        const nlohmann::json& row = ana["pruebas"][std::string(test.name)];
        // The p is dereferenced directly: for these values each test has one. It is compared with
        // the json exactly, without the rounding of the terminal table.
        EXPECT_EQ(row["p"].get<double>(), *test.p) << test.name;
        EXPECT_EQ(row["resultado"], DecisionText(test.decision));
        rejected += test.decision == Decision::Rejected;
    }
    EXPECT_EQ(ana["rechazadas"], rejected);
    const std::optional<RepeatedPair> repeat = FindFirstRepeat(ana_);
    // Fatal, because repeat is dereferenced here and again below for the count of comparisons.
    ASSERT_TRUE(repeat);
    EXPECT_EQ(ana["primeraRepeticion"], nlohmann::json({repeat->first, repeat->second}));
    EXPECT_EQ(table[1]["igualA"], nlohmann::json::array({"entregas/ana/Datos.bdl"}));
    // Whole objects are compared, so a row without results may have these three keys and no
    // others. Braces holding pairs that start with a string make a json object.
    EXPECT_EQ(table[2], nlohmann::json({{"archivo", "entregas/carla"}, {"enlace", nullptr}, {"error", "sin archivo"}}));
    EXPECT_EQ(table[3]["archivo"], "entregas/dario/Datos.bdl");
    EXPECT_TRUE(table[3]["error"].get<std::string>().ends_with("tiene 299 bytes; un Datos.bdl tiene 300 (50 registros de 6)"));
    // A submission without copies has an empty array here, not null, so a reader can go through it
    // without a special case.
    EXPECT_EQ(table[4]["igualA"], nlohmann::json::array());
    EXPECT_EQ(table[5], nlohmann::json({{"archivo", "falta.txt"}, {"enlace", nullptr}, {"error", "falta.txt: no existe"}}));

    EXPECT_EQ(ana["pantalla"]["encontrarElPeriodo"], ComparisonsToRepeat(*repeat, 50, PeriodCounting::AcrossRows));
    EXPECT_EQ(ana["fueraDe01"], 0);
    EXPECT_EQ(table[4]["fueraDe01"], 48);  // Blum Blum Shub 7 / 10403: 48 of its 50 values are above 1

    // For a terminal: p with 4 digits and «*» where rejected, the screen's
    // figures as its boxes show them, the copy named; no line passes 160.
    const Finished text = Run({"pruebas", "--resumen", "entregas/ana", "entregas/beto", "entregas/eva"});
    // The three folders named here all hold a submission that can be read, so the status is 0,
    // whereas the run over the whole class gave 2.
    EXPECT_EQ(text.status, 0) << text.err;
    const std::vector<std::string> lines = SplitLines(text.out);
    ASSERT_GE(lines.size(), 12u) << text.out;
    EXPECT_TRUE(lines[0].starts_with("Archivo ")) << lines[0];
    EXPECT_TRUE(lines[1].starts_with("entregas/ana/Datos.bdl")) << lines[1];
    EXPECT_NE(lines[1].find(" 0.0001699* "), std::string::npos) << lines[1];  // Póker's p, 0.00016985667656141068
    // A p below 0.0001 is not written out in this table; the star right after it marks the
    // rejection as in the other cells.
    EXPECT_NE(lines[3].find("< 0.0001*"), std::string::npos) << lines[3];
    // Its reason is in the last column, or, where that column starts too far
    // to the right, on the line under the row.
    EXPECT_NE((lines[3] + "\n" + lines[4]).find("p9: no hay huecos"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("\nPantalla\n"), std::string::npos);
    EXPECT_NE(text.out.find("  0.4937    0.0912"), std::string::npos) << text.out;  // the boxes' 4 decimals
    const std::string copies = text.out.substr(text.out.find("\nEntregas\n"));
    // The table of copies has to name the other file beside each one. The blanks are those of the
    // column's width, so this line also fixes the alignment.
    EXPECT_NE(copies.find("\nentregas/beto/DATOS.BDL       entregas/ana/Datos.bdl\n"), std::string::npos) << text.out;
    for (const std::string& line : lines) {
        // Counts characters, not bytes: in UTF-8 the bytes after the first of a character have the
        // form 10xxxxxx and are skipped. An «α» has two bytes and counts as 1, so accents do not
        // bring a line closer to the limit of 160.
        const auto characters = std::count_if(line.begin(), line.end(), [](char c) { return (c & 0xC0) != 0x80; });
        EXPECT_LE(characters, 160) << line;
    }
}

// The workbook goes only to its file, replaces one in place keeping its
// mode, and is a zip of the two sheets (its cells: SpreadsheetRoundtrip).
TEST_F(ClassFolder, TheWorkbookIsWrittenToItsFileOnly) {
    // The old file has other contents and gets mode 0600 right after, so the checks below can tell
    // both whether it was replaced and whether its mode was kept.
    WriteBytes(folder_ / "notas.xlsx", "viejo");
    fs::permissions(folder_ / "notas.xlsx", fs::perms::owner_read | fs::perms::owner_write);
    const Finished run = Run({"pruebas", "--formato", "xlsx", "--salida", "notas.xlsx", "entregas/ana", "entregas/eva"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    const std::string book = ReadBytes(folder_ / "notas.xlsx");
    // These four bytes open a zip file that has entries. The names of the entries are stored
    // uncompressed, which is why the second sheet can be looked for in the raw bytes below.
    EXPECT_TRUE(book.starts_with("PK\x03\x04")) << book.substr(0, 8);
    EXPECT_NE(book.find("xl/worksheets/sheet2.xml"), std::string::npos);
    EXPECT_EQ(fs::status(folder_ / "notas.xlsx").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    // A name beginning with .velmora in the folder would be a temporary file that outlived the
    // writing.
    for (const auto& entry : fs::directory_iterator(folder_))
        EXPECT_FALSE(entry.path().filename().string().starts_with(".velmora")) << entry.path();

    // A file that cannot be written: the old one stays, status 2.
    const Finished refused = Run({"pruebas", "--formato", "xlsx", "--salida", "nohay/notas.xlsx", "entregas/ana"});
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.err, "velmora-lab: --salida nohay/notas.xlsx: la carpeta de destino no existe\n");
}

// ------------------------------------------------------------ ciclo

TEST_F(LabProgram, TheCycleAsTheWindowFindsIt) {
    // One row gives the words after ciclo, the expected text and the expected three keys of the
    // json. generated stays null unless generar has to answer something else for the same texts.
    struct Case {
        std::vector<std::string> arguments;
        std::string text;
        nlohmann::json json;
        nlohmann::json generated = nullptr;  // generar's three keys, when not json's
    };
    const std::string overLimit =
        "Ningún estado se repite en 10000000 pasos: la cola y el ciclo suman más de 10000000 estados";
    // A search that gives up has null for both lengths and says why in «motivo». When a cycle is
    // found it is the other way round: two numbers and a null reason.
    const nlohmann::json overLimitJson = {{"cola", nullptr}, {"ciclo", nullptr}, {"motivo", overLimit}};
    // Lineal 7, 5, 3, 16 meets Hull–Dobell: the full period 16 from x(1).
    // BBS 7, 10403 (= 101·103): ord(7) = 5100 = 2²·1275, ord₁₂₇₅(2) = 40, one state of tail.
    const std::vector<Case> cases = {
        {{"lineal", "7", "5", "3", "16"}, "Cola (μ)\t0\nCiclo (λ)\t16\n",
         {{"cola", 0}, {"ciclo", 16}, {"motivo", nullptr}}},
        {{"bbs", "7", "10403"}, "Cola (μ)\t1\nCiclo (λ)\t40\n", {{"cola", 1}, {"ciclo", 40}, {"motivo", nullptr}}},
        {{"lineal", "7", "5", "3", "1"},
         "Cola (μ)\t—\nCiclo (λ)\t—\nMotivo\tSin ciclo: con m no mayor que 1 no se genera ningún valor\n",
         {{"cola", nullptr}, {"ciclo", nullptr}, {"motivo", "Sin ciclo: con m no mayor que 1 no se genera ningún valor"}}},
        // x + 1 mod 10000001 from 0, a ring of 10,000,001 states: ciclo steps
        // in integers up to 2^31 states, generar keeps the windows' cap.
        {{"lineal", "0", "1", "1", "10000001"}, "Cola (μ)\t0\nCiclo (λ)\t10000001\n",
         {{"cola", 0}, {"ciclo", 10000001}, {"motivo", nullptr}}, overLimitJson},
        // The same ring by the screen's double rule (x + 1.25 rounds to x + 1):
        // the windows' cap there too.
        {{"lineal", "0", "1", "1.25", "10000001"}, "Cola (μ)\t—\nCiclo (λ)\t—\nMotivo\t" + overLimit + "\n",
         overLimitJson},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        std::vector<std::string> arguments = {"ciclo"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const Finished text = Run(arguments);
        EXPECT_EQ(text.status, 0) << text.err;
        EXPECT_EQ(text.out, c.text);
        // Inserted after the order and before the method word, so the texts stay last: ciclo
        // --formato json lineal 7 5 3 16.
        arguments.insert(arguments.begin() + 1, {"--formato", "json"});
        const Finished json = Run(arguments);
        EXPECT_EQ(json.status, 0) << json.err;
        // Starts from the three keys of the row and adds the method and its texts. The whole
        // document is then compared, so a further key in the json of ciclo would fail.
        nlohmann::json expected = c.json;
        expected["metodo"] = c.arguments.front();
        expected["textos"] = std::vector<std::string>(c.arguments.begin() + 1, c.arguments.end());
        EXPECT_EQ(nlohmann::json::parse(json.out), expected);
        // generar's json carries the same keys, within the windows' cap.
        arguments[0] = "generar";
        // The word in the first place was just changed from ciclo to generar, and the rest of the
        // command is the same. This json has many other keys, so just the three about the cycle
        // are compared.
        const nlohmann::json generated = nlohmann::json::parse(Run(arguments).out);
        // For the ring of 10000001 states the two orders differ: ciclo finds the length, while
        // generar reports that its limit of 10000000 steps was passed. The other rows have no
        // generated keys and use the same ones for both.
        const nlohmann::json& expectedKeys = c.generated.is_null() ? c.json : c.generated;
        for (const char* key : {"cola", "ciclo", "motivo"}) EXPECT_EQ(generated[key], expectedKeys[key]) << key;
    }
}

// ------------------------------------------------ decimals for spreadsheets

TEST_F(LabProgram, TheCommaGoesIntoEveryNumberAndIsReadBack) {
    const Finished generated = Run({"generar", "lineal", "7", "5", "3", "16", "--cantidad", "3", "--formato", "tsv",
                                    "--decimal", "coma"});
    // By hand: 7·5 + 3 = 38 leaves 6 modulo 16, and 6/15 = 0.4; then 6·5 + 3 = 33 leaves 1, and
    // 1/15 = 0.0666…; then 1·5 + 3 = 8, and 8/15 = 0.5333…
    EXPECT_EQ(generated.out, "1\t0,4\n2\t0,06666666666666667\n3\t0,5333333333333333\n");
    const std::vector<double> values = {0.4, 0.06666666666666667, 0.5333333333333333};
    // The output goes back in just as it was written, order numbers and commas included, with the
    // same --decimal coma. The note expected below says that the order numbers were skipped.
    const Finished tested = Run({"pruebas", "--decimal", "coma", "--formato", "tsv", "-"}, generated.out);
    EXPECT_EQ(tested.status, 0) << tested.err;
    ReportInput input;
    // Only the values are set and α is left at its default, because the command gives no --alfa
    // either. BuildReport gets the comma, so the expected figures carry it too.
    input.values = values;
    EXPECT_EQ(tested.out, "Archivo\tentrada estándar\nNota\tSe leyó el valor tras el número de orden de cada línea "
                          "(la forma de generar).\n" + BuildReport(input, ','));
    // Without the option a comma is never misread.
    const Finished refused = Run({"pruebas", "-"}, generated.out);
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.err,
              "velmora-lab: entrada estándar, línea 1: «0,4» no es un número (con coma decimal, use --decimal coma)\n");
}

// ------------------------------------------------------ hard edges

TEST_F(LabProgram, TheExportReplacesOnlyARegularFileOrAMissingName) {
    const fs::path real = folder_ / "real.bdl";
    WriteBytes(real, "viejo");
    // The targets are relative, so they are looked up in the folder of the link. A link can be
    // made before its target exists, as the third one is, whose fifo follows; the second keeps
    // pointing at nothing.
    fs::create_symlink("real.bdl", folder_ / "enlace.bdl");
    fs::create_symlink("no-esta.bdl", folder_ / "roto.bdl");
    fs::create_symlink("fifo", folder_ / "al-fifo.bdl");
    // Opening a fifo for writing waits until someone reads from it. A program that simply opened
    // it would hang, so this entry checks that the kind of file is looked at first.
    ASSERT_EQ(mkfifo((folder_ / "fifo").c_str(), 0600), 0);
    const std::vector<std::string> run = {"generar", "lineal", "7", "5", "3", "16", "--bdl"};
    const auto exportTo = [&](const std::string& path) {
        std::vector<std::string> arguments = run;
        arguments.push_back(path);
        return Run(arguments);
    };
    // A plain export to a name that does not exist yet. Its bytes are what the export through the
    // link is compared with.
    ASSERT_EQ(exportTo("plano.bdl").status, 0);

    const Finished link = exportTo("enlace.bdl");
    EXPECT_EQ(link.status, 0) << link.err;
    // The link itself has to stay a link while the file it points to gets the new contents. A
    // rename over the link's own name would fail here.
    EXPECT_TRUE(fs::is_symlink(folder_ / "enlace.bdl"));
    EXPECT_EQ(ReadBytes(real), ReadBytes(folder_ / "plano.bdl"));

    // The last row ends in a slash, which marks a folder: the message then speaks of Datos.bdl,
    // the name the file would have had in it.
    const std::vector<std::pair<std::string, std::string>> refusals = {
        {"fifo", "--bdl fifo: No se pudo exportar fifo: es una tubería con nombre, no un archivo."},
        {"al-fifo.bdl", "--bdl al-fifo.bdl: No se pudo exportar al-fifo.bdl: es un enlace simbólico a algo que no es un archivo."},
        {"roto.bdl", "--bdl roto.bdl: No se pudo exportar roto.bdl: es un enlace simbólico a algo que no es un archivo."},
        {"nueva/", "--bdl nueva/: No se pudo exportar Datos.bdl: la carpeta de destino no existe."},
    };
    for (const auto& [path, message] : refusals) {
        SCOPED_TRACE(path);
        const Finished refused = exportTo(path);
        EXPECT_EQ(refused.status, 2);
        EXPECT_TRUE(refused.err.ends_with("velmora-lab: " + message + "\n")) << refused.err;
    }
    // symlink_status looks at the entry itself without following a link, so these two lines see
    // whether the fifo and the broken link are still what they were.
    EXPECT_EQ(fs::symlink_status(folder_ / "fifo").type(), fs::file_type::fifo);
    EXPECT_TRUE(fs::is_symlink(folder_ / "roto.bdl"));
}

// The screen's export of lineal 7 5 3 16.
std::string LinearExport() {
    GeneratedSequence sequence;
    GenerateForScreen(Method::Linear, std::vector<std::string>{"7", "5", "3", "16"}, sequence);
    return ExportBytes(sequence);
}

// The word struct is needed because the system also has a function called stat, which hides the
// type of that name. lstat describes a link itself and not its target. If it fails, the test is
// marked as failed and the zeroed status is returned.
struct stat StatusOf(const fs::path& path) {
    struct stat status {};
    EXPECT_EQ(lstat(path.c_str(), &status), 0) << path;
    return status;
}

TEST_F(LabProgram, TheExportKeepsThePermissionsOfTheFileItReplaces) {
    const fs::path real = folder_ / "real.bdl";
    WriteBytes(real, "viejo");
    fs::create_symlink("real.bdl", folder_ / "enlace.bdl");
    WriteBytes(folder_ / "plano.bdl", "viejo");
    // The modes are set after the files are written, since the mode of a new file depends on the
    // umask. Two different ones are used, 0600 and 0640, so a program that gave the same mode to
    // each export could not pass.
    ASSERT_EQ(chmod(real.c_str(), 0600), 0);
    ASSERT_EQ(chmod((folder_ / "plano.bdl").c_str(), 0640), 0);
    for (const char* path : {"enlace.bdl", "plano.bdl"}) {
        const Finished run = Run({"generar", "lineal", "7", "5", "3", "16", "--bdl", path});
        EXPECT_EQ(run.status, 0) << run.err;
    }
    EXPECT_EQ(ReadBytes(real), LinearExport());
    // 07777 keeps the permission bits with setuid, setgid and sticky, and leaves out the bits for
    // the kind of file.
    EXPECT_EQ(StatusOf(real).st_mode & 07777, 0600u);
    EXPECT_EQ(StatusOf(folder_ / "plano.bdl").st_mode & 07777, 0640u);
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder_ / "enlace.bdl")));
}

// Two users besides root, by number: setpriv needs no account for them.
constexpr uid_t TEACHER = 65534;
// Differs from TEACHER, so that a link of the student belongs neither to the teacher nor to root,
// the two users who run the export below.
constexpr uid_t STUDENT = 65533;

// A class folder on a shared machine: the teacher's notas.csv (0600) and a
// student's folder that the teacher may write into, where the student
// planted Datos.bdl, a link to notas.csv. The teacher, and root, run
// velmora-lab as real processes of their own.
TEST_F(LabProgram, AStudentsLinkNeverLetsTheExportWriteTheTeachersFile) {
    // Only root can give files to other users and start a process as one of them, so the test is
    // skipped, not failed, for anyone else.
    if (geteuid() != 0) GTEST_SKIP() << "needs root, to give files to a teacher and a student of their own";
    const std::string setpriv = "/usr/bin/setpriv";
    if (access(setpriv.c_str(), X_OK) != 0) GTEST_SKIP() << "no " << setpriv << " to run as another user";
    // setpriv changes the real and effective user and group and then runs the words that follow
    // it. --clear-groups drops the other groups inherited from root, which could otherwise grant
    // an access the teacher does not have.
    const std::vector<std::string> asTeacher = {setpriv, "--reuid=" + std::to_string(TEACHER),
                                                "--regid=" + std::to_string(TEACHER), "--clear-groups"};
    // mkdtemp makes the folder with mode 0700 for its owner, here root. Without this change the
    // teacher's process could not reach its working folder inside it.
    ASSERT_EQ(chmod(base_.c_str(), 0755), 0);
    ASSERT_EQ(chown(folder_.c_str(), TEACHER, TEACHER), 0);
    launcher_ = asTeacher;
    // A trial run. The program may lie in a folder that the teacher's user cannot enter, and then
    // the test could say nothing about links, so it is skipped.
    if (Run({"--version"}).status != 0)
        GTEST_SKIP() << "the teacher's user cannot run " << "velmora-lab" << " from where it was built";

    const fs::path notes = folder_ / "notas.csv", ana = folder_ / "entregas" / "ana";
    const std::string grades = "alumno\tnota\nana\t7\n";
    WriteBytes(notes, grades);
    // The test itself runs as root, so a file it writes belongs to root until it is given away.
    // The mode 0600 then leaves it to the teacher alone.
    ASSERT_EQ(chown(notes.c_str(), TEACHER, TEACHER), 0);
    ASSERT_EQ(chmod(notes.c_str(), 0600), 0);
    fs::create_directories(ana);
    ASSERT_EQ(chown(ana.c_str(), STUDENT, STUDENT), 0);
    // Anyone may write into this folder, so a refusal below cannot come from a lack of permission
    // on it; it has to come from the link.
    ASSERT_EQ(chmod(ana.c_str(), 0777), 0);
    fs::create_symlink("../../notas.csv", ana / "Datos.bdl");
    // lchown changes the owner of the link itself. chown would follow it and give the teacher's
    // notas.csv to the student. The link's target goes up two folders, from entregas/ana to the
    // working folder.
    ASSERT_EQ(lchown((ana / "Datos.bdl").c_str(), STUDENT, STUDENT), 0);

    const std::string refusal =
        "velmora-lab: --bdl entregas/ana/: No se pudo exportar Datos.bdl: es un enlace simbólico de otro usuario y "
        "no se sigue.\n";
    // Root gets a pass of its own because file permissions do not hold it back; the link has to be
    // refused by its owner there too. An empty launcher starts the program directly, as the user
    // of the test.
    for (const bool root : {false, true}) {
        SCOPED_TRACE(root ? "as root" : "as the teacher");
        launcher_ = root ? std::vector<std::string>{} : asTeacher;
        const Finished refused = Run({"generar", "lineal", "7", "5", "3", "16", "--bdl", "entregas/ana/"});
        EXPECT_EQ(refused.status, 2);
        EXPECT_EQ(refused.err, refusal);
        EXPECT_EQ(ReadBytes(notes), grades);
        // Contents, mode and owner are checked apart: a file replaced by a new one with the same
        // text could still have changed hands.
        const struct stat kept = StatusOf(notes);
        EXPECT_EQ(kept.st_mode & 07777, 0600u);
        EXPECT_EQ(kept.st_uid, TEACHER);
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(ana / "Datos.bdl")));
        // The link alone: no temporary file was left beside it.
        EXPECT_EQ(std::distance(fs::directory_iterator(ana), fs::directory_iterator()), 1);
    }

    // The teacher's own links, and root's (the system's), still write their
    // target, which keeps its mode.
    launcher_ = asTeacher;
    // Both owners are accepted when the teacher runs the export: the user's own links and those of
    // uid 0. uid_t{0} gives both elements the same type, which the braces need.
    for (const uid_t owner : {TEACHER, uid_t{0}}) {
        SCOPED_TRACE(testing::Message() << "a link of uid " << owner);
        // Puts the grades back before each pass, so that the second one cannot succeed on the
        // export left by the first.
        WriteBytes(notes, grades);
        const std::string link = "de-" + std::to_string(owner) + ".bdl";
        fs::create_symlink("notas.csv", folder_ / link);
        // The link was created by root, so for the teacher's pass its owner has to be changed,
        // again with lchown to leave the target alone.
        ASSERT_EQ(lchown((folder_ / link).c_str(), owner, owner), 0);
        const Finished followed = Run({"generar", "lineal", "7", "5", "3", "16", "--bdl", link});
        EXPECT_EQ(followed.status, 0) << followed.err;
        EXPECT_EQ(followed.err, "");
        EXPECT_EQ(ReadBytes(notes), LinearExport());
        EXPECT_EQ(StatusOf(notes).st_mode & 07777, 0600u);
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder_ / link)));
    }
}

TEST_F(LabProgram, FailedOutputAndClosedInputAreSaid) {
    // Each write to /dev/full fails for lack of space, so the run shows whether a failed output is
    // noticed. The device can be opened normally, which is why the error comes only when the list
    // is written.
    const Finished full = Run({"generar", "lineal", "7", "5", "3", "16"}, "", "/dev/full");
    EXPECT_EQ(full.status, 2);
    EXPECT_EQ(full.err, "velmora-lab: no se pudo escribir la salida: no queda espacio en el disco\n");
    // The child starts without a descriptor 0. The message has to say that the input is closed,
    // which is not the same as the empty input refused with «está vacío» further up.
    const Finished closed = Run({"pruebas", "-"}, "", {}, true);
    EXPECT_EQ(closed.status, 2);
    EXPECT_EQ(closed.err, "velmora-lab: entrada estándar: está cerrada: no hay nada que leer\n");
}

}  // namespace
