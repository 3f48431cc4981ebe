// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/inversecorrections.h"

#include <cmath>

namespace exercises {

namespace {
constexpr double toleranceDegrees = 1e-10;
constexpr int maxSteps = 50;
}

almanac::Outcome<double> sextantAltitudeFor(double hoDegrees, const almanac::SightConditions& conditions,
                                            const almanac::BodyDisc& disc)
{
    almanac::SightConditions sight = conditions;
    sight.hsDegrees = hoDegrees;
    // A NaN miss never passes the tolerance test, so this bound is what ends such a search.
    for (int step = 0; step < maxSteps; ++step) {
        const auto corrected = almanac::correctAltitude(sight, disc);
        if (!corrected)
            return almanac::Outcome<double>::refused(corrected.error);
        const double miss = hoDegrees - corrected->hoDegrees;
        // Tested before the step, so the Hs returned is the one just corrected.
        if (std::fabs(miss) < toleranceDegrees)
            return almanac::Outcome<double>::ok(sight.hsDegrees);
        // With Ho 30.0°, if a trial Hs of 30.0° corrects to 29.9°, the miss of +0.1° makes the
        // next trial 30.1°.
        sight.hsDegrees += miss;
    }
    return almanac::Outcome<double>::refused("no sextant altitude gives that Ho");
}

} // namespace exercises
