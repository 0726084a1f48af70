// The four checks every method screen runs on its sequence's uniform values.
// Each returns the texts of the boxes it writes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "generators/generated_sequence.h"

inline constexpr std::string_view NOT_REJECTED = "No se rechaza";
inline constexpr std::string_view REJECTED = "Se rechaza";
inline constexpr std::string_view NO_REPEAT = "No se repite la numeración";

// How the period search counts comparisons: across all rows, or afresh in
// every row (the middle-square screen).
enum class PeriodCounting { AcrossRows, PerRow };

// The text of the period box: the number of comparisons up to the first equal
// pair, or NO_REPEAT.
std::string FindPeriod(const GeneratedSequence& sequence, PeriodCounting counting);

// A test's computed value as shown, and its verdict.
struct CheckResult {
    std::string value;
    std::string verdict;
};

// Mean against 0.5 +- z / sqrt(600), z typed in the acceptance box.
CheckResult TestMean(const GeneratedSequence& sequence, std::string_view acceptance);

// Sample variance against [lower / 600, upper / 600].
CheckResult TestVariance(const GeneratedSequence& sequence, std::string_view lower,
                         std::string_view upper);

// Counts of the ten classes of width 0.1, indexed 1 to 10; each screen owns one.
using ClassCounts = std::array<std::int16_t, 11>;

// Chi-square statistic over the ten classes against the typed theoretical value.
CheckResult TestChiSquare(const GeneratedSequence& sequence, std::string_view theoretical,
                          ClassCounts& counts);
