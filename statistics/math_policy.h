// SPDX-License-Identifier: GPL-3.0-or-later
// The one policy of every Boost.Math call in the program. Domain, pole,
// overflow and evaluation errors throw, and each caller catches them;
// underflow and denormals give the value Boost computes. double is never
// promoted to long double: its width differs between machines (80-bit x87
// natively, 128-bit software in WebAssembly), and the same input must give
// the same bits everywhere.
#pragma once

#include <boost/math/policies/policy.hpp>

using MathPolicy = boost::math::policies::policy<
    boost::math::policies::domain_error<boost::math::policies::throw_on_error>,
    boost::math::policies::overflow_error<boost::math::policies::throw_on_error>,
    boost::math::policies::evaluation_error<boost::math::policies::throw_on_error>,
    boost::math::policies::pole_error<boost::math::policies::throw_on_error>,
    boost::math::policies::underflow_error<boost::math::policies::ignore_error>,
    boost::math::policies::denorm_error<boost::math::policies::ignore_error>,
    boost::math::policies::promote_float<false>, boost::math::policies::promote_double<false>>;
