// SPDX-License-Identifier: GPL-3.0-or-later
// Lines, boxes, dots and pixel reads.
#include "platform/surface/drawingsurface.h"

#include <QPolygonF>
#include "platform/surface/surfaceimpl.h"

namespace platform {

using namespace surfaceimpl;

// ---- drawing ---------------------------------------------------------------------

namespace {

inline bool inside(const QPointF& p, const DeviceRect& clip)
{
    return p.x() >= clip.left && p.x() <= clip.right && p.y() >= clip.top && p.y() <= clip.bottom;
}

// What a segment may touch: its ends and the pen's width round them.
inline DeviceRect segmentBounds(const QPointF& a, const QPointF& b, double width)
{
    return {std::min(a.x(), b.x()) - width, std::min(a.y(), b.y()) - width,
            std::max(a.x(), b.x()) + width, std::max(a.y(), b.y()) + width};
}

} // namespace

// A polyline's segments come one after another in one stroke: while nothing else was
// drawn between them, the painter already holds that stroke, and a segment on the
// device goes straight to it.
inline bool DrawingSurface::continueRun(const QPointF& a, const QPointF& b, Color color)
{
    if (!d->run)
        return false;
    const SegmentRun& run = *d->run;
    if (run.color != color || run.mode != d->drawMode || run.width != d->drawWidth ||
        run.style != d->drawStyle || !inside(a, run.clip) || !inside(b, run.clip))
        return false;
    d->session.drawSegment(QLineF(a, b));
    noteChange(segmentBounds(a, b, run.width));
    return true;
}

bool DrawingSurface::line(double x1, double y1, double x2, double y2, std::optional<Color> color,
                          BoxStyle box, bool firstRelative, bool secondRelative)
{
    const double ax = firstRelative ? d->penX + x1 : x1;
    const double ay = firstRelative ? d->penY + y1 : y1;
    const double bx = secondRelative ? ax + x2 : x2;
    const double by = secondRelative ? ay + y2 : y2;
    // A number that is not finite, or a sum that overflowed, gives a device point that
    // is not finite either: refused below.
    const DeviceFrame& f = frame();
    const QPointF a((ax - f.ox) * f.kx, (ay - f.oy) * f.ky);
    const QPointF b((bx - f.ox) * f.kx, (by - f.oy) * f.ky);
    const Color c = color ? *color : d->fore;
    // Ends that continue a run lie on the device, so within range.
    const bool continued = box == BoxStyle::None && continueRun(a, b, c);
    if (!continued) {
        if (!inDeviceRange(a) || !inDeviceRange(b))
            return false;
        const bool ok = box == BoxStyle::None ? drawSegment(a, b, c) : drawBox(a, b, c, box);
        if (!ok)
            return false;
    }
    d->penX = bx;
    d->penY = by;
    return true;
}

bool DrawingSurface::lineTo(double x2, double y2, std::optional<Color> color, BoxStyle box,
                            bool relative)
{
    return line(d->penX, d->penY, x2, y2, color, box, false, relative);
}

bool DrawingSurface::drawSegment(const QPointF& a, const QPointF& b, Color color)
{
    if (d->drawStyle == DrawStyle::Invisible)
        return true;
    QPointF ca = a;
    QPointF cb = b;
    const DeviceRect clip = clipRect();
    // Most segments lie on the device and need no cutting.
    if ((inside(a, clip) && inside(b, clip)) || clipSegment(ca, cb, clip)) {
        const DeviceRect bounds = segmentBounds(ca, cb, d->drawWidth);
        const bool ok = paintWith(QRectF(QPointF(bounds.left, bounds.top), QPointF(bounds.right, bounds.bottom)),
                                  [&](PainterSession& s) {
                                      useDrawMode(s, d->drawMode);
                                      s.useStroke(strokeKey(color));
                                      s.drawSegment(QLineF(ca, cb));
                                  });
        if (!ok)
            return false;
        // Segments that record themselves keep to this path.
        if (d->frame && d->stroke && d->stroke->reusable && !recordsPrimitives())
            d->run = SegmentRun{color, d->drawMode, d->drawWidth, d->drawStyle, clip};
    }
    if (recordsPrimitives()) {
        PagePrimitive rec;
        rec.kind = PrimitiveKind::Line;
        rec.points = {toInches(a), toInches(b)};
        fillRecord(rec, color);
        record(rec);
    }
    return true;
}

bool DrawingSurface::drawBox(const QPointF& a, const QPointF& b, Color color, BoxStyle box)
{
    const DeviceRect r = clipRect();
    const auto clampX = [&](double v) { return std::clamp(v, r.left, r.right); };
    const auto clampY = [&](double v) { return std::clamp(v, r.top, r.bottom); };
    // Whole device pixels, both corners included.
    const int x1 = floorToInt(clampX(std::min(a.x(), b.x())));
    const int x2 = floorToInt(clampX(std::max(a.x(), b.x())));
    const int y1 = floorToInt(clampY(std::min(a.y(), b.y())));
    const int y2 = floorToInt(clampY(std::max(a.y(), b.y())));
    const QRect cells(QPoint(x1, y1), QPoint(x2, y2));
    const DrawMode mode = d->drawMode;
    const int w = d->drawWidth;
    const bool outline = box == BoxStyle::Outline && d->drawStyle != DrawStyle::Invisible;
    const FillKey interior = box == BoxStyle::Filled
                                  ? FillKey{inkRgb(color, mode), Qt::SolidPattern}
                                  : fillKey(d->fillStyle, inkFor(d->fill, mode));
    // Inside solid keeps a wide outline within the corners.
    const double inset = d->drawStyle == DrawStyle::InsideSolid ? std::floor(w / 2.0) : 0.0;
    const bool ok = paintWith(QRectF(cells).adjusted(-w, -w, w, w), [&](PainterSession& s) {
        useDrawMode(s, mode);
        QPainter& p = *s.painter();
        s.placeForFill();
        if (interior.style != Qt::NoBrush)
            p.fillRect(cells, QBrush(QColor::fromRgb(interior.color), interior.style));
        if (outline) {
            s.useStroke(strokeKey(color));
            s.useFill({});
            const QRectF edge = QRectF(x1 + inset, y1 + inset, (x2 - x1) - 2 * inset,
                                       (y2 - y1) - 2 * inset);
            s.drawRectStroke(edge.width() >= 0 && edge.height() >= 0 ? edge
                                                                     : QRectF(x1, y1, x2 - x1, y2 - y1));
        }
    });
    if (!ok)
        return false;
    if (recordsPrimitives()) {
        PagePrimitive rec;
        rec.kind = box == BoxStyle::Filled ? PrimitiveKind::FilledBox : PrimitiveKind::Box;
        rec.points = {toInches(a), toInches(b)};
        fillRecord(rec, color);
        record(rec);
    }
    return true;
}

// A square of DrawWidth pixels (a disc when wider) centred on the pixel under the
// point; nothing when the point is off the device.
bool DrawingSurface::paintDot(const QPointF& at, Color color)
{
    const int w = d->drawWidth;
    const DeviceRect clip = clipRect();
    const bool visible = at.x() >= clip.left && at.x() <= clip.right && at.y() >= clip.top &&
                         at.y() <= clip.bottom;
    if (visible) {
        const QRect cell(floorToInt(at.x()) - (w - 1) / 2, floorToInt(at.y()) - (w - 1) / 2, w, w);
        const QColor ink = inkFor(color, d->drawMode);
        const DrawMode mode = d->drawMode;
        const bool ok = paintWith(QRectF(cell), [&](PainterSession& s) {
            useDrawMode(s, mode);
            s.placeForFill();
            QPainter& p = *s.painter();
            if (w <= 3) {
                p.fillRect(cell, ink);
                return;
            }
            // Row by row: the pixels whose centres lie in the disc, and only the rows
            // on the device.
            const double r = w / 2.0;
            const int first = std::max(0, -(cell.top() + 1));
            const int last = std::min(w - 1, int(deviceHeightPx()) - cell.top() + 1);
            for (int j = first; j <= last; ++j) {
                const double dy = j + 0.5 - r;
                const double half = std::sqrt(std::max(0.0, r * r - dy * dy));
                const int x0 = int(std::ceil(r - half - 0.5));
                const int x1 = int(std::floor(r + half - 0.5));
                if (x1 >= x0)
                    p.fillRect(QRect(cell.left() + x0, cell.top() + j, x1 - x0 + 1, 1), ink);
            }
        });
        if (!ok)
            return false;
    }
    return true;
}

bool DrawingSurface::pset(double x, double y, std::optional<Color> color)
{
    if (!finite(x) || !finite(y))
        return false;
    const QPointF at(toDeviceX(x), toDeviceY(y));
    if (!inDeviceRange(at))
        return false;
    const Color c = color ? *color : d->fore;
    if (!paintDot(at, c))
        return false;
    if (recordsPrimitives()) {
        PagePrimitive rec;
        rec.kind = PrimitiveKind::Dot;
        rec.points = {toInches(at)};
        fillRecord(rec, c);
        record(rec);
    }
    d->penX = x;
    d->penY = y;
    return true;
}

std::int64_t DrawingSurface::point(double x, double y) const
{
    if (!finite(x) || !finite(y))
        return -1;
    const double px = toDeviceX(x);
    const double py = toDeviceY(y);
    if (!inDeviceRange(px) || !inDeviceRange(py))
        return -1;
    return devicePixel(floorToInt(px), floorToInt(py));
}

} // namespace platform
