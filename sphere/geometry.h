// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Angle helpers and the plane geometry of the diagrams.
//
// Angles are degrees in 32-bit floats unless named radians. Screen convention: x to
// the right, y downwards, so a turn by a positive angle is clockwise on the screen.

namespace sphere {

// A double as a 32-bit float; beyond the float range an infinity of its sign (the
// plain conversion would be undefined there).
float toFloatAngle(double v);
// degrees * (4 atan(1) / 180), stored as a 32-bit float.
float degToRad(float degrees);
// radians / (4 atan(1) / 180), stored as a 32-bit float.
float radToDeg(float radians);
// atan(-x / sqrt(1 - x^2)) + 2 atan(1), in radians. Where x is not strictly between -1
// and 1 the root or the division fails, and the result is 0 (so arcCos(-1) is 0, not pi).
float arcCos(float x);
// Turns (px, py) about (cx, cy) by (90 - r) degrees clockwise on the screen, in place.
// r = 180 - lat turns a figure of the equatorial frame into place; r = 90 is no turn.
void rotatePoint(float cx, float cy, float& px, float& py, float r);
// atan((y2 - y1) / (x2 - x1)) in degrees, -90 to 90; exactly 90 for a vertical segment.
// The four quadrants are not told apart.
float slopeAngle(float x1, float y1, float x2, float y2);

} // namespace sphere
