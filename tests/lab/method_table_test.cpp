// SPDX-License-Identifier: GPL-3.0-or-later
// Every Qt-free front end names the eight methods as the table of methods
// does, and in its order: velmora-lab's help and its reading of a method's
// name, the bash completion, both man pages and the guide. The files are
// read as installed, so that a ninth row cannot be forgotten in any of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "generators/method.h"
#include "lab/command_line.h"
#include "lab/method_names.h"
#include "tests/guide_text.h"

namespace {

// A plain function pointer is enough because the lambdas passed here capture nothing, but each
// lambda must return exactly std::string_view for the conversion to compile. The views are copied
// into strings, in the order of METHOD_WORDS.
std::vector<std::string> Strings(std::string_view (*field)(const MethodWords&)) {
    std::vector<std::string> strings;
    for (const MethodWords& words : METHOD_WORDS) strings.emplace_back(field(words));
    return strings;
}
std::vector<std::string> LabNames() {
    return Strings([](const MethodWords& words) { return words.labName; });
}
std::vector<std::string> MenuCaptions() {
    return Strings([](const MethodWords& words) { return words.menuCaption; });
}
std::vector<std::string> ShortNames() {
    return Strings([](const MethodWords& words) { return ShortName(words.method); });
}
// Walks ALL_METHODS, not METHOD_WORDS, so the tests that set this list beside LabNames() also need
// both tables to keep the same order.
std::vector<std::string> TextsHelps() {
    std::vector<std::string> helps;
    for (Method method : ALL_METHODS) helps.push_back(TextsHelp(method));
    return helps;
}

std::string FileText(const char* path) {
    std::ifstream file(path);
    // EXPECT and not ASSERT, since ASSERT returns without a value and this function must return
    // one. A file that cannot be opened reads as empty text.
    EXPECT_TRUE(file) << path;
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// A final newline adds no last line, while an empty line inside the text is kept: "a\n\nb\n" gives
// "a", "" and "b". The help test needs those empty lines to see where its section ends.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

std::string Trimmed(std::string text) {
    // Text of blanks alone ends up empty: the first erase removes it all, then npos + 1 wraps to 0
    // and the second erase has nothing to take.
    text.erase(0, text.find_first_not_of(' '));
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// The troff escapes the man pages write their words with, as the reader sees them.
std::string Unescaped(std::string text) {
    const std::pair<std::string, std::string> escapes[] = {
        {"\\-", "-"},      {"\\['a]", "á"}, {"\\['e]", "é"}, {"\\['i]", "í"}, {"\\['o]", "ó"},
        {"\\['u]", "ú"}, {"\\['E]", "É"}, {"\\['O]", "Ó"}, {"\\[Fo]", "«"}, {"\\[Fc]", "»"},
    };
    for (const auto& [escape, letter] : escapes) {
        // The search goes on from the replaced spot, and ends because no replacement contains its
        // own escape. Sizes are in bytes: the five of \['a] become the two of á.
        for (std::size_t at = text.find(escape); at != std::string::npos; at = text.find(escape, at))
            text.replace(at, escape.size(), letter);
    }
    return text;
}

// Asks the parser directly, without running the program. If the answer is of another kind, the
// empty help returned makes the caller's lists empty too, so its comparisons fail under the same
// order.
std::string HelpOf(const std::string& order) {
    const std::vector<std::string> arguments = {order, "--help"};
    const Command command = ParseCommandLine(arguments);
    const auto* answer = std::get_if<ImmediateAnswer>(&command);
    EXPECT_NE(answer, nullptr) << order;
    return answer != nullptr ? answer->out : "";
}

const char* const METHOD_ORDERS[] = {"generar", "ciclo", "teoria", "desarrollo", "repetir"};

TEST(MethodTable, EachMethodIsNamedOnceUnderEveryKindOfName) {
    const std::vector<std::vector<std::string>> kinds = {
        LabNames(), MenuCaptions(), ShortNames(),
        Strings([](const MethodWords& words) { return words.screenTitle; })};
    for (const std::vector<std::string>& names : kinds) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            EXPECT_FALSE(names[i].empty());
            // Starting at i + 1 compares each pair once. Names must differ within one kind; the
            // same word may serve in two kinds.
            for (std::size_t j = i + 1; j < names.size(); ++j) EXPECT_NE(names[i], names[j]);
        }
    }
}

// The texts' names as the screens' labels say them (golden), and their help.
TEST(MethodTable, NamesEachTextAsTheScreensLabelsDo) {
    struct Case {
        Method method;
        std::vector<std::string> names;
        std::string help;
    };
    const Case cases[] = {
        {Method::Linear, {"semilla", "a", "c", "m"}, "semilla, a, c, m"},
        {Method::Multiplicative, {"semilla", "a", "m"}, "semilla, a, m"},
        {Method::Additive, {"semilla 1", "semilla 2", "semilla 3", "semilla 4", "semilla 5", "m"}, "cinco semillas, m"},
        {Method::Quadratic, {"semilla", "a", "b", "c", "m"}, "semilla, a, b, c, m"},
        {Method::MiddleSquare, {"semilla"}, "semilla"},
        {Method::MiddleProduct, {"semilla 1", "semilla 2"}, "primera semilla, segunda semilla"},
        {Method::ConstantMultiplier, {"semilla", "constante"}, "semilla, constante"},
        {Method::BlumBlumShub, {"semilla", "m"}, "semilla, m"},
    };
    // A method added to ALL_METHODS without a case here stops the test before the loop.
    ASSERT_EQ(std::size(cases), ALL_METHODS.size());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(MethodName(c.method)));
        // The span holds string_views, so the names are rebuilt as strings to compare them with
        // the case's list.
        const std::span<const std::string_view> names = ParameterNames(c.method);
        EXPECT_EQ(std::vector<std::string>(names.begin(), names.end()), c.names);
        EXPECT_EQ(InputCount(c.method), static_cast<int>(c.names.size()));
        EXPECT_EQ(TextsHelp(c.method), c.help);
    }
}

