// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/theory_report.h"

#include <algorithm>
#include <type_traits>

#include "analysis/method_theory.h"
#include "generators/method_recurrence.h"
#include "numbers/number_text.h"

// Joins what the theory predicts about a method's period with what a cycle search measures, then
// puts the comparison into words and gathers states for the lattice pictures. The TheoryReportOf
// overloads form a chain: this one passes a token that cannot be stopped, the next runs the
// search, and the last fills the report, so the result can be dereferenced here without a check.
// AgreementOf, ReachesMaximum and the caption read a finished report, while FirstStates and
// EveryStateTriples walk the recurrence again from the same texts.
TheoryReport TheoryReportOf(Method method, TypedTexts texts) {
    // A token without a stop state is never stopped.
    return *TheoryReportOf(method, texts, StopToken{});
}

std::optional<TheoryReport> TheoryReportOf(Method method, TypedTexts texts, const StopToken& stop) {
    const std::optional<CycleSearch> measured = FindCycle(method, texts, stop);
    // A search that was given up ends the whole report, so a caller gets either a complete one or
    // none.
    if (!measured) return std::nullopt;
    return TheoryReportOf(method, texts, *measured, stop);
}

std::optional<TheoryReport> TheoryReportOf(Method method, TypedTexts texts, const CycleSearch& measured,
                                           const StopToken& stop) {
    // The token is read once, before the theory and the spectral test. A request that comes later
    // does not interrupt them, and the report is returned complete.
    if (stop.stop_requested()) return std::nullopt;
    TheoryReport report;
    report.method = method;
    // Must be filled before the spectral step below, which depends on its refusal.
    report.theory = PeriodTheoryOf(method, texts);
    report.measured = measured;
    // Texts the theory refuses (m beyond 2^53 read as 2^53) get no lattice either.
    if (!report.theory.refusal) report.spectral = SpectralTestOf(method, texts);
    return report;
}

Agreement AgreementOf(const TheoryReport& report) {
    const std::optional<TailAndCycle>& predicted = report.theory.prediction;
    if (!predicted) return Agreement::NotCompared;
    switch (report.measured.outcome) {
        case CycleSearch::Outcome::Found:
            // Tail and length must both match: a predicted tail 0 and cycle 16 against a measured
            // tail 0 and cycle 8 is a disagreement.
            return *predicted == TailAndCycle{report.measured.tail, report.measured.length} ? Agreement::Agrees
                                                                                          : Agreement::Disagrees;
        case CycleSearch::Outcome::OverLimit:
            // The comparison is strict, because a tail and cycle that fit within the limit should
            // have been found. With a limit of 100, a prediction adding up to 100 disagrees and
            // one adding up to 101 is compatible.
            return predicted->tail + predicted->length > report.measured.limit ? Agreement::Compatible
                                                                                : Agreement::Disagrees;
        case CycleSearch::Outcome::Overflow:
        case CycleSearch::Outcome::NotGenerated: return Agreement::Disagrees;
    }
    // Reached only by an outcome with no case above.
    return Agreement::NotCompared;
}

// The empty list is ruled out explicitly, so that having no conditions to check does not count as
// meeting them all.
bool ReachesMaximum(const PeriodTheory& theory) {
    return theory.conditionsDecideMaximum && !theory.conditions.empty() && theory.ConditionsHold();
}

// The merit describes the lattice of a full period, so the row's own figure is read only once
// ReachesMaximum has accepted the theory.
std::string_view SpectralVerdict(const TheoryReport& report, const SpectralRow& row) {
    return ReachesMaximum(report.theory) ? MeritVerdict(row.merit) : MERIT_NOT_APPLICABLE;
}

std::string TailAndCycleText(const TailAndCycle& cycle) { return TailAndCycleWords(cycle.tail, cycle.length); }

std::string MaximumText(const TheoryReport& report) {
    return report.theory.maximum ? IntegerToText(static_cast<long long>(*report.theory.maximum)) : std::string(NO_VALUE);
}

std::string PredictedText(const TheoryReport& report) {
    return report.theory.prediction ? TailAndCycleText(*report.theory.prediction) : "la teoría no lo predice";
}

std::string MeasuredText(const TheoryReport& report) {
    return CycleDescription(report.measured);
}

std::string AgreementText(Agreement agreement) {
    switch (agreement) {
        case Agreement::Agrees: return "la previsión y la medición coinciden";
        case Agreement::Compatible: return "la previsión y la medición son compatibles";
        case Agreement::Disagrees: return "¡la previsión y la medición no coinciden!";
        case Agreement::NotCompared: return "no hay previsión que comparar";
    }
    return {};
}

