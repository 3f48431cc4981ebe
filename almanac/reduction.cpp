// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/reduction.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace almanac {

namespace {
// Solves the navigational triangle in radians while its callers deal in degrees. An hour angle
// from localHourAngle goes into reduce, and the altitude found there goes into interceptMiles; no
// state is shared.
constexpr double degToRad = std::numbers::pi / 180.0;

double normalized360(double degrees)
{
    double r = std::fmod(degrees, 360.0);
    if (r < 0.0)
        r += 360.0;
    // Adding 360 to a remainder such as -1e-15 rounds to exactly 360, outside the half-open range,
    // so it becomes 0.
    return r >= 360.0 ? 0.0 : r;
}
} // namespace

double localHourAngle(double ghaDegrees, double longitudeEastDegrees)
{
    return normalized360(ghaDegrees + longitudeEastDegrees);
}

Outcome<Reduction> reduce(double latitudeDegrees, double declinationDegrees, double lhaDegrees)
{
    // NaN compares false, so it would pass both range tests below.
    if (!std::isfinite(latitudeDegrees) || !std::isfinite(declinationDegrees) || !std::isfinite(lhaDegrees))
        return Outcome<Reduction>::refused("an angle of the triangle is not a number");
    if (std::fabs(latitudeDegrees) > 90.0)
        return Outcome<Reduction>::refused("the latitude is beyond 90°");
    if (std::fabs(declinationDegrees) > 90.0)
        return Outcome<Reduction>::refused("the declination is beyond 90°");
    const double L = latitudeDegrees * degToRad, d = declinationDegrees * degToRad;
    Reduction r;
    r.lhaDegrees = normalized360(lhaDegrees);
    const double t = r.lhaDegrees * degToRad;
    const double sinHc = std::sin(L) * std::sin(d) + std::cos(L) * std::cos(d) * std::cos(t);
    // Rounding can carry the sine just past 1, where asin gives NaN.
    r.hcDegrees = std::asin(std::clamp(sinHc, -1.0, 1.0)) / degToRad;
    // With L = 0, d = 0 and t = 90° this is atan2(-1, 0) = -90°, then 270°: a body due west.
    const double z = std::atan2(-std::cos(d) * std::sin(t),
                                std::cos(L) * std::sin(d) - std::sin(L) * std::cos(d) * std::cos(t));
    r.znDegrees = normalized360(z / degToRad);
    return Outcome<Reduction>::ok(r);
}

double interceptMiles(double hoDegrees, double hcDegrees)
{
    return (hoDegrees - hcDegrees) * 60.0;
}

} // namespace almanac