TEST(MethodTable, VelmoraLabReadsEveryNameOfTheTableAndNoOther) {
    for (const MethodWords& words : METHOD_WORDS) {
        EXPECT_EQ(MethodByName(words.labName), words.method) << words.labName;
        EXPECT_EQ(MethodName(words.method), words.labName);
        // As a teacher types it: blanks around it, any case.
        std::string upper(words.labName);
        // Goes byte by byte, and the cast keeps bytes above 127 from reaching toupper as negative
        // values, which is undefined. In the C locale the bytes of an accented letter stay as they
        // are, so the accented capital is tried by the literal CUADRÁTICO below.
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        for (const std::string& typed : {std::string(words.labName) + " ", " \t" + upper})
            EXPECT_EQ(MethodByName(typed), words.method) << typed;
    }
    for (std::string_view typed : {"Lineal", "LINEAL", "cuadrático", "CUADRÁTICO", "Multiplicador-Constante"})
        EXPECT_NE(MethodByName(typed), std::nullopt) << typed;
    // Part of a name, a name with something added and a blank inside a name are all refused. The
    // last one holds the first byte of a two-byte UTF-8 letter without its second.
    for (std::string_view other : {"", " ", "blum", "Lineal.", "line al", "lineales", "cuadr\xC3tico"})
        EXPECT_EQ(MethodByName(other), std::nullopt) << other;
    std::string list;
    for (const std::string& name : LabNames()) list += (list.empty() ? "" : ", ") + name;
    EXPECT_EQ(MethodNameList(), list);
}

// «Métodos y sus textos»: one line per method, its name and what its texts are.
TEST(MethodTable, VelmoraLabsHelpListsTheTablesMethodsAndTheirTextsInItsOrder) {
    for (const char* order : METHOD_ORDERS) {
        SCOPED_TRACE(order);
        std::vector<std::string> names, helps;
        bool inside = false;
        for (const std::string& line : Lines(HelpOf(order))) {
            if (line.starts_with("Métodos y sus textos")) {
                inside = true;
                continue;
            }
            if (!inside) continue;
            // The first empty line after the heading closes the section. Without the heading
            // nothing is collected, and the comparisons below fail.
            if (line.empty()) break;
            const std::string entry = Trimmed(line);
            // The first blank parts name from texts, so a name may hold none: "x   semilla, m"
            // gives "x" and "semilla, m". A line with a name alone makes the second substr throw,
            // which fails the test.
            const std::size_t blank = entry.find(' ');
            names.push_back(entry.substr(0, blank));
            helps.push_back(Trimmed(entry.substr(blank)));
        }
        EXPECT_EQ(names, LabNames());
        EXPECT_EQ(helps, TextsHelps());
    }
}

