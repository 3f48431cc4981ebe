// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

namespace almanac {

// The almanac's printed forms. Every figure is rounded to 0.1 (minutes, miles or degrees
// of azimuth), halves away from zero; minutes that round to 60.0 carry into the degrees.
// A figure that is not a finite number prints as "?".

// "167 29.9", "0 36.4", "5 03.2": degrees unpadded, a blank, minutes with two digits before
// the point; a negative angle starts with "-" ("-2 05.3"). For altitudes, Hs, Ha, Ho, Hc.
std::string formatDegreesMinutes(double degrees);
// As formatDegreesMinutes, in [0, 360) after rounding: 359° 59.96′ prints "0 00.0". For GHA, SHA, LHA.
std::string formatAngle360(double degrees);
// "N 0 00.0", "S 16 45.2": north positive; a figure that rounds to zero is north.
std::string formatDeclination(double degrees);
// "205.2", "5.0": degrees with one decimal in [0, 360).
std::string formatAzimuth(double degrees);
// "+16.3", "-3.0": signed minutes; a figure that rounds to zero prints "+0.0".
std::string formatCorrection(double minutes);
// "16.3": unsigned minutes, for SD and HP.
std::string formatMinutes(double minutes);
// A figure in tenths as every form here rounds it (halves away from zero); nothing for a
// figure that is not a finite number or is beyond any the almanac prints.
std::optional<long long> roundedTenths(double value);

// Figures already in whole tenths of an arc-minute, as the tables work them exactly:
// "9 35.0" (formatDegreesMinutes's form), "4.0" (unsigned) and "+28.7" (signed, zero "+0.0").
std::string formatDegreesMinutesTenths(long long tenthsOfMinute);
std::string formatMinutesTenths(long long tenths);
std::string formatCorrectionTenths(long long tenths);
// "0.8 T", "1.2 A": miles; toward when the rounded figure is ≥ 0, so zero is "0.0 T".
std::string formatIntercept(double miles);

// The line of position as varnaby's intercept line reads it:
// "a 0.8 T, z 205.2, L 38 0.0 N, Lo 24 23.6 E" (minutes without padding here).
std::string formatLineOfPosition(double interceptMiles, double znDegrees, double latitudeDegrees,
                                 double longitudeEastDegrees);

} // namespace almanac
