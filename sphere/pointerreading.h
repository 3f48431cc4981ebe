// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading an angle off the diagram with the pointer. Screen coordinates, y downwards;
// angles in degrees.

#include <QString>

namespace sphere {

// The angle of (x2, y2) about (x1, y1) laid off on the meridian diagram from N (left)
// towards Z (up), 0 <= a < 360: the slope angle sorted into its quadrant. Straight up is
// 90, straight down 270, level left 0, level right 180, and the start itself 90.
float pointerAngle(float x1, float y1, float x2, float y2);

// The hour angle of the direction of (x2, y2) about (x1, y1) on the time diagram (0 up,
// west positive, to the left), in (-180, 180]; 0 on the start itself.
double timeDiagramAngle(double x1, double y1, double x2, double y2);

// An angle in (-180, 180], the same direction as p.
double wrapSigned(double p);

// The azimuth as the read-out shows it: "045" (pattern "000", halves away from zero).
QString azimuthReading(double a);
// A signed meridian angle, west positive, as the read-out shows it: "060W", "060E";
// wrapped into (-180, 180] first, so -222 reads "138W" and 222 "138E".
QString meridianAngleReading(double p);

} // namespace sphere
