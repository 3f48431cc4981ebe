// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Internal to the almanac: a solar-system body seen from the geocentre.

#include "almanac/body.h"
#include "almanac/skyframe.h"

namespace almanac {

// The body's astrometric place from the geocentre at the frame's TT: where it was when
// the light now arriving left it, in BCRS (ICRS) axes, au. Sun, Moon and the four planets.
void astrometricGeocentric(BodyKind kind, const SkyFrame& frame, double place[3]);

// The body's apparent place of date (radians: right ascension from the true equinox,
// declination) and its light-time distance, km: the almanac's figures.
void apparentPlace(BodyKind kind, const SkyFrame& frame, double& ra, double& dec, double& km);

} // namespace almanac
