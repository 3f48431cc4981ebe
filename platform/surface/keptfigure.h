// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The kept-figure copy: a circle, arc or pie of radius at least kKeptFigureRadius
// device pixels drawn a second time with exactly the same inputs is copied from the
// pixels it set the first time, since a large round stroke costs more than the copy.
// Only on plain images at one image pixel a device pixel, where the copy is exact.

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPoint>
#include "platform/surface/paintersession.h"

namespace platform {

// Everything that decides the pixels of a circle, arc or pie on a device.
struct FigureKey {
    double cx = 0, cy = 0, rx = 0, ry = 0;
    bool hasStart = false, hasEnd = false;
    double start = 0, end = 0;
    StrokeKey stroke;
    bool stroked = false;
    FillKey fill;
    int deviceWidth = 0, deviceHeight = 0;
    bool operator==(const FigureKey&) const = default;
};

struct KeptFigure {
    FigureKey key;
    QImage ink;   // the pixels the figure sets, the rest transparent
    QPoint at;    // device pixel of ink's top-left
};

namespace surfaceimpl {

// Figures this large take longer to stroke than to copy.
constexpr double kKeptFigureRadius = 24.0;

// An image painted at one image pixel to a device pixel: there a kept figure's pixels
// are exactly the ones drawing it sets (a clip of the whole image changes none).
inline bool keepsFigures(const PainterSession& s)
{
    const QPainter* p = s.painter();
    const QPaintEngine* e = p ? p->paintEngine() : nullptr;
    return e && e->type() == QPaintEngine::Raster && p->device() &&
           p->device()->devType() == QInternal::Image && s.pixelRatio() == 1.0;
}

} // namespace surfaceimpl

} // namespace platform
