// SPDX-License-Identifier: GPL-3.0-or-later
#include "generators/method_run.h"

#include "generators/list_lines.h"
#include "generators/method_recurrence.h"
#include "generators/run_positions.h"

namespace {

// The run's positions handed to store(index from 0, raw, uniform) in order;
// a seed position's uniform is none.
template <Recurrence R, typename Store>
RunEnd RunRecurrence(const R& recurrence, std::size_t count, Store&& store) {
    std::size_t filled = 0;
    // Seed positions are stored before Generates is asked, so a recurrence that generates nothing
    // still reports its seeds as filled.
    if constexpr (R::SEED_POSITIONS > 0) {
        for (double seed : recurrence.Start().state) {
            // A run shorter than the seeds stops here; with count 3 only three of the additive
            // method's five are stored.
            if (filled == count) break;
            store(filled++, seed, std::optional<double>());
        }
    }
    if (!recurrence.Generates()) return {filled};

    const auto storeState = [&](const typename R::State& state) {
        const double raw = recurrence.Raw(state);
        store(filled, raw, std::optional<double>(recurrence.Uniform(raw)));
        ++filled;
    };
    // The step that computes position n (from 1).
    const auto stepOf = [](std::size_t n) { return static_cast<int>(n) - R::SEED_POSITIONS; };

    Stepped<typename R::State> current = recurrence.Start();
    // Without seed positions the starting state is itself position 1, so its refusal is reported
    // as step 1, even when count is 0.
    if constexpr (R::SEED_POSITIONS == 0) {
        if (current.refusal) return {filled, RefusedStep{stepOf(1), *current.refusal}};
        if (count > 0) storeState(current.state);
    }
    while (filled < count) {
        current = recurrence.Step(current.state);
        // Returns before storing, so filled counts only the accepted positions and the refused one
        // is filled + 1.
        if (current.refusal) return {filled, RefusedStep{stepOf(filled + 1), *current.refusal}};
        storeState(current.state);
    }
    return {filled};
}

}  // namespace

// raw's length sets the count, so uniform must be at least as long. Seed positions and those after
// a refusal leave uniform untouched, which is why the callers zero it first.
RunEnd RunPositions(Method method, TypedTexts texts, std::span<double> raw, std::span<double> uniform) {
    return VisitRecurrence(method, texts, [&](const auto& recurrence) {
        return RunRecurrence(recurrence, raw.size(), [&](std::size_t k, double value, std::optional<double> scaled) {
            raw[k] = value;
            if (scaled) uniform[k] = *scaled;
        });
    });
}

RunEnd RunMethodInPieces(Method method, TypedTexts texts, std::size_t count, const RunPiece& piece) {
    std::vector<double> held;
    held.reserve(RUN_PIECE_POSITIONS);
    std::size_t first = 1;
    const RunEnd end = VisitRecurrence(method, texts, [&](const auto& recurrence) {
        return RunRecurrence(recurrence, count, [&](std::size_t, double, std::optional<double> scaled) {
            held.push_back(scaled.value_or(0.0));
            if (held.size() < RUN_PIECE_POSITIONS) return;
            // first must advance before held is cleared, as it grows by held's size. The buffer is
            // reused, so the span given to piece holds these values only during the call.
            piece(first, held);
            first += held.size();
            held.clear();
        });
    });
    // The last, shorter piece: 10,000 positions arrive as 8192 from 1, then 1808 from 8193.
    if (!held.empty()) piece(first, held);
    return end;
}

MethodRun RunMethod(Method method, TypedTexts texts, int count) {
    MethodRun run;
    if (count < 1) return run;
    const auto positions = static_cast<std::size_t>(count);
    run.uniform.assign(positions, 0.0);
    std::vector<double> raw(positions, 0.0);
    const RunEnd end = RunPositions(method, texts, raw, run.uniform);
    // Only the filled positions are listed; the zeros after a refusal stay in uniform but get no
    // line.
    run.list = ListText(method, std::span<const double>(run.uniform).first(end.filled), end.refusal);
    if (end.refusal) run.stopMessage = RefusalLine(*end.refusal);
    return run;
}
