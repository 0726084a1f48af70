// SPDX-License-Identifier: GPL-3.0-or-later
// From a method and its typed texts to the recurrence its row of
// METHOD_ROWS reads.
#pragma once

#include <cstddef>
#include <tuple>

#include "generators/generated_sequence.h"
#include "generators/method.h"

namespace method_rows {

// visit(the recurrence of the row-th row, from the K-th row on).
template <std::size_t K, typename Visit>
decltype(auto) VisitFrom(std::size_t row, TypedTexts texts, Visit& visit) {
    if constexpr (K + 1 < std::tuple_size_v<decltype(METHOD_ROWS)>) {
        if (row != K) return VisitFrom<K + 1>(row, texts, visit);
    }
    return visit(std::get<K>(METHOD_ROWS).read(texts));
}

}  // namespace method_rows

// Calls visit with the method's recurrence read from the texts and returns
// what it returns, the same type for every method.
template <typename Visit>
decltype(auto) VisitRecurrence(Method method, TypedTexts texts, Visit&& visit) {
    return method_rows::VisitFrom<0>(static_cast<std::size_t>(method), texts, visit);
}
