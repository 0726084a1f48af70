// SPDX-License-Identifier: GPL-3.0-or-later
// What «ejercicios» prints for the teacher: a seed's exercises with their
// answers and worked solutions.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include <nlohmann/json.hpp>

#include "analysis/exercises.h"

// Lines ended by LF: «Ejercicios de la semilla 42», then per exercise a
// blank line, «1. » and its statement, «   Respuesta: 8», «   Desarrollo:»
// and each line of the solution indented by five blanks.
std::string ExercisesText(std::uint64_t seed, std::span<const Exercise> exercises);

// {"semilla", "ejercicios": [{"n", "tipo" (ExerciseKindWord), "enunciado",
// "forma" (entero, decimal, si-no, veredicto), "decimales" (null but for
// decimal), "respuesta", "desarrollo": [lines]}]}.
nlohmann::json ExercisesJson(std::uint64_t seed, std::span<const Exercise> exercises);
