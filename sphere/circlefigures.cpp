// SPDX-License-Identifier: GPL-3.0-or-later
#include "sphere/meridianfigures.h"

#include <algorithm>
#include <cmath>
#include <vector>
#include "sphere/geometry.h"
#include "sphere/polyline.h"
#include "platform/surface/surfacestateguard.h"

namespace sphere {

namespace {

using Points = std::vector<FigurePoint>;

// The radius of the circle through both poles of the circle's system and the point
// a from the centre on the diameter between them: (R^2 + a^2) / 2a. 0 when it has
// none (R or a is 0: the circle is the straight diameter itself) or it is not finite.
float compassRadius(float r, float a)
{
    if (r == 0.0f || a == 0.0f)
        return 0.0f;
    const float e = (r * r + a * a) / (2.0f * a);
    return std::isfinite(e) ? e : 0.0f;
}

// The half-ellipse through (cx, cy + R) and 4 degrees short of (cx, cy - R) with
// horizontal semi-axis a towards N (a > 0) or S (a < 0); sampled every 8 degrees.
Points halfEllipse(const DiagramCircle& c, float a)
{
    Points pts;
    pts.push_back({c.cx, c.cy + c.r});
    for (int g = -90; g <= 90; g += 8) {
        const float rad = degToRad(float(g));
        pts.push_back({c.cx - a * std::cos(rad), c.cy - c.r * std::sin(rad)});
    }
    return pts;
}

// The arc of radius e about (kx, ky) from -u to u degrees as a compass draws it,
// sampled at whole degrees (the largest whole number not above each step). The first
// point repeats the first sample, so the first segment has no length.
Points compassArc(float kx, float ky, float e, float u)
{
    Points pts;
    const auto at = [&](float v) {
        const float rad = degToRad(std::floor(v));
        return FigurePoint{kx - e * std::cos(rad), ky - e * std::sin(rad)};
    };
    pts.push_back(at(-u));
    // Samples at -u, -u + s, -u + 2s, ... while not beyond u. They are counted, not
    // summed up, so that rounding cannot drop the last one, which ends the arc on the
    // pole: with s = 2u/45 there are exactly 45 steps, with s = 1 there are floor(2u).
    const float step = std::max(2.0f * u / 45.0f, 1.0f);
    const float count = step > 1.0f ? 45.0f : std::floor(2.0f * u);
    if (!(count >= 0.0f && count <= 360.0f))
        return pts;
    const int n = static_cast<int>(count);
    for (int i = 0; i <= n; ++i)
        pts.push_back(at(std::min(-u + float(i) * step, u)));
    return pts;
}

// The half-angle of the arc, in degrees: from its centre (e - a) beyond the diagram
// centre, the poles lie at arccos((e - a) / e). 0 when that cannot be computed.
float arcHalfAngle(float e, float a)
{
    const float x = (e - a) / e;
    const float u = radToDeg(arcCos(x));
    return std::isfinite(u) ? u : 0.0f;
}

bool useEllipse(const MeridianOptions& o, const FigureMedium& m)
{
    return o.ellipseMethod || !m.arcMethodAllowed;
}

} // namespace

void drawVerticalCircle(platform::DrawingSurface& s, const DiagramCircle& c, float zn,
                        const MeridianOptions& o, const FigureMedium& m)
{
    // The vertical circle crosses the horizon at (cx - h, cy); h < 0 lies towards S.
    const float h = c.r * std::cos(degToRad(zn));
    const bool dashed = !(zn > 180.0f);

    if (o.verticalConstruct) {
        // The azimuth laid off on the outline from N towards Z, dropped onto the horizon.
        platform::SurfaceStateGuard keep(s);
        s.setDrawStyle(platform::DrawStyle::Dot);
        s.line(c.cx - h, c.cy - c.r * std::sin(degToRad(zn)), c.cx - h, c.cy, m.redFigures);
    }

    if (useEllipse(o, m)) {
        const Points pts = halfEllipse(c, h);
        drawPolyline(s, pts, dashed, m.redFigures);
        return;
    }

    const float e = compassRadius(c.r, h);
    if (e == 0.0f)
        return;   // no arc: nothing to draw
    const float u = arcHalfAngle(e, h);
    if (u == 0.0f)
        return;   // h is 0 but for rounding (Zn 90, 270): the arc shrinks to a stray dot
    const Points pts = compassArc(c.cx + e - h, c.cy, e, u);
    drawPolyline(s, pts, dashed, m.redFigures);
}

void drawHourCircle(platform::DrawingSurface& s, const DiagramCircle& c, float lhaW, float lat,
                    const MeridianOptions& o, const FigureMedium& m)
{
    // Computed in the equatorial frame (Pn up, Q right), then turned by lat - 90.
    const float turn = 180.0f - lat;
    const float mer = c.r * std::cos(degToRad(180.0f - lhaW));
    const bool dashed = !(lhaW < 180.0f);
    const auto turned = [&](float x, float y) {
        FigurePoint p{x, y};
        rotatePoint(c.cx, c.cy, p.x, p.y, turn);
        return p;
    };

    if (o.hourConstruct) {
        // The hour angle laid off on the outline from Q towards Pn, dropped onto the equator.
        const FigurePoint a = turned(c.cx - mer, c.cy - c.r * std::sin(degToRad(180.0f - lhaW)));
        platform::SurfaceStateGuard keep(s);
        s.setDrawWidth(1);
        s.setDrawStyle(platform::DrawStyle::Dot);
        const FigurePoint b = turned(c.cx - mer, c.cy);
        s.line(a.x, a.y, b.x, b.y);
    }

    if (useEllipse(o, m)) {
        Points pts = halfEllipse(c, mer);
        for (FigurePoint& p : pts)
            rotatePoint(c.cx, c.cy, p.x, p.y, turn);
        drawPolyline(s, pts, dashed);
        return;
    }

    const float e = compassRadius(c.r, mer);
    if (e == 0.0f)
        return;
    // Capped short of the poles.
    const float k = std::min(arcHalfAngle(e, mer), 89.0f);
    if (k == 0.0f)
        return;   // as for the vertical circle: no arc, no stray dot
    const FigurePoint centre = turned(c.cx + e - mer, c.cy);
    // Turning the arc about its own (turned) centre is the same as turning it about the
    // diagram centre.
    Points pts = compassArc(centre.x, centre.y, e, k);
    for (FigurePoint& p : pts)
        rotatePoint(centre.x, centre.y, p.x, p.y, turn);
    drawPolyline(s, pts, dashed);
}

} // namespace sphere
