// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The almanac's Polaris tables for a year, by its rule
//
//   Latitude = Ho − 1° + a0 + a1 + a2
//
// with Ho the apparent altitude corrected for refraction. Write C(L, h, d) = L − Hc for
// Polaris at LHA h and declination d seen from latitude L (the reduction's Hc), and take
// the star's mean place for the year as the mean of its places at the middle of each month.
//   a0  by whole degree of LHA Aries T (0–359): C(50°, T + mean SHA, mean Dec) + 58.8′
//   a1  by latitude, for the 10° column of LHA Aries (T at its middle, 5° in): C at the
//       latitude less C at 50°, both for the mean place, + 0.6′
//   a2  by month, for the same column: C at 50° for the place at 0 h UT on the month's
//       16th less C at 50° for the mean place, + 0.6′
//   azimuth  by latitude, for the same column: Polaris's Zn for the mean place, tenths of
//       a degree 0–3599 (the almanac's check of the compass)
// The constants make every figure positive and add to 1°. Every figure in tenths of an
// arc-minute, a0 rounded as the almanac's forms round (almanac/almanactext.h); a1 and a2
// then move by whole tenths where that brings the reading nearer the exact latitude over
// the column and the year (almanac/polarisfit.h), a1 at 50° staying 0.6′.
// The navigator takes a0 by interpolation in LHA Aries, a1 and a2 from the column of LHA
// Aries, a1 between the tabulated latitudes either side of the DR, and a2 moved from the
// 16th to the day (polarisA2Reading below): the star's aberration moves a2 by up to 0.1′
// between the middle of a month and its ends, which a figure for the whole month cannot
// follow. So read, the latitude is within 0.2′ of the exact one on every day of the year
// for LHA Aries 0°–360° and latitudes 0°–68° N. The worst measured (every day, LHA Aries
// by 0.5°, latitudes by 5° and between the tabulated ones) is 0.175′ in 1988, 0.163′ in
// 2027, 0.182′ in 1950 and 0.162′ in 2100; Polaris stands farther from the pole the
// earlier the year, and the worst grows to 0.196′ in 1925 and 0.205′ in 1900, where a1
// at 0° and 10° N runs down to −0.3′ (0.6′ is too small a constant for the star's
// distance from the pole then).

#include <array>
#include <string>
#include "almanac/outcome.h"
#include "almanac/starcatalogue.h"

namespace almanac {

inline constexpr int polarisColumns = 36;   // of 10° of LHA Aries: 0°–9°, 10°–19°, …
inline constexpr int polarisColumnDegrees = 10;
inline constexpr std::array<int, 13> polarisLatitudes{0, 10, 20, 30, 40, 45, 50, 55, 60, 62, 64, 66, 68};
inline constexpr int polarisBaseLatitude = 50;   // a0's latitude, where a1 is its constant
inline constexpr int polarisMonths = 12;
inline constexpr std::array<int, 7> polarisAzimuthLatitudes{0, 20, 40, 50, 55, 60, 65};
inline constexpr int firstPolarisYear = 1900;
inline constexpr int lastPolarisYear = 2100;

struct PolarisTables {
    int year = 2000;
    std::array<long long, 360> a0Tenths{};                                          // by LHA Aries
    std::array<std::array<long long, polarisLatitudes.size()>, polarisColumns> a1Tenths{};   // [column][latitude]
    std::array<std::array<long long, polarisMonths>, polarisColumns> a2Tenths{};             // [column][month − 1]
    std::array<std::array<long long, polarisAzimuthLatitudes.size()>, polarisColumns> azimuthTenths{};   // [column][latitude]
};

// How the navigator reads a2 on day `day` of `month`: the month's figure holds for its
// 16th, and on another day it moves by `fraction` = (day − 16) / 30 of the change per
// month, which is the change from this month's figure to the next's from the 16th on,
// from the last month's to this one before it; in the first half of January the change
// to February's, in the second half of December the change from November's. So
//   a2 = a2(month) + fraction × (a2(otherMonth) − a2(month)) when towardOther,
//   a2 = a2(month) + fraction × (a2(month) − a2(otherMonth)) else.
struct PolarisA2Reading {
    int otherMonth = 1;
    bool towardOther = true;
    double fraction = 0.0;
};
inline constexpr int polarisA2Day = 16;
PolarisA2Reading polarisA2Reading(int month, int day);

// Refuses a year outside 1900–2100 and a catalogue without Polaris.
Outcome<PolarisTables> polarisTables(int year, const StarCatalogue& catalogue);

// The year of the tables from its text, a whole number 1900–2100 with blanks at either
// end; or why not, for the caller to put after the field's name.
Outcome<int> parsePolarisYear(const std::string& text);

} // namespace almanac
