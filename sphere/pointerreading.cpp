// SPDX-License-Identifier: GPL-3.0-or-later
#include "sphere/pointerreading.h"

#include <cmath>
#include <numbers>
#include "sphere/geometry.h"
#include "numbers/numberformat.h"

namespace sphere {

// Turns a pointer position into an angle and an angle into read-out text. On the meridian diagram
// an unsigned slope is sorted into its quadrant; on the time diagram atan2 gives the full
// direction, which wrapSigned brings into range. meridianAngleReading wraps again before it picks
// the letter.
float pointerAngle(float x1, float y1, float x2, float y2)
{
    const float a0 = std::abs(slopeAngle(x1, y1, x2, y2));
    const bool left = x2 < x1, right = x2 > x1, above = y2 < y1, below = y2 > y1;
    if (left && above)
        return a0;
    // Equally far up and right, a0 is 45 and the result 135.
    if (right && above)
        return 180.0f - a0;
    if (right && below)
        return 180.0f + a0;
    if (left && below)
        return 360.0f - a0;
    if (above)
        return 90.0f;
    if (below)
        return 270.0f;
    if (left)
        return 0.0f;
    if (right)
        return 180.0f;
    return 90.0f;
}

double timeDiagramAngle(double x1, double y1, double x2, double y2)
{
    const double dx = x2 - x1, dy = y2 - y1;
    // Without this the negated zeros would make atan2 give -pi, which wraps to 180.
    if (dx == 0.0 && dy == 0.0)
        return 0.0;
    // The point at angle a is (cx - r sin a, cy - r cos a).
    return wrapSigned(std::atan2(-dx, -dy) * 180.0 / std::numbers::pi);
}

double wrapSigned(double p)
{
    if (!std::isfinite(p))
        return p;
    // fmod keeps the sign of p and stays within one turn, so a single correction is enough: 222
    // becomes -138, and -180 becomes 180.
    double w = std::fmod(p, 360.0);
    if (w > 180.0)
        w -= 360.0;
    else if (w <= -180.0)
        w += 360.0;
    return w;
}

QString azimuthReading(double a)
{
    return numbers::formatPattern(a, QStringLiteral("000"));
}

QString meridianAngleReading(double p)
{
    const double w = wrapSigned(p);
    // The letter follows the unrounded angle, so -0.3 reads "000E".
    return numbers::formatPattern(std::abs(w), QStringLiteral("000")) + QLatin1Char(w < 0 ? 'E' : 'W');
}

} // namespace sphere
