// SPDX-License-Identifier: GPL-3.0-or-later
// The eight generators: their sequences, their list lines, and how they behave
// on whatever a user may type.
#include "generators/generators.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "export/export_sequence.h"
#include "tests/generator_cases.h"

namespace {

// A value no generator produces; every test sequence starts filled with it so
// that a value left from before, or an index written out of range, shows.
constexpr double kUntouched = -777.25;

// Every element gets the mark, index 0 and those past SEQUENCE_LENGTH included, since
// ExpectOnlyIndicesOneToFiftyWritten reads it in both directions: inside 1 to 50 it must be gone,
// outside it must still be there.
GeneratedSequence Prefilled() {
    GeneratedSequence sequence;
    sequence.raw.fill(kUntouched);
    sequence.uniform.fill(kUntouched);
    return sequence;
}

// The list's lines without their CR LF; the text must end with one.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Each round cuts one line and moves start past its CR LF. For "a\r\nb\r\n", end is 1, start
    // becomes 3, end is 4 and start becomes 6, the size, which ends the loop with two lines. An
    // empty text gives no lines.
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            // ADD_FAILURE does not return, so the unfinished rest is still kept as a line and the
            // caller's own checks can report it too.
            ADD_FAILURE() << "list does not end with CR LF: \"" << text.substr(start) << "\"";
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}


// Plain comparisons work for every char value, whereas std::isdigit is undefined for the negative
// values that bytes above 127 take where char is signed.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A value as "#,##0.0000" writes it: an optional "-", one to three digits,
// groups of a comma and three digits, the point and four decimals.
bool IsFormattedValue(const std::string& text) {
    // For "-1,234.5000" pos starts at 1, reaches 2 after the lead digit and 6 after the comma
    // group. The size, 11, is then pos + 5, as the point and four decimals require.
    std::size_t pos = text.starts_with('-') ? 1 : 0;
    const std::size_t lead = pos;
    while (pos < text.size() && IsDigit(text[pos])) ++pos;
    // Refuses a missing whole part as well as an ungrouped one: "1234.0000" fails here with four
    // lead digits, while "1,234.0000" goes on with one.
    if (pos == lead || pos - lead > 3) return false;
    while (pos < text.size() && text[pos] == ',') {
        for (int k = 1; k <= 3; ++k) {
            // The bound is tested before the character is read, so a group cut short, as in
            // "1,23", returns false instead of reading past the end.
            if (pos + k >= text.size() || !IsDigit(text[pos + k])) return false;
        }
        pos += 4;
    }
    // The size comparison must come first: it guarantees that text[pos] exists.
    if (text.size() != pos + 5 || text[pos] != '.') return false;
    for (std::size_t k = pos + 1; k < text.size(); ++k) {
        if (!IsDigit(text[k])) return false;
    }
    return true;
}

// A list line that shows a value: an index and three blanks, four blanks or
// nothing, then the value.
bool IsValueLine(const std::string& line) {
    std::size_t pos = 0;
    while (pos < line.size() && IsDigit(line[pos])) ++pos;
    // Digits alone do not make an index, because a bare "0.5000" also begins with one. Only the
    // three blanks after them decide: "12   0.5000" is cut at position 5, and "0.5000" falls
    // through to the last return.
    if (pos > 0 && line.compare(pos, 3, "   ") == 0) return IsFormattedValue(line.substr(pos + 3));
    if (pos == 0 && line.starts_with("    ")) return IsFormattedValue(line.substr(4));
    return IsFormattedValue(line);
}

// Whole numbers written in a text, as the refusal message names its step.
std::vector<std::string> NumbersIn(const std::string& text) {
    std::vector<std::string> numbers;
    std::string current;
    // The added blank closes a number that ends the text, which would otherwise stay in current
    // and be lost. Any other character splits numbers, so "1e16, 12" gives "1", "16" and "12".
    // They stay text, so no length can overflow.
    for (char c : text + " ") {
        if (IsDigit(c)) {
            current += c;
        } else if (!current.empty()) {
            numbers.push_back(current);
            current.clear();
        }
    }
    return numbers;
}

