// SPDX-License-Identifier: GPL-3.0-or-later
// The words by which the command line names the eight methods: each row's
// labName in METHOD_ROWS.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "generators/method.h"

// The method whose labName is the name as FoldedWord folds it:
// MethodByName("bbs") and MethodByName(" Cuadrático") are Method::BlumBlumShub
// and Method::Quadratic; none for another word.
std::optional<Method> MethodByName(std::string_view name);
// Its labName: «lineal».
std::string_view MethodName(Method method);

// All the names in the table's order, separated by ", ": for the messages.
std::string MethodNameList();