// The caption has two parts: the states covered, then the planes occupied against the bound of the
// t = 3 row. The caller supplies triples and planes, which must come from the same picture and the
// same texts as the report.
std::string LatticeCaption(const TheoryReport& report, std::size_t triples, std::uint64_t planes) {
    const CycleSearch& cycle = report.measured;
    const auto text = [](std::uint64_t value) { return IntegerToText(static_cast<long long>(value)); };
    std::string caption;
    // One triple starts at each state, so as many triples as tail plus cycle means that every
    // state reached from the seed is drawn. A tail is named separately, since its states are not
    // part of the cycle.
    if (cycle.outcome == CycleSearch::Outcome::Found && cycle.tail + cycle.length == triples) {
        caption = text(triples) + (triples == 1 ? " estado: " : " estados: ") +
                  (cycle.tail == 0 ? std::string("el ciclo entero")
                                   : "la cola y el ciclo enteros (" + TailAndCycleWords(cycle.tail, cycle.length) + ")");
    } else {
        // Consecutive triples overlap and the last one reaches two states further: 3 triples cover
        // states 1 to 5.
        caption = "los primeros " + text(triples + 2) + " estados";
    }
    // The row is looked up by its t rather than by position, because the spectral list may be
    // empty; the caption then ends with the remark that there is no test.
    const auto row = std::find_if(report.spectral.begin(), report.spectral.end(), [](const SpectralRow& r) { return r.t == 3; });
    if (row == report.spectral.end()) return caption + "; sin prueba espectral para este método o estos textos";
    return caption + "; " + (triples == 1 ? "el trío dibujado ocupa " : "los " + text(triples) + " tríos dibujados ocupan ") +
           text(planes) + " de a lo sumo " + text(row->planeBound) + (row->planeBound == 1 ? " plano" : " planos") +
           " (s = " + SpectralVectorText(row->vector) + ")";
}

std::string ConditionMark(bool holds) { return holds ? "✓ " : "✗ "; }

std::string SpectralVectorText(const std::vector<std::int64_t>& s) {
    std::string text = "(";
    for (std::size_t i = 0; i < s.size(); ++i) text += (i > 0 ? ", " : "") + IntegerToText(s[i]);
    return text + ")";
}

// The raw and uniform lists grow together, so equal indexes always refer to the same state.
StateRun FirstStates(Method method, TypedTexts texts, std::size_t count) {
    return VisitRecurrence(method, texts, [count](const auto& recurrence) {
        StateRun run;
        // Generates is asked before Start, so a recurrence that cannot run gives an empty run, as
        // does a count of 0.
        if (count == 0 || !recurrence.Generates()) return run;
        auto stepped = recurrence.Start();
        // A refused step ends the walk but keeps the states gathered before it.
        while (!stepped.refusal) {
            const double raw = recurrence.Raw(stepped.state);
            run.raw.push_back(raw);
            run.uniform.push_back(recurrence.Uniform(raw));
            // Leaving before the next Step means that no state beyond the last one wanted is
            // computed.
            if (run.raw.size() == count) break;
            stepped = recurrence.Step(stepped.state);
        }
        return run;
    });
}

// Unlike FirstStates, this starts afresh from each x below m, so the seed does not decide which
// states appear.
std::vector<UnitPoint> EveryStateTriples(Method method, TypedTexts texts, std::uint64_t m) {
    if (TheoryOf(method).spectralTest == nullptr) return {};
    return VisitRecurrence(method, texts, [m](const auto& recurrence) {
        std::vector<UnitPoint> triples;
        using State = std::decay_t<decltype(recurrence.Start().state)>;
        // The body is compiled only for recurrences whose state is a single double, since it
        // builds states straight from x. Other recurrences return the empty list.
        if constexpr (std::is_same_v<State, double>) {
            // The upper bound on m also keeps the loop short and every x exact as a double.
            if (m < 2 || m > EVERY_STATE_MODULUS || !recurrence.Generates()) return triples;
            for (std::uint64_t x = 0; x < m; ++x) {
                const auto first = recurrence.Step(static_cast<double>(x));
                // A state whose next or second step is refused is left out, so the list can hold
                // fewer than m triples.
                if (first.refusal) continue;
                const auto second = recurrence.Step(first.state);
                if (second.refusal) continue;
                triples.push_back({recurrence.Uniform(recurrence.Raw(static_cast<double>(x))),
                                   recurrence.Uniform(recurrence.Raw(first.state)),
                                   recurrence.Uniform(recurrence.Raw(second.state))});
            }
        }
        return triples;
    });
}

// With nothing drawn there is nothing to add. A search that found no cycle counts as showing
// others, since no tail and cycle can be said to cover the picture; a cycle of 16 with 16 states
// drawn does not.
bool ShowsOtherStates(const CycleSearch& measured, std::size_t every) {
    if (every == 0) return false;
    return measured.outcome != CycleSearch::Outcome::Found || measured.tail + measured.length < every;
}