// The refusal that ends a generation when an operand leaves the exact range.
void ExpectRefusalOfStep(const std::string& message, int step) {
    EXPECT_FALSE(IsValueLine(message)) << "\"" << message << "\"";
    const std::vector<std::string> numbers = NumbersIn(message);
    // Whole numbers are compared, so step 1 is not found inside "16". One equal number anywhere in
    // the message is enough.
    EXPECT_NE(std::find(numbers.begin(), numbers.end(), std::to_string(step)), numbers.end())
        << "refusal does not name step " << step << ": \"" << message << "\"";
}

// Needs a sequence that came from Prefilled. The marks are compared exactly, which holds because
// they are only copied, never computed. A generation that stops at a refusal must also have
// replaced the values of all later steps up to 50.
void ExpectOnlyIndicesOneToFiftyWritten(const GeneratedSequence& sequence) {
    for (int i = 1; i <= SEQUENCE_LENGTH; ++i) {
        EXPECT_NE(sequence.raw[i], kUntouched) << "raw(" << i << ") left from before";
        EXPECT_NE(sequence.uniform[i], kUntouched) << "uniform(" << i << ") left from before";
    }
    for (int i = SEQUENCE_LENGTH + 1; i <= SEQUENCE_CAPACITY; ++i) {
        EXPECT_EQ(sequence.raw[i], kUntouched) << "raw(" << i << ") written";
        EXPECT_EQ(sequence.uniform[i], kUntouched) << "uniform(" << i << ") written";
    }
    EXPECT_EQ(sequence.raw[0], kUntouched) << "raw(0) written";
    EXPECT_EQ(sequence.uniform[0], kUntouched) << "uniform(0) written";
}

class GeneratorCaseTest : public testing::TestWithParam<GeneratorCase> {};

TEST_P(GeneratorCaseTest, FillsSequenceAndList) {
    const GeneratorCase& c = GetParam();
    GeneratedSequence sequence = Prefilled();
    const std::string text = GenerateForScreen(c.method, c.texts, sequence);
    const std::vector<std::string> lines = SplitLines(text);

    // Must stop the test when it fails, because the code below indexes lines and calls
    // lines.back() relying on this count.
    ASSERT_EQ(lines.size(), c.line_count) << text;
    // A case may list fewer lines than the generator gives. With a refusal the last line is judged
    // separately below, so the listed lines must end before it.
    ASSERT_LE(c.lines.size(), c.refused_step > 0 ? c.line_count - 1 : c.line_count);
    for (std::size_t j = 0; j < c.lines.size(); ++j) {
        EXPECT_EQ(lines[j], c.lines[j]) << "line " << j + 1;
    }
    if (c.refused_step > 0) {
        // The refusal takes the place of its step's line and ends the list: refused at step 3
        // means two lines of values and the refusal, three in all.
        ASSERT_EQ(c.line_count, static_cast<std::size_t>(c.refused_step));
        ExpectRefusalOfStep(lines.back(), c.refused_step);
        // Without an exact line in the case, only the step number in the message is held.
        if (!c.refusal_line.empty()) {
            EXPECT_EQ(lines.back(), c.refusal_line);
        }
    }
    for (std::size_t i = 0; i < c.raw.size(); ++i) {
        // The case's vectors count from 0 and the sequence from 1, so c.raw[0] is compared with
        // raw[1]. EXPECT_DOUBLE_EQ allows a difference of up to four units in the last place.
        EXPECT_DOUBLE_EQ(sequence.raw[i + 1], c.raw[i]) << "raw(" << i + 1 << ")";
    }
    for (std::size_t i = 0; i < c.uniform.size(); ++i) {
        EXPECT_DOUBLE_EQ(sequence.uniform[i + 1], c.uniform[i]) << "uniform(" << i + 1 << ")";
    }
    ExpectOnlyIndicesOneToFiftyWritten(sequence);
}

