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
//   a2  by month, for the same column: C at 50° for the place at the month's middle less
//       C at 50° for the mean place, + 0.6′
//   azimuth  by latitude, for the same column: Polaris's Zn for the mean place, tenths of
//       a degree 0–3599 (the almanac's check of the compass)
// The constants make every figure positive and add to 1°. The navigator takes a0 by
// interpolation in LHA Aries, a1 and a2 from the column of LHA Aries, a1 between the
// tabulated latitudes either side of the DR. Every figure in tenths of an arc-minute,
// rounded as the almanac's forms round (almanac/almanactext.h). So read, the latitude is
// within 0.2′ of the exact one at the middle of the month and within 0.25′ on any day:
// a2 holds for the whole month, while the star's aberration moves it up to 0.1′ by the
// month's ends.

#include <array>
#include <string>
#include "almanac/outcome.h"
#include "almanac/starcatalogue.h"

namespace almanac {

inline constexpr int polarisColumns = 36;   // of 10° of LHA Aries: 0°–9°, 10°–19°, …
inline constexpr int polarisColumnDegrees = 10;
inline constexpr std::array<int, 13> polarisLatitudes{0, 10, 20, 30, 40, 45, 50, 55, 60, 62, 64, 66, 68};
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

// Refuses a year outside 1900–2100 and a catalogue without Polaris.
Outcome<PolarisTables> polarisTables(int year, const StarCatalogue& catalogue);

// The year of the tables from its text, a whole number 1900–2100 with blanks at either
// end; or why not, for the caller to put after the field's name.
Outcome<int> parsePolarisYear(const std::string& text);

} // namespace almanac
