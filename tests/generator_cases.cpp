// SPDX-License-Identifier: GPL-3.0-or-later
// The generator cases, worked out by hand or from the methods' published
// examples, shared by the tests of the screens' generators and of the runs.
#include "tests/generator_cases.h"

#include <algorithm>
#include <limits>

#include "generators/generators.h"

namespace {

// The element comes from i modulo the cycle length, so the cycle must hold at least one value,
// while a count of zero gives an empty vector. A braced cycle cannot supply T, so such calls spell
// it out: Cycled<double>(50, {8, 3}) gives 8, 3, 8, 3 and so on.
template <typename T>
std::vector<T> Cycled(int count, const std::vector<T>& cycle) {
    std::vector<T> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(cycle[i % cycle.size()]);
    }
    return values;
}

// Lines "i   value" for i = first, first + 1, ..., the values taken in turn.
std::vector<std::string> IndexedLines(int first, int last, const std::vector<std::string>& cycle) {
    std::vector<std::string> lines;
    for (int i = first; i <= last; ++i) {
        // Subtracting first makes the cycle start at its first entry whatever number the lines
        // start from. IndexedLines(2, 50, {"0.6667", "0.3333"}) gives "2   0.6667", then "3
        // 0.3333", then "4   0.6667". The three spaces are part of the expected text.
        lines.push_back(std::to_string(i) + "   " + cycle[(i - first) % cycle.size()]);
    }
    return lines;
}

// Lines of a value behind a fixed prefix, the values taken in turn.
std::vector<std::string> PlainLines(int count, const std::string& prefix,
                                    const std::vector<std::string>& cycle) {
    std::vector<std::string> lines;
    // Cycled does the repetition, so its rule of a non-empty cycle holds here too. No number is
    // written: a prefix of four spaces gives the middle-square lines, an empty one the Blum Blum
    // Shub lines.
    for (const std::string& value : Cycled(count, cycle)) {
        lines.push_back(prefix + value);
    }
    return lines;
}

