// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "almanac/body.h"
#include "almanac/civiltime.h"
#include "almanac/outcome.h"
#include "almanac/starcatalogue.h"

#include <optional>

namespace almanac {

// One body's figures as the nautical almanac tabulates them: apparent geocentric places
// referred to the true equator and equinox of date. Angles in degrees, GHA and SHA in
// [0, 360) measured westward from Greenwich and from the equinox, declination north
// positive; SD and HP in arc-minutes. The Earth turns with UT taken as UT1 (GAST, IAU
// 2006/2000A); the bodies are placed at TT = UT + ΔT (deltat.h).
//   Sun: ERFA's eraEpv00. Moon: libnova's ELP 2000-82B, truncated at its precision
//   argument 1e-7 (within 0.005' of the full series; its light time from ERFA's
//   eraMoon98). Planets: libnova's VSOP87 heliocentric
//   places (its light time taken from ERFA's quicker eraPlan94) with ERFA's Earth. Stars: the catalogue through ERFA's eraAtciq (proper
//   motion, parallax, light deflection, aberration). All from the geocentre, corrected
//   for light time and annual aberration, then by ERFA's IAU 2006/2000A precession-nutation.
struct AlmanacEntry {
    double ghaDegrees = 0.0;    // of Aries itself for Aries
    double decDegrees = 0.0;    // 0 for Aries
    std::optional<double> shaDegrees;  // stars
    double ghaAriesDegrees = 0.0;
    std::optional<double> sdMinutes;   // Sun, Moon
    std::optional<double> hpMinutes;   // Moon, Venus, Mars
    double distanceKm = 0.0;           // solar system bodies: geocentric, light-time corrected
};

// Refuses a date outside the almanac's range or that does not exist, a UT outside
// [0 h, 24 h) and a star not in the catalogue.
Outcome<AlmanacEntry> almanacEntry(const Body& body, const Instant& instant, const StarCatalogue& catalogue);

// The almanac's physical constants, km.
inline constexpr double earthEquatorialRadiusKm = 6378.14;
inline constexpr double sunRadiusKm = bodies::sunRadiusKm;
inline constexpr double moonRadiusKm = bodies::moonRadiusKm;

} // namespace almanac
