// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "almanac/body.h"
#include "almanac/civiltime.h"
#include "almanac/skyframe.h"
#include "almanac/starcatalogue.h"

#include <optional>

namespace almanac {

// The body's visual magnitude at the instant, where the body table gives it one: a star's
// from the star file (the Hipparcos Catalogue's V), a planet's from Meeus's expressions
// (Astronomical Algorithms, 2nd ed., ch. 41, the model libnova's ln_get_*_magnitude
// uses: the planet's distances from the Sun and the Earth and its phase angle, at TT;
// Saturn's rings added to it). None for the Sun, the Moon and Aries, for a star the file
// gives no magnitude, and outside the almanac's dates or UT range.
std::optional<double> visualMagnitude(const Body& body, const Instant& instant, const StarCatalogue& catalogue);
// The same, with `frame` the instant's (skyFrameAt(instant)), worked once for many bodies.
std::optional<double> visualMagnitude(const Body& body, const Instant& instant, const StarCatalogue& catalogue,
                                      const SkyFrame& frame);

// Internal to the almanac: a planet's magnitude from its astrometric place from the
// geocentre in `frame` (astrometricGeocentric, au), for a place already worked; none for
// a body that is not a planet.
std::optional<double> planetMagnitude(BodyKind kind, const SkyFrame& frame, const double astrometric[3]);

} // namespace almanac
