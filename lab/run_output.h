// SPDX-License-Identifier: GPL-3.0-or-later
// What «generar» prints for a method's run.
#pragma once

#include <span>
#include <string>

#include <nlohmann/json.hpp>

#include "generators/cycle.h"
#include "generators/method.h"
#include "generators/method_run.h"

// The list's lines exactly as the screen shows them, each ended by LF
// instead of CR LF.
[[nodiscard]] std::string ListLines(const MethodRun& run);

// The values the run produced: all of them, or, when a step was refused, the
// ones the list shows before the refusal; none when the method generates
// nothing for its texts (an empty list).
[[nodiscard]] std::span<const double> ProducedValues(const MethodRun& run);

// "i TAB value" for each produced value, i from 1, at full precision with
// the given decimal separator.
[[nodiscard]] std::string ValueLines(const MethodRun& run, char decimalPoint = '.');

// {"metodo", "textos", "cantidad", "valores", "lineas", "desbordamiento"}:
// the method's word, the texts as given, the count asked for, the produced
// values, the list's lines without line ends, and the refusal's line or null.
[[nodiscard]] nlohmann::json RunJson(Method method, std::span<const std::string> texts, int count, const MethodRun& run);

// {"cola": μ, "ciclo": λ, "motivo": null} for a cycle found; both null and
// the reason (CycleDescription) otherwise.
[[nodiscard]] nlohmann::json CycleJson(const CycleSearch& search);

// «Cola (μ)» TAB μ, «Ciclo (λ)» TAB λ ("—" for both when there is no
// cycle to give, with «Motivo» TAB CycleDescription); each line ended by LF.
[[nodiscard]] std::string CycleText(const CycleSearch& search);
