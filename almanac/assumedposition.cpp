// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/assumedposition.h"

#include <cmath>
#include "almanac/almanactext.h"
#include "almanac/tablessteps.h"

namespace almanac {

namespace {

// Picks the whole-degree latitude and the longitude that turn a sight into table arguments, all in
// integer tenths of a minute. assumedPosition rounds and checks the DR, then
// assumedLongitudeTenths chooses the longitude on which the exact LHA depends.
constexpr long long halfCircle = fullCircleTenths / 2;
constexpr int lastTableLatitude = 89;

// Into (−180°, 180°].
long long normalizedLongitude(long long tenths)
{
    tenths = withinCircle(tenths);
    // Strictly greater, so 180° stays east while 181° becomes -179°.
    return tenths > halfCircle ? tenths - fullCircleTenths : tenths;
}

} // namespace

long long assumedLongitudeTenths(long long ghaTenths, long long drLongitudeEastTenths)
{
    // How far the DR lies east of the nearest such longitude at or west of it.
    const long long east = withinCircle(ghaTenths + drLongitudeEastTenths, tenthsPerDegree);
    // With GHA 60200 and DR 9300 the sum is 69500, 500 past a whole degree: west is 8800, and as
    // 1000 > 600 the answer is 9400, LHA 116°.
    const long long west = drLongitudeEastTenths - east;
    return normalizedLongitude(2 * east <= tenthsPerDegree ? west : west + tenthsPerDegree);
}

Outcome<AssumedPosition> assumedPosition(long long ghaTenths, double drLatitudeDegrees, double drLongitudeEastDegrees)
{
    using Result = Outcome<AssumedPosition>;
    const auto lat = roundedTenths(drLatitudeDegrees * 60.0);
    const auto lon = roundedTenths(drLongitudeEastDegrees * 60.0);
    if (!lat || !lon || std::fabs(drLatitudeDegrees) > 90.0)
        return Result::refused("the DR is not a position on the Earth");
    const long long size = *lat < 0 ? -*lat : *lat;
    // Works on the size because integer division cuts towards zero. 38° 30.0′ is (46200 + 600) /
    // 1200 = 39, and 89° 30.0′ gives 90, which is refused.
    const long long degrees = (2 * size + tenthsPerDegree) / (2 * tenthsPerDegree);  // halves away from 0
    if (degrees > lastTableLatitude)
        return Result::refused("the sight reduction tables end at latitude 89°");
    AssumedPosition ap;
    ap.latitudeTenths = (*lat < 0 ? -degrees : degrees) * tenthsPerDegree;
    ap.longitudeTenths = assumedLongitudeTenths(withinCircle(ghaTenths), normalizedLongitude(*lon));
    // Divides without remainder: the longitude was chosen for that, and a wrap by a full circle
    // keeps whole degrees whole.
    ap.lhaDegrees = int(withinCircle(ghaTenths + ap.longitudeTenths) / tenthsPerDegree);
    return Result::ok(ap);
}

} // namespace almanac
