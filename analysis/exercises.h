// SPDX-License-Identifier: GPL-3.0-or-later
// «Practicar»: exercises a student answers by hand, each with the answer the
// program expects and its worked solution, both taken from the workings the
// rest of the program shows (WorkingRows, the working tables, the period
// theory). A set drawn from a typed seed is the same on every machine and
// compiler: the drawing is integer arithmetic of its own, never a std::
// distribution.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/significance.h"
#include "generators/method.h"

// What an exercise asks, in the order a set poses them.
enum class ExerciseKind {
    NextState,         // the state a step of the recurrence gives
    StepNumber,        // the uᵢ of a step
    PeriodConditions,  // whether the conditions of the maximum period hold (Hull–Dobell for Lineal)
    MaximumPeriod,     // the longest cycle the theory allows
    ClassCount,        // how many of the values fall in a class of the chi-square test
    MeanStatistic,     // Z₀ of the mean test
    MeanVerdict,       // the mean test's verdict at a given α
};
inline constexpr int EXERCISE_KINDS = 7;

// The kind's word for velmora-lab's JSON: «siguiente-estado».
[[nodiscard]] std::string_view ExerciseKindWord(ExerciseKind kind);

// How an answer is read: a whole number, exactly; a decimal, rounded to the
// decimals the statement asks for, with '.' or ','; «sí» or «no»; «se
// rechaza» or «no se rechaza». Case and blanks around do not matter.
enum class AnswerForm { Whole, Decimal, YesNo, Verdict };

struct Exercise {
    ExerciseKind kind = ExerciseKind::NextState;
    std::string statement{};
    AnswerForm form = AnswerForm::Whole;
    int decimals = 0;               // the decimals a Decimal answer is compared to
    std::string answer{};           // as the solution writes it: «6», «0.4000», «sí», «No se rechaza»
    double value = 0.0;             // a Whole or Decimal answer's value
    std::vector<std::string> solution{};  // the worked solution, one line each; never empty
};

// The values the tests' exercises are posed on: the run's first ones, as its list writes them.
inline constexpr int EXERCISE_VALUES = 10;

// The seeds a student may type, and how many exercises a set holds.
inline constexpr std::uint64_t MOST_EXERCISE_SEED = 999'999'999;
inline constexpr int DEFAULT_EXERCISES = EXERCISE_KINDS;
inline constexpr int MOST_EXERCISES = 100;

// A typed seed: a whole number from 0 to MOST_EXERCISE_SEED, blanks around
// allowed. " 42" → 42; "4.5", "-1", "x" and "" give none.
[[nodiscard]] std::optional<std::uint64_t> ReadExerciseSeed(std::string_view typed);
// Why a typed seed is none: «La semilla es un número entero de 0 a 999999999.»
inline constexpr std::string_view SEED_HINT = "La semilla es un número entero de 0 a 999999999.";

// What a kind reads besides the method's texts: the step (from 1) of a
// next state or uᵢ, the class (from 0) of a class count, α of a verdict.
struct ExerciseChoice {
    int step = 1;
    int classIndex = 0;
    double alpha = DEFAULT_ALPHA;
};

// The exercise of the kind on the method's typed texts, or none when it does
// not apply to them (a run that stops before the step, a method without the
// theory, a state of several numbers). Lineal 7 5 3 16, NextState at step 1:
// «… parte del estado 7. ¿Cuál es el siguiente estado?», answer 6.
[[nodiscard]] std::optional<Exercise> PoseExercise(ExerciseKind kind, Method method, TypedTexts texts,
                                                   const ExerciseChoice& choice);

// count exercises, the kinds in turn, each on its own parameters drawn from
// seed: Lineal and Congruencial Multiplicativo with m ≤ 256 (and Cuadrados
// Medios for a step), so that every answer can be found by hand. Seed 42
// gives the same set everywhere.
[[nodiscard]] std::vector<Exercise> DrawExercises(std::uint64_t seed, int count = DEFAULT_EXERCISES);

// Up to count exercises on the method's typed texts, the kinds that apply to
// them in turn, the step, the class and α drawn from seed; none when no kind
// applies (texts the method generates nothing from). Lineal 7 5 3 16 poses a
// next state of 6 from the seed 7 at step 1.
[[nodiscard]] std::vector<Exercise> ExercisesOn(Method method, TypedTexts texts, std::uint64_t seed,
                                                int count = DEFAULT_EXERCISES);

enum class AnswerOutcome { Correct, Wrong, Unreadable };

struct AnswerCheck {
    AnswerOutcome outcome = AnswerOutcome::Unreadable;
    // «Correcto»; for a wrong answer what was expected and what was typed, then
    // the worked solution; for an unreadable one (letters, empty) only a hint of
    // the form the answer takes, so that the student can try again.
    std::string text;
};

// The typed answer against the exercise's. For u₁ = 0.4000: "0,4" and "0.40001" are
// correct, "0.41" is wrong, "cero" is unreadable.
[[nodiscard]] AnswerCheck CheckAnswer(const Exercise& exercise, std::string_view typed);

// The word a correct answer gets.
inline constexpr std::string_view CORRECT = "Correcto";

// The texts of «Practicar», the desktop's view and the page's alike. A box's
// name is also its label's text, which adds ':'.
inline constexpr std::string_view PRACTICE_SEED = "Semilla de los ejercicios";
inline constexpr std::string_view PRACTICE_SEED_TIP =
    "La misma semilla da los mismos ejercicios en cualquier equipo (velmora-lab ejercicios --semilla N los escribe "
    "con sus soluciones); vacía, se elige una";
inline constexpr std::string_view PRACTICE_SCREEN_TEXTS = "Con los parámetros de la pantalla";
inline constexpr std::string_view PRACTICE_SCREEN_TEXTS_TIP =
    "Los ejercicios usan los textos de la última generación de la pantalla; sin marcar, cada uno tiene parámetros "
    "nuevos de la semilla";
inline constexpr std::string_view PRACTICE_NEW_SET = "Nuevos ejercicios";
inline constexpr std::string_view PRACTICE_START = "Pulse «Nuevos ejercicios».";
inline constexpr std::string_view PRACTICE_STATEMENT = "Enunciado";
inline constexpr std::string_view PRACTICE_ANSWER = "Respuesta";
inline constexpr std::string_view PRACTICE_CHECK = "Comprobar";
inline constexpr std::string_view PRACTICE_NEXT = "Siguiente";
inline constexpr std::string_view PRACTICE_SOLUTION = "Desarrollo";
inline constexpr std::string_view PRACTICE_PREPARING = "Preparando los ejercicios…";
inline constexpr std::string_view PRACTICE_NONE_ON_SCREEN =
    "Con los textos de la pantalla no hay ejercicios: genere números con otros textos, o quite la marca para tener "
    "parámetros nuevos.";

// Where the exercise posed is in its set, index from 0: (0, 7) → «Ejercicio 1 de 7».
[[nodiscard]] std::string ExercisePosition(int index, int count);
// The session's score: (3, 4) → «3 de 4 correctas».
[[nodiscard]] std::string PracticeScore(int correct, int checked);

// A session's count: each exercise's first answer read counts; a hint (letters, an empty box) does not.
struct PracticeTally {
    int checked = 0;
    int correct = 0;
    bool counted = false;  // the exercise on view has had its answer counted
};
// The count after an answer to the exercise on view: ({0, 0, false}, Correct) → {1, 1, true}.
[[nodiscard]] PracticeTally Tallied(PracticeTally tally, AnswerOutcome outcome);
