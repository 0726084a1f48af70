// SPDX-License-Identifier: GPL-3.0-or-later
#include "lab/exercise_output.h"

#include "numbers/number_text.h"

namespace {

// Writes the exercises drawn from a seed as plain text or as JSON, with their answers and
// solutions. Both forms keep the order given and number the exercises from 1. FormWord serves the
// JSON alone, where it names the kind of answer expected.
std::string_view FormWord(AnswerForm form) {
    switch (form) {
        case AnswerForm::Whole: return "entero";
        case AnswerForm::Decimal: return "decimal";
        case AnswerForm::YesNo: return "si-no";
        case AnswerForm::Verdict: return "veredicto";
    }
    // Reached only by a value outside the four enumerators. There is no default case, so a
    // compiler can warn when a new form is not handled.
    return "";
}

std::string SeedText(std::uint64_t seed) { return IntegerToText(static_cast<long long>(seed)); }

}  // namespace

std::string ExercisesText(std::uint64_t seed, std::span<const Exercise> exercises) {
    std::string text = "Ejercicios de la semilla " + SeedText(seed) + "\n";
    for (std::size_t k = 0; k < exercises.size(); ++k) {
        const Exercise& exercise = exercises[k];
        // The blank line comes before each exercise, so the text does not end in one. Index 0 is
        // printed as «1. ».
        text += "\n" + IntegerToText(static_cast<long long>(k + 1)) + ". " + exercise.statement + "\n";
        text += "   Respuesta: " + exercise.answer + "\n   Desarrollo:\n";
        for (const std::string& line : exercise.solution) text += "     " + line + "\n";
    }
    return text;
}

nlohmann::json ExercisesJson(std::uint64_t seed, std::span<const Exercise> exercises) {
    nlohmann::json list = nlohmann::json::array();
    for (std::size_t k = 0; k < exercises.size(); ++k) {
        const Exercise& exercise = exercises[k];
        // Each inner pair starts with a string, so the library builds an object and not an array
        // of arrays.
        list.push_back({{"n", k + 1},
                        {"tipo", ExerciseKindWord(exercise.kind)},
                        {"enunciado", exercise.statement},
                        {"forma", FormWord(exercise.form)},
                        {"decimales", exercise.form == AnswerForm::Decimal ? nlohmann::json(exercise.decimals)
                                                                          : nlohmann::json(nullptr)},
                        {"respuesta", exercise.answer},
                        {"desarrollo", exercise.solution}});
    }
    return {{"semilla", seed}, {"ejercicios", list}};
}
