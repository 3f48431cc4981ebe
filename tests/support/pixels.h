// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colour tests and neighbourhood queries on a drawn image, shared by the window and
// the figure tests. Coordinates are image pixels; a pixel's centre is at +0.5.

#include <cmath>
#include <functional>
#include <QImage>
#include <QPointF>

namespace pixeltest {

struct Rgb {
    int r, g, b;
};

inline bool isRed(Rgb c) { return c.r >= 200 && c.g <= 90 && c.b <= 90; }
inline bool isBlue(Rgb c) { return c.b >= 200 && c.r <= 90 && c.g <= 90; }
inline bool isBlack(Rgb c) { return c.r >= 0 && c.r <= 90 && c.g <= 90 && c.b <= 90; }
inline bool isWhite(Rgb c) { return c.r == 255 && c.g == 255 && c.b == 255; }
// The background of `pic`, (192, 255, 255).
inline bool isGround(Rgb c) { return c.r == 192 && c.g == 255 && c.b == 255; }

// The pixel's colour, or -1 in every channel off the image.
inline Rgb pixelAt(const QImage& img, int x, int y)
{
    if (!img.valid(x, y))
        return {-1, -1, -1};
    const QRgb p = img.pixel(x, y);
    return {qRed(p), qGreen(p), qBlue(p)};
}

// Whether a pixel matching pred has its centre within `radius` (+ half a pixel) of p.
inline bool nearPixel(const QImage& img, QPointF p, double radius, const std::function<bool(Rgb)>& pred)
{
    const int n = int(std::ceil(radius));
    const int x0 = int(std::floor(p.x())), y0 = int(std::floor(p.y()));
    for (int y = y0 - n; y <= y0 + n; ++y)
        for (int x = x0 - n; x <= x0 + n; ++x)
            if (img.valid(x, y) && std::hypot(x + 0.5 - p.x(), y + 0.5 - p.y()) <= radius + 0.5
                && pred(pixelAt(img, x, y)))
                return true;
    return false;
}

} // namespace pixeltest
