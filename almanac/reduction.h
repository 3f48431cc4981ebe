// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "almanac/outcome.h"

namespace almanac {

// The navigational triangle solved from the assumed position: angles in degrees,
// latitude and declination north positive, longitude east positive.
struct Reduction {
    double lhaDegrees = 0.0;  // [0, 360), westward
    double hcDegrees = 0.0;   // negative below the horizon
    double znDegrees = 0.0;   // true azimuth, [0, 360)
};

// LHA = GHA + longitude east, mod 360.
double localHourAngle(double ghaDegrees, double longitudeEastDegrees);

// sin Hc = sin L sin d + cos L cos d cos LHA;
// Zn = atan2(−cos d sin LHA, cos L sin d − sin L cos d cos LHA), mod 360.
// Refuses a latitude or declination beyond 90°.
Outcome<Reduction> reduce(double latitudeDegrees, double declinationDegrees, double lhaDegrees);

// The intercept a = Ho − Hc in nautical miles (arc-minutes): toward when ≥ 0.
double interceptMiles(double hoDegrees, double hcDegrees);

} // namespace almanac
