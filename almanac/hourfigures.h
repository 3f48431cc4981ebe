// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A body's figures at a whole hour of UT as the almanac's daily page prints them, in
// tenths of an arc-minute (declination north positive). The figures are the almanac's
// own (almanac/ephemeris.h) at the whole hour, each rounded to 0.1′ as the page rounds
// it; v and d are worked from those rounded figures, so the next hour's GHA is this
// hour's plus the hour's increment plus v exactly:
//   v  the next hour's GHA less this one's, less 15° 00.0′ (planets) or 14° 19.0′ (the
//      Moon); signed, negative when the body falls behind the table's rate. None for
//      the Sun and the stars.
//   d  the size of the hour's change of declination, unsigned as the page prints it;
//      `declinationGrows` says whether the declination moves away from the equator in
//      that hour (then the d correction adds to its size). None for the stars.
//   HP the Moon's (and Venus's and Mars's) horizontal parallax at the hour.
// For a star the hour's GHA is that of Aries; its SHA and declination are printed beside.

#include <optional>
#include "almanac/body.h"
#include "almanac/civiltime.h"
#include "almanac/outcome.h"
#include "almanac/starcatalogue.h"

namespace almanac {

struct HourFigures {
    long long ghaTenths = 0;       // [0, 216000): the body's, or Aries' for a star
    long long decTenths = 0;       // north positive
    std::optional<long long> shaTenths;   // stars
    std::optional<long long> vTenths;     // Moon and planets
    std::optional<long long> dTenths;     // Sun, Moon and planets: unsigned
    bool declinationGrows = false;        // with d
    bool declinationMovesNorth = false;   // with d: names a declination of 0.0 after the hour
    std::optional<long long> hpTenths;    // Moon, Venus, Mars
};

// The page's figures for `hour` (0–23) of `date`. Refuses what the almanac refuses, and
// the last hour of the almanac's range, which has no next hour for v and d.
Outcome<HourFigures> hourFigures(const Body& body, const CivilDate& date, int hour, const StarCatalogue& catalogue);

} // namespace almanac
