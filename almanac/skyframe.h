// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Earth's place and orientation at one instant, shared by every body computed at it.
// Internal to the almanac: it carries ERFA's own types.

#include "almanac/civiltime.h"

#include <erfa.h>

namespace almanac {

struct SkyFrame {
    double ut1[2] = {0, 0};  // two-part Julian dates
    double tt[2] = {0, 0};
    eraASTROM astrom{};      // ERFA's star-independent parameters, geocentre, GCRS → CIRS
    double earthHelio[2][3]{}; // the Earth from the Sun, BCRS axes, au and au/day
    double earthBary[2][3]{};  // the Earth from the barycentre
    double equationOfOrigins = 0.0; // ERA − GAST, radians
    double gast = 0.0;              // Greenwich apparent sidereal time, radians in [0, 2π)
};

SkyFrame skyFrameAt(const Instant& instant);
// The frame at a UT Julian date given as 0 h of a day and a fraction of a day, which may
// lie outside [0, 1) (the day's neighbours). Unchecked: the caller keeps to the almanac's
// range, give or take a day.
SkyFrame skyFrameAt(double julianDay0h, double dayFraction);

// The slow part of a frame (the Earth's ephemeris and the precession-nutation series),
// which changes smoothly: the Earth's places and velocities as in SkyFrame, and the CIP's
// X and Y, the CIO locator s and the equation of the origins, radians.
struct FrameSeries {
    double earthHelio[2][3]{};
    double earthBary[2][3]{};
    double cipX = 0.0, cipY = 0.0, cioLocator = 0.0, equationOfOrigins = 0.0;
};
// The series at the TT of the UT instant, as skyFrameAt works them.
FrameSeries frameSeriesAt(double julianDay0h, double dayFraction);
// The frame of that instant from its series (worked there, or interpolated to it).
SkyFrame skyFrameFrom(double julianDay0h, double dayFraction, const FrameSeries& series);

// The equinox-based apparent right ascension and declination of a CIRS direction.
void apparentPlace(const SkyFrame& frame, const double cirs[3], double& ra, double& dec);

} // namespace almanac