// GoogleTest builds the test's name from this, so a case name may hold only letters, digits and
// underscores and must not repeat within its instantiation.
std::string CaseName(const testing::TestParamInfo<GeneratorCase>& info) {
    return info.param.name;
}

// Each method has its own instantiation, so its prefix selects that method's cases in a test
// filter. A new method needs another one here to be covered.
INSTANTIATE_TEST_SUITE_P(Linear, GeneratorCaseTest, testing::ValuesIn(GeneratorCases(Method::Linear)),
                         CaseName);

INSTANTIATE_TEST_SUITE_P(Multiplicative, GeneratorCaseTest, testing::ValuesIn(GeneratorCases(Method::Multiplicative)),
                         CaseName);

INSTANTIATE_TEST_SUITE_P(Additive, GeneratorCaseTest, testing::ValuesIn(GeneratorCases(Method::Additive)),
                         CaseName);

INSTANTIATE_TEST_SUITE_P(Quadratic, GeneratorCaseTest, testing::ValuesIn(GeneratorCases(Method::Quadratic)),
                         CaseName);

INSTANTIATE_TEST_SUITE_P(MiddleSquare, GeneratorCaseTest, testing::ValuesIn(GeneratorCases(Method::MiddleSquare)),
                         CaseName);

INSTANTIATE_TEST_SUITE_P(MiddleProduct, GeneratorCaseTest, testing::ValuesIn(GeneratorCases(Method::MiddleProduct)),
                         CaseName);

INSTANTIATE_TEST_SUITE_P(ConstantMultiplier, GeneratorCaseTest, testing::ValuesIn(GeneratorCases(Method::ConstantMultiplier)),
                         CaseName);

INSTANTIATE_TEST_SUITE_P(BlumBlumShub, GeneratorCaseTest, testing::ValuesIn(GeneratorCases(Method::BlumBlumShub)),
                         CaseName);

