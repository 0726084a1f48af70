// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/call_practice.h"

#include <cstdint>
#include <optional>
#include <random>

#include "analysis/exercises.h"
#include "numbers/number_text.h"

namespace {

using nlohmann::json;

// Serves the page's practice calls without keeping a set between them. A request's seed and its
// source, the screen's texts or fresh parameters, decide which exercises are built, so checking an
// answer builds the set again and picks the exercise by index. The running score travels the same
// way: it arrives in the request, is validated, updated with the verdict and sent back. Bad input
// comes back as an object with an "error" text.
json PracticeRefusal(std::string_view message) { return {{"error", std::string(message)}}; }

// The typed seed, or a fresh one for a blank box, as the desktop's view chooses.
std::optional<std::uint64_t> SeedOf(const json& request) {
    // A seed that is missing or is not a JSON string counts as blank, so a seed sent as a number
    // is ignored and a random one is drawn.
    const auto found = request.find("seed");
    const std::string typed = found != request.end() && found->is_string() ? found->get<std::string>() : "";
    // Only spaces and tabs count as blank here; other text goes to ReadExerciseSeed, whose empty
    // result becomes the SEED_HINT refusal in AnswerPractice.
    if (typed.find_first_not_of(" \t") == std::string::npos) {
        std::random_device entropy;
        // Both ends of the range are included, so MOST_EXERCISE_SEED itself can be drawn.
        return std::uniform_int_distribution<std::uint64_t>(0, MOST_EXERCISE_SEED)(entropy);
    }
    return ReadExerciseSeed(typed);
}

std::vector<Exercise> SetOf(const json& request, Method method, const std::vector<std::string>& texts,
                            std::uint64_t seed) {
    if (!request.value("onScreen", false)) return DrawExercises(seed);
    // Before the first generation there are no texts, so one empty string stands in for each of
    // the method's inputs.
    const std::vector<std::string> typed =
        texts.empty() ? std::vector<std::string>(static_cast<std::size_t>(InputCount(method))) : texts;
    return ExercisesOn(method, typed, seed);
}

json ExercisesJson(const std::vector<Exercise>& exercises, std::uint64_t seed) {
    json list = json::array();
    const int count = static_cast<int>(exercises.size());
    for (int k = 0; k < count; ++k)
        list.push_back({{"statement", exercises[static_cast<std::size_t>(k)].statement},
                        {"position", ExercisePosition(k, count)}});
    // The seed goes out as text because SeedOf reads only strings; the page must send it back with
    // "checkAnswer", or a blank seed would draw a different set.
    return {{"seed", IntegerToText(static_cast<long long>(seed))},
            {"exercises", std::move(list)},
            {"none", exercises.empty() ? json(std::string(PRACTICE_NONE_ON_SCREEN)) : json(nullptr)}};
}

// A count of the request's score, or none when it is not a whole number from 0.
std::optional<int> CountOf(const json& score, const char* key) {
    const auto found = score.find(key);
    // A missing count is 0, so a request without a score starts from 0 of 0.
    if (found == score.end()) return 0;
    // The type is tested before the value is read, and the upper limit of a million keeps the
    // later conversion to int in range.
    if (!found->is_number_integer() || found->get<long long>() < 0 || found->get<long long>() > 1'000'000)
        return std::nullopt;
    return found->get<int>();
}

const char* OutcomeWord(AnswerOutcome outcome) {
    switch (outcome) {
        case AnswerOutcome::Correct: return "correct";
        case AnswerOutcome::Wrong: return "wrong";
        case AnswerOutcome::Unreadable: return "unreadable";
    }
    return "";
}

json CheckJson(const json& request, const std::vector<Exercise>& exercises) {
    const auto index = request.find("index");
    // The index counts from 0: in a set of 5, 4 is the last one accepted. An empty set refuses
    // every index.
    if (index == request.end() || !index->is_number_integer() || index->get<long long>() < 0 ||
        index->get<long long>() >= static_cast<long long>(exercises.size()))
        return PracticeRefusal("El conjunto no tiene ese ejercicio: pulse «" + std::string(PRACTICE_NEW_SET) + "».");
    const auto answer = request.find("answer");
    if (answer == request.end() || !answer->is_string()) return PracticeRefusal("Falta el texto «answer».");
    const json score = request.value("score", json::object());
    if (!score.is_object()) return PracticeRefusal("«score» no es un objeto.");
    const std::optional<int> checked = CountOf(score, "checked");
    const std::optional<int> correct = CountOf(score, "correct");
    // More correct answers than checked ones cannot be a real score: 4 correct of 3 checked is
    // refused, 3 of 3 passes.
    if (!checked || !correct || *correct > *checked) return PracticeRefusal("«score» no es un recuento de respuestas.");

    const AnswerCheck check =
        CheckAnswer(exercises[static_cast<std::size_t>(index->get<long long>())], answer->get<std::string>());
    const PracticeTally tally = Tallied({*checked, *correct, score.value("counted", false)}, check.outcome);
    // The verdict's first line; a wrong answer's worked solution after it.
    const std::size_t lineEnd = check.text.find('\n');
    // With the text "A\nB\nC" the verdict is "A" and the solution "B\nC". Without a line break the
    // verdict is the whole text, and the solution must be set empty explicitly, since npos + 1
    // wraps to 0 and would repeat the verdict.
    return {{"outcome", OutcomeWord(check.outcome)},
            {"verdict", check.text.substr(0, lineEnd)},
            {"solution", lineEnd == std::string::npos ? std::string() : check.text.substr(lineEnd + 1)},
            {"score",
             {{"checked", tally.checked},
              {"correct", tally.correct},
              {"counted", tally.counted},
              {"text", PracticeScore(tally.correct, tally.checked)}}}};
}

}  // namespace

bool IsPracticeVerb(std::string_view verb) { return verb == "exercises" || verb == "checkAnswer"; }

json AnswerPractice(std::string_view verb, const json& request, Method method, const std::vector<std::string>& texts) {
    const std::optional<std::uint64_t> seed = SeedOf(request);
    if (!seed) return PracticeRefusal(SEED_HINT);
    const std::vector<Exercise> exercises = SetOf(request, method, texts, *seed);
    if (verb == "exercises") return ExercisesJson(exercises, *seed);
    // Any verb but "exercises" ends here, so callers filter with IsPracticeVerb first.
    return CheckJson(request, exercises);
}

json PracticeTextsJson() {
    const auto text = [](std::string_view view) { return std::string(view); };
    return {{"seed", text(PRACTICE_SEED)},
            {"seedTip", text(PRACTICE_SEED_TIP)},
            {"screenTexts", text(PRACTICE_SCREEN_TEXTS)},
            {"screenTextsTip", text(PRACTICE_SCREEN_TEXTS_TIP)},
            {"newSet", text(PRACTICE_NEW_SET)},
            {"start", text(PRACTICE_START)},
            {"statement", text(PRACTICE_STATEMENT)},
            {"answer", text(PRACTICE_ANSWER)},
            {"check", text(PRACTICE_CHECK)},
            {"next", text(PRACTICE_NEXT)},
            {"solution", text(PRACTICE_SOLUTION)},
            {"preparing", text(PRACTICE_PREPARING)},
            {"score", PracticeScore(0, 0)}};
}
