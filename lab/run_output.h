// SPDX-License-Identifier: GPL-3.0-or-later
// What «generar» prints for a method's run.
#pragma once

#include <span>
#include <string>

#include <nlohmann/json.hpp>

#include "generators/method.h"
#include "generators/method_run.h"

// The list's lines exactly as the screen shows them, each ended by LF
// instead of CR LF.
std::string ListLines(const MethodRun& run);

// The values the run produced: all of them, or, when a step was refused, the
// ones the list shows before the refusal; none when the method generates
// nothing for its texts (an empty list).
std::span<const double> ProducedValues(const MethodRun& run);

// "i TAB value" for each produced value, i from 1, at full precision.
std::string ValueLines(const MethodRun& run);

// {"metodo", "textos", "cantidad", "valores", "lineas", "desbordamiento"}:
// the method's word, the texts as given, the count asked for, the produced
// values, the list's lines without line ends, and the refusal's line or null.
nlohmann::json RunJson(Method method, std::span<const std::string> texts, int count, const MethodRun& run);
