// SPDX-License-Identifier: GPL-3.0-or-later
// What «generar» and «ciclo» print for a method's run. The run goes out
// piece by piece as it is computed: a run of any length needs the memory of
// a piece, not of its values or its text.
#pragma once

#include <ostream>
#include <span>
#include <string>

#include <nlohmann/json.hpp>

#include "generators/cycle.h"
#include "generators/method.h"

// How the run ended, for the messages beside its output.
struct RunEnding {
    std::string stopMessage;  // the list's refusal line without its line end; empty when no step was refused
    bool listEmpty = false;   // the list shows nothing: the method generates nothing for these texts
    bool allZero = false;     // the run went to its end, its list not empty, and every value is 0
};

// The list's lines exactly as the screen shows them, each ended by LF
// instead of CR LF.
[[nodiscard]] RunEnding WriteListLines(std::ostream& out, Method method, std::span<const std::string> texts, int count);

// "i TAB value" for each produced value, i from 1, at full precision with the
// given decimal separator. The produced values are all of the run's; when a
// step was refused, the ones the list shows before the refusal; none when
// the list is empty.
[[nodiscard]] RunEnding WriteValueLines(std::ostream& out, Method method, std::span<const std::string> texts, int count,
                          char decimalPoint = '.');

// {"cantidad", "ciclo", "cola", "desbordamiento", "lineas", "metodo", "motivo",
// "textos", "valores"}, two blanks a level: the count asked for, the cycle as
// CycleJson gives it, the refusal's line or null, the list's lines without
// line ends, the method's word, the texts as given, the produced values.
[[nodiscard]] RunEnding WriteRunJson(std::ostream& out, Method method, std::span<const std::string> texts, int count,
                       const CycleSearch& cycle);

// {"cola": μ, "ciclo": λ, "motivo": null} for a cycle found; both null and
// the reason (CycleDescription) otherwise.
[[nodiscard]] nlohmann::json CycleJson(const CycleSearch& search);

// «Cola (μ)» TAB μ, «Ciclo (λ)» TAB λ ("—" for both when there is no
// cycle to give, with «Motivo» TAB CycleDescription); each line ended by LF.
[[nodiscard]] std::string CycleText(const CycleSearch& search);
