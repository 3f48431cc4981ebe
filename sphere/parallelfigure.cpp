// SPDX-License-Identifier: GPL-3.0-or-later
#include "sphere/meridianfigures.h"

#include <cmath>
#include "sphere/geometry.h"

namespace sphere {

void drawParallel(platform::DrawingSurface& s, const DiagramCircle& c, float p, float q,
                  const FigureMedium& m)
{
    // The chord R sin p above the horizontal diameter, then turned for latitude q.
    const float half = c.r * std::cos(degToRad(p));
    const float height = c.r * std::sin(degToRad(p));
    float x1 = c.cx - half, y1 = c.cy - height;
    float x2 = c.cx + half, y2 = c.cy - height;
    rotatePoint(c.cx, c.cy, x1, y1, 180.0f - q);
    rotatePoint(c.cx, c.cy, x2, y2, 180.0f - q);
    s.line(x1, y1, x2, y2, m.redFigures);
}

} // namespace sphere
