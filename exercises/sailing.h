// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Short runs and small offsets on the sea, by mid-latitude sailing: a mile is a minute
// of latitude, and a minute of longitude is cos(mid latitude) miles. Over the few miles
// of a DR's error or a run between sights the flat figure is within a thousandth of a
// mile of the rhumb line. Latitude north and longitude east positive, degrees; courses
// and bearings true, degrees clockwise from north.

namespace exercises {

struct Position {
    double latitudeDegrees = 0.0;
    double longitudeEastDegrees = 0.0;
};

// Where a run of `miles` on `courseDegrees` from `from` ends; longitude in [-180, 180).
Position sail(const Position& from, double courseDegrees, double miles);

// `to` seen from `from`, miles east and north.
struct Offset {
    double eastMiles = 0.0;
    double northMiles = 0.0;
};
Offset offsetMiles(const Position& from, const Position& to);
Position offsetBy(const Position& from, const Offset& offset);
double distanceMiles(const Position& a, const Position& b);

// The position on whole tenths of an arc-minute, as the exercises print it.
Position toTenths(const Position& p);

} // namespace exercises
