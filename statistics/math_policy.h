// SPDX-License-Identifier: GPL-3.0-or-later
// The one policy of every Boost.Math call in the program. Domain, pole,
// overflow and evaluation errors throw, and each caller catches them;
// underflow and denormals give the value Boost computes. double is never
// promoted to long double: its width differs between machines (80-bit x87
// natively, 128-bit software in WebAssembly), and the same input must give
// the same bits everywhere. For the same reason Boost's Γ and incomplete
// gamma in double take PortableLanczos (below): every translation unit that
// uses Boost.Math includes this header.
#pragma once

#include <boost/math/policies/policy.hpp>
#include <boost/math/special_functions/lanczos.hpp>

#include "statistics/portable_lanczos.h"

using MathPolicy = boost::math::policies::policy<
    boost::math::policies::domain_error<boost::math::policies::throw_on_error>,
    boost::math::policies::overflow_error<boost::math::policies::throw_on_error>,
    boost::math::policies::evaluation_error<boost::math::policies::throw_on_error>,
    boost::math::policies::pole_error<boost::math::policies::throw_on_error>,
    boost::math::policies::underflow_error<boost::math::policies::ignore_error>,
    boost::math::policies::denorm_error<boost::math::policies::ignore_error>,
    boost::math::policies::promote_float<false>, boost::math::policies::promote_double<false>>;

// Boost picks its Lanczos approximation by type and policy; for double,
// under any policy (Boost passes its normalised copies of MathPolicy on),
// the one summed the same way everywhere.
template <class Policy>
struct boost::math::lanczos::lanczos<double, Policy> {
    using type = PortableLanczos;
};
