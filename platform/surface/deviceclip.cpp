// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/surface/deviceclip.h"

#include <cmath>

namespace platform {

// Cuts segments, open polylines and closed polygons to a rectangle whose edges count as inside.
// clipSegment() moves the ends it cuts and leaves both untouched when it returns false.
// clipPolyline() calls it on copies of neighbouring points and compares them with the originals to
// see where a run starts or stops. clipPolygon() instead passes the whole outline through
// clipEdge() once per side.
bool clipSegment(QPointF& a, QPointF& b, const DeviceRect& r)
{
    // Both ends inside: nothing to cut (the general case below leaves them as they are).
    const auto inside = [&r](const QPointF& p) {
        return p.x() >= r.left && p.x() <= r.right && p.y() >= r.top && p.y() <= r.bottom;
    };
    if (inside(a) && inside(b))
        return true;
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    double t0 = 0.0;
    double t1 = 1.0;
    // Each edge as p·t <= q; a parallel segment outside an edge is rejected.
    const double p[4] = {-dx, dx, -dy, dy};
    // For a rectangle 0 to 10 each way and the segment (-5, 5)-(15, 5), the left edge gives t = -5
    // / -20 = 0.25 and the right edge 15 / 20 = 0.75, so (0, 5)-(10, 5) remains.
    const double q[4] = {a.x() - r.left, r.right - a.x(), a.y() - r.top, r.bottom - a.y()};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0.0) {
            if (q[k] < 0.0)
                return false;
            continue;
        }
        const double t = q[k] / p[k];
        // With p negative the segment enters across this edge and t0 can only rise; otherwise it
        // leaves and t1 can only fall. Once they would cross, nothing is left.
        if (p[k] < 0.0) {
            if (t > t1)
                return false;
            if (t > t0)
                t0 = t;
        } else {
            if (t < t0)
                return false;
            if (t < t1)
                t1 = t;
        }
    }
    const QPointF start = a;
    // An end that was not cut keeps its exact coordinates, which clipPolyline() relies on when it
    // compares.
    if (t1 < 1.0)
        b = QPointF(start.x() + t1 * dx, start.y() + t1 * dy);
    if (t0 > 0.0)
        a = QPointF(start.x() + t0 * dx, start.y() + t0 * dy);
    return true;
}

std::vector<QPolygonF> clipPolyline(const QPolygonF& line, const DeviceRect& r)
{
    std::vector<QPolygonF> runs;
    // A lone point has no segment, so it is tested as one of zero length.
    if (line.size() == 1) {
        QPointF a = line[0];
        QPointF b = a;
        if (clipSegment(a, b, r))
            runs.push_back(line);
        return runs;
    }
    QPolygonF run;
    for (qsizetype k = 1; k < line.size(); ++k) {
        QPointF a = line[k - 1];
        QPointF b = line[k];
        if (!clipSegment(a, b, r)) {
            if (!run.isEmpty()) {
                runs.push_back(run);
                run.clear();
            }
            continue;
        }
        // A start that differs from the run's last point was cut, so the line comes in here and a
        // new run begins. In the rectangle 0 to 10, the line (5, 5), (15, 5), (5, 8) gives the
        // runs (5, 5)-(10, 5) and (10, 6.5)-(5, 8).
        if (run.isEmpty() || run.last() != a) {
            if (!run.isEmpty())
                runs.push_back(run);
            run.clear();
            run << a;
        }
        run << b;
        // The segment left the rectangle: the run ends here.
        if (b != line[k]) {
            runs.push_back(run);
            run.clear();
        }
    }
    if (!run.isEmpty())
        runs.push_back(run);
    return runs;
}

namespace {

// One Sutherland–Hodgman pass against the half-plane where inside(p) holds.
template <class Inside, class Cross>
QPolygonF clipEdge(const QPolygonF& in, Inside inside, Cross cross)
{
    QPolygonF out;
    if (in.isEmpty())
        return out;
    // Starting from the last point includes the closing edge, so the first point need not be
    // repeated.
    QPointF prev = in.last();
    bool prevIn = inside(prev);
    for (const QPointF& cur : in) {
        const bool curIn = inside(cur);
        // The crossing goes in before the current point, which keeps the outline in order.
        if (curIn != prevIn)
            out << cross(prev, cur);
        if (curIn)
            out << cur;
        prev = cur;
        prevIn = curIn;
    }
    return out;
}

QPointF atX(const QPointF& a, const QPointF& b, double x)
{
    // clipEdge() asks only for edges whose ends lie on different sides, so the divisor is not
    // zero.
    const double t = (x - a.x()) / (b.x() - a.x());
    return {x, a.y() + t * (b.y() - a.y())};
}

QPointF atY(const QPointF& a, const QPointF& b, double y)
{
    const double t = (y - a.y()) / (b.y() - a.y());
    return {a.x() + t * (b.x() - a.x()), y};
}

} // namespace

QPolygonF clipPolygon(const QPolygonF& polygon, const DeviceRect& r)
{
    // Each pass works on the outline left by the one before; an empty one stays empty.
    QPolygonF p = clipEdge(
        polygon, [&](const QPointF& v) { return v.x() >= r.left; },
        [&](const QPointF& a, const QPointF& b) { return atX(a, b, r.left); });
    p = clipEdge(
        p, [&](const QPointF& v) { return v.x() <= r.right; },
        [&](const QPointF& a, const QPointF& b) { return atX(a, b, r.right); });
    p = clipEdge(
        p, [&](const QPointF& v) { return v.y() >= r.top; },
        [&](const QPointF& a, const QPointF& b) { return atY(a, b, r.top); });
    p = clipEdge(
        p, [&](const QPointF& v) { return v.y() <= r.bottom; },
        [&](const QPointF& a, const QPointF& b) { return atY(a, b, r.bottom); });
    return p;
}

bool insideRect(const QPolygonF& points, const DeviceRect& r)
{
    for (const QPointF& v : points) {
        // Written as a negated test so that a NaN coordinate counts as outside; an empty list
        // gives true.
        if (!(v.x() >= r.left && v.x() <= r.right && v.y() >= r.top && v.y() <= r.bottom))
            return false;
    }
    return true;
}

} // namespace platform
