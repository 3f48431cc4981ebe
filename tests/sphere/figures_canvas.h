// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture box of the designed size (4455 twips square, 297 pixels) on an image, set
// up as the diagram window sets up `pic`, and pixel queries for checking what the
// figures drew.

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <memory>
#include <vector>
#include <QPoint>
#include <QPointF>
#include <QRectF>
#include "sphere/meridianfigures.h"
#include "suite/fonts.h"
#include "platform/surface/imagesurface.h"
#include "support/pixels.h"

namespace figurestest {

constexpr double twipsPerPx = 15.0;
constexpr int picTwips = 4455;
constexpr int picPx = picTwips / 15;

using namespace pixeltest;

using PixelSet = std::vector<QPoint>;

class Canvas {
public:
    Canvas()
        : surface(std::make_unique<platform::ImageSurface>(picPx, picPx))
    {
        platform::DrawingSurface& s = *surface;
        s.setBackColor(platform::rgb(192, 255, 255));
        s.setFillStyle(platform::FillStyle::Solid);
        s.setFillColor(platform::rgb(255, 255, 255));
        s.setFont(suite::designFont(QStringLiteral("MS Sans Serif"), 8.25, true));
        s.setForeColor(platform::qbColor(0));
        s.cls();
        // As the window lays out `pic`: margin = 2 x width of "Ps", rounded halves to even.
        const double margin = std::nearbyint(2.0 * s.textWidth(QStringLiteral("Ps")));
        const float centre = picTwips / 2.0f;
        circle = {centre, centre, float(std::nearbyint(centre - margin))};
    }

    platform::DrawingSurface& s() { return *surface; }

    // The image itself, so that the check does not depend on the surface's scale.
    Rgb at(int px, int py) const { return pixelAt(surface->image(), px, py); }

    PixelSet where(const std::function<bool(Rgb)>& pred) const
    {
        PixelSet out;
        for (int y = 0; y < picPx; ++y)
            for (int x = 0; x < picPx; ++x)
                if (pred(at(x, y)))
                    out.push_back({x, y});
        return out;
    }

    // Pixel coordinates (continuous) of a point in twips.
    static QPointF px(double xTw, double yTw) { return {xTw / twipsPerPx, yTw / twipsPerPx}; }

    // The point at angle a (degrees) laid off on the outline from N towards Z, scaled
    // by f of the radius, in pixels.
    QPointF onOutline(double a, double f = 1.0) const
    {
        const double rad = a * std::numbers::pi / 180.0;
        return px(circle.cx - f * circle.r * std::cos(rad), circle.cy - f * circle.r * std::sin(rad));
    }

    double radiusPx() const { return circle.r / twipsPerPx; }
    QPointF centrePx() const { return px(circle.cx, circle.cy); }

    std::unique_ptr<platform::ImageSurface> surface;
    sphere::DiagramCircle circle{};
};

inline double distance(QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); }

// Distance from p to the nearest pixel of the set (pixel centres), or a large value.
inline double nearest(const PixelSet& set, QPointF p)
{
    double best = 1e9;
    for (const QPoint& q : set)
        best = std::min(best, distance(QPointF(q.x() + 0.5, q.y() + 0.5), p));
    return best;
}

// Whether a pixel matching pred lies within `radius` pixels of p.
inline bool near(const Canvas& cv, QPointF p, double radius, const std::function<bool(Rgb)>& pred)
{
    return nearPixel(cv.surface->image(), p, radius, pred);
}

// The rectangle, in pixels, that a text takes with its top-left at (x, y) twips, grown
// by `slack` pixels on every side.
inline QRectF textRect(const platform::DrawingSurface& s, double x, double y, const QString& text,
                       double slack = 0.0)
{
    const QPointF tl = Canvas::px(x, y);
    return QRectF(tl.x() - slack, tl.y() - slack, s.textWidth(text) / twipsPerPx + 2 * slack,
                  s.textHeight(text) / twipsPerPx + 2 * slack);
}

inline int countIn(const PixelSet& set, const QRectF& r)
{
    int n = 0;
    for (const QPoint& p : set)
        n += r.contains(QPointF(p.x() + 0.5, p.y() + 0.5));
    return n;
}

} // namespace figurestest
