// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "almanac/corrections.h"
#include "almanac/outcome.h"

#include <string>

namespace almanac {

// Readers of the figures a navigator types, each refusing with a sentence that names the
// figure (`what`, e.g. "Hs") and the text. Blanks at either end are ignored; letters of
// hemispheres, units and limbs in any case.

// Degrees and minutes "24 05.0" (minutes below 60) or decimal degrees "24.0833"; not negative.
Outcome<double> parseAngle(const std::string& text, const std::string& what);
// An hour angle, LHA or GHA: as parseAngle, below 360°.
Outcome<double> parseHourAngle(const std::string& text, const std::string& what);
// Latitude or declination with N or S after ("39 50.6N", "38N", "38 n"), north positive,
// at most 90°.
Outcome<double> parseNorthSouth(const std::string& text, const std::string& what);
// Longitude with E or W after ("24.3926E", "24 23.6 W"), east positive, at most 180°.
Outcome<double> parseEastWest(const std::string& text, const std::string& what);
// Signed minutes ("-1.2", "+0.5", "2"), within ±600′ (10°).
Outcome<double> parseSignedMinutes(const std::string& text, const std::string& what);
// Height of eye with its unit, "3m" or "10ft" (a blank between allowed), as metres,
// from 0 to 1000 m.
Outcome<double> parseHeightOfEye(const std::string& text);
// "lower", "upper", "centre" (or "center").
Outcome<Limb> parseLimb(const std::string& text);
// Air temperature °C, from −80 to 60, and pressure hPa, from 500 to 1100.
Outcome<double> parseTemperature(const std::string& text);
Outcome<double> parsePressure(const std::string& text);

} // namespace almanac
