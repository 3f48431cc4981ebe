// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The daily pages as text, one tabulated figure a line, for a spreadsheet:
//   DATE<TAB>HOUR<TAB>WHAT<TAB>QUANTITY<TAB>VALUE
// DATE "2027-03-20"; HOUR two digits for an hourly figure ("05"), else empty; WHAT a
// body, a star or a latitude with its letter ("50N", "0N", "10S"); angles, declinations
// and times in the forms --almanac and --events print them (almanactext.h,
// dayeventlines.h). In this order, for each opening:
//   each day, each hour: Aries GHA; Venus, Mars, Jupiter, Saturn GHA and Dec; Sun GHA and
//     Dec; Moon GHA, v, Dec, d and HP
//   the middle day: each planet's v, d, Mag, SHA and Meridian passage; Aries Meridian
//     passage; each star's SHA and Dec
//   each day: Sun SD and d; Moon SD; Sun Equation of time at HOUR 00 and 12 ("+07:21",
//     minutes and seconds of time, apparent less mean); Sun meridian passage; Moon
//     meridian passage and Moon lower meridian passage; Moon age (whole days since the
//     new moon, at 12 h); Moon illuminated ("95 %", at 12 h)
//   the middle day, each latitude: Nautical twilight begins, Civil twilight begins,
//     Sunrise, Sunset, Civil twilight ends, Nautical twilight ends
//   each day, each latitude: Moonrise, Moonset ("none" when it falls on no minute of the
//     day)
// v and d as the pages print them: d without its sign, v with a minus only when it is
// negative; magnitudes one decimal ("-4.4", "0.6").

#include "almanac/dailypages.h"

#include <string>

namespace almanac {

// "72N", "0N", "35S".
std::string formatLatitudeLetter(int latitudeDegrees);
// "+07:21", "-14:05": seconds of time to the nearest second, signed.
std::string formatEquationOfTime(double seconds);
// Whole days, rounded down.
std::string formatMoonAge(double days);
// "95 %".
std::string formatIlluminated(double fraction);

// The lines of the openings, each ended by a newline.
std::string dailyPagesText(const std::vector<DailyOpening>& openings);

} // namespace almanac
