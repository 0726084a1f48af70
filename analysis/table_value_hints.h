// SPDX-License-Identifier: GPL-3.0-or-later
// The hints beside «Chi-Cuadrada Teórica», «Límite Inferior» and «Límite
// Superior», which want a value from the chi-square table and are often
// given the level, its probability, or a limit the textbook printed already
// divided.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// A level or a probability (a value between 0 and 1, "0,95", "95 %"): the
// table value for it, or for 95 % when it is no offered level:
// "0.95" → «Parece el nivel 95 %, no un valor de chi-cuadrada: escriba el de
// la tabla con 9 gl para ese nivel, 16.918978»; "0.05" → «Parece la
// probabilidad α = 0.05, …». Otherwise ReadingHint with that value as the
// example. What a hint suggests, typed, gets no hint.
[[nodiscard]] std::optional<std::string> ChiSquareHint(std::string_view text);

// A limit below 10, which no chi-square quantile with 49 gl is: the
// tabled value it was divided from, when it is one of the offered levels'
// divided by 49, 588 = 12 (n − 1) or 600 = 12 n, else the one for α = 0.05:
// "0.0537" → «Parece el límite ya dividido entre 12 (n − 1) = 588: escriba
// el valor de la tabla sin dividir, 31.554916 (α = 0.05)». Otherwise
// ReadingHint with the α = 0.05 value as the example.
[[nodiscard]] std::optional<std::string> LowerLimitHint(std::string_view text);
[[nodiscard]] std::optional<std::string> UpperLimitHint(std::string_view text);