// What a Tab offers after each order that takes a method, in the order offered.
TEST(MethodTable, TheBashCompletionOffersTheTablesNamesInItsOrder) {
    for (const char* order : METHOD_ORDERS) {
        SCOPED_TRACE(order);
        // The underscore fills $0, so $1 is the completion file, $2 the program and $3 the order.
        // Sourcing comes first because it defines _velmora_lab. COMP_CWORD=2 points at the empty
        // third word, as when Tab is pressed after the order and a blank.
        const std::string script = std::string("bash -c 'source \"$1\"; COMP_WORDS=(\"$2\" \"$3\" \"\"); COMP_CWORD=2; "
                                               "_velmora_lab; printf \"%s\\n\" \"${COMPREPLY[@]}\"' _ '") +
                                   VELMORA_COMPLETION + "' '" + VELMORA_LAB + "' " + order;
        FILE* offers = popen(script.c_str(), "r");
        ASSERT_NE(offers, nullptr);
        std::string text;
        // The int tells EOF from a byte of value 255. Everything is read before pclose, which
        // waits for the shell to end.
        for (int c = std::fgetc(offers); c != EOF; c = std::fgetc(offers)) text += static_cast<char>(c);
        // The status is that of the last command, printf, so what the completion did shows in the
        // names compared below.
        EXPECT_EQ(pclose(offers), 0);
        EXPECT_EQ(Lines(text), LabNames());
    }
}

// velmora-lab(1) lists each method as «.TP 26», «.B name», its texts.
TEST(MethodTable, VelmoraLabsManPageListsTheTablesMethodsAndTheirTextsInItsOrder) {
    const std::vector<std::string> lines = Lines(FileText(VELMORA_LAB_MAN_PAGE));
    std::vector<std::string> names, helps;
    // Written as k + 2 because size() - 2 would wrap round on a file of fewer than two lines. It
    // also keeps both lines after the .TP within range.
    for (std::size_t k = 0; k + 2 < lines.size(); ++k) {
        // The exact width is what marks a method's entry: a .TP with another indent is passed
        // over, so changing the width in the page empties both lists.
        if (lines[k] != ".TP 26") continue;
        ASSERT_TRUE(lines[k + 1].starts_with(".B ")) << lines[k + 1];
        names.push_back(Unescaped(lines[k + 1].substr(3)));
        helps.push_back(Unescaped(lines[k + 2]));
    }
    EXPECT_EQ(names, LabNames());
    EXPECT_EQ(helps, TextsHelps());
}

// velmora(1) names the menu's buttons in one sentence: «… lleva al menú de métodos: «Lineal», …».
TEST(MethodTable, TheProgramsManPageNamesTheMenusButtonsInTheTablesOrder) {
    // Unescaped first, since the searches below look for the letters and quotation marks
    // themselves.
    const std::string page = Unescaped(FileText(VELMORA_MAN_PAGE));
    const std::size_t start = page.find("de métodos:");
    ASSERT_NE(start, std::string::npos);
    const std::size_t end = page.find("».", start);
    ASSERT_NE(end, std::string::npos);
    // The end is the first closing mark followed by a full stop. The mark is kept and the stop
    // dropped, so the last caption still finds its close.
    const std::string sentence = page.substr(start, end + std::string_view("»").size() - start);
    std::vector<std::string> captions;
    for (std::size_t open = sentence.find("«"); open != std::string::npos; open = sentence.find("«", open)) {
        open += std::string("«").size();
        const std::size_t close = sentence.find("»", open);
        std::string caption = sentence.substr(open, close - open);
        // The page may break a line inside a caption, which a reader sees as a blank.
        std::replace(caption.begin(), caption.end(), '\n', ' ');
        captions.push_back(caption);
    }
    EXPECT_EQ(captions, MenuCaptions());
}

// The first column of each guide table that goes through every method.
TEST(MethodTable, TheGuidesTablesOfTheMethodsListTheTablesNamesInItsOrder) {
    const std::string guide = GuideText();
    for (const char* heading : {"## Los métodos", "Algunos parámetros para empezar", "| Método | Rechazan"}) {
        SCOPED_TRACE(heading);
        // The third heading is itself a table's header row, so its table starts at once; after the
        // other two, lines that are not rows are skipped until the table begins.
        const std::size_t start = guide.find(heading);
        ASSERT_NE(start, std::string::npos);
        std::vector<std::string> names;
        bool inTable = false;
        for (const std::string& line : Lines(guide.substr(start))) {
            if (!line.starts_with("|")) {
                // The first line that is not a row ends the table, which keeps later tables of the
                // guide out of the list.
                if (inTable) break;
                continue;
            }
            if (!inTable) {
                inTable = true;  // the header
                continue;
            }
            if (!line.starts_with("|---")) names.push_back(MarkdownCells(line).at(0));
        }
        EXPECT_EQ(names, ShortNames());
    }
}

}  // namespace
