// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/exercises.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "analysis/hypothesis_tests.h"
#include "analysis/method_theory.h"
#include "analysis/significance.h"
#include "analysis/working_tables.h"
#include "checks/checks.h"
#include "generators/method_run.h"
#include "generators/working_rows.h"
#include "numbers/number_rules.h"
#include "numbers/number_text.h"

namespace {

// SplitMix64 (Steele, Lea and Flood 2014): 64-bit integer steps only, so a
// seed draws the same numbers under every compiler and standard library.
class Draw {
public:
    // The seed is the whole state, so equal seeds start equal sequences; 0 is as good as any
    // other, because Next adds its constant before mixing.
    explicit Draw(std::uint64_t seed) : state_(seed) {}

    // A whole number from 0 to n − 1 (n ≥ 1); the bias of the remainder is
    // far below anything a set of exercises could show.
    std::uint64_t Below(std::uint64_t n) { return Next() % n; }
    // A whole number from low to high, both included.
    std::uint64_t Between(std::uint64_t low, std::uint64_t high) { return low + Below(high - low + 1); }
    // Takes a full step of the sequence, so adding or removing a coin anywhere shifts everything
    // drawn after it.
    bool Coin() { return Below(2) == 1; }

private:
    // Moves the state on by a fixed odd constant, then mixes a copy of it; the mixed value is
    // never fed back. Unsigned arithmetic wraps modulo 2^64 by definition, which these products
    // rely on.
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    std::uint64_t state_;
};

// The highest step an exercise asks for; DrawChoice draws from 1 up to it.
constexpr int MOST_STEP = 5;

// Draws all three fields in this order whatever the kind of exercise needs, so a choice always
// takes three numbers from the sequence. Reordering the lines changes the exercises a seed gives.
ExerciseChoice DrawChoice(Draw& draw) {
    ExerciseChoice choice;
    choice.step = static_cast<int>(draw.Between(1, MOST_STEP));
    choice.classIndex = static_cast<int>(draw.Below(CLASS_COUNT));
    choice.alpha = OFFERED_ALPHAS[draw.Below(OFFERED_ALPHAS.size())];
    return choice;
}

// Goes through a signed type, so the value must not exceed 2^63 − 1.
std::string Whole(std::uint64_t value) { return IntegerToText(static_cast<long long>(value)); }

// «Lineal con semilla = 7, a = 5, c = 3, m = 16».
std::string Described(Method method, TypedTexts texts) {
    std::string text = std::string(ShortName(method)) + " con ";
    const auto names = ParameterNames(method);
    // Stops at the shorter of the two lists, so missing or surplus texts are not read out of
    // range.
    for (std::size_t k = 0; k < names.size() && k < texts.size(); ++k)
        text += (k > 0 ? ", " : "") + std::string(names[k]) + " = " + texts[k];
    return text;
}

// The number a text is when it is one whole, else none: "0049" → 49, "6 / 15" → none.
std::optional<double> WholeText(const std::string& text) {
    const NumberReading reading = ReadNumber(text);
    // The first test rejects an empty text, whose 0 characters read would otherwise equal its
    // size. Fractions pass, "0.4" being one number, so callers that need an integer test for it
    // themselves.
    if (reading.used == 0 || reading.used != text.size()) return std::nullopt;
    return reading.value;
}

// u₃: the index in subscript digits.
std::string Indexed(std::string_view letter, int index) {
    // The digits are strings because each subscript takes several bytes in UTF-8. The index must
    // not be negative: a minus sign has no entry in this table.
    static constexpr std::array<std::string_view, 10> DIGITS = {"₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉"};
    std::string digits;
    for (const char c : IntegerToText(index)) digits += DIGITS[static_cast<std::size_t>(c - '0')];
    return std::string(letter) + digits;
}

// The row of the step, when the run reaches it.
std::optional<WorkingRow> StepRowOf(Method method, TypedTexts texts, int step) {
    std::vector<WorkingRow> rows = WorkingRows(method, texts, step);
    // Fewer rows than asked for means the run stopped earlier, and a last row without a next state
    // has nothing to ask about. The step must be at least 1, since back() needs a row.
    if (static_cast<int>(rows.size()) != step || rows.back().next == NO_VALUE) return std::nullopt;
    return rows.back();
}

// Both step exercises share these lines, so a wrong answer to either shows the whole row: the
// state, the operation, the next state and the number.
std::vector<std::string> RowSolution(const WorkingRow& row) {
    std::vector<std::string> lines = {"Estado: " + row.state, "Operación: " + row.operation,
                                      "Siguiente estado: " + row.next, "Número: " + row.number};
    if (!row.note.empty()) lines.push_back("Nota: " + row.note);
    return lines;
}

// Takes question and answer from one row of the worked table, so the solution shown agrees with
// the value judged. None when the run does not reach the step.
std::optional<Exercise> NextStateExercise(Method method, TypedTexts texts, const ExerciseChoice& choice) {
    const std::optional<WorkingRow> row = StepRowOf(method, texts, choice.step);
    if (!row) return std::nullopt;
    const std::optional<double> next = WholeText(row->next);
    // A state of several numbers (the additive seeds, the two middle products) is no single answer.
    if (!next || !WholeText(row->state)) return std::nullopt;
    Exercise exercise{.kind = ExerciseKind::NextState, .form = AnswerForm::Whole};
    exercise.statement = Described(method, texts) + ": el paso " + IntegerToText(choice.step) + " parte del estado " +
                         row->state + ". ¿Cuál es el siguiente estado?";
    // The answer is kept twice: as text to show after a mistake, and as a number, which is what
    // CheckAnswer compares, so typing "49" matches a state written "0049".
    exercise.answer = row->next;
    exercise.value = *next;
    exercise.solution = RowSolution(*row);
    return exercise;
}

std::optional<Exercise> StepNumberExercise(Method method, TypedTexts texts, const ExerciseChoice& choice) {
    const std::optional<WorkingRow> row = StepRowOf(method, texts, choice.step);
    if (!row) return std::nullopt;
    // The list's value is the number cell's last figure, grouped as the list writes it.
    const std::size_t equals = row->number.rfind(" = ");
    // The last " = " is taken because the cell may show a calculation first: "6 / 15 = 0.4000"
    // gives "0.4000". The 3 skips the separator itself; a cell without one is used whole.
    std::string shown = equals == std::string::npos ? row->number : row->number.substr(equals + 3);
    std::string digits = shown;
    // Grouping commas are removed from a copy for reading only; the text shown as the answer keeps
    // them.
    std::erase(digits, ',');
    const std::optional<double> value = WholeText(digits);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    constexpr int LIST_DECIMALS = 4;
    // The number of decimals goes into the exercise because CheckAnswer rounds both the typed and
    // the stored value to it.
    Exercise exercise{.kind = ExerciseKind::StepNumber, .form = AnswerForm::Decimal, .decimals = LIST_DECIMALS};
    const std::string u = Indexed("u", choice.step);
    exercise.statement = Described(method, texts) + ": el paso " + IntegerToText(choice.step) + " parte del estado " +
                         row->state + ". ¿Cuánto vale " + u + ", el número de ese paso? Escríbalo con " +
                         IntegerToText(LIST_DECIMALS) + " decimales.";
    exercise.answer = shown;
    exercise.value = *value;
    exercise.solution = RowSolution(*row);
    return exercise;
}

// The theory of the texts, when it reads them.
std::optional<PeriodTheory> TheoryOn(Method method, TypedTexts texts) {
    // A refusal means the theory could not take these texts, and it becomes none here so that
    // callers have one case to test.
    PeriodTheory theory = PeriodTheoryOf(method, texts);
    if (theory.refusal) return std::nullopt;
    return theory;
}

std::vector<std::string> ConditionLines(const PeriodTheory& theory) {
    std::vector<std::string> lines;
    for (const PeriodCondition& condition : theory.conditions) lines.push_back("Condición: " + condition.text);
    return lines;
}

// Asks one yes or no for all the conditions together and lists them one by one in the solution.
// The choice is unused; the parameter keeps the signature of the other posers. No conditions, no
// exercise.
std::optional<Exercise> ConditionsExercise(Method method, TypedTexts texts, const ExerciseChoice&) {
    const std::optional<PeriodTheory> theory = TheoryOn(method, texts);
    if (!theory || theory->conditions.empty()) return std::nullopt;
    const std::string which = method == Method::Linear ? "las condiciones de Hull–Dobell (período m para toda semilla)"
                                                       : "las condiciones del período máximo";
    Exercise exercise{.kind = ExerciseKind::PeriodConditions, .form = AnswerForm::YesNo};
    exercise.statement = Described(method, texts) + ": ¿se cumplen " + which + "? Responda «sí» o «no».";
    // These exact words are what CheckAnswer compares with, accent included.
    exercise.answer = theory->ConditionsHold() ? "sí" : "no";
    exercise.solution = ConditionLines(*theory);
    exercise.solution.push_back(theory->ConditionsHold() ? "Se cumplen todas: sí" : "Alguna no se cumple: no");
    return exercise;
}

// Poses a question only where the theory gives a maximum. The choice plays no part, as the figure
// depends on the method and its texts alone.
std::optional<Exercise> MaximumPeriodExercise(Method method, TypedTexts texts, const ExerciseChoice&) {
    const std::optional<PeriodTheory> theory = TheoryOn(method, texts);
    // Blum, Blum y Shub's figure is a bound, not a period the theory reaches.
    if (!theory || !theory->maximum || method == Method::BlumBlumShub) return std::nullopt;
    Exercise exercise{.kind = ExerciseKind::MaximumPeriod, .form = AnswerForm::Whole};
    exercise.statement = Described(method, texts) +
                         ": ¿cuál es el período máximo que permite la teoría con este m (el ciclo más largo posible)?";
    exercise.answer = Whole(*theory->maximum);
    // The comparison is made in double, which holds whole numbers exactly up to 2^53.
    exercise.value = static_cast<double>(*theory->maximum);
    // The solution runs from the theory's remarks through its conditions to the figure itself, so
    // the result is the last line read.
    exercise.solution = theory->remarks;
    const std::vector<std::string> conditions = ConditionLines(*theory);
    exercise.solution.insert(exercise.solution.end(), conditions.begin(), conditions.end());
    exercise.solution.push_back("Período máximo: " + exercise.answer);
    return exercise;
}

// The run's first values as its list writes them, read back, so that the
// statement and the answer speak of the same numbers; none when the run stops first.
struct ListedValues {
    // Holds the rounded numbers, not the generator's own: 4/15 is listed as 0.2667 and kept as
    // 0.2667. Working by hand from the statement therefore leads to the stored answer.
    std::vector<double> values;
    std::string text;  // «0.4000, 0.2667, …»
};

std::optional<ListedValues> ListedValuesOf(Method method, TypedTexts texts) {
    const MethodRun run = RunMethod(method, texts, EXERCISE_VALUES);
    // A stopped run is turned down even if it left some values, since the statement promises
    // exactly EXERCISE_VALUES of them.
    if (!run.stopMessage.empty() || run.uniform.size() < static_cast<std::size_t>(EXERCISE_VALUES))
        return std::nullopt;
    ListedValues listed;
    for (const double u : run.uniform) {
        // One value that is not finite drops the whole list: it could not be written with four
        // decimals nor used in the tests.
        if (!std::isfinite(u)) return std::nullopt;
        const std::string shown = FixedText(u, 4);
        listed.values.push_back(TextToNumber(shown));
        listed.text += (listed.text.empty() ? "" : ", ") + shown;
    }
    return listed;
}

// The opening shared by the three exercises on a list of values; each adds its own question after
// the full stop.
std::string ValuesIntro(Method method, TypedTexts texts, const ListedValues& listed) {
    return Described(method, texts) + " da los " + IntegerToText(EXERCISE_VALUES) + " números " + listed.text + ".";
}

// Runs the chi-square test on the listed values and asks for the observed count of one class. The
// solution gives the complete table, so the count can be seen beside the others.
std::optional<Exercise> ClassCountExercise(Method method, TypedTexts texts, const ExerciseChoice& choice) {
    const std::optional<ListedValues> listed = ListedValuesOf(method, texts);
    if (!listed) return std::nullopt;
    const std::optional<ClassWorking> working = ClassWorkingOf(ChiSquareTest(listed->values, choice.alpha));
    // A negative index turns into a huge one in the cast, so this single comparison rejects
    // indexes on both sides of the range.
    if (!working || static_cast<std::size_t>(choice.classIndex) >= working->rows.size()) return std::nullopt;
    const ClassWorkingRow& asked = working->rows[static_cast<std::size_t>(choice.classIndex)];
    Exercise exercise{.kind = ExerciseKind::ClassCount, .form = AnswerForm::Whole};
    exercise.statement = ValuesIntro(method, texts, *listed) + " En la prueba Chi-cuadrada, ¿cuántos caen en la clase «" +
                         asked.label + "»? (Cada clase incluye su límite inferior; la última, también el 1.)";
    exercise.answer = FullPrecisionText(asked.observed);
    exercise.value = asked.observed;
    exercise.solution.push_back(std::string(working->classHeader) + ": O, E, (O − E)²/E");
    for (const ClassWorkingRow& row : working->rows) {
        // The arrow goes to the asked row by comparing addresses, which works because both names
        // refer to elements of the same vector; looping over copies would mark none.
        exercise.solution.push_back((&row == &asked ? "→ " : "") + row.label + ": O = " +
                                    FullPrecisionText(row.observed) + ", E = " + FullPrecisionText(row.expected) +
                                    ", " + FixedText(row.contribution, 4));
    }
    exercise.solution.push_back("X₀ = " + FixedText(working->total, 4));
    return exercise;
}

// Writes "quantity = substitution = value", but leaves out the value when the substitution is
// already that number, so a step whose substitution is "10" and whose value is 10 ends in "= 10",
// not "= 10 = 10".
std::string StepLine(const WorkingStep& step) {
    const std::string value = TableValueText(step.value);
    const std::optional<double> written = WholeText(step.substituted);
    if (written && *written == step.value) return step.quantity + " = " + step.substituted;
    return step.quantity + " = " + step.substituted + " = " + value;
}

// Takes the answer from the worked steps themselves, so the last line of the solution is the
// result asked for.
std::optional<Exercise> MeanStatisticExercise(Method method, TypedTexts texts, const ExerciseChoice&) {
    const std::optional<ListedValues> listed = ListedValuesOf(method, texts);
    if (!listed) return std::nullopt;
    const std::vector<WorkingStep> steps = MeanWorking(listed->values);
    if (steps.empty()) return std::nullopt;
    constexpr int Z_DECIMALS = 4;
    Exercise exercise{.kind = ExerciseKind::MeanStatistic, .form = AnswerForm::Decimal, .decimals = Z_DECIMALS};
    exercise.statement = ValuesIntro(method, texts, *listed) + " ¿Cuánto vale Z₀ de la prueba de Medias? Escríbalo con " +
                         IntegerToText(Z_DECIMALS) + " decimales.";
    // Counts on Z₀ being the last step that MeanWorking returns; a step added after it would
    // become the answer.
    exercise.value = steps.back().value;
    exercise.answer = FixedText(exercise.value, Z_DECIMALS);
    for (const WorkingStep& step : steps) exercise.solution.push_back(StepLine(step));
    return exercise;
}

// The test supplies the decision and the working supplies the steps that lead to it, both from the
// same listed values, so the two agree with the statement.
std::optional<Exercise> MeanVerdictExercise(Method method, TypedTexts texts, const ExerciseChoice& choice) {
    const std::optional<ListedValues> listed = ListedValuesOf(method, texts);
    if (!listed) return std::nullopt;
    const TestResult test = MeanTest(listed->values, choice.alpha);
    const std::vector<WorkingStep> steps = MeanWorking(listed->values);
    // The lines below read the statistic and the critical value without testing them again, so
    // both must be present here.
    if (test.decision == Decision::NotApplicable || !test.statistic || !test.critical || steps.empty())
        return std::nullopt;
    const std::string alpha = AlphaLevelText(choice.alpha);
    Exercise exercise{.kind = ExerciseKind::MeanVerdict, .form = AnswerForm::Verdict};
    exercise.statement = ValuesIntro(method, texts, *listed) + " Con α = " + alpha +
                         ", ¿qué dice la prueba de Medias de H₀ (los números tienen media 0.5)? Responda «se rechaza» o "
                         "«no se rechaza».";
    exercise.answer = std::string(DecisionText(test.decision));
    for (const WorkingStep& step : steps) exercise.solution.push_back(StepLine(step));
    const bool rejected = test.decision == Decision::Rejected;
    // The test has two tails, so α is halved: 0.05 leaves 0.025 in each tail, and the matching z
    // is about 1.959964.
    exercise.solution.push_back("z que deja α/2 = " + FullPrecisionText(choice.alpha / 2.0) + " en cada cola: " +
                                TableValueText(test.critical));
    // The sign follows the decision already taken instead of a second comparison, so it cannot
    // contradict the answer beside it. A statistic equal to the critical value belongs with "no se
    // rechaza", hence "≤".
    exercise.solution.push_back("|Z₀| = " + TableValueText(std::fabs(*test.statistic)) + (rejected ? " > " : " ≤ ") +
                                TableValueText(test.critical) + ": " + exercise.answer);
    return exercise;
}

}  // namespace