// Appends tail to its own copy of head, so a shared constant can be passed as either argument
// without being changed. It serves sequences that open with values outside the cycle that follows
// them.
template <typename T>
std::vector<T> Joined(std::vector<T> head, const std::vector<T>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// Expected entries 1 to 50: the given ones, then zeros.
std::vector<double> ZeroPadded(std::vector<double> values) {
    // Entries after the given ones become 0.0, and a longer list would be cut to SEQUENCE_LENGTH.
    // A call such as ZeroPadded({1000}) passes one entry of value 1000, not a thousand entries,
    // because a braced list is taken as the vector's elements.
    values.resize(SEQUENCE_LENGTH, 0.0);
    return values;
}

// Divides each state by the same divisor and keeps the order and length. The divisor is m - 1 for
// the four congruential methods, 10000 for the three middle-digit methods and 100 for Blum Blum
// Shub. Expected values stay unrounded here; only the text lines carry four decimals.
std::vector<double> Scaled(const std::vector<double>& raw, double divisor) {
    std::vector<double> uniform;
    for (double value : raw) {
        uniform.push_back(value / divisor);
    }
    return uniform;
}

// The tables below copy this vector while they are built at program start. Objects in one source
// file are initialized in the order of their definitions, so this one, like the other shared lists
// and messages, has to stay above the tables that use it.
const std::vector<double> kZeros = ZeroPadded({});
// Expected state for a seed typed as "1e309", which is beyond the largest double. The additive
// table needs it because a seed is kept among the states even when the step that adds it is
// refused.
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The step number is part of the text, so this message fits only cases refused on step 1; the
// additive case refused on step 4 spells out its own. The limit 2^53 = 9007199254740992 is the
// bound up to which a double holds each whole number exactly.
const std::string kOutOfRangeAtOne =
    "Paso 1: el valor excede el rango de enteros exactos (±2^53); generación detenida.";
// Used where the infinite value is itself the first one to be listed, which happens with the
// second seed of the middle product. An infinite factor elsewhere gets the range message or a zero
// instead.
const std::string kNotFiniteAtOne = "Paso 1: el valor no es un número finito; generación detenida.";

// Stamps the method on a whole table, so the rows leave it out. A row gives the name, the
// parameters as typed, the step count, the lines, the states and the uniform values, then for a
// refusal the step and sometimes the message. The step count includes the refused step: a row
// refused on step 6 says 6 but lists five lines. Many rows give only the first few lines or values
// of a 50-step run, or leave a list empty.
std::vector<GeneratorCase> For(Method method, std::vector<GeneratorCase> cases) {
    for (GeneratorCase& c : cases) c.method = method;
    return cases;
}

// Linear: seed, a, c, m.
const std::vector<double> kLinearStates = {6, 1, 8, 11, 10, 5, 12, 15, 14, 9, 0, 3, 2, 13, 4, 7};

// A step is (a * x + c) mod m, listed as x / (m - 1): 5 * 7 + 3 = 38, 38 mod 16 = 6, 6 / 15 =
// 0.4000. A fractional modulus is rounded, ties to even, for the remainder but not for the
// divisor. With 10.5 the state is 38 mod 10 = 8 and the value 8 / 9.5 = 0.8421; with 11.5 the
// remainder is taken by 12, so 11 / 10.5 = 1.0476 exceeds one. A modulus of 1 or less lists
// nothing, yet 1.2 runs and gives zeros, since it rounds to 1.
const std::vector<GeneratorCase> kLinearCases = For(Method::Linear, {
    {"WorkedExample", {"7", "5", "3", "16"}, 50,
     IndexedLines(1, 50, {"0.4000", "0.0667", "0.5333", "0.7333", "0.6667", "0.3333",
                          "0.8000", "1.0000", "0.9333", "0.6000", "0.0000", "0.2000",
                          "0.1333", "0.8667", "0.2667", "0.4667"}),
     Cycled(50, kLinearStates), Scaled(Cycled(50, kLinearStates), 15)},
    {"EmptyParametersGiveZeros", {"", "", "", "16"}, 50, IndexedLines(1, 50, {"0.0000"}),
     kZeros, kZeros},
    {"ModulusOneListsNothing", {"7", "5", "3", "1"}, 0, {}, kZeros, kZeros},
    {"EmptyModulusListsNothing", {"7", "5", "3", ""}, 0, {}, kZeros, kZeros},
    {"NegativeModulusListsNothing", {"7", "5", "3", "-16"}, 0, {}, kZeros, kZeros},
    {"ModulusTenAndAHalf", {"7", "5", "3", "10.5"}, 50,
     IndexedLines(1, 50, {"0.8421", "0.3158"}), Cycled<double>(50, {8, 3}),
     Scaled(Cycled<double>(50, {8, 3}), 9.5)},
    {"ModulusElevenAndAHalfGivesValuesAboveOne", {"0", "1", "11", "11.5"}, 50,
     {"1   1.0476", "2   0.9524", "3   0.8571", "4   0.7619"}, {11, 10, 9, 8},
     Scaled({11, 10, 9, 8}, 10.5)},
    {"ModulusBelowOneAndAHalfGivesZeros", {"7", "5", "3", "1.2"}, 50,
     IndexedLines(1, 50, {"0.0000"}), kZeros, kZeros},
    {"TieRoundsDownToEven", {"2.5", "1", "0", "10"}, 50, {"1   0.2222", "2   0.2222"}, {2, 2},
     Scaled({2, 2}, 9)},
    {"TieRoundsUpToEven", {"3.5", "1", "0", "10"}, 50, {"1   0.4444"}, {4, 4},
     Scaled({4, 4}, 9)},
    {"NegativeSeedGivesNegativeValues", {"-3", "1", "0", "10"}, 50,
     IndexedLines(1, 50, {"-0.3333"}), Cycled<double>(50, {-3}),
     Scaled(Cycled<double>(50, {-3}), 9)},
    {"FullThirtyTwoBitModulusIsExact", {"0", "1664525", "1013904223", "4294967296"}, 50,
     {"1   0.2361", "2   0.2786", "3   0.8195", "4   0.6679", "5   0.3841"},
     {1013904223, 1196435762, 3519870697, 2868466484, 1649599747, 2670642822}, {}},
    {"RefusedOnFirstStep", {"1e10", "1e6", "0", "7"}, 1, {}, kZeros, kZeros, 1},
    {"RefusedLaterKeepsEarlierLines", {"1", "1000", "0", "1000000000000037"}, 6,
     {"1   0.0000", "2   0.0000", "3   0.0000", "4   0.0010", "5   1.0000"},
     ZeroPadded({1e3, 1e6, 1e9, 1e12, 1e15}),
     ZeroPadded(Scaled({1e3, 1e6, 1e9, 1e12, 1e15}, 1000000000000036.0)), 6},
    {"InfiniteSeedIsRefused", {"1e309", "5", "3", "16"}, 1, {}, kZeros, kZeros, 1, kOutOfRangeAtOne},
    {"InfiniteModulusIsRefused", {"7", "5", "3", "1e309"}, 1, {}, kZeros, kZeros, 1, kOutOfRangeAtOne},
    {"NegativeInfiniteModulusListsNothing", {"7", "5", "3", "-1e309"}, 0, {}, kZeros, kZeros},
});

// Multiplicative: seed, a, m.
const std::vector<double> kMultiplicativeStates = {1,  5,  8, 6, 13, 14, 2,  10,
                                               16, 12, 9, 11, 4, 3,  15, 7};
// a = 16807, m = 2^31 - 1 from seed 1, worked out on exact integers.
const std::vector<double> kMinimalStandard = {
    16807,      282475249,  1622650073, 984943658,  1144108930, 470211272,  101027544,
    1457850878, 1458777923, 2007237709, 823564440,  1115438165, 1784484492, 74243042,
    114807987,  1137522503, 1441282327, 16531729,   823378840,  143542612,  896544303,
    1474833169, 1264817709, 1998097157, 1817129560, 1131570933, 197493099,  1404280278,
    893351816,  1505795335, 1954899097, 1636807826, 563613512,  101929267,  1580723810,
    704877633,  1358580979, 1624379149, 2128236579, 784558821,  530511967,  2110010672,
    1551901393, 1617819336, 1399125485, 156091745,  1356425228, 1899894091, 585640194,
    937186357};

// The linear step without its constant: 7 * 5 = 35, 35 mod 17 = 1, 1 / 16 = 0.0625. The remainder
// keeps the sign of the product, so seed -3 gives -15, then -75 mod 17 = -7. Products are checked
// before they are reduced: from 1 with a = 1e4 the first three steps reach 1e12, and the fourth
// would need 1e16, beyond 2^53. Zero times an infinite multiplier is not a number, and it is
// refused with the range message as well.
const std::vector<GeneratorCase> kMultiplicativeCases = For(Method::Multiplicative, {
    {"WorkedExample", {"7", "5", "17"}, 50,
     IndexedLines(1, 50, {"0.0625", "0.3125", "0.5000", "0.3750", "0.8125", "0.8750",
                          "0.1250", "0.6250", "1.0000", "0.7500", "0.5625", "0.6875",
                          "0.2500", "0.1875", "0.9375", "0.4375"}),
     Cycled(50, kMultiplicativeStates), Scaled(Cycled(50, kMultiplicativeStates), 16)},
    {"ModulusOneListsNothing", {"7", "5", "1"}, 0, {}, kZeros, kZeros},
    {"ModulusZeroListsNothing", {"7", "5", "0"}, 0, {}, kZeros, kZeros},
    {"NegativeModulusListsNothing", {"7", "5", "-17"}, 0, {}, kZeros, kZeros},
    {"EmptyModulusListsNothing", {"7", "5", ""}, 0, {}, kZeros, kZeros},
    {"ModulusBelowOneAndAHalfGivesZeros", {"7", "5", "1.2"}, 50,
     IndexedLines(1, 50, {"0.0000"}), kZeros, kZeros},
    {"ModulusTenAndAHalf", {"7", "5", "10.5"}, 50, IndexedLines(1, 50, {"0.5263"}),
     Cycled<double>(50, {5}), Scaled(Cycled<double>(50, {5}), 9.5)},
    {"ModulusElevenAndAHalfGivesValuesAboveOne", {"11", "1", "11.5"}, 50,
     IndexedLines(1, 50, {"1.0476"}), Cycled<double>(50, {11}),
     Scaled(Cycled<double>(50, {11}), 10.5)},
    {"TieRoundsDownToEven", {"2.5", "1", "10"}, 50, {"1   0.2222"}, {2, 2}, {}},
    {"TieRoundsUpToEven", {"3.5", "1", "10"}, 50, {"1   0.4444"}, {4, 4}, {}},
    {"NegativeSeedKeepsTheSign", {"-3", "5", "17"}, 50,
     {"1   -0.9375", "2   -0.4375", "3   -0.0625", "4   -0.3125", "5   -0.5000"},
     {-15, -7, -1, -5, -8}, Scaled({-15, -7, -1, -5, -8}, 16)},
    {"MultiplierZeroGivesZeros", {"7", "0", "17"}, 50, IndexedLines(1, 50, {"0.0000"}),
     kZeros, kZeros},
    {"MinimalStandardIsExact", {"1", "16807", "2147483647"}, 50,
     {"1   0.0000", "2   0.1315", "3   0.7556", "4   0.4587", "5   0.5328"},
     kMinimalStandard, Scaled(kMinimalStandard, 2147483646)},
    {"RefusedOnFirstStep", {"1e16", "1", "17"}, 1, {}, kZeros, kZeros, 1},
    {"RefusedLaterKeepsEarlierLines", {"1", "1e4", "1000000000039"}, 4,
     {"1   0.0000", "2   0.0001", "3   1.0000"}, ZeroPadded({1e4, 1e8, 1e12}),
     ZeroPadded(Scaled({1e4, 1e8, 1e12}, 1000000000038.0)), 4},
    {"InfiniteMultiplierOfZeroIsRefused", {"0", "1e309", "17"}, 1, {}, kZeros, kZeros, 1,
     kOutOfRangeAtOne},
});

// Additive: five seeds, m.
const std::vector<double> kAdditiveWorked = {
    3, 7, 1, 9, 4, 7, 4, 5, 4, 8, 5, 9, 4, 8, 6, 1, 0, 4, 2, 8, 9, 9, 3, 5, 3,
    2, 1, 4, 9, 2, 4, 5, 9, 8, 0, 4, 9, 8, 6, 6, 0, 9, 7, 3, 9, 9, 8, 5, 8, 7};
// Entry k is k / 9 to four decimals, the uniform value of state k when the modulus is 10. The
// states of the worked example run from 0 to 9, so each of them is a valid index.
const std::vector<std::string> kNinths = {"0.0000", "0.1111", "0.2222", "0.3333", "0.4444",
                                      "0.5556", "0.6667", "0.7778", "0.8889", "1.0000"};

// Step i computes entry i + 5 but lists the uniform value of entry i. The 45 lines therefore open
// with the five seeds and stop at entry 45, although the run fills entries up to 50.
std::vector<std::string> AdditiveWorkedLines() {
    std::vector<std::string> lines = IndexedLines(1, 5, {"0.0000"});
    for (int i = 6; i <= 45; ++i) {
    lines.push_back(std::to_string(i) + "   " +
                    kNinths[static_cast<std::size_t>(kAdditiveWorked[i - 1])]);
    }
    return lines;
}

std::vector<double> AdditiveWorkedUniform() {
    std::vector<double> uniform = Scaled(kAdditiveWorked, 9);
    // The seeds are states but get no uniform value, so the quotients just computed for them, such
    // as 3 / 9, are replaced by zero. The first real value is entry 6, 7 / 9.
    std::fill(uniform.begin(), uniform.begin() + 5, 0.0);
    return uniform;
}

// Each new entry is the previous one plus the one five places back, mod m: 4 + 3 = 7, then 7 + 7 =
// 14, which gives 4. Only the sum is rounded: seeds 1.5 and 1 add to 2.5 and give 2, where
// rounding the seeds first would give 3. The seeds stay in the states even when the modulus lists
// nothing. A huge fourth seed is refused on step 4, where it is first added; by then entries 6, 8
// and 1 are stored, but the three listed lines still show the zeros of the seeds.
const std::vector<GeneratorCase> kAdditiveCases = For(Method::Additive, {
    {"WorkedExample", {"3", "7", "1", "9", "4", "10"}, 45, AdditiveWorkedLines(),
     kAdditiveWorked, AdditiveWorkedUniform()},
    {"SumIsRoundedNotTheSeeds", {"1.5", "0", "0", "0", "1", "10"}, 45,
     Joined<std::string>(IndexedLines(1, 5, {"0.0000"}),
                         {"6   0.2222", "7   0.2222", "8   0.2222", "9   0.2222",
                          "10   0.3333", "11   0.5556"}),
     {1.5, 0, 0, 0, 1, 2, 2, 2, 2, 3, 5, 7}, {0, 0, 0, 0, 0, 2.0 / 9, 2.0 / 9}},
    {"ModulusOneKeepsOnlyTheSeeds", {"3", "7", "1", "9", "4", "1"}, 0, {},
     ZeroPadded({3, 7, 1, 9, 4}), kZeros},
    {"ModulusZeroKeepsOnlyTheSeeds", {"3", "7", "1", "9", "4", "0"}, 0, {},
     ZeroPadded({3, 7, 1, 9, 4}), kZeros},
    {"NegativeModulusKeepsOnlyTheSeeds", {"3", "7", "1", "9", "4", "-10"}, 0, {},
     ZeroPadded({3, 7, 1, 9, 4}), kZeros},
    {"EmptyModulusKeepsOnlyTheSeeds", {"-2.5", "7", "1", "9", "4", ""}, 0, {},
     ZeroPadded({-2.5, 7, 1, 9, 4}), kZeros},
    {"ModulusBelowOneAndAHalfGivesZeros", {"3", "7", "1", "9", "4", "1.2"}, 45,
     IndexedLines(1, 45, {"0.0000"}), ZeroPadded({3, 7, 1, 9, 4}), kZeros},
    {"ModulusTenAndAHalf", {"3", "7", "1", "9", "4", "10.5"}, 45,
     Joined<std::string>(IndexedLines(1, 5, {"0.0000"}),
            {"6   0.7368", "7   0.4211", "8   0.5263", "9   0.4211", "10   0.8421"}),
     {3, 7, 1, 9, 4, 7, 4, 5, 4, 8, 5, 9},
     {0, 0, 0, 0, 0, 7 / 9.5, 4 / 9.5, 5 / 9.5, 4 / 9.5, 8 / 9.5}},
    {"NegativeSeedsKeepTheSign", {"-3", "0", "0", "0", "-4", "10"}, 45,
     Joined<std::string>(IndexedLines(1, 5, {"0.0000"}),
            {"6   -0.7778", "7   -0.7778", "8   -0.7778", "9   -0.7778", "10   -0.1111",
             "11   -0.8889", "12   -0.5556"}),
     {-3, 0, 0, 0, -4, -7, -7, -7, -7, -1, -8, -5},
     {0, 0, 0, 0, 0, -7.0 / 9, -7.0 / 9, -7.0 / 9, -7.0 / 9, -1.0 / 9, -8.0 / 9, -5.0 / 9}},
    {"ZeroSeedsGiveZeros", {"0", "0", "0", "0", "0", "10"}, 45,
     IndexedLines(1, 45, {"0.0000"}), kZeros, kZeros},
    {"RefusedOnFirstStep", {"1e16", "0", "0", "0", "0", "10"}, 1, {}, ZeroPadded({1e16}),
     kZeros, 1},
    {"RefusedLaterKeepsEarlierValues", {"1", "2", "3", "1e16", "5", "10"}, 4,
     IndexedLines(1, 3, {"0.0000"}), ZeroPadded({1, 2, 3, 1e16, 5, 6, 8, 1}),
     ZeroPadded({0, 0, 0, 0, 0, 6.0 / 9, 8.0 / 9, 1.0 / 9}), 4},
    {"InfiniteSeedIsRefusedWhereItIsAdded", {"1", "2", "3", "1e309", "5", "10"}, 4,
     IndexedLines(1, 3, {"0.0000"}), ZeroPadded({1, 2, 3, kInfinity, 5, 6, 8, 1}),
     ZeroPadded({0, 0, 0, 0, 0, 6.0 / 9, 8.0 / 9, 1.0 / 9}), 4,
     "Paso 4: el valor excede el rango de enteros exactos (±2^53); generación detenida."},
    {"InfiniteModulusIsRefused", {"3", "7", "1", "9", "4", "1e309"}, 1, {}, ZeroPadded({3, 7, 1, 9, 4}),
     kZeros, 1, kOutOfRangeAtOne},
});

// Quadratic: seed, a, b, c, m.
const std::vector<double> kQuadraticStates = {7, 9, 11, 5, 15, 1, 3, 13};

// A step is (a * x * x + b * x + c) mod m: 4 + 2 + 1 = 7, 7 / 15 = 0.4667. Rounding comes after
// the whole sum, so with a = 0.5 the seed 3 gives 4.5, which becomes 4, and the seed 1 gives 0.5,
// which becomes 0 and stays there. The square reaches the exact limit quickly: from 10 the states
// are 100, 1e4 and 1e8, and the next step would need 1e16.
const std::vector<GeneratorCase> kQuadraticCases = For(Method::Quadratic, {
    {"WorkedExample", {"2", "1", "1", "1", "16"}, 50,
     IndexedLines(1, 50, {"0.4667", "0.6000", "0.7333", "0.3333", "1.0000", "0.0667",
                          "0.2000", "0.8667"}),
     Cycled(50, kQuadraticStates), Scaled(Cycled(50, kQuadraticStates), 15)},
    {"WithoutSquareItIsTheMultiplicativeStep", {"7", "0", "5", "0", "17"}, 50,
     {"1   0.0625", "2   0.3125", "3   0.5000", "4   0.3750", "5   0.8125"},
     {1, 5, 8, 6, 13}, {}},
    {"TieRoundsToEven", {"3", "0.5", "0", "0", "10"}, 50,
     Joined<std::string>({"1   0.4444", "2   0.8889"}, IndexedLines(3, 50, {"0.2222"})),
     {4, 8, 2, 2, 2},
     Scaled({4, 8, 2, 2, 2}, 9)},
    {"TieToZeroGivesZeros", {"1", "0.5", "0", "0", "10"}, 50, IndexedLines(1, 50, {"0.0000"}),
     kZeros, kZeros},
    {"NegativeConstantKeepsTheSign", {"0", "1", "0", "-3", "10"}, 50,
     Joined<std::string>({"1   -0.3333"}, IndexedLines(2, 50, {"0.6667", "0.3333"})),
     {-3, 6, 3, 6, 3}, Scaled({-3, 6, 3, 6, 3}, 9)},
    {"ModulusOneListsNothing", {"2", "1", "1", "1", "1"}, 0, {}, kZeros, kZeros},
    {"ModulusZeroListsNothing", {"2", "1", "1", "1", "0"}, 0, {}, kZeros, kZeros},
    {"NegativeModulusListsNothing", {"2", "1", "1", "1", "-16"}, 0, {}, kZeros, kZeros},
    {"EmptyModulusListsNothing", {"2", "1", "1", "1", ""}, 0, {}, kZeros, kZeros},
    {"ModulusBelowOneAndAHalfGivesZeros", {"2", "1", "1", "1", "1.2"}, 50,
     IndexedLines(1, 50, {"0.0000"}), kZeros, kZeros},
    {"ModulusTenAndAHalf", {"2", "1", "1", "1", "10.5"}, 50, IndexedLines(1, 50, {"0.7368"}),
     Cycled<double>(50, {7}), Scaled(Cycled<double>(50, {7}), 9.5)},
    {"RefusedOnFirstStep", {"1e5", "1e6", "0", "0", "7"}, 1, {}, kZeros, kZeros, 1},
    {"RefusedLaterKeepsEarlierLines", {"10", "1", "0", "0", "1000000000000037"}, 4,
     IndexedLines(1, 3, {"0.0000"}), ZeroPadded({100, 1e4, 1e8}),
     ZeroPadded(Scaled({100, 1e4, 1e8}, 1000000000000036.0)), 4},
    {"InfiniteCoefficientIsRefused", {"2", "1", "1e309", "1", "16"}, 1, {}, kZeros, kZeros, 1,
     kOutOfRangeAtOne},
});

// Middle square: seed.
const std::vector<std::string> kZeroSquareLines = PlainLines(49, "    ", {"0.0000"});

// The square is divided by 100 from a million up and by 10 below that, reduced below 10000 and
// then rounded, ties to even: 5735 squared is 32890225, which gives 8902.25 and so 8902. A first
// square below 10000 is stored whole, even 2550.25; later ones are divided, so 1 is followed by 0.
// Rounding after the reduction lets a value reach 10000: 316.225 squared gives about 9999.8,
// listed as 1.0000. Squares of a hundred million or more, infinity included, give zero rather than
// a refusal.
const std::vector<GeneratorCase> kMiddleSquareCases = For(Method::MiddleSquare, {
    {"WorkedExample", {"5735"}, 50,
     {"    0.8902", "    0.2456", "    0.0319", "    0.0176", "    0.3098", "    0.5976",
      "    0.7126", "    0.7799"},
     {8902, 2456, 319, 176, 3098, 5976, 7126, 7799},
     Scaled({8902, 2456, 319, 176, 3098, 5976, 7126, 7799}, 10000)},
    {"SecondExample", {"1234"}, 50,
     {"    0.5228", "    0.3320", "    0.0224", "    0.5018", "    0.1803", "    0.2508",
      "    0.2901", "    0.4158"},
     {5228, 3320, 224, 5018, 1803, 2508, 2901, 4158}, {}},
    {"NegativeSeedActsAsItsMagnitude", {"-5735"}, 50, {"    0.8902", "    0.2456"},
     {8902, 2456, 319, 176, 3098, 5976, 7126, 7799}, {}},
    {"SquareOnTheHighestRangeBound", {"1000"}, 50, PlainLines(50, "    ", {"0.0000"}), kZeros,
     kZeros},
    {"SquareOnTheThirdRangeBound", {"100"}, 50,
     Joined<std::string>({"    0.1000"}, kZeroSquareLines), ZeroPadded({1000}),
     ZeroPadded({0.1})},
    {"ZeroSeed", {"0"}, 50, PlainLines(50, "    ", {"0.0000"}), kZeros, kZeros},
    {"EmptySeed", {""}, 50, PlainLines(50, "    ", {"0.0000"}), kZeros, kZeros},
    {"FirstSquareBelowTenThousandIsStoredWhole", {"99"}, 50, {"    0.9801", "    0.0596"},
     {9801, 596}, {0.9801, 0.0596}},
    {"TieInTheThirdRange", {"115"}, 50, {"    0.1322", "    0.7477"}, {1322, 7477}, {}},
    {"TieInTheSecondRange", {"335"}, 50, {"    0.1222"}, {1222}, {}},
    {"FractionalSeed", {"50.5"}, 50, {"    0.2550", "    0.5038"}, {2550.25, 5038},
     {0.255025, 0.5038}},
    {"LaterSquaresBelowTenThousandAreDivided", {"1"}, 50,
     Joined<std::string>({"    0.0001"}, kZeroSquareLines), ZeroPadded({1}),
     ZeroPadded({0.0001})},
    {"ValueOfTenThousandThenASquareOutsideEveryRange", {"316.225"}, 50,
     Joined<std::string>({"    1.0000"}, kZeroSquareLines), ZeroPadded({10000}),
     ZeroPadded({1})},
    {"SquareOfAHundredMillionMatchesNoRange", {"10000"}, 50,
     PlainLines(50, "    ", {"0.0000"}), kZeros, kZeros},
    {"SquareBeyondTheDoubleRange", {"1e200"}, 50, PlainLines(50, "    ", {"0.0000"}), kZeros,
     kZeros},
    {"InfiniteSeed", {"1e999"}, 50, PlainLines(50, "    ", {"0.0000"}), kZeros, kZeros},
    {"NegativeInfiniteSeed", {"-1e999"}, 50, PlainLines(50, "    ", {"0.0000"}), kZeros, kZeros},
});

// Middle product: first seed, second seed.
const std::vector<std::string> kZeroLinesFromTwo = IndexedLines(2, 50, {"0.0000"});

// Multiplies the last two values and takes the middle digits as above: 5015 * 5734 = 28756010
// gives 7560. The first entry is the second seed itself, neither reduced nor rounded, so 54321 is
// listed as 5.4321, and its line has no number; numbering starts at 2. That is why an infinite
// second seed is refused on step 1, while an infinite first seed only makes the product fall
// outside the ranges and give zero. Small products are divided by 10 from the start: 25 * 40 =
// 1000 gives 100.
const std::vector<GeneratorCase> kMiddleProductCases = For(Method::MiddleProduct, {
    {"WorkedExample", {"5015", "5734"}, 50,
     {"0.5734", "2   0.7560", "3   0.3490", "4   0.3844", "5   0.4156", "6   0.9757",
      "7   0.5501", "8   0.6733", "9   0.0382", "10   0.5720"},
     {5734, 7560, 3490, 3844, 4156, 9757, 5501, 6733, 382, 5720},
     Scaled({5734, 7560, 3490, 3844, 4156, 9757, 5501, 6733, 382, 5720}, 10000)},
    {"TieRoundsToEven", {"2150", "5743"}, 50,
     {"0.5743", "2   0.3474", "3   0.9512", "4   0.0447"}, {5743, 3474, 9512, 447}, {}},
    {"ProductInTheSecondRange", {"25", "4321"}, 50, {"0.4321", "2   0.0802", "3   0.4654"},
     {4321, 802, 4654}, {}},
    {"ClimbsThroughTheLowerRanges", {"25", "40"}, 50,
     Joined<std::string>({"0.0040", "2   0.0100", "3   0.0400", "4   0.4000", "5   0.6000"},
                         IndexedLines(6, 50, {"0.0000"})),
     ZeroPadded({40, 100, 400, 4000, 6000}),
     Scaled(ZeroPadded({40, 100, 400, 4000, 6000}), 10000)},
    {"ProductOnTheHighestRangeBound", {"1000", "1000"}, 50,
     Joined<std::string>({"0.1000"}, kZeroLinesFromTwo), ZeroPadded({1000}),
     ZeroPadded({0.1})},
    {"ProductsOnTheThirdAndSecondRangeBounds", {"100", "100"}, 50,
     Joined<std::string>({"0.0100", "2   0.1000"}, IndexedLines(3, 50, {"0.0000"})),
     ZeroPadded({100, 1000}), ZeroPadded({0.01, 0.1})},
    {"FirstSeedZero", {"0", "1234"}, 50, Joined<std::string>({"0.1234"}, kZeroLinesFromTwo),
     ZeroPadded({1234}), ZeroPadded({0.1234})},
    {"SecondSeedListedUnreduced", {"12345", "54321"}, 50,
     Joined<std::string>({"5.4321"}, kZeroLinesFromTwo), ZeroPadded({54321}),
     ZeroPadded({5.4321})},
    {"NegativeSecondSeed", {"3", "-5"}, 50,
     Joined<std::string>({"-0.0005"}, kZeroLinesFromTwo), ZeroPadded({-5}),
     ZeroPadded({-0.0005})},
    {"NegativeFirstSeed", {"-5015", "5734"}, 50,
     Joined<std::string>({"0.5734"}, kZeroLinesFromTwo), ZeroPadded({5734}),
     ZeroPadded({0.5734})},
    {"ProductNotANumber", {"1e999", "0"}, 50,
     Joined<std::string>({"0.0000"}, kZeroLinesFromTwo), kZeros, kZeros},
    {"EmptySeeds", {"", ""}, 50, Joined<std::string>({"0.0000"}, kZeroLinesFromTwo), kZeros,
     kZeros},
    {"InfiniteSecondSeedIsRefused", {"5015", "1e309"}, 1, {}, kZeros, kZeros, 1, kNotFiniteAtOne},
    {"NegativeInfiniteSecondSeedIsRefused", {"5015", "-1e309"}, 1, {}, kZeros, kZeros, 1,
     kNotFiniteAtOne},
    {"InfiniteFirstSeed", {"1e309", "5734"}, 50, Joined<std::string>({"0.5734"}, kZeroLinesFromTwo),
     ZeroPadded({5734}), ZeroPadded({0.5734})},
    {"LargestFiniteSecondSeedIsListed", {"0", "1.7976931348623157e308"}, 50, {},
     ZeroPadded({std::numeric_limits<double>::max()}),
     ZeroPadded({std::numeric_limits<double>::max() / 10000})},
});

// Constant multiplier: seed, constant.
const std::vector<std::string> kZeroIndexedLines = IndexedLines(1, 50, {"0.0000"});

// Multiplies the latest value by the fixed constant: 9803 * 6965 = 68277895 gives 2779. Unlike the
// middle square, a small first product is not kept whole: 12 * 34 = 408 gives 41. ShrinksToZero
// meets ties in both directions, 308.5 to 308 and 9.5 to 10, before 0.5 ends it at zero. Negative,
// too large, infinite and not-a-number products all give zero without a refusal, and a zero then
// repeats to the end.
const std::vector<GeneratorCase> kConstantMultiplierCases = For(Method::ConstantMultiplier, {
    {"WorkedExample", {"9803", "6965"}, 50,
     {"1   0.2779", "2   0.3557", "3   0.7745", "4   0.9439", "5   0.7426", "6   0.7221",
      "7   0.2943"},
     {2779, 3557, 7745, 9439, 7426, 7221, 2943},
     Scaled({2779, 3557, 7745, 9439, 7426, 7221, 2943}, 10000)},
    {"TieRoundsToEven", {"2150", "5743"}, 50,
     {"1   0.3474", "2   0.9512", "3   0.6274", "4   0.0316"}, {3474, 9512, 6274, 316}, {}},
    {"ProductInTheSecondRange", {"25", "4321"}, 50,
     {"1   0.0802", "2   0.4654", "3   0.1099"}, {802, 4654, 1099}, {}},
    {"SmallProductsAreDividedOnEveryStep", {"12", "34"}, 50,
     {"1   0.0041", "2   0.0139", "3   0.0473", "4   0.1608", "5   0.5467", "6   0.8588"},
     {41, 139, 473, 1608, 5467, 8588}, {0.0041, 0.0139, 0.0473, 0.1608, 0.5467, 0.8588}},
    {"ShrinksToZero", {"1234", "5"}, 50,
     Joined<std::string>({"1   0.0617", "2   0.0308", "3   0.0154", "4   0.0077", "5   0.0038",
                          "6   0.0019", "7   0.0010", "8   0.0005", "9   0.0002",
                          "10   0.0001"},
                         IndexedLines(11, 50, {"0.0000"})),
     ZeroPadded({617, 308, 154, 77, 38, 19, 10, 5, 2, 1}),
     Scaled(ZeroPadded({617, 308, 154, 77, 38, 19, 10, 5, 2, 1}), 10000)},
    {"ProductOnTheThirdRangeBound", {"2", "5000"}, 50,
     Joined<std::string>({"1   0.1000"}, IndexedLines(2, 50, {"0.0000"})), ZeroPadded({1000}),
     ZeroPadded({0.1})},
    {"ProductOnTheHighestRangeBound", {"1000", "1000"}, 50, kZeroIndexedLines, kZeros, kZeros},
    {"ProductOnTheSecondRangeBound", {"10", "10000"}, 50, kZeroIndexedLines, kZeros, kZeros},
    {"ZeroSeed", {"0", "6965"}, 50, kZeroIndexedLines, kZeros, kZeros},
    {"EmptyConstant", {"9803", ""}, 50, kZeroIndexedLines, kZeros, kZeros},
    {"NegativeProductMatchesNoRange", {"-5", "3"}, 50, kZeroIndexedLines, kZeros, kZeros},
    {"LargeProductMatchesNoRange", {"1e5", "1e4"}, 50, kZeroIndexedLines, kZeros, kZeros},
    {"ProductNotANumber", {"1e999", "0"}, 50, kZeroIndexedLines, kZeros, kZeros},
    {"InfiniteConstant", {"9803", "1e309"}, 50, kZeroIndexedLines, kZeros, kZeros},
    {"NegativeInfiniteSeed", {"-1e309", "6965"}, 50, kZeroIndexedLines, kZeros, kZeros},
});

// Blum Blum Shub: seed, m.
const std::vector<double> kSquaresModSeventySeven = Cycled<double>(50, {9, 4, 16, 25});
// The square 6.25 of the seed rounds to 6, a value outside the cycle it leads into, so it stands
// in front: 36, 1296 mod 77 = 64, 15, 71 and back to 36. Rounding the seed first would have
// started from 4.
const std::vector<double> kFromTwoAndAHalf =
    Joined<double>({6}, Cycled<double>(49, {36, 64, 15, 71}));
// The modulus 10.5 rounds to 10: 9 is kept, 81 mod 10 = 1, and 1 squares to itself from then on.
const std::vector<double> kFromThreeModTenAndAHalf = Joined<double>({9}, Cycled<double>(49, {1}));

// A step is x * x mod m, and the uniform value is x / 100 whatever the modulus, so values above
// one are expected: 12 * 12 = 144 mod 209 is listed as 1.4400. Large values carry thousands
// separators. The square is checked before it is reduced: 43046721 squared is about 1.85e15 and
// fits below 2^53, but its remainder 1647012128 squared is about 2.7e18, so step 6 is refused.
const std::vector<GeneratorCase> kBlumBlumShubCases = For(Method::BlumBlumShub, {
    {"WorkedExample", {"3", "77"}, 50,
     PlainLines(50, "", {"0.0900", "0.0400", "0.1600", "0.2500"}),
     kSquaresModSeventySeven, Scaled(kSquaresModSeventySeven, 100)},
    {"ValuesAboveOne", {"12", "209"}, 50, PlainLines(50, "", {"1.4400", "0.4500"}),
     Cycled<double>(50, {144, 45}), Scaled(Cycled<double>(50, {144, 45}), 100)},
    {"NegativeSeedActsAsItsMagnitude", {"-3", "77"}, 50,
     PlainLines(50, "", {"0.0900", "0.0400", "0.1600", "0.2500"}), kSquaresModSeventySeven,
     Scaled(kSquaresModSeventySeven, 100)},
    {"FractionalSeedIsSquaredBeforeRounding", {"2.5", "77"}, 50,
     Joined<std::string>({"0.0600"},
                         PlainLines(49, "", {"0.3600", "0.6400", "0.1500", "0.7100"})),
     kFromTwoAndAHalf, Scaled(kFromTwoAndAHalf, 100)},
    {"SeedZero", {"0", "77"}, 50, PlainLines(50, "", {"0.0000"}), kZeros, kZeros},
    {"SeedOne", {"1", "77"}, 50, PlainLines(50, "", {"0.0100"}), Cycled<double>(50, {1}),
     Cycled<double>(50, {0.01})},
    {"ModulusTenAndAHalfStillDividesByHundred", {"3", "10.5"}, 50,
     Joined<std::string>({"0.0900"}, PlainLines(49, "", {"0.0100"})), kFromThreeModTenAndAHalf,
     Scaled(kFromThreeModTenAndAHalf, 100)},
    {"ModulusBelowOneAndAHalfGivesZeros", {"3", "1.2"}, 50, PlainLines(50, "", {"0.0000"}),
     kZeros, kZeros},
    {"ModulusOneListsNothing", {"3", "1"}, 0, {}, kZeros, kZeros},
    {"ModulusZeroListsNothing", {"3", "0"}, 0, {}, kZeros, kZeros},
    {"NegativeModulusListsNothing", {"3", "-77"}, 0, {}, kZeros, kZeros},
    {"EmptyModulusListsNothing", {"3", ""}, 0, {}, kZeros, kZeros},
    {"RefusedOnFirstStep", {"1e8", "7"}, 1, {}, kZeros, kZeros, 1},
    {"LargestWholeSquareThenRefused", {"46340", "2147483647"}, 2, {"21,473,956.0000"},
     ZeroPadded({2147395600}), ZeroPadded({21473956}), 2},
    {"ExactWhileTheSquaresFitThenRefused", {"3", "2147483647"}, 6,
     {"0.0900", "0.8100", "65.6100", "430,467.2100", "16,470,121.2800"},
     ZeroPadded({9, 81, 6561, 43046721, 1647012128}),
     ZeroPadded({0.09, 0.81, 65.61, 430467.21, 16470121.28}), 6},
    {"InfiniteSeedIsRefused", {"1e309", "77"}, 1, {}, kZeros, kZeros, 1, kOutOfRangeAtOne},
    {"InfiniteModulusIsRefused", {"3", "1e309"}, 1, {}, kZeros, kZeros, 1, kOutOfRangeAtOne},
});

}  // namespace

// Returns a reference to a table that lives as long as the program, so callers may keep it without
// copying. The tables are filled during static initialization, so the call belongs after that, not
// in the initializer of a global in another source file. A new method needs its own table and its
// own case here.
const std::vector<GeneratorCase>& GeneratorCases(Method method) {
    switch (method) {
        case Method::Linear: return kLinearCases;
        case Method::Multiplicative: return kMultiplicativeCases;
        case Method::Additive: return kAdditiveCases;
        case Method::Quadratic: return kQuadraticCases;
        case Method::MiddleSquare: return kMiddleSquareCases;
        case Method::MiddleProduct: return kMiddleProductCases;
        case Method::ConstantMultiplier: return kConstantMultiplierCases;
        case Method::BlumBlumShub: return kBlumBlumShubCases;
    }
    // Reached only by a value that matches none of the cases; it gives the function a result on
    // that path too.
    return kLinearCases;
}
