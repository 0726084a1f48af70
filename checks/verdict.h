// SPDX-License-Identifier: GPL-3.0-or-later
// The verdict text shared by the mean, variance and chi-square tests.
#pragma once

#include <string>

#include "checks/checks.h"

[[nodiscard]] inline std::string Verdict(bool accepted) { return std::string(accepted ? NOT_REJECTED : REJECTED); }
