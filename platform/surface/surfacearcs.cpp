// SPDX-License-Identifier: GPL-3.0-or-later
// Circles, arcs, pies and ellipses, with the kept-figure copy of large ones.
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
    const bool startRadius = start && *start < 0.0;
    const bool endRadius = end && *end < 0.0;
    const double a0 = start ? reduceAngle(*start) : 0.0;
    const double a1 = end ? reduceAngle(*end) : kTwoPi;
    double sweep = a1 - a0;
    if (sweep <= 0.0)
        sweep += kTwoPi;
    const bool fullCircle = !start && !end;
    const bool pie = startRadius && endRadius;
    const bool closed = fullCircle || pie;

    const int w = d->drawWidth;
    double orx = rx;
    double ory = ry;
    if (d->drawStyle == DrawStyle::InsideSolid && w > 1) {
        orx = std::max(0.0, rx - w / 2.0);
        ory = std::max(0.0, ry - w / 2.0);
    }
    const double rmax = std::max(orx, ory);
    // A sheet of symbols draws many arcs alike: their steps are worked out once.
    if (!d->arcSteps || d->arcSteps->rmax != rmax || d->arcSteps->a0 != a0 || d->arcSteps->sweep != sweep) {
        ArcSteps& a = d->arcSteps.emplace();
        a.rmax = rmax;
        a.a0 = a0;
        a.sweep = sweep;
        // Chords within a fifth of a pixel of the true curve.
        const double tol = 0.2;
        const double step = rmax > tol ? 2.0 * std::acos(1.0 - tol / rmax) : kTwoPi;
        const double wanted = std::ceil(sweep / std::max(step, 1e-9));
        a.n = int(std::clamp(wanted, 8.0, double(kMaxArcSegments)));
        // Equal steps by rotation, one cosine and sine for the whole arc; the drift over
        // kMaxArcSegments steps stays far below a pixel, and the last point is exact.
        a.stepCos = std::cos(sweep / a.n);
        a.stepSin = std::sin(sweep / a.n);
        a.startCos = std::cos(a0);
        a.startSin = std::sin(a0);
        a.endCos = std::cos(a0 + sweep);
        a.endSin = std::sin(a0 + sweep);
    }
    const ArcSteps& steps = *d->arcSteps;
    const int n = steps.n;
    const double stepCos = steps.stepCos;
    const double stepSin = steps.stepSin;
    const double startCos = steps.startCos;
    const double startSin = steps.startSin;
    const double endCos = steps.endCos;
    const double endSin = steps.endSin;
    // Room for the two radii of a pie besides the arc, taken at once.
    const auto arcPoints = [&](double sx, double sy) {
        QPolygonF pts;
        pts.reserve(n + 3);
        pts.resize(n + 1);
        QPointF* out = pts.data();
        double c = startCos;
        double sn = startSin;
        for (int k = 0; k < n; ++k) {
            out[k] = QPointF(centre.x() + sx * c, centre.y() - sy * sn);
            const double next = c * stepCos - sn * stepSin;
            sn = sn * stepCos + c * stepSin;
            c = next;
        }
        out[n] = QPointF(centre.x() + sx * endCos, centre.y() - sy * endSin);
        return pts;
    };
    const DeviceRect clip = clipRect();
    const double m = w + 1.0;
    const QRectF bounds(centre.x() - rx - m, centre.y() - ry - m, 2 * (rx + m), 2 * (ry + m));
    const bool visible = overlaps(bounds, clip);
    const DrawMode mode = d->drawMode;
    const FillKey brush = closed ? fillKey(d->fillStyle, inkFor(d->fill, mode)) : FillKey{};
    const bool stroke = d->drawStyle != DrawStyle::Invisible;
    if (rmax < 0.5) {
        // Too small for a curve: one dot.
        if (stroke && !paintDot(centre, color))
            return false;
    } else if (visible && (stroke || brush.style != Qt::NoBrush)) {
        // A large figure drawn alike a second time is kept as its pixels and copied from
        // then on (the time diagram's disc at every redraw); never under exclusive-or.
        std::optional<FigureKey> key;
        if (rmax >= kKeptFigureRadius && mode != DrawMode::XorPen && openSession() && keepsFigures(d->session)) {
            const QPaintDevice* dev = d->session.painter()->device();
            key = FigureKey{centre.x(), centre.y(), rx, ry, bool(start), bool(end), start ? *start : 0.0,
                            end ? *end : 0.0, strokeKey(color), stroke, brush, dev->width(), dev->height()};
        }
        if (key && d->keptFigure && d->keptFigure->key == *key) {
            const KeptFigure& kept = *d->keptFigure;
            const bool ok = paintWith(bounds, [&](PainterSession& s) {
                s.useComposition(QPainter::CompositionMode_SourceOver);
                s.placeForFill();
                s.painter()->drawImage(kept.at, kept.ink);
            });
            if (!ok)
                return false;
        } else {
            QPolygonF outline = arcPoints(orx, ory);
            if (fullCircle)
                outline.removeLast();  // closed below
            if (startRadius)
                outline.prepend(centre);
            if (endRadius)
                outline << centre;
            if (pie)
                outline.removeLast();
            const bool inside = insideRect(outline, clip);
            QPolygonF fillArea;
            if (brush.style != Qt::NoBrush) {
                QPolygonF area = d->drawStyle == DrawStyle::InsideSolid ? outline : arcPoints(rx, ry);
                if (fullCircle && d->drawStyle != DrawStyle::InsideSolid)
                    area.removeLast();
                if (pie && d->drawStyle != DrawStyle::InsideSolid) {
                    area.prepend(centre);
                }
                fillArea = inside ? area : clipPolygon(area, clip);
            }
            // A figure wholly inside is stroked as its outline; one cut by the clip as the
            // runs left of it.
            std::vector<QPolygonF> runs;
            bool closedRun = closed && inside;
            const bool whole = stroke && inside;
            if (stroke) {
                if (!inside) {
                    QPolygonF open = outline;
                    if (closed)
                        open << outline.first();
                    runs = clipPolyline(open, clip);
                    // The run that comes back to the closing point goes on into the first
                    // one: two ends laid on one spot would cancel under exclusive-or.
                    if (closed && runs.size() >= 2 && runs.front().first() == open.first() &&
                        runs.back().last() == open.last()) {
                        runs.back() += runs.front().mid(1);
                        runs.erase(runs.begin());
                    }
                }
            }
            const StrokeKey pen = strokeKey(color);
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
                const auto strokeRun = [&](const QPolygonF& run) {
                    if (closedRun)
                        p.drawPolygon(run);
                    else
                        p.drawPolyline(run);
                };
                if (whole)
                    strokeRun(outline);
                for (const QPolygonF& run : runs)
                    strokeRun(run);
            };
            if (!paintWith(bounds, paint))
                return false;
            if (key && d->lastLargeFigure == *key)
                keepFigure(*key, bounds, paint);
            else if (key)
                d->lastLargeFigure = *key;
        }
    }
    if (recordsPrimitives()) {
        PagePrimitive rec;
        rec.kind = fullCircle ? PrimitiveKind::Circle : pie ? PrimitiveKind::Pie : PrimitiveKind::Arc;
        rec.points = {toInches(centre)};
        rec.radiusX = rx / dpiX();
        rec.radiusY = ry / dpiY();
        rec.startAngle = start ? *start : 0.0;
        rec.endAngle = end ? *end : kTwoPi;
        fillRecord(rec, color);
        record(rec);
    }
    return true;
}

} // namespace platform
