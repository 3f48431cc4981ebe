// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "almanac/civiltime.h"
#include "almanac/corrections.h"
#include "almanac/dayevents.h"
#include "almanac/ephemeris.h"
#include "almanac/outcome.h"
#include "almanac/starcatalogue.h"

#include <optional>

namespace almanac {

// Where the Sun bears at its meridian passage, seen from the observer.
enum class MeridianBearing { North, South };

// A latitude by the Sun's meridian altitude. Longitude east positive, degrees; the
// bearing comes from the DR latitude when one is given (the Sun bears south from north
// of its declination), else from `bearing`.
struct NoonSightRequest {
    CivilDate date;
    double longitudeEastDegrees = 0.0;
    std::optional<double> drLatitudeDegrees;
    std::optional<MeridianBearing> bearing;
    std::optional<SightConditions> sight;
};

// The worked noon sight, unrounded: the passage (UT at that longitude), the Sun's
// almanac there, and with an Hs the corrections and the latitude, north positive:
//   bearing south  L = Dec + (90° − Ho)
//   bearing north  L = Dec − (90° − Ho)
struct NoonSightWork {
    DayEvent passage;
    AlmanacEntry entry;
    std::optional<MeridianBearing> bearing;
    std::optional<AltitudeCorrections> corrections;
    std::optional<double> latitudeDegrees;
};

// Refuses what the almanac and the corrections refuse, a longitude beyond 180°, a day
// without a passage of the Sun at that longitude, an Hs without a way to tell the
// bearing (or a DR latitude on the Sun's declination, where it passes the zenith), and a
// latitude beyond 90°, which no observer has.
Outcome<NoonSightWork> workNoonSight(const NoonSightRequest& request);

// A latitude by Polaris: the almanac's Polaris at the instant, seen from the longitude
// east (degrees) with that sextant altitude.
struct PolarisSightRequest {
    Instant instant;
    double longitudeEastDegrees = 0.0;
    SightConditions sight;
    // The DR latitude, north; where two latitudes give the altitude (Polaris within
    // a degree of the zenith) the nearer is taken, else the one below Polaris's culmination.
    std::optional<double> drLatitudeDegrees;
};

// The latitude at which the reduction's Hc of Polaris at that longitude and instant is
// Ho, found by halving a bracket on the reduction to within 1e-7°, not by the almanac's
// small tables.
struct PolarisSightWork {
    AlmanacEntry entry;
    AltitudeCorrections corrections;
    double latitudeDegrees = 0.0;
};

// Refuses what the almanac and the corrections refuse, a longitude beyond 180°, a DR
// latitude south or beyond 90°, and an Ho that Polaris reaches at no latitude at that
// longitude and instant.
Outcome<PolarisSightWork> workPolarisSight(const PolarisSightRequest& request, const StarCatalogue& catalogue);

} // namespace almanac
