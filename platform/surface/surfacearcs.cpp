// SPDX-License-Identifier: GPL-3.0-or-later
// Circles, arcs, pies and ellipses: their shape on the device, their outline and fill
// cut to the clip, and what a recording page keeps of them.
#include "platform/surface/drawingsurface.h"

#include <QPolygonF>
#include <vector>
#include "platform/surface/surfaceimpl.h"

namespace platform {

using namespace surfaceimpl;

bool DrawingSurface::circle(double x, double y, double r, std::optional<Color> color,
                            std::optional<double> start, std::optional<double> end,
                            std::optional<double> aspect)
{
    if (!finite(x) || !finite(y) || !finite(r))
        return false;
    if ((start && !finite(*start)) || (end && !finite(*end)) || (aspect && !finite(*aspect)))
        return false;
    const QPointF centre(toDeviceX(x), toDeviceY(y));
    if (!inDeviceRange(centre))
        return false;
    // The radius is measured along x; aspect 1 is round on the device, whatever the
    // scale, so the vertical radius goes through inches.
    const double inches = std::abs(lengthToDeviceX(r)) / dpiX();
    const double a = aspect ? std::abs(*aspect) : 1.0;
    double rxIn = inches;
    double ryIn = inches * a;
    if (a > 1.0) {
        rxIn = inches / a;
        ryIn = inches;
    }
    const double rx = rxIn * dpiX();
    const double ry = ryIn * dpiY();
    if (!finite(rx) || !finite(ry) || rx > kMaxRadius || ry > kMaxRadius)
        return false;
    if (!drawEllipseFigure(centre, rx, ry, color ? *color : d->fore, start, end))
        return false;
    d->penX = x;
    d->penY = y;
    return true;
}

bool DrawingSurface::drawEllipseFigure(const QPointF& centre, double rx, double ry, Color color,
                                       std::optional<double> start, std::optional<double> end)
{
    const EllipseFigure f = ellipseFigure(centre, rx, ry, color, start, end);
    if (f.rmax < 0.5) {
        // Too small for a curve: one dot.
        if (f.stroke && !paintDot(centre, color))
            return false;
    } else if (f.visible && (f.stroke || f.brush.style != Qt::NoBrush)) {
        // A large figure drawn alike a second time is copied from its kept pixels.
        const std::optional<FigureKey> key = keptFigureKey(f);
        const std::optional<bool> copied = key ? paintKeptFigure(*key, f.bounds) : std::nullopt;
        if (copied ? !*copied : !strokeEllipse(f, key))
            return false;
    }
    if (recordsPrimitives())
        recordEllipse(f);
    return true;
}

EllipseFigure DrawingSurface::ellipseFigure(const QPointF& centre, double rx, double ry, Color color,
                                            std::optional<double> start, std::optional<double> end)
{
    EllipseFigure f;
    f.centre = centre;
    f.rx = rx;
    f.ry = ry;
    f.start = start;
    f.end = end;
    f.color = color;
    f.startRadius = start && *start < 0.0;
    f.endRadius = end && *end < 0.0;
    const double a0 = start ? reduceAngle(*start) : 0.0;
    const double a1 = end ? reduceAngle(*end) : kTwoPi;
    double sweep = a1 - a0;
    if (sweep <= 0.0)
        sweep += kTwoPi;
    f.fullCircle = !start && !end;
    f.pie = f.startRadius && f.endRadius;

    const int w = d->drawWidth;
    f.orx = rx;
    f.ory = ry;
    if (d->drawStyle == DrawStyle::InsideSolid && w > 1) {
        f.orx = std::max(0.0, rx - w / 2.0);
        f.ory = std::max(0.0, ry - w / 2.0);
    }
    f.rmax = std::max(f.orx, f.ory);
    f.steps = &arcStepsFor(d->arcSteps, f.rmax, a0, sweep, kMaxArcSegments);
    const double m = w + 1.0;
    f.bounds = QRectF(centre.x() - rx - m, centre.y() - ry - m, 2 * (rx + m), 2 * (ry + m));
    f.visible = overlaps(f.bounds, clipRect());
    f.brush = f.closed() ? fillKey(d->fillStyle, inkFor(d->fill, d->drawMode)) : FillKey{};
    f.stroke = d->drawStyle != DrawStyle::Invisible;
    return f;
}

bool DrawingSurface::strokeEllipse(const EllipseFigure& f, const std::optional<FigureKey>& key)
{
    const QPointF centre = f.centre;
    const bool closed = f.closed();
    QPolygonF outline = arcPoints(*f.steps, centre, f.orx, f.ory);
    if (f.fullCircle)
        outline.removeLast();  // closed below
    if (f.startRadius)
        outline.prepend(centre);
    if (f.endRadius)
        outline << centre;
    if (f.pie)
        outline.removeLast();
    const DeviceRect clip = clipRect();
    // A figure that reaches only a little way off the device goes to Qt whole: its own
    // clip to the image sets the same pixels as cutting it here; cutting is for figures
    // far enough off to strain Qt's fixed-point coordinates.
    constexpr double reach = 8192.0;
    const bool nearDevice = f.bounds.left() >= clip.left - reach && f.bounds.right() <= clip.right + reach &&
                            f.bounds.top() >= clip.top - reach && f.bounds.bottom() <= clip.bottom + reach;
    const bool inside = nearDevice || insideRect(outline, clip);
    const bool insideSolid = d->drawStyle == DrawStyle::InsideSolid;
    QPolygonF fillArea;
    if (f.brush.style != Qt::NoBrush) {
        QPolygonF area = insideSolid ? outline : arcPoints(*f.steps, centre, f.rx, f.ry);
        if (f.fullCircle && !insideSolid)
            area.removeLast();
        if (f.pie && !insideSolid)
            area.prepend(centre);
        fillArea = inside ? area : clipPolygon(area, clip);
    }
    // A figure wholly inside is stroked as its outline; one cut by the clip as the runs
    // left of it.
    std::vector<QPolygonF> runs;
    const bool closedRun = closed && inside;
    const bool whole = f.stroke && inside;
    if (f.stroke && !inside) {
        QPolygonF open = outline;
        if (closed)
            open << outline.first();
        runs = clipPolyline(open, clip);
        // The run that comes back to the closing point goes on into the first one: two
        // ends laid on one spot would cancel under exclusive-or.
        if (closed && runs.size() >= 2 && runs.front().first() == open.first() && runs.back().last() == open.last()) {
            runs.back() += runs.front().mid(1);
            runs.erase(runs.begin());
        }
    }
    const StrokeKey pen = strokeKey(f.color);
    const DrawMode mode = d->drawMode;
    const FillKey brush = f.brush;
    const auto paint = [&](PainterSession& s) {
        useDrawMode(s, mode);
        QPainter& p = *s.painter();
        if (!fillArea.isEmpty()) {
            s.placeForFill();
            s.useNoPen();
            s.useFill(brush);
            p.drawPolygon(fillArea);
        }
        if (runs.empty() && !whole)
            return;
        s.useFill({});
        s.useStroke(pen);
        const auto strokeRun = [&](const QPolygonF& run) { s.drawStroke(run, closedRun); };
        if (whole)
            strokeRun(outline);
        for (const QPolygonF& run : runs)
            strokeRun(run);
    };
    if (!paintWith(f.bounds, paint))
        return false;
    noteLargeFigure(key, f.bounds, paint);
    return true;
}

void DrawingSurface::recordEllipse(const EllipseFigure& f)
{
    PagePrimitive rec;
    rec.kind = f.fullCircle ? PrimitiveKind::Circle : f.pie ? PrimitiveKind::Pie : PrimitiveKind::Arc;
    rec.points = {toInches(f.centre)};
    rec.radiusX = f.rx / dpiX();
    rec.radiusY = f.ry / dpiY();
    rec.startAngle = f.start ? *f.start : 0.0;
    rec.endAngle = f.end ? *f.end : kTwoPi;
    fillRecord(rec, f.color);
    record(rec);
}

} // namespace platform
