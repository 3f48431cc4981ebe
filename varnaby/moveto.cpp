// SPDX-License-Identifier: GPL-3.0-or-later
#include "varnaby/moveto.h"

#include <cmath>

namespace varnaby {

SheetPosition moveTo(const SheetGeometry& g, const SheetMid& m, const Course& c, double lat, double lon)
{
    const QPointF p = latLonToSheet(g, m, lat, lon);
    // The angle counts from the sheet's x axis: cosine drives x, sine y. The run is length times
    // one latitude minute's length.
    const double a = degToRad(c.a);
    const double run = c.length * g.latMinuteLen;
    return sheetToLatLon(g, m, p.x() + std::cos(a) * run, p.y() + std::sin(a) * run);
}

} // namespace varnaby
