// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Internal to the almanac: the almanac of many bodies at one instant, the Earth's place
// and orientation (the costly part: the nutation series) worked out once for them all.

#include "almanac/ephemeris.h"
#include "almanac/skyframe.h"

namespace almanac {

// As almanacEntry, in a frame of an instant almanacEntry would take; the body is one the
// catalogue holds (unchecked).
AlmanacEntry almanacEntryInFrame(const Body& body, const SkyFrame& frame, const StarCatalogue& catalogue);

} // namespace almanac
