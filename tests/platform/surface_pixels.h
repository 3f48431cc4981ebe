// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pixel queries for checking what a drawing surface put on its image.

#include <QImage>
#include <QRect>
#include "platform/surface/drawingsurface.h"

namespace surfacetest {

inline QRgb qrgbOf(platform::Color c)
{
    return qRgb(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

// Pixels that differ from the background colour.
inline bool isInk(const QImage& img, int x, int y, QRgb background)
{
    return img.valid(x, y) && (img.pixel(x, y) & 0xFFFFFF) != (background & 0xFFFFFF);
}

// The bounding box of everything that is not background (null when nothing is).
inline QRect inkBounds(const QImage& img, QRgb background, const QRect& within = QRect())
{
    const QRect area = within.isNull() ? img.rect() : (within & img.rect());
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (isInk(img, x, y, background))
                box |= QRect(x, y, 1, 1);
    return box;
}

inline int countColor(const QImage& img, QRgb colour, const QRect& within = QRect())
{
    const QRect area = within.isNull() ? img.rect() : (within & img.rect());
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF))
                ++n;
    return n;
}

// Alternations between ink and background along row y from x0 to x1 inclusive.
inline int inkRuns(const QImage& img, int y, int x0, int x1, QRgb background)
{
    int runs = 0;
    bool prev = false;
    for (int x = x0; x <= x1; ++x) {
        const bool ink = isInk(img, x, y, background);
        if (ink && !prev)
            ++runs;
        prev = ink;
    }
    return runs;
}

constexpr QRgb kWhite = 0xFFFFFFFF;

} // namespace surfacetest
