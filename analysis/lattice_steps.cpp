// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/lattice_steps.h"

#include "analysis/method_theory.h"
#include "numbers/reading_hints.h"

// Ties the stepped view to the theory table, so a method's parameters can be stepped exactly when
// its row has a spectral test, and builds the box names, tips and reading hint that go with them.
bool SteppedLattice(Method method) { return TheoryOf(method).spectralTest != nullptr; }

std::string SteppedParameterName(std::string_view name) {
    return "Parámetro " + std::string(name) + " de la retícula";
}

std::string SteppedParameterTip(std::string_view name) {
    return "Cambia " + std::string(name) + " aquí, con la rueda o las flechas; la pantalla no cambia hasta «" +
           std::string(USE_ON_SCREEN) + "»";
}

std::optional<std::string> SteppedTextsHint(Method method, std::span<const std::string> texts) {
    const std::span<const std::string_view> names = ParameterNames(method);
    // Bounded by both lists, so a text without a parameter name is passed over; the first hint
    // found ends the scan.
    for (std::size_t k = 0; k < texts.size() && k < names.size(); ++k) {
        if (std::optional<std::string> hint = ReadingHint(texts[k], InputWants(method, k)))
            return std::string(names[k]) + ": " + *hint;
    }
    return std::nullopt;
}
