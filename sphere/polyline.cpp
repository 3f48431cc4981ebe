// SPDX-License-Identifier: GPL-3.0-or-later
#include "sphere/polyline.h"

namespace sphere {

void drawPolyline(platform::DrawingSurface& s, std::span<const FigurePoint> points, bool dashed,
                  std::optional<platform::Color> color)
{
    for (std::size_t k = 1; k < points.size(); ++k) {
        // Segment k joins points k-1 and k; the dashed pattern keeps the odd ones.
        if (dashed && k % 2 == 0)
            continue;
        s.line(points[k - 1].x, points[k - 1].y, points[k].x, points[k].y, color);
    }
}

} // namespace sphere
