// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Internal to the almanac: the Moon's age and illuminated fraction for the daily pages.

#include "almanac/dailyevents.h"

#include <optional>

namespace almanac {

struct MoonPhase {
    double ageDays = 0.0;             // since the new moon before the instant
    double illuminatedFraction = 0.0; // 0 to 1
};

// At `hours` after 0 h UT of the day whose Julian date is `jd0`. The new moon is the
// instant at which the apparent ecliptic longitudes of date of the Sun and the Moon are
// equal: found on the tracks when they hold it, and otherwise from the ephemeris (a few
// places each side of it). `knownNewMoonJd`, a new moon found before for an earlier
// instant (UT Julian date), is taken when no other falls between.
struct NewMoonSearch {
    std::optional<double> knownNewMoonJd;
};
MoonPhase moonPhaseAt(const DaySky& sky, double jd0, double hours, NewMoonSearch& search);

} // namespace almanac
