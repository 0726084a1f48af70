// SPDX-License-Identifier: GPL-3.0-or-later
// From a method and its typed texts to its recurrence: the one place that
// names each method's recurrence.
#pragma once

#include "generators/additive.h"
#include "generators/congruential.h"
#include "generators/generated_sequence.h"
#include "generators/method.h"
#include "generators/middle_digits.h"

// Calls visit with the method's recurrence read from the texts and returns
// what it returns.
template <typename Visit>
decltype(auto) VisitRecurrence(Method method, TypedTexts texts, Visit&& visit) {
    switch (method) {
        case Method::Linear: return visit(ReadLinear(texts));
        case Method::Multiplicative: return visit(ReadMultiplicative(texts));
        case Method::Additive: return visit(ReadAdditive(texts));
        case Method::Quadratic: return visit(ReadQuadratic(texts));
        case Method::MiddleSquare: return visit(ReadMiddleSquare(texts));
        case Method::MiddleProduct: return visit(ReadMiddleProduct(texts));
        case Method::ConstantMultiplier: return visit(ReadConstantMultiplier(texts));
        case Method::BlumBlumShub: return visit(ReadBlumBlumShub(texts));
    }
    return visit(ReadLinear(texts));  // not reached: every method is listed
}
