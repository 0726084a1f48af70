// SPDX-License-Identifier: GPL-3.0-or-later
// The Spanish words by which the command line names the eight methods.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "generators/method.h"

// «lineal», «multiplicativo», «aditivo», «cuadratico», «cuadrados-medios»,
// «productos-medios», «multiplicador-constante», «bbs»; exact, lower case.
std::optional<Method> MethodByName(std::string_view name);
std::string_view MethodName(Method method);

// What the method's texts are, in the screen's order: «semilla, a, c, m».
std::string_view InputDescription(Method method);

// All the names, separated by ", ": for the messages and the help.
std::string MethodNameList();
