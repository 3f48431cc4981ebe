// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chords of a circle, arc or pie: how many for a radius, and their points by equal
// rotations. Units: device pixels; angles in radians counter-clockwise from 3 o'clock,
// y growing downwards on the device. Internal to platform/surface.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <QPointF>
#include <QPolygonF>

namespace platform::surfaceimpl {

// The chord count and rotation steps of an arc of this radius (device pixels), start
// and sweep (radians).
struct ArcSteps {
    double rmax = 0, a0 = 0, sweep = 0;
    int n = 8;
    double stepCos = 1, stepSin = 0, startCos = 1, startSin = 0, endCos = 1, endSin = 0;
};

// The steps of an arc, worked out again only when it differs from the last one
// (`last`): a sheet of symbols draws many arcs alike. At most maxSegments chords.
inline const ArcSteps& arcStepsFor(std::optional<ArcSteps>& last, double rmax, double a0, double sweep,
                                   int maxSegments)
{
    if (last && last->rmax == rmax && last->a0 == a0 && last->sweep == sweep)
        return *last;
    ArcSteps& a = last.emplace();
    a.rmax = rmax;
    a.a0 = a0;
    a.sweep = sweep;
    // Chords within a fifth of a pixel of the true curve.
    const double tol = 0.2;
    const double step = rmax > tol ? 2.0 * std::acos(1.0 - tol / rmax) : 2.0 * std::numbers::pi;
    const double wanted = std::ceil(sweep / std::max(step, 1e-9));
    a.n = int(std::clamp(wanted, 8.0, double(maxSegments)));
    // Equal steps by rotation, one cosine and sine for the whole arc; the drift over
    // maxSegments steps stays far below a pixel, and the last point is exact.
    a.stepCos = std::cos(sweep / a.n);
    a.stepSin = std::sin(sweep / a.n);
    // A whole circle from 3 o'clock, the commonest figure, starts and ends at (1, 0).
    if (a0 == 0.0 && sweep == 2.0 * std::numbers::pi)
        return a;
    a.startCos = std::cos(a0);
    a.startSin = std::sin(a0);
    a.endCos = std::cos(a0 + sweep);
    a.endSin = std::sin(a0 + sweep);
    return a;
}

// The n + 1 points of the arc round centre with radii sx, sy, with room for the two
// radii of a pie besides, taken at once.
inline QPolygonF arcPoints(const ArcSteps& steps, const QPointF& centre, double sx, double sy)
{
    // Copies: the points written below could otherwise alias them for the compiler.
    const int n = steps.n;
    const double stepCos = steps.stepCos;
    const double stepSin = steps.stepSin;
    const double cx = centre.x();
    const double cy = centre.y();
    QPolygonF pts;
    pts.reserve(n + 3);
    pts.resize(n + 1);
    QPointF* out = pts.data();
    double c = steps.startCos;
    double sn = steps.startSin;
    for (int k = 0; k < n; ++k) {
        out[k] = QPointF(cx + sx * c, cy - sy * sn);
        const double next = c * stepCos - sn * stepSin;
        sn = sn * stepCos + c * stepSin;
        c = next;
    }
    out[n] = QPointF(cx + sx * steps.endCos, cy - sy * steps.endSin);
    return pts;
}

} // namespace platform::surfaceimpl
