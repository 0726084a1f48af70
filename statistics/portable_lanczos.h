// SPDX-License-Identifier: GPL-3.0-or-later
// The Lanczos approximation behind Boost.Math's Γ, log Γ and incomplete
// gamma in double (every chi-square p-value), evaluated the same way on
// every machine. Boost's own (lanczos13m53) sums its rational functions
// with SSE2 code where the processor has it and as plain rational
// evaluations elsewhere (WebAssembly); the two round differently, one or
// two units in the last place of a p-value apart. This is the same
// approximation, always summed the plain way. math_policy.h makes it the
// one Boost uses for double.
#pragma once

#include <boost/math/special_functions/lanczos.hpp>
#include <boost/math/tools/rational.hpp>
#include <cstdint>

struct PortableLanczos : boost::math::lanczos::lanczos13m53 {
    // The sum S(z) of the approximation Γ(z) = S(z)·((z + g − ½)/e)^(z − ½), g = g().
    static double lanczos_sum(double z) { return boost::math::tools::evaluate_rational(kSum, kDenominator, z); }
    // S(z)·e⁻ᵍ, the form Boost's incomplete gamma takes.
    static double lanczos_sum_expG_scaled(double z) {
        return boost::math::tools::evaluate_rational(kSumExpGScaled, kDenominator, z);
    }

private:
    // Boost's coefficients for N = 13, g = 6.0246800407767295837 (lanczos13m53).
    static constexpr double kSum[13] = {
        23531376880.41075968857200767445163675473,
        42919803642.64909876895789904700198885093,
        35711959237.35566804944018545154716670596,
        17921034426.03720969991975575445893111267,
        6039542586.35202800506429164430729792107,
        1439720407.311721673663223072794912393972,
        248874557.8620541565114603864132294232163,
        31426415.58540019438061423162831820536287,
        2876370.628935372441225409051620849613599,
        186056.2653952234950402949897160456992822,
        8071.672002365816210638002902272250613822,
        210.8242777515793458725097339207133627117,
        2.506628274631000270164908177133837338626,
    };
    static constexpr double kSumExpGScaled[13] = {
        56906521.91347156388090791033559122686859,
        103794043.1163445451906271053616070238554,
        86363131.28813859145546927288977868422342,
        43338889.32467613834773723740590533316085,
        14605578.08768506808414169982791359218571,
        3481712.15498064590882071018964774556468,
        601859.6171681098786670226533699352302507,
        75999.29304014542649875303443598909137092,
        6955.999602515376140356310115515198987526,
        449.9445569063168119446858607650988409623,
        19.51992788247617482847860966235652136208,
        0.5098416655656676188125178644804694509993,
        0.006061842346248906525783753964555936883222,
    };
    // z(z + 1)…(z + 11) as a polynomial in z.
    static constexpr std::uint32_t kDenominator[13] = {0u, 39916800u, 120543840u, 150917976u, 105258076u,
                                                       45995730u, 13339535u, 2637558u, 357423u, 32670u,
                                                       1925u, 66u, 1u};
};
