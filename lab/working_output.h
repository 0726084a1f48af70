// SPDX-License-Identifier: GPL-3.0-or-later
// A run's working (generators/working_rows.h) as velmora-lab writes it.
#pragma once

#include <span>
#include <string>

#include <nlohmann/json.hpp>

#include "generators/working_rows.h"

// Columns under WORKING_HEADERS, padded to the widest cell, two blanks between them; each
// decimal point of a number as decimalPoint.
[[nodiscard]] std::string WorkingText(std::span<const WorkingRow> rows, char decimalPoint);

// A list of {"n", "estado", "operacion", "siguiente", "numero", "nota"}, every value a text as the columns write it.
[[nodiscard]] nlohmann::json WorkingJson(std::span<const WorkingRow> rows);
