// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Internal to the almanac: a solar-system body seen from the geocentre.

#include "almanac/body.h"
#include "almanac/skyframe.h"

namespace almanac {

class TheorySamples;

// The body's astrometric place from the geocentre at the frame's TT: where it was when
// the light now arriving left it, in BCRS (ICRS) axes, au. Sun, Moon and the four planets.
// With `samples` (of the body, covering the light time) the theory's places come from
// them instead of its series.
void astrometricGeocentric(BodyKind kind, const SkyFrame& frame, double place[3],
                           const TheorySamples* samples = nullptr);

// The body's apparent place of date (radians: right ascension from the true equinox,
// declination) and its light-time distance, km: the almanac's figures.
void apparentPlace(BodyKind kind, const SkyFrame& frame, double& ra, double& dec, double& km,
                   const TheorySamples* samples = nullptr);
// The same from an astrometric place already worked (astrometricGeocentric).
void apparentFromAstrometric(const SkyFrame& frame, const double astrometric[3], double& ra, double& dec, double& km);

// The series' own place at a TT Julian date, au: a planet's heliocentric one (VSOP87,
// J2000 equatorial axes) or the Moon's geocentric one (ELP, GCRS axes). Not the Sun.
void theoryPlace(BodyKind kind, double jdTt, double place[3]);

} // namespace almanac
