// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "almanac/body.h"
#include "almanac/civiltime.h"
#include "almanac/skyframe.h"
#include "almanac/starcatalogue.h"

#include <optional>

namespace almanac {

// The body's visual magnitude at the instant, where the body table gives it one: a star's
// from the star file (the Hipparcos Catalogue's V), a planet's from libnova's magnitude
// model (Meeus's expressions from the planet's distances and phase angle, at TT; Saturn's
// rings added to it). None for
// the Sun, the Moon and Aries, for a star the file gives no magnitude, and outside the
// almanac's dates or UT range.
std::optional<double> visualMagnitude(const Body& body, const Instant& instant, const StarCatalogue& catalogue);
// The same, with `frame` the instant's (skyFrameAt(instant)), worked once for many bodies.
std::optional<double> visualMagnitude(const Body& body, const Instant& instant, const StarCatalogue& catalogue,
                                      const SkyFrame& frame);

} // namespace almanac
