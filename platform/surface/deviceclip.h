// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Clipping in device pixels, in double precision, before anything reaches QPainter:
// the raster engine works in fixed point and misbehaves on coordinates far outside
// the device, so every figure is cut down to a rectangle slightly larger than it.

#include <vector>
#include <QPolygonF>

namespace platform {

struct DeviceRect {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

// Cuts the segment a–b to the rectangle (Liang–Barsky); false when nothing is left.
bool clipSegment(QPointF& a, QPointF& b, const DeviceRect& r);

// The runs of an open polyline that lie inside the rectangle.
std::vector<QPolygonF> clipPolyline(const QPolygonF& line, const DeviceRect& r);

// A closed polygon cut to the rectangle (Sutherland–Hodgman); fit for filling only,
// since its new edges run along the rectangle.
QPolygonF clipPolygon(const QPolygonF& polygon, const DeviceRect& r);

// True when the bounding box of the points lies inside the rectangle.
bool insideRect(const QPolygonF& points, const DeviceRect& r);

} // namespace platform
