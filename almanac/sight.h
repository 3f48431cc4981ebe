// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "almanac/body.h"
#include "almanac/civiltime.h"
#include "almanac/corrections.h"
#include "almanac/ephemeris.h"
#include "almanac/outcome.h"
#include "almanac/reduction.h"
#include "almanac/starcatalogue.h"

#include <optional>

namespace almanac {

// A body at an instant, for the almanac.
struct AlmanacRequest {
    Body body;
    Instant instant;
};

// A sight to reduce from an assumed position (north and east positive, degrees): either
// a body at an instant, whose GHA and declination the almanac gives, or a triangle
// given by its declination and LHA. With an Hs, the altitude is corrected and the
// intercept found.
struct SightRequest {
    double latitudeDegrees = 0.0;
    double longitudeEastDegrees = 0.0;
    std::optional<AlmanacRequest> almanac;
    double declinationDegrees = 0.0;  // without the almanac
    double lhaDegrees = 0.0;          // without the almanac
    std::optional<SightConditions> sight;
};

// The worked sight, unrounded.
struct SightWork {
    std::optional<AlmanacEntry> entry;  // with the almanac
    Reduction reduction;
    std::optional<AltitudeCorrections> corrections;  // with an Hs
    std::optional<double> interceptMiles;            // with an Hs
};

// What the almanac gives the altitude corrections for that body (SD of the Sun and Moon,
// HP of the Moon, Venus and Mars, the Sun's 0.15′; nothing for the others).
BodyDisc bodyDisc(BodyKind kind, const AlmanacEntry& entry);

// Refuses Aries (it has no altitude), and what the almanac, the corrections and the
// reduction refuse.
Outcome<SightWork> workSight(const SightRequest& request, const StarCatalogue& catalogue);

} // namespace almanac
