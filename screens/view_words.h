// SPDX-License-Identifier: GPL-3.0-or-later
// The words of the views' controls, the same on the desktop and on the page:
// one place for both front ends.
#pragma once

inline constexpr auto CALCULATING_TEXT = "Calculando…";
inline constexpr auto TABLE_VALUES_MENU = "Valores de tablas";
inline constexpr auto ALPHA_CHOICE = "Nivel de significancia α:";
inline constexpr auto COPY_WITH_POINT_BUTTON = "Copiar con punto decimal";
inline constexpr auto COPY_WITH_COMMA_BUTTON = "Copiar con coma decimal";
inline constexpr auto COPY_BUTTON = "Copiar";
inline constexpr auto SHOW_WORKING_BUTTON = "Ver desarrollo";
inline constexpr auto REPEAT_BUTTON = "Repetir";
inline constexpr auto CANCEL_BUTTON = "Cancelar";
inline constexpr auto RUNS_CHOICE = "Corridas (k):";
inline constexpr auto COUNT_CHOICE = "Valores (n):";
inline constexpr auto SEEDS_CHOICE = "Semillas:";
