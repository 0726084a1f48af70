// SPDX-License-Identifier: GPL-3.0-or-later
#include "generators/method_run.h"

#include "generators/list_lines.h"
#include "generators/method_recurrence.h"
#include "generators/run_positions.h"

namespace {

template <Recurrence R>
RunEnd RunRecurrence(const R& recurrence, std::span<double> raw, std::span<double> uniform) {
    const std::size_t count = raw.size();
    std::size_t filled = 0;
    if constexpr (R::SEED_POSITIONS > 0) {
        for (double seed : recurrence.Start().state) {
            if (filled == count) break;
            raw[filled++] = seed;
        }
    }
    if (!recurrence.Generates()) return {filled};

    const auto store = [&](const typename R::State& state) {
        raw[filled] = recurrence.Raw(state);
        uniform[filled] = recurrence.Uniform(raw[filled]);
        ++filled;
    };
    // The step that computes position n (from 1).
    const auto stepOf = [](std::size_t n) { return static_cast<int>(n) - R::SEED_POSITIONS; };

    Stepped<typename R::State> current = recurrence.Start();
    if constexpr (R::SEED_POSITIONS == 0) {
        if (current.refusal) return {filled, RefusedStep{stepOf(1), *current.refusal}};
        if (count > 0) store(current.state);
    }
    while (filled < count) {
        current = recurrence.Step(current.state);
        if (current.refusal) return {filled, RefusedStep{stepOf(filled + 1), *current.refusal}};
        store(current.state);
    }
    return {filled};
}

}  // namespace

RunEnd RunPositions(Method method, TypedTexts texts, std::span<double> raw, std::span<double> uniform) {
    return VisitRecurrence(method, texts, [&](const auto& recurrence) {
        return RunRecurrence(recurrence, raw, uniform.first(raw.size()));
    });
}

MethodRun RunMethod(Method method, TypedTexts texts, int count) {
    MethodRun run;
    if (count < 1) return run;
    const auto positions = static_cast<std::size_t>(count);
    run.uniform.assign(positions, 0.0);
    std::vector<double> raw(positions, 0.0);
    const RunEnd end = RunPositions(method, texts, raw, run.uniform);
    run.list = ListText(method, std::span<const double>(run.uniform).first(end.filled), end.refusal);
    if (end.refusal) run.stopMessage = RefusalLine(*end.refusal);
    return run;
}
