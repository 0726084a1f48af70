// SPDX-License-Identifier: GPL-3.0-or-later
// The cases of every method's screen generator, for the tests that compare
// other runs of the same method with it.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "generators/generated_sequence.h"
#include "generators/method.h"

struct GeneratorCase {
    std::string name;
    std::vector<std::string> texts;
    std::size_t line_count;
    std::vector<std::string> lines;  // the first lines of the list, exactly
    std::vector<double> raw;         // raw(1), raw(2), ...
    std::vector<double> uniform;     // uniform(1), uniform(2), ...
    int refused_step = 0;            // the step that the generator refuses
    std::string refusal_line = {};   // that refusal's line exactly, when given
    Method method = Method::Linear;
    Generator generate = nullptr;
};

// Keeps the listed test names short: the case's name, not its bytes.
inline void PrintTo(const GeneratorCase& c, std::ostream* out) { *out << c.name; }

// The method's cases, each with its screen generator.
const std::vector<GeneratorCase>& GeneratorCases(Method method);