// The one way in to the posers above. None means that these texts cannot carry this kind of
// question, which both functions that build sets treat as a normal outcome.
std::optional<Exercise> PoseExercise(ExerciseKind kind, Method method, TypedTexts texts, const ExerciseChoice& choice) {
    switch (kind) {
        case ExerciseKind::NextState: return NextStateExercise(method, texts, choice);
        case ExerciseKind::StepNumber: return StepNumberExercise(method, texts, choice);
        case ExerciseKind::PeriodConditions: return ConditionsExercise(method, texts, choice);
        case ExerciseKind::MaximumPeriod: return MaximumPeriodExercise(method, texts, choice);
        case ExerciseKind::ClassCount: return ClassCountExercise(method, texts, choice);
        case ExerciseKind::MeanStatistic: return MeanStatisticExercise(method, texts, choice);
        case ExerciseKind::MeanVerdict: return MeanVerdictExercise(method, texts, choice);
    }
    // Reached only by a value that is none of the enumerators.
    return std::nullopt;
}

namespace {

// The drawn parameters: a method and its texts.
struct Drawn {
    Method method = Method::Linear;
    // In the order the method takes its parameters: for the linear one, seed, a, c and m.
    std::vector<std::string> texts;
};

// Starting at 11 keeps the range from 2 to m − 1, from which the multiplier is drawn, from ever
// being empty.
constexpr std::array<std::uint64_t, 21> SMALL_PRIMES = {11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47,
                                                        53, 59, 61, 67, 71, 73, 79, 83, 89, 97};
// All are even and none is below 10; DrawLinear counts on an even modulus when it builds an odd
// increment below m.
constexpr std::array<std::uint64_t, 6> OTHER_MODULI = {10, 12, 20, 36, 50, 100};

// A power of two from 2^low to 2^high.
std::uint64_t PowerOfTwo(Draw& draw, std::uint64_t low, std::uint64_t high) {
    // With 3 and 8 the shift gives 8 to 256. The upper exponent must stay below 64, the width of
    // the shifted type.
    return std::uint64_t{1} << draw.Between(low, high);
}

// Lineal with m a power of two (8 … 256) or a small composite; a of the form
// 1 + 4k and c odd half the time each, so that Hull–Dobell holds often enough to ask.
Drawn DrawLinear(Draw& draw) {
    // Three draws in four take a power of two, the rest one of the composites.
    const std::uint64_t m = draw.Below(4) > 0 ? PowerOfTwo(draw, 3, 8) : OTHER_MODULI[draw.Below(OTHER_MODULI.size())];
    // The coin is tossed before m is tested, so it uses up a draw for small moduli too. For m =
    // 16, k runs from 1 to 3 and a is 5, 9 or 13; the largest k keeps 1 + 4k below m.
    const std::uint64_t a = draw.Coin() && m >= 16 ? 1 + 4 * draw.Between(1, m / 4 - 1) : draw.Between(2, m - 1);
    // For m = 10, 2 · (0 … 4) + 1 gives the odd numbers 1 to 9. Either way c lies between 1 and m
    // − 1.
    const std::uint64_t c = draw.Coin() ? 2 * draw.Below(m / 2) + 1 : draw.Between(1, m - 1);
    const std::uint64_t seed = draw.Below(m);
    return {Method::Linear, {Whole(seed), Whole(a), Whole(c), Whole(m)}};
}

// Congruencial Multiplicativo with m a small prime or a power of two (16 … 256).
Drawn DrawMultiplicative(Draw& draw) {
    const bool prime = draw.Coin();
    const std::uint64_t m = prime ? SMALL_PRIMES[draw.Below(SMALL_PRIMES.size())] : PowerOfTwo(draw, 4, 8);
    std::uint64_t a = draw.Between(2, m - 1);
    // Starts at 1 because a seed of 0 would stay 0 under multiplication.
    std::uint64_t seed = draw.Between(1, m - 1);
    if (!prime && draw.Coin()) {
        // a ≡ 3 or 5 (mod 8) and an odd seed, often enough to ask.
        a = 8 * draw.Below(m / 8) + (draw.Coin() ? 3 : 5);
        // Setting the lowest bit cannot push the seed up to m: m is even here, so the largest
        // seed, m − 1, is already odd.
        seed |= 1;
    }
    return {Method::Multiplicative, {Whole(seed), Whole(a), Whole(m)}};
}

// The range gives every seed exactly four digits, with no leading zeros to write.
Drawn DrawMiddleSquare(Draw& draw) { return {Method::MiddleSquare, {Whole(draw.Between(1000, 9999))}}; }

Drawn DrawFor(ExerciseKind kind, Draw& draw) {
    const bool step = kind == ExerciseKind::NextState || kind == ExerciseKind::StepNumber;
    // The value 2, the middle square, can come up only for the two questions about a single step;
    // the other kinds share the two congruential methods.
    const std::uint64_t choice = draw.Below(step ? 3 : 2);
    if (choice == 2) return DrawMiddleSquare(draw);
    return choice == 0 ? DrawLinear(draw) : DrawMultiplicative(draw);
}

// Goes round the kinds in turn, so consecutive exercises differ. It needs k to be 0 or more and
// the enumerators numbered from 0 without gaps.
constexpr ExerciseKind KindAt(int k) { return static_cast<ExerciseKind>(k % EXERCISE_KINDS); }

}  // namespace

