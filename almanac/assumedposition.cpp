// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/assumedposition.h"

#include <cmath>
#include "almanac/almanactext.h"

namespace almanac {

namespace {

constexpr long long tenthsPerDegree = 600;
constexpr long long halfCircle = 180 * tenthsPerDegree;
constexpr long long fullCircle = 360 * tenthsPerDegree;
constexpr int lastTableLatitude = 89;

long long modulo(long long a, long long m)
{
    a %= m;
    return a < 0 ? a + m : a;
}

// Into (−180°, 180°].
long long normalizedLongitude(long long tenths)
{
    tenths = modulo(tenths, fullCircle);
    return tenths > halfCircle ? tenths - fullCircle : tenths;
}

} // namespace

long long assumedLongitudeTenths(long long ghaTenths, long long drLongitudeEastTenths)
{
    // How far the DR lies east of the nearest such longitude at or west of it.
    const long long east = modulo(ghaTenths + drLongitudeEastTenths, tenthsPerDegree);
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
    const long long degrees = (2 * size + tenthsPerDegree) / (2 * tenthsPerDegree);  // halves away from 0
    if (degrees > lastTableLatitude)
        return Result::refused("the sight reduction tables end at latitude 89°");
    AssumedPosition ap;
    ap.latitudeTenths = (*lat < 0 ? -degrees : degrees) * tenthsPerDegree;
    ap.longitudeTenths = assumedLongitudeTenths(modulo(ghaTenths, fullCircle), normalizedLongitude(*lon));
    ap.lhaDegrees = int(modulo(ghaTenths + ap.longitudeTenths, fullCircle) / tenthsPerDegree);
    return Result::ok(ap);
}

} // namespace almanac
