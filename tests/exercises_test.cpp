// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/exercises.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "numbers/number_text.h"

namespace {

// The texts go in the order the statement prints them: seed 7, a = 5, c = 3, m = 16. The golden
// states and answers below are computed from these four values, so changing one of them means
// redoing that arithmetic.
const std::vector<std::string> LINEAL = {"7", "5", "3", "16"};

// Unwraps PoseExercise for the tests that expect an exercise. An empty result is recorded as a
// failure without ending the test, and a default Exercise is handed back so that the caller never
// reads an empty optional.
Exercise Posed(ExerciseKind kind, Method method, const std::vector<std::string>& texts, ExerciseChoice choice = {}) {
    const std::optional<Exercise> exercise = PoseExercise(kind, method, texts, choice);
    EXPECT_TRUE(exercise);
    return exercise.value_or(Exercise{});
}

// Golden answers by hand. Lineal 7 5 3 16 gives the states 6, 1, 8, 11, 10, 5, 12, 15, 14, 9, over 15:
// 0.4000, 0.0667, 0.5333, 0.7333, 0.6667, 0.3333, 0.8000, 1.0000, 0.9333, 0.6000 as its list writes them;
// their mean 6.0666 / 10 = 0.60666 and Z₀ = 0.10666·√120 = 1.16840.
struct HandCase {
    const char* name;
    ExerciseKind kind;
    Method method;
    // In the method's own order: seed, a, c, m for Linear, seed, a, m for Multiplicative, and the
    // seed alone for MiddleSquare.
    std::vector<std::string> texts;
    // A row sets only the field its kind depends on: step counts from 1, classIndex from 0, and
    // alpha is the significance level.
    ExerciseChoice choice;
    // Compared character by character, so it fixes the trailing zeros (0.4000), the accent in sí
    // and the capital of No se rechaza.
    std::string answer;
};

// Classes are a tenth wide: index 6 runs from 0.6 up to 0.7 and takes 0.6667 and 0.6000, while
// index 1 finds nothing between 0.0667 and 0.3333. The last class also takes its upper end, or
// 1.0000 would belong to none.
const HandCase HAND_CASES[] = {
    {"NextStateOfTheFirstStep", ExerciseKind::NextState, Method::Linear, LINEAL, {.step = 1}, "6"},
    // 5·6 + 3 = 33, 33 mod 16 = 1.
    {"NextStateOfTheSecondStep", ExerciseKind::NextState, Method::Linear, LINEAL, {.step = 2}, "1"},
    {"FirstNumber", ExerciseKind::StepNumber, Method::Linear, LINEAL, {.step = 1}, "0.4000"},
    {"SecondNumber", ExerciseKind::StepNumber, Method::Linear, LINEAL, {.step = 2}, "0.0667"},
    // 5735² = 32890225: its middle digits 8902.
    {"MiddleSquareStep", ExerciseKind::NextState, Method::MiddleSquare, {"5735"}, {.step = 1}, "8902"},
    // c = 3 odd, a = 5 = 1 + 4·1.
    {"HullDobellHolds", ExerciseKind::PeriodConditions, Method::Linear, LINEAL, {}, "sí"},
    // a = 4 is not 1 + 4k.
    {"HullDobellFails", ExerciseKind::PeriodConditions, Method::Linear, {"7", "4", "3", "16"}, {}, "no"},
    // 5 has order 16 modulo 17 (5⁸ ≡ 16): a primitive root, and 7 is no multiple of 17.
    {"MultiplicativePrimeHolds", ExerciseKind::PeriodConditions, Method::Multiplicative, {"7", "5", "17"}, {}, "sí"},
    // 4 has order 4 modulo 17.
    {"MultiplicativePrimeFails", ExerciseKind::PeriodConditions, Method::Multiplicative, {"7", "4", "17"}, {}, "no"},
    {"LinealMaximum", ExerciseKind::MaximumPeriod, Method::Linear, LINEAL, {}, "16"},
    {"MultiplicativePrimeMaximum", ExerciseKind::MaximumPeriod, Method::Multiplicative, {"7", "5", "17"}, {}, "16"},
    // m/4 for a power of two from 16.
    {"MultiplicativePowerOfTwoMaximum", ExerciseKind::MaximumPeriod, Method::Multiplicative, {"7", "3", "64"}, {}, "16"},
    // 0.6667 and 0.6000.
    {"ClassWithTwo", ExerciseKind::ClassCount, Method::Linear, LINEAL, {.classIndex = 6}, "2"},
    {"EmptyClass", ExerciseKind::ClassCount, Method::Linear, LINEAL, {.classIndex = 1}, "0"},
    // 1.0000 is in the last class, with 0.9333.
    {"LastClassHoldsOne", ExerciseKind::ClassCount, Method::Linear, LINEAL, {.classIndex = 9}, "2"},
    {"MeanStatistic", ExerciseKind::MeanStatistic, Method::Linear, LINEAL, {}, "1.1684"},
    // |1.1684| below z = 1.959964 and 1.644854.
    {"VerdictAtFivePercent", ExerciseKind::MeanVerdict, Method::Linear, LINEAL, {.alpha = 0.05}, "No se rechaza"},
    {"VerdictAtTenPercent", ExerciseKind::MeanVerdict, Method::Linear, LINEAL, {.alpha = 0.10}, "No se rechaza"},
};

TEST(Exercises, AnswersByHand) {
    for (const HandCase& c : HAND_CASES) {
        SCOPED_TRACE(c.name);
        const Exercise exercise = Posed(c.kind, c.method, c.texts, c.choice);
        EXPECT_EQ(exercise.answer, c.answer);
        EXPECT_FALSE(exercise.solution.empty());
        // The golden text goes back through CheckAnswer, so the way an answer is written and the
        // way it is read have to agree.
        EXPECT_EQ(CheckAnswer(exercise, c.answer).outcome, AnswerOutcome::Correct);
    }
}

TEST(Exercises, MeanVerdictRejectsAFarMean) {
    // Multiplicativo 1 2 11: 2, 4, 8, 5, 10, 9, 7, 3, 6, 1 over 10: mean 0.55, Z₀ = 0.05·√120 = 0.5477;
    // Lineal 0 1 1 100 counts 1 … 10 over 99: 0.0101 … 0.1010, mean 0.05556, Z₀ = −4.87, rejected at every α.
    const Exercise far = Posed(ExerciseKind::MeanVerdict, Method::Linear, {"0", "1", "1", "100"}, {.alpha = 0.01});
    EXPECT_EQ(far.answer, "Se rechaza");
    // Three texts here, with no c. The divisor is m − 1 = 10, the states add up to 55, and (0.55 −
    // 0.5)·√120 gives the 0.5477 expected.
    const Exercise z = Posed(ExerciseKind::MeanStatistic, Method::Multiplicative, {"1", "2", "11"});
    EXPECT_EQ(z.answer, "0.5477");
}

TEST(Exercises, TheStatementNamesTheParametersAndTheStep) {
    // Step 2 starts from the state that step 1 produced, 5·7 + 3 = 38 and 38 mod 16 = 6, so the
    // statement must name 6 and not the seed.
    const Exercise next = Posed(ExerciseKind::NextState, Method::Linear, LINEAL, {.step = 2});
    EXPECT_EQ(next.statement,
              "Lineal con semilla = 7, a = 5, c = 3, m = 16: el paso 2 parte del estado 6. ¿Cuál es el siguiente estado?");
    const std::vector<std::string> solution = {"Estado: 6", "Operación: 5·6 + 3 = 33; 33 mod 16 = 1",
                                               "Siguiente estado: 1", "Número: 1 / 15 = 0.0667",
                                               "Nota: x(i) / (m − 1)"};
    EXPECT_EQ(next.solution, solution);
    const Exercise u = Posed(ExerciseKind::StepNumber, Method::Linear, LINEAL, {.step = 1});
    EXPECT_NE(u.statement.find("u₁"), std::string::npos);
    EXPECT_NE(u.statement.find("4 decimales"), std::string::npos);
}

TEST(Exercises, KindsThatDoNotApplyPoseNothing) {
    // The additive state is five numbers; the middle-digit methods have no period theory; a run
    // refused at its first step reaches no step.
    EXPECT_FALSE(PoseExercise(ExerciseKind::NextState, Method::Additive, std::vector<std::string>{"3", "7", "1", "9", "4", "10"}, {.step = 6}));
    EXPECT_FALSE(PoseExercise(ExerciseKind::PeriodConditions, Method::MiddleSquare, std::vector<std::string>{"5735"}, {}));
    EXPECT_FALSE(PoseExercise(ExerciseKind::MaximumPeriod, Method::Linear, std::vector<std::string>{"7", "5", "3", "1"}, {}));
    EXPECT_FALSE(PoseExercise(ExerciseKind::StepNumber, Method::Linear, std::vector<std::string>{"7", "1e300", "3", "16"}, {}));
    // The set built on the same refused run comes back empty, without an error, so a caller has to
    // be ready for no exercises at all.
    EXPECT_TRUE(ExercisesOn(Method::Linear, std::vector<std::string>{"7", "1e300", "3", "16"}, 1).empty());
}

// The check reads an answer either way and refuses what is no answer with a hint.
struct TypedCase {
    ExerciseKind kind;
    ExerciseChoice choice;
    std::vector<std::string> texts;
    const char* typed;
    // Wrong is an answer that could be read but does not match; Unreadable is text that is no
    // answer of the asked form, such as 6.5 for a whole number.
    AnswerOutcome outcome;
};

// The decimal rows mark out the tolerance: 0.40004 passes for 0.4000, but one unit of the fourth
// decimal, 0.4001 or 0.0666 for 0.0667, does not. A comma or a point may separate the decimals,
// and the leading zero may be missing. Words are matched without regard to capitals, repeated
// spaces or the accent of sí.
const TypedCase TYPED_CASES[] = {
    {ExerciseKind::NextState, {.step = 1}, LINEAL, "6", AnswerOutcome::Correct},
    {ExerciseKind::NextState, {.step = 1}, LINEAL, "  6 ", AnswerOutcome::Correct},
    {ExerciseKind::NextState, {.step = 1}, LINEAL, "6.0", AnswerOutcome::Correct},
    {ExerciseKind::NextState, {.step = 1}, LINEAL, "38", AnswerOutcome::Wrong},
    {ExerciseKind::NextState, {.step = 1}, LINEAL, "6.5", AnswerOutcome::Unreadable},
    {ExerciseKind::NextState, {.step = 1}, LINEAL, "seis", AnswerOutcome::Unreadable},
    {ExerciseKind::NextState, {.step = 1}, LINEAL, "", AnswerOutcome::Unreadable},
    {ExerciseKind::NextState, {.step = 1}, LINEAL, "6x", AnswerOutcome::Unreadable},
    {ExerciseKind::StepNumber, {.step = 1}, LINEAL, "0.4000", AnswerOutcome::Correct},
    {ExerciseKind::StepNumber, {.step = 1}, LINEAL, "0,4", AnswerOutcome::Correct},
    {ExerciseKind::StepNumber, {.step = 1}, LINEAL, ".4", AnswerOutcome::Correct},
    {ExerciseKind::StepNumber, {.step = 1}, LINEAL, "0.40004", AnswerOutcome::Correct},
    {ExerciseKind::StepNumber, {.step = 1}, LINEAL, "0.4001", AnswerOutcome::Wrong},
    {ExerciseKind::StepNumber, {.step = 1}, LINEAL, "6", AnswerOutcome::Wrong},
    {ExerciseKind::StepNumber, {.step = 2}, LINEAL, "0,0667", AnswerOutcome::Correct},
    {ExerciseKind::StepNumber, {.step = 2}, LINEAL, "0.0666", AnswerOutcome::Wrong},
    {ExerciseKind::StepNumber, {.step = 1}, LINEAL, "0.4.0", AnswerOutcome::Unreadable},
    {ExerciseKind::MeanStatistic, {}, LINEAL, "1,1684", AnswerOutcome::Correct},
    {ExerciseKind::MeanStatistic, {}, LINEAL, "1.16840", AnswerOutcome::Correct},
    {ExerciseKind::MeanStatistic, {}, LINEAL, "1.17", AnswerOutcome::Wrong},
    {ExerciseKind::PeriodConditions, {}, LINEAL, "Sí", AnswerOutcome::Correct},
    {ExerciseKind::PeriodConditions, {}, LINEAL, "SÍ", AnswerOutcome::Correct},
    {ExerciseKind::PeriodConditions, {}, LINEAL, "si", AnswerOutcome::Correct},
    {ExerciseKind::PeriodConditions, {}, LINEAL, "no", AnswerOutcome::Wrong},
    {ExerciseKind::PeriodConditions, {}, LINEAL, "quizá", AnswerOutcome::Unreadable},
    {ExerciseKind::MeanVerdict, {}, LINEAL, "no se rechaza", AnswerOutcome::Correct},
    {ExerciseKind::MeanVerdict, {}, LINEAL, "No  se   Rechaza", AnswerOutcome::Correct},
    {ExerciseKind::MeanVerdict, {}, LINEAL, "se rechaza", AnswerOutcome::Wrong},
    {ExerciseKind::MeanVerdict, {}, LINEAL, "rechazo", AnswerOutcome::Unreadable},
};

TEST(CheckAnswer, ReadsAnswersEitherWay) {
    for (const TypedCase& c : TYPED_CASES) {
        SCOPED_TRACE(std::string(ExerciseKindWord(c.kind)) + " «" + c.typed + "»");
        const Exercise exercise = Posed(c.kind, Method::Linear, c.texts, c.choice);
        const AnswerCheck check = CheckAnswer(exercise, c.typed);
        EXPECT_EQ(check.outcome, c.outcome);
        EXPECT_FALSE(check.text.empty());
        if (c.outcome == AnswerOutcome::Correct) {
            EXPECT_EQ(check.text, CORRECT);
        }
        if (c.outcome == AnswerOutcome::Wrong) {
            EXPECT_NE(check.text.find("Desarrollo:\n"), std::string::npos);
        }
        // A hint must not give the solution away, since the student is still to answer.
        if (c.outcome == AnswerOutcome::Unreadable) {
            EXPECT_EQ(check.text.find("Desarrollo"), std::string::npos);
        }
    }
}

TEST(CheckAnswer, AWrongAnswerShowsTheExpectedOneAndTheSolution) {
    const Exercise exercise = Posed(ExerciseKind::NextState, Method::Linear, LINEAL, {.step = 1});
    // 38 is 5·7 + 3 before mod 16, a readable whole number, so it is Wrong and gets no hint. The
    // reply is built in order: the answer and the typed text, the heading, then the solution lines
    // joined by line breaks, with none after the last.
    const AnswerCheck check = CheckAnswer(exercise, "38");
    EXPECT_EQ(check.text, "No es correcto: la respuesta es 6 y se escribió 38.\nDesarrollo:\nEstado: 7\n"
                          "Operación: 5·7 + 3 = 38; 38 mod 16 = 6\nSiguiente estado: 6\nNúmero: 6 / 15 = 0.4000\n"
                          "Nota: x(i) / (m − 1)");
    EXPECT_EQ(CheckAnswer(exercise, "seis").text, "Escriba un número entero, con cifras, como 6.");
}

// An answer of the exercise's form that is not its answer: one more, one unit of the last decimal
// more, the other word.
std::string AnotherAnswer(const Exercise& exercise) {
    switch (exercise.form) {
        case AnswerForm::Whole: return IntegerToText(static_cast<long long>(exercise.value) + 1);
        case AnswerForm::Decimal:
            // With 4 decimals the step is 10⁻⁴, so 0.4000 becomes 0.4001, a neighbour that already
            // has to be refused.
            return FixedText(exercise.value + std::pow(10.0, -exercise.decimals), exercise.decimals);
        case AnswerForm::YesNo: return exercise.answer == "sí" ? "no" : "sí";
        case AnswerForm::Verdict: return exercise.answer == "Se rechaza" ? "no se rechaza" : "se rechaza";
    }
    // Reached only by a form with no case above. CheckAnswer reads an empty text as Unreadable in
    // the typed cases, so such a form would show up as a failed Wrong expectation.
    return "";
}

// Every drawn exercise is well posed: its own answer checks, another is wrong and shows the
// solution, which is there, and each set holds every kind in turn.
TEST(DrawExercises, EveryDrawnAnswerChecksCorrect) {
    for (std::uint64_t seed = 0; seed < 300; ++seed) {
        SCOPED_TRACE(seed);
        // Twice the number of kinds, so that the turn of the kinds is also seen to start again:
        // exercise k and exercise k + EXERCISE_KINDS have the same kind.
        const std::vector<Exercise> set = DrawExercises(seed, 2 * EXERCISE_KINDS);
        ASSERT_EQ(set.size(), 2u * EXERCISE_KINDS);
        for (std::size_t k = 0; k < set.size(); ++k) {
            EXPECT_EQ(set[k].kind, static_cast<ExerciseKind>(k % EXERCISE_KINDS));
            EXPECT_FALSE(set[k].statement.empty());
            EXPECT_FALSE(set[k].solution.empty());
            EXPECT_EQ(CheckAnswer(set[k], set[k].answer).outcome, AnswerOutcome::Correct) << set[k].statement;
            const AnswerCheck wrong = CheckAnswer(set[k], AnotherAnswer(set[k]));
            EXPECT_EQ(wrong.outcome, AnswerOutcome::Wrong) << set[k].statement;
            EXPECT_NE(wrong.text.find(set[k].solution.back()), std::string::npos);
        }
    }
}

TEST(ExercisesOn, EveryMethodsExampleAnswersCheckCorrect) {
    for (const MethodWords& words : METHOD_WORDS) {
        SCOPED_TRACE(words.labName);
        std::vector<std::string> texts(words.examples.All().begin(), words.examples.All().end());
        for (std::uint64_t seed = 0; seed < 20; ++seed) {
            const std::vector<Exercise> set = ExercisesOn(words.method, texts, seed, 2 * EXERCISE_KINDS);
            // No exact size is asked, because some kinds cannot be posed for some methods, such as
            // the period conditions for MiddleSquare.
            EXPECT_FALSE(set.empty());
            for (const Exercise& exercise : set) {
                EXPECT_FALSE(exercise.solution.empty());
                EXPECT_EQ(CheckAnswer(exercise, exercise.answer).outcome, AnswerOutcome::Correct) << exercise.statement;
            }
        }
    }
}

// The same seed gives the same set on every machine: its first statement and its answers, written
// once from a run and checked by hand (2·4 = 8 mod 11; 37·3 = 111, 111 mod 64 = 47, 47 / 63 = 0.7460;
// c = 6 shares 2 with m = 12; 128 / 4 = 32).
TEST(DrawExercises, SeedFortyTwoGivesItsSet) {
    const std::vector<Exercise> set = DrawExercises(42);
    ASSERT_EQ(set.size(), static_cast<std::size_t>(DEFAULT_EXERCISES));
    EXPECT_EQ(set[0].statement, "Congruencial Multiplicativo con semilla = 1, a = 2, m = 11: el paso 3 parte del estado "
                                "4. ¿Cuál es el siguiente estado?");
    std::string answers;
    for (const Exercise& exercise : set) answers += exercise.answer + "|";
    EXPECT_EQ(answers, "8|0.7460|no|32|2|1.4434|No se rechaza|");
    // A shorter set is the beginning of a longer one: asking for 3 gives the same third exercise,
    // so the count must not influence the draws.
    EXPECT_EQ(DrawExercises(42, 3).back().statement, set[2].statement);
    EXPECT_NE(DrawExercises(43)[0].statement, set[0].statement);
}

TEST(ReadExerciseSeed, WholeNumbersFromZeroToTheMostOnly) {
    EXPECT_EQ(ReadExerciseSeed("42"), 42u);
    EXPECT_EQ(ReadExerciseSeed(" 0 "), 0u);
    EXPECT_EQ(ReadExerciseSeed("999999999"), MOST_EXERCISE_SEED);
    // 1000000000 is one more than the greatest seed. 1e100 and nan are here because general number
    // parsers such as strtod accept them, while neither is a seed.
    for (const char* typed : {"", "x", "4.5", "-1", "1000000000", "42x", "1e100", "nan"}) {
        SCOPED_TRACE(typed);
        EXPECT_FALSE(ReadExerciseSeed(typed));
    }
    EXPECT_NE(SEED_HINT.find("999999999"), std::string_view::npos);
}

TEST(PracticeTexts, PositionCountsFromOneAndTheScoreNamesTheCorrectFirst) {
    EXPECT_EQ(ExercisePosition(0, 7), "Ejercicio 1 de 7");
    EXPECT_EQ(ExercisePosition(99, 100), "Ejercicio 100 de 100");
    EXPECT_EQ(PracticeScore(0, 0), "0 de 0 correctas");
    EXPECT_EQ(PracticeScore(3, 4), "3 de 4 correctas");
}

// One exercise answered «abc» (a hint), then wrongly, then rightly: only the wrong answer counts;
// the next exercise's right answer counts again.
TEST(PracticeTally, EachExercisesFirstAnswerReadCountsAndAHintDoesNot) {
    PracticeTally tally;
    // Tallied returns the new tally and the caller stores it. The hint leaves counted unset, which
    // is why the wrong answer after it still scores.
    tally = Tallied(tally, AnswerOutcome::Unreadable);
    EXPECT_EQ(tally.checked, 0);
    tally = Tallied(tally, AnswerOutcome::Wrong);
    // counted is already set, so the later right answer changes neither number: checked stays 1
    // and correct stays 0.
    tally = Tallied(tally, AnswerOutcome::Correct);
    EXPECT_EQ(tally.checked, 1);
    EXPECT_EQ(tally.correct, 0);
    // Moving to another exercise is the caller's step: while counted stays true, Tallied adds
    // nothing more.
    tally.counted = false;  // the next exercise
    tally = Tallied(tally, AnswerOutcome::Correct);
    EXPECT_EQ(tally.checked, 2);
    EXPECT_EQ(tally.correct, 1);
    EXPECT_TRUE(tally.counted);
}

}  // namespace
