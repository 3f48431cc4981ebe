// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/sailing.h"

#include <cmath>
#include <numbers>

namespace exercises {

namespace {

constexpr double radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

double wrapLongitude(double degrees)
{
    // fmod keeps the sign of its dividend, so a negative remainder needs another 360: -190 gives
    // -10, then 350, then 170. Exactly 180 becomes -180.
    const double wrapped = std::fmod(degrees + 180.0, 360.0);
    return (wrapped < 0.0 ? wrapped + 360.0 : wrapped) - 180.0;
}

double tenths(double degrees) { return std::round(degrees * 600.0) / 600.0; }

} // namespace

Position offsetBy(const Position& from, const Offset& offset)
{
    // Latitude comes first, since the longitude step depends on the mid latitude. offsetMiles uses
    // the same mean, so each undoes the other up to rounding.
    const double lat = from.latitudeDegrees + offset.northMiles / 60.0;
    const double mid = radians((from.latitudeDegrees + lat) / 2.0);
    return {lat, wrapLongitude(from.longitudeEastDegrees + offset.eastMiles / (60.0 * std::cos(mid)))};
}

Position sail(const Position& from, double courseDegrees, double miles)
{
    const double c = radians(courseDegrees);
    return offsetBy(from, {miles * std::sin(c), miles * std::cos(c)});
}

Offset offsetMiles(const Position& from, const Position& to)
{
    const double mid = radians((from.latitudeDegrees + to.latitudeDegrees) / 2.0);
    // Wrapping takes the short way over the 180th meridian: from 179.9 to -179.9 is +0.2°, not
    // -359.8°.
    const double dLon = wrapLongitude(to.longitudeEastDegrees - from.longitudeEastDegrees);
    return {dLon * 60.0 * std::cos(mid), (to.latitudeDegrees - from.latitudeDegrees) * 60.0};
}

double distanceMiles(const Position& a, const Position& b)
{
    const Offset o = offsetMiles(a, b);
    return std::hypot(o.eastMiles, o.northMiles);
}

Position toTenths(const Position& p)
{
    // Wrapped after rounding, because rounding can reach 180: 179.9999 becomes 180, then -180.
    return {tenths(p.latitudeDegrees), wrapLongitude(tenths(p.longitudeEastDegrees))};
}

} // namespace exercises
