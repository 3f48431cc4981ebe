// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "almanac/corrections.h"
#include "almanac/outcome.h"

#include <string>

namespace almanac {

// Readers of the figures a navigator types, each refusing with a sentence that names the
// figure (`what`, e.g. "Hs") and the text. Blanks at either end are ignored; letters of
// hemispheres, units and limbs in any case.

// The ranges the readers of the observing conditions below take, ends included, in the
// units they read: what a field or an option of these conditions holds.
struct ValueRange {
    double low, high;
    constexpr bool contains(double v) const { return v >= low && v <= high; }
};
inline constexpr ValueRange heightOfEyeRangeMetres{0.0, 1000.0};
inline constexpr ValueRange indexCorrectionRangeMinutes{-600.0, 600.0};
inline constexpr ValueRange temperatureRangeC{-80.0, 60.0};
inline constexpr ValueRange pressureRangeHpa{500.0, 1100.0};

// Degrees and minutes "24 05.0" (minutes below 60) or decimal degrees "24.0833"; not
// negative. The marks of the almanac's print are taken too: a degree sign after the
// degrees and a minute mark (′ or ') after the minutes, "24°05.0′", "24° 05.0'", "24.0833°".
Outcome<double> parseAngle(const std::string& text, const std::string& what);
// An hour angle, LHA or GHA: as parseAngle, below 360°.
Outcome<double> parseHourAngle(const std::string& text, const std::string& what);
// Latitude or declination with N or S after or before ("39 50.6N", "38N", "38 n",
// "S 16° 45.2′"), north positive, at most 90°.
Outcome<double> parseNorthSouth(const std::string& text, const std::string& what);
// Longitude with E or W after or before ("24.3926E", "24 23.6 W", "W 122°"), east
// positive, at most 180°.
Outcome<double> parseEastWest(const std::string& text, const std::string& what);
// Signed minutes ("-1.2", "+0.5", "2"), within indexCorrectionRangeMinutes.
Outcome<double> parseSignedMinutes(const std::string& text, const std::string& what);
// Height of eye with its unit, "3m" or "10ft" (a blank between allowed), as metres,
// within heightOfEyeRangeMetres.
Outcome<double> parseHeightOfEye(const std::string& text);
// "lower", "upper", "centre" (or "center").
Outcome<Limb> parseLimb(const std::string& text);
// Air temperature °C within temperatureRangeC, and pressure hPa within pressureRangeHpa.
Outcome<double> parseTemperature(const std::string& text);
Outcome<double> parsePressure(const std::string& text);

} // namespace almanac