// Fixed words in lower case, without accents or spaces, unlike the texts shown in the exercises. A
// value that is no enumerator gives an empty word.
std::string_view ExerciseKindWord(ExerciseKind kind) {
    switch (kind) {
        case ExerciseKind::NextState: return "siguiente-estado";
        case ExerciseKind::StepNumber: return "numero";
        case ExerciseKind::PeriodConditions: return "condiciones";
        case ExerciseKind::MaximumPeriod: return "periodo-maximo";
        case ExerciseKind::ClassCount: return "clase";
        case ExerciseKind::MeanStatistic: return "z0-medias";
        case ExerciseKind::MeanVerdict: return "veredicto";
    }
    return "";
}

// Every exercise draws its own method and parameters, while the kinds follow in fixed rotation.
// The same seed and count repeat the set.
std::vector<Exercise> DrawExercises(std::uint64_t seed, int count) {
    Draw draw(seed);
    std::vector<Exercise> exercises;
    // Every drawn parameter poses every kind but for a rare run that stops
    // early: the draw is retried then, a bounded number of times.
    constexpr int TRIES = 16;
    for (int k = 0; k < count; ++k) {
        const ExerciseKind kind = KindAt(k);
        // Each attempt goes on along the same sequence, so it tries new parameters for the same
        // kind. If all sixteen fail, that place is skipped and the set comes out shorter than
        // count.
        for (int attempt = 0; attempt < TRIES; ++attempt) {
            const Drawn drawn = DrawFor(kind, draw);
            const ExerciseChoice choice = DrawChoice(draw);
            if (std::optional<Exercise> exercise = PoseExercise(kind, drawn.method, drawn.texts, choice)) {
                exercises.push_back(std::move(*exercise));
                break;
            }
        }
    }
    return exercises;
}

