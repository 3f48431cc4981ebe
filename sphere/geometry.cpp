// SPDX-License-Identifier: GPL-3.0-or-later
#include "sphere/geometry.h"

#include <cmath>
#include "numbers/rounding.h"

namespace sphere {

namespace {

// Converts between degrees and radians and does the slope and rotation work of the diagrams.
// Angles are worked out in double and narrowed through toFloatAngle. rotatePoint and slopeAngle
// build on the two converters, so all of them share one value of pi, four times atan(1).
double radiansPerDegree()
{
    return 4.0 * std::atan(1.0) / 180.0;
}

} // namespace

// The library's trigonometry works in double; results are kept in 32-bit floats.
float toFloatAngle(double v) { return numbers::toFloat(v); }

float degToRad(float degrees)
{
    return toFloatAngle(double(degrees) * radiansPerDegree());
}

float radToDeg(float radians)
{
    return toFloatAngle(double(radians) / radiansPerDegree());
}

float arcCos(float x)
{
    // Also refuses NaN: the comparison fails.
    if (!(x > -1.0f && x < 1.0f))
        return 0.0f;
    const double root = std::sqrt(1.0 - double(x) * double(x));
    if (!(root > 0.0))
        return 0.0f;
    return toFloatAngle(std::atan(-double(x) / root) + 2.0 * std::atan(1.0));
}

void rotatePoint(float cx, float cy, float& px, float& py, float r)
{
    const float dx = px - cx;
    const float dy = py - cy;
    const float d = std::sqrt(dx * dx + dy * dy);
    float theta;
    // A zero dx cannot be divided by, so the vertical is chosen by the sign of dy. The centre
    // itself gets 90 with d = 0 and stays put.
    if (dx == 0.0f)
        theta = dy >= 0.0f ? 90.0f : -90.0f;
    else {
        theta = radToDeg(toFloatAngle(std::atan(double(dy) / double(dx))));
        if (dx < 0.0f)
            theta += 180.0f;
    }
    // With r = 180 a point straight right of the centre has theta 0, turns to -90 and lands
    // straight above it.
    const float turned = degToRad(theta + 90.0f - r);
    px = cx + d * std::cos(turned);
    py = cy + d * std::sin(turned);
}

float slopeAngle(float x1, float y1, float x2, float y2)
{
    if (x1 == x2)
        return 90.0f;
    return radToDeg(toFloatAngle(std::atan(double(y2 - y1) / double(x2 - x1))));
}

} // namespace sphere
