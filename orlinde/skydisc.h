// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sky disc: the sky above the observer seen from below, drawn on any surface.
//
// The rim is the horizon and the centre the zenith; altitude circles every 15° and
// azimuth lines every 30°, north at the top and east to the right (the sky as a chart
// held overhead, so that the bearings read as on the compass card). A body of altitude
// Hc and azimuth Zn stands at (90° − Hc)/90 of the radius from the centre, at the angle
// Zn clockwise from north, drawn as its symbol (sphere/bodysymbols.h) with its name at
// its right; each of the best three for a fix is ringed, and the body the navigator chose
// stands in a square.
//
// Units: the disc's centre and radius and every length are in the surface's current
// scale. What screen and paper draw differently is the TimeMedium's (colours, symbols as
// pixels or as point boxes). A surface call that fails is skipped.

#include <vector>
#include <QPointF>
#include <QString>
#include "almanac/skyview.h"
#include "sphere/timefigures.h"

namespace orlinde {

struct SkyDiscBody {
    QString name;        // as the body table prints it; the symbol follows from it
    double hcDegrees = 0.0;
    double znDegrees = 0.0;
    bool bestThree = false;
    bool chosen = false;
};

// The bodies of a sky view in its order (by Zn), the best three marked.
std::vector<SkyDiscBody> skyDiscBodies(const almanac::SkyView& view);

// The disc on a square picture of `side` units, room left round it for the letters.
sphere::DiagramCircle skyDiscInSquare(double side);

// The place of a body on the disc; altitudes below the horizon land beyond the rim.
QPointF skyDiscPoint(const sphere::DiagramCircle& disc, double hcDegrees, double znDegrees);

void drawSkyDisc(platform::DrawingSurface& s, const sphere::DiagramCircle& disc, const std::vector<SkyDiscBody>& bodies,
                 const sphere::SymbolSource& symbols, const sphere::TimeMedium& m = sphere::screenTimeMedium());

} // namespace orlinde