// A generation on a sequence that an earlier one filled gives exactly what it
// gives on a fresh sequence.
struct RegenerationCase {
    std::string name;
    Method method;
    std::vector<std::string> first;
    // Generated twice, once over what first left behind and once on a fresh sequence; both runs
    // must agree.
    std::vector<std::string> second;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RegenerationCase.
void PrintTo(const RegenerationCase& c, std::ostream* out) { *out << c.name; }

class RegenerationTest : public testing::TestWithParam<RegenerationCase> {};

TEST_P(RegenerationTest, NothingOfTheEarlierGenerationRemains) {
    const RegenerationCase& c = GetParam();
    GeneratedSequence reused;
    // The returned list is dropped; only what this run leaves in the sequence matters.
    GenerateForScreen(c.method, c.first, reused);
    const std::string text = GenerateForScreen(c.method, c.second, reused);
    GeneratedSequence fresh;
    EXPECT_EQ(text, GenerateForScreen(c.method, c.second, fresh));
    // The arrays are compared whole and exactly, so the elements that no generator writes count
    // too: they agree only if both sequences start out equal.
    EXPECT_EQ(reused.raw, fresh.raw);
    EXPECT_EQ(reused.uniform, fresh.uniform);
}

// The first texts of each case are the usual ones of the same method in kShapes, so every second
// run meets a sequence that an ordinary generation has filled.
INSTANTIATE_TEST_SUITE_P(
    AllGenerators, RegenerationTest,
    testing::Values(
        RegenerationCase{"LinearThenNoModulus", Method::Linear, {"7", "5", "3", "16"},
                         {"7", "5", "3", "1"}},
        RegenerationCase{"LinearThenRefused", Method::Linear, {"7", "5", "3", "16"},
                         {"1", "1000", "0", "1000000000000037"}},
        RegenerationCase{"MultiplicativeThenNoModulus", Method::Multiplicative,
                         {"7", "5", "17"}, {"7", "5", ""}},
        RegenerationCase{"AdditiveThenRefused", Method::Additive,
                         {"3", "7", "1", "9", "4", "10"}, {"1", "2", "3", "1e16", "5", "10"}},
        RegenerationCase{"AdditiveThenNoModulus", Method::Additive,
                         {"3", "7", "1", "9", "4", "10"}, {"3", "7", "1", "9", "4", "0"}},
        RegenerationCase{"QuadraticThenRefused", Method::Quadratic, {"2", "1", "1", "1", "16"},
                         {"1e5", "1e6", "0", "0", "7"}},
        RegenerationCase{"MiddleSquareThenNoRange", Method::MiddleSquare, {"5735"}, {"10000"}},
        RegenerationCase{"MiddleProductThenNoRange", Method::MiddleProduct, {"5015", "5734"},
                         {"12345", "54321"}},
        RegenerationCase{"ConstantMultiplierThenNoRange", Method::ConstantMultiplier,
                         {"9803", "6965"}, {"-5", "3"}},
        RegenerationCase{"BlumBlumShubThenRefused", Method::BlumBlumShub, {"3", "77"},
                         {"46340", "2147483647"}}),
    [](const testing::TestParamInfo<RegenerationCase>& info) { return info.param.name; });

// RegenerationTest only compares two runs with each other, so it would pass if both were wrong
// alike. This pins the text itself for the seed 10000: exactly fifty lines, with nothing after
// them.
TEST(MiddleSquare, SeedOfTenThousandAfterAnotherGenerationListsZeros) {
    GeneratedSequence sequence;
    GenerateForScreen(Method::MiddleSquare, std::vector<std::string>{"5735"}, sequence);
    std::string expected;
    for (int i = 0; i < SEQUENCE_LENGTH; ++i) {
        expected += "    0.0000\r\n";
    }
    EXPECT_EQ(GenerateForScreen(Method::MiddleSquare, std::vector<std::string>{"10000"}, sequence), expected);
}

// Whatever is typed into whatever box, a generation ends with a well-formed
// list and touches no index outside 1 to 50.
enum class LineStyle { Indexed, FourBlanks, Bare, BareThenIndexed };

struct GeneratorShape {
    std::string name;
    Method method;
    // The size of this vector is also the number of boxes that the robustness tests fill.
    std::vector<std::string> usual;  // ordinary texts for the boxes
    // The lines of a list without refusal. The additive method lists 45, yet it must still write
    // indices 1 to 50 like the others.
    std::size_t full_lines;
    LineStyle style;
    // When false, ExpectWellFormed demands the full number of lines and takes none of them for a
    // refusal.
    bool may_refuse;  // a congruential or Blum Blum Shub screen, or the middle product's second seed
};

const std::vector<GeneratorShape> kShapes = {
    {"Linear", Method::Linear, {"7", "5", "3", "16"}, 50, LineStyle::Indexed, true},
    {"Multiplicative", Method::Multiplicative, {"7", "5", "17"}, 50, LineStyle::Indexed, true},
    {"Additive", Method::Additive, {"3", "7", "1", "9", "4", "10"}, 45, LineStyle::Indexed, true},
    {"Quadratic", Method::Quadratic, {"2", "1", "1", "1", "16"}, 50, LineStyle::Indexed, true},
    {"MiddleSquare", Method::MiddleSquare, {"5735"}, 50, LineStyle::FourBlanks, false},
    {"MiddleProduct", Method::MiddleProduct, {"5015", "5734"}, 50, LineStyle::BareThenIndexed,
     true},
    {"ConstantMultiplier", Method::ConstantMultiplier, {"9803", "6965"}, 50, LineStyle::Indexed,
     false},
    {"BlumBlumShub", Method::BlumBlumShub, {"3", "77"}, 50, LineStyle::Bare, true},
};

const std::vector<std::string> kNastyTexts = {
    "",
    "   ",
    "abc",
    "\xff\xfe\x01",
    "\t\r\n",
    "-",
    ".",
    "e5",
    "1e",
    "nan",
    "inf",
    "-inf",
    "0x1p3",
    "12abc",
    "-0",
    "2.5",
    "-2.5",
    "0.5",
    "1.5",
    "316.225",
    "10000",
    "-10000",
    "46341",
    "2147483647",
    "2147483648",
    "-2147483649",
    "9007199254740993",
    "1e16",
    "1e154",
    "1.34e154",
    "1e308",
    "-1e308",
    "1.7976931348623157e308",
    "1e999",
    "-1e999",
    "1e-999",
    "4.9e-324",
    "-1e-300",
    std::string(100000, '9'),
    "0." + std::string(100000, '0') + "1",
};

std::string LinePrefix(LineStyle style, std::size_t index) {
    switch (style) {
        case LineStyle::Indexed:
            return std::to_string(index) + "   ";
        case LineStyle::FourBlanks:
            return "    ";
        case LineStyle::Bare:
            return "";
        case LineStyle::BareThenIndexed:
            return index == 1 ? "" : std::to_string(index) + "   ";
    }
    // Reached only by a value that is none of the enumerators; without it such a value would run
    // off the end of the function.
    return "";
}

void ExpectWellFormed(const GeneratorShape& shape, const std::vector<std::string>& texts) {
    GeneratedSequence sequence = Prefilled();
    const std::vector<std::string> lines = SplitLines(GenerateForScreen(shape.method, texts, sequence));
    ASSERT_LE(lines.size(), shape.full_lines);
    if (!shape.may_refuse) {
        EXPECT_EQ(lines.size(), shape.full_lines);
    }
    for (std::size_t j = 0; j < lines.size(); ++j) {
        const std::size_t index = j + 1;
        // Only the last line can be a refusal. A list shorter than full_lines must end with one,
        // so a twelfth and last line has to name step 12. In a full list the refusal may fall on
        // the final step, where only its not being a value line tells it apart.
        const bool refusal = shape.may_refuse && index == lines.size() &&
                             (index < shape.full_lines || !IsValueLine(lines[j]));
        if (refusal) {
            ExpectRefusalOfStep(lines[j], static_cast<int>(index));
            continue;
        }
        const std::string prefix = LinePrefix(shape.style, index);
        EXPECT_EQ(lines[j].substr(0, prefix.size()), prefix) << "line " << index;
        // substr throws when it starts past the end, so the start is limited to the line's size. A
        // line shorter than its prefix then leaves an empty text, which fails as an expectation
        // instead of an exception.
        EXPECT_TRUE(IsFormattedValue(lines[j].substr(std::min(prefix.size(), lines[j].size()))))
            << "line " << index << ": \"" << lines[j] << "\"";
    }
    // Checked to the end even after a refusal, so the steps that were never listed must hold
    // finite values too.
    for (int i = 1; i <= SEQUENCE_LENGTH; ++i) {
        EXPECT_TRUE(std::isfinite(sequence.uniform[i])) << "uniform(" << i << ")";
    }
    ExpectOnlyIndicesOneToFiftyWritten(sequence);
}

TEST(GeneratorRobustness, AnyTypedTextGivesAWellFormedList) {
    for (const GeneratorShape& shape : kShapes) {
        for (const std::string& nasty : kNastyTexts) {
            // Some texts are over 100000 characters long; the cut keeps the trace readable.
            SCOPED_TRACE(shape.name + " with \"" + nasty.substr(0, 40) + "\"");
            {
                SCOPED_TRACE("in every box");
                // A failed ASSERT inside ExpectWellFormed leaves only that function, so the
                // remaining texts and boxes are still tried.
                ExpectWellFormed(shape, std::vector<std::string>(shape.usual.size(), nasty));
            }
            // One bad text among ordinary ones gets further into a generation than the same text
            // everywhere. A method with four boxes thus runs five times for each text.
            for (std::size_t box = 0; box < shape.usual.size(); ++box) {
                SCOPED_TRACE("in box " + std::to_string(box + 1));
                std::vector<std::string> texts = shape.usual;
                texts[box] = nasty;
                ExpectWellFormed(shape, texts);
            }
        }
    }
}

// Pieces that hostile texts are made of: number parts, the edges of the
// double and exact integer ranges, texts that other readers take for numbers,
// and bytes that no number has.
const std::vector<std::string> kTextPieces = {
    "1e309", "-1e309", "1e308", "-1e308", "1.7976931348623157e308", "1e999", "9007199254740993",
    "1e16", "1e154", "4.9e-324", "1e-400", "e", "E", "e+", "e-", "-", "+", ".", ",", " ", "\t",
    "0", "1", "2", "5", "9", "00", "99999", "10000", "nan", "inf", "0x", "\xff", std::string(1, '\0'),
};

std::string HostileText(std::mt19937& random) {
    std::string text;
    // Zero pieces give an empty text, so an empty box is among the inputs. Joined pieces can form
    // new numbers: "1", "e" and "00" make "1e00".
    const int pieces = std::uniform_int_distribution<int>(0, 5)(random);
    for (int k = 0; k < pieces; ++k) {
        if (std::uniform_int_distribution<int>(0, 9)(random) == 0) {
            // Drawn as int and then converted, because uniform_int_distribution is not defined for
            // character types.
            text += static_cast<char>(std::uniform_int_distribution<int>(0, 255)(random));
        } else {
            // Both bounds of the distribution are inclusive, hence the size less one.
            text += kTextPieces[std::uniform_int_distribution<std::size_t>(0, kTextPieces.size() - 1)(random)];
        }
    }
    return text;
}

// The bytes Datos.bdl may hold: blanks, digits, the sign, the point, the
// exponent of the shortest round-trip text, and TAB.
bool IsFileByte(char c) { return std::string_view(" 0123456789-.e+\t").find(c) != std::string_view::npos; }

std::string Quoted(const std::vector<std::string>& texts) {
    std::string quoted;
    // Each text brings its own leading blank, so the result can follow a method's name directly,
    // as in: Linear "7" "5".
    for (const std::string& text : texts) quoted += " \"" + text + "\"";
    return quoted;
}

TEST(GeneratorRobustness, HostileTextsGiveFiniteValuesAndFileBytes) {
    // The fixed seed repeats the same texts on every run with the same standard library, so a
    // failure can be reproduced.
    std::mt19937 random(20261222);
    for (int trial = 0; trial < 5000; ++trial) {
        for (const GeneratorShape& shape : kShapes) {
            std::vector<std::string> texts = shape.usual;
            for (std::string& text : texts) {
                // About half the boxes keep their ordinary text, so hostile and usual values meet
                // in one generation.
                if (random() % 2 == 0) text = HostileText(random);
            }
            GeneratedSequence sequence;
            GenerateForScreen(shape.method, texts, sequence);
            for (int i = 1; i <= SEQUENCE_LENGTH; ++i) {
                if (!std::isfinite(sequence.uniform[i])) {
                    ADD_FAILURE() << shape.name << Quoted(texts) << ": uniform(" << i << ") is "
                                  << sequence.uniform[i];
                    // One failure ends the test: the message already holds the texts needed to
                    // repeat it, and 40000 generations could otherwise flood the output.
                    return;
                }
            }
            const std::string bytes = ExportBytes(sequence);
            // The only letter IsFileByte accepts is "e", so a value written as "nan" or "inf"
            // would be caught here, raw values included if they are exported.
            if (!std::all_of(bytes.begin(), bytes.end(), IsFileByte)) {
                ADD_FAILURE() << shape.name << Quoted(texts) << ": Datos.bdl would hold \"" << bytes << "\"";
                return;
            }
        }
    }
}

}  // namespace
