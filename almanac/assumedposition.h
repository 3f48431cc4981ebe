// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The assumed position of a sight worked by the tables, in tenths of an arc-minute
// (latitude north positive, longitude east positive):
//   latitude   the whole degree nearest the DR latitude (a DR on the half degree goes
//              away from the equator); the tables end at 89°, so a DR beyond 89° 30′ is
//              refused.
//   longitude  of all the longitudes whose minutes make LHA = GHA + longitude a whole
//              degree (west: the GHA's minutes; east: 60′ less them), the one nearest the
//              DR, as the DR is read to 0.1′; half a degree either way goes west. It may
//              lie across the prime or the 180th meridian from the DR. In (−180°, 180°]:
//              180° is named east, 0° east.
//   LHA        GHA + longitude, whole degrees 0–359.

#include "almanac/outcome.h"

namespace almanac {

struct AssumedPosition {
    long long latitudeTenths = 0;    // a whole degree: a multiple of 600
    long long longitudeTenths = 0;   // east positive
    int lhaDegrees = 0;
};

// `ghaTenths` in [0, 216000); the DR in degrees.
Outcome<AssumedPosition> assumedPosition(long long ghaTenths, double drLatitudeDegrees, double drLongitudeEastDegrees);

// The longitude rule alone, for a GHA and a DR longitude both in tenths.
long long assumedLongitudeTenths(long long ghaTenths, long long drLongitudeEastTenths);

} // namespace almanac