// The parameters are the caller's here and only the choice is drawn, so later rounds ask about
// other steps, classes or levels of the same run.
std::vector<Exercise> ExercisesOn(Method method, TypedTexts texts, std::uint64_t seed, int count) {
    Draw draw(seed);
    std::vector<Exercise> exercises;
    // A round of every kind that poses nothing ends the set.
    int sinceLast = 0;
    // Each turn either adds an exercise or raises sinceLast, so the loop ends even when no kind
    // can be posed; the set may then hold fewer than count, or none.
    for (int k = 0; static_cast<int>(exercises.size()) < count && sinceLast < EXERCISE_KINDS; ++k) {
        std::optional<Exercise> exercise = PoseExercise(KindAt(k), method, texts, DrawChoice(draw));
        if (!exercise) {
            ++sinceLast;
            continue;
        }
        // Only an unbroken run of failures as long as the list of kinds ends the set, so one
        // success starts the count again.
        sinceLast = 0;
        exercises.push_back(std::move(*exercise));
    }
    return exercises;
}

namespace {

// The typed text without blanks around it, ASCII letters in lower case and
// «Í» as «í», inner blanks collapsed to one.
std::string Folded(std::string_view typed) {
    std::string folded;
    bool blank = false;
    for (std::size_t k = 0; k < typed.size(); ++k) {
        const char c = typed[k];
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            // A blank is only remembered here and written before the next character. Leading
            // blanks are dropped because nothing precedes them, and trailing ones because nothing
            // follows: "  No  se RECHAZA " becomes "no se rechaza".
            blank = !folded.empty();
            continue;
        }
        if (blank) folded += ' ';
        blank = false;
        // «Í» is C3 8D in UTF-8, «í» C3 AD.
        if (c == '\xc3' && k + 1 < typed.size() && typed[k + 1] == '\x8d') {
            folded += "\xc3\xad";
            // Skips the second byte of the letter, which has already been written in its
            // lower-case form.
            ++k;
            continue;
        }
        // Compares with the ASCII range directly, so the result does not hang on the locale and
        // the bytes of other UTF-8 letters pass unchanged.
        folded += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return folded;
}

// The typed number, with '.' or ',' as its separator, when the whole text is one.
std::optional<double> TypedNumber(const std::string& folded) {
    std::string text = folded;
    // A comma is always taken as the decimal mark, never as grouping: "0,2667" is read as 0.2667.
    std::replace(text.begin(), text.end(), ',', '.');
    const std::optional<double> value = WholeText(text);
    // Infinity and NaN are turned away here, so the comparisons in CheckAnswer see finite numbers
    // only.
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

// Kept apart from a wrong answer: the hint says how to write it without giving the solution away,
// and Tallied does not count it.
AnswerCheck Unreadable(std::string hint) { return {AnswerOutcome::Unreadable, std::move(hint)}; }

// A wrong answer gets the expected one, what was typed in its folded form, and then the solution
// line by line.
AnswerCheck Judged(const Exercise& exercise, bool correct, const std::string& typed) {
    if (correct) return {AnswerOutcome::Correct, std::string(CORRECT)};
    std::string text = "No es correcto: la respuesta es " + exercise.answer + " y se escribió " + typed + ".\nDesarrollo:";
    for (const std::string& line : exercise.solution) text += "\n" + line;
    return {AnswerOutcome::Wrong, text};
}

}  // namespace

std::optional<std::uint64_t> ReadExerciseSeed(std::string_view typed) {
    const std::optional<double> value = WholeText(Folded(typed));
    // The range is tested before the conversion, since casting a double outside the target's range
    // is undefined. Written as a negated "and", the test also rejects NaN; the last part rejects
    // fractions such as 12.5.
    if (!value || !(*value >= 0 && *value <= static_cast<double>(MOST_EXERCISE_SEED)) || std::trunc(*value) != *value)
        return std::nullopt;
    return static_cast<std::uint64_t>(*value);
}

// Folds the typed text once and then reads it as the exercise's form demands. What cannot be read
// in that form gets a hint; everything else is judged right or wrong.
AnswerCheck CheckAnswer(const Exercise& exercise, std::string_view typed) {
    const std::string folded = Folded(typed);
    switch (exercise.form) {
        case AnswerForm::Whole: {
            const std::optional<double> value = TypedNumber(folded);
            // Looks at the value, not the spelling, so "6.0" counts as the whole number 6.
            if (!value || std::trunc(*value) != *value)
                return Unreadable("Escriba un número entero, con cifras, como 6.");
            return Judged(exercise, *value == exercise.value, folded);
        }
        case AnswerForm::Decimal: {
            const std::optional<double> value = TypedNumber(folded);
            if (!value)
                return Unreadable("Escriba un número con cifras y " + IntegerToText(exercise.decimals) +
                                  " decimales, con punto o coma, como " +
                                  FixedText(0.5, exercise.decimals) + ".");
            // Both numbers are rounded to text and the texts compared, so extra figures do no
            // harm: for −1.23456 with four decimals, "−1.2346" and "−1.23456" typed with a plain
            // hyphen both match, and −1.2345 does not.
            return Judged(exercise, FixedText(*value, exercise.decimals) == FixedText(exercise.value, exercise.decimals),
                          folded);
        }
        case AnswerForm::YesNo: {
            // The form without the accent is accepted too; a capital «SÍ» has already become «sí»
            // in Folded.
            const bool yes = folded == "sí" || folded == "si";
            if (!yes && folded != "no") return Unreadable("Responda «sí» o «no».");
            return Judged(exercise, (yes ? "sí" : "no") == exercise.answer, folded);
        }
        case AnswerForm::Verdict: {
            const bool rejected = folded == "se rechaza";
            if (!rejected && folded != "no se rechaza") return Unreadable("Responda «se rechaza» o «no se rechaza».");
            // Compares two truth values: any stored answer other than REJECTED stands for not
            // rejecting.
            return Judged(exercise, rejected == (exercise.answer == REJECTED), folded);
        }
    }
    return Unreadable("");
}

// The index counts from 0 and the text from 1: (0, 5) gives "Ejercicio 1 de 5".
std::string ExercisePosition(int index, int count) {
    return "Ejercicio " + IntegerToText(index + 1) + " de " + IntegerToText(count);
}

PracticeTally Tallied(PracticeTally tally, AnswerOutcome outcome) {
    // Only the first readable answer to an exercise changes the tally, so correcting a mistake
    // afterwards does not raise the score. Nothing here clears counted: whoever moves on to the
    // next exercise has to.
    if (outcome == AnswerOutcome::Unreadable || tally.counted) return tally;
    // From 2 checked and 1 correct, a wrong answer gives 3 and 1, a right one 3 and 2.
    return {tally.checked + 1, tally.correct + (outcome == AnswerOutcome::Correct ? 1 : 0), true};
}

std::string PracticeScore(int correct, int checked) {
    return IntegerToText(correct) + " de " + IntegerToText(checked) + " correctas";
}
