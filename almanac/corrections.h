// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "almanac/outcome.h"

namespace almanac {

enum class Limb { Lower, Upper, Centre };

// What the navigator observed and the conditions, for Hs → Ho.
struct SightConditions {
    double hsDegrees = 0.0;          // sextant altitude
    double indexCorrectionMinutes = 0.0; // added; negative when the index error is on the arc
    double heightOfEyeMetres = 0.0;
    Limb limb = Limb::Lower;
    double temperatureC = 10.0;
    double pressureHpa = 1010.0;
};

// What the body brings: its SD (Sun, Moon; 0 for others) and HP, arc-minutes.
struct BodyDisc {
    double sdMinutes = 0.0;
    double hpMinutes = 0.0;
};

// The Sun's horizontal parallax as the altitude correction takes it.
inline constexpr double sunHorizontalParallaxMinutes = 0.15;

// Each step of Hs → Ho, unrounded: corrections in arc-minutes, altitudes in degrees.
//   dip        −1.76′ √(height in metres)
//   Ha         Hs + IC + dip (the apparent altitude)
//   refraction −cot(Ha + 7.31/(Ha + 4.4)) minutes (Bennett, the argument in degrees),
//              times (P/1010)·283/(273 + T)
//   SD         +SD for the lower limb, −SD for the upper, 0 for the centre
//   parallax   +HP · cos Ha
//   Ho         Ha + refraction + SD + parallax
struct AltitudeCorrections {
    double hsDegrees = 0.0;
    double indexCorrectionMinutes = 0.0;
    double dipMinutes = 0.0;
    double haDegrees = 0.0;
    double refractionMinutes = 0.0;
    double sdMinutes = 0.0;
    double parallaxMinutes = 0.0;
    double hoDegrees = 0.0;
};

// Refuses an apparent altitude below 0° (and above 90°), a negative height of eye and a
// temperature at or below −273 °C or a pressure not above 0.
Outcome<AltitudeCorrections> correctAltitude(const SightConditions& sight, const BodyDisc& disc);

inline constexpr double feetToMetres = 0.3048;

} // namespace almanac
