// SPDX-License-Identifier: GPL-3.0-or-later
// The pen, colours, fill, width, style, draw mode and font of a surface.
#include "platform/surface/drawingsurface.h"

#include "platform/surface/surfaceimpl.h"

namespace platform {

using namespace surfaceimpl;

// ---- pen and properties ------------------------------------------------------------

double DrawingSurface::currentX() const { return d->penX; }
double DrawingSurface::currentY() const { return d->penY; }

// The pen is held in the surface's current units, not in device pixels. A NaN or infinite value is
// dropped without notice and the old position stays.
void DrawingSurface::setCurrentX(double x)
{
    if (finite(x))
        d->penX = x;
}

void DrawingSurface::setCurrentY(double y)
{
    if (finite(y))
        d->penY = y;
}

Color DrawingSurface::foreColor() const { return d->fore; }
void DrawingSurface::setForeColor(Color c) { d->fore = c; }
Color DrawingSurface::backColor() const { return d->back; }
void DrawingSurface::setBackColor(Color c) { d->back = c; }
FillStyle DrawingSurface::fillStyle() const { return d->fillStyle; }

// An out-of-range style is dropped silently, while setDrawStyle() returns false for one.
void DrawingSurface::setFillStyle(FillStyle style)
{
    if (toInt(style) >= toInt(FillStyle::Solid) && toInt(style) <= toInt(FillStyle::DiagonalCross))
        d->fillStyle = style;
}

Color DrawingSurface::fillColor() const { return d->fill; }
void DrawingSurface::setFillColor(Color c) { d->fill = c; }
int DrawingSurface::drawWidth() const { return d->drawWidth; }

bool DrawingSurface::setDrawWidth(int pixels)
{
    if (pixels < 1 || pixels > kMaxDrawWidth)
        return false;
    d->drawWidth = pixels;
    return true;
}

DrawStyle DrawingSurface::drawStyle() const { return d->drawStyle; }

bool DrawingSurface::setDrawStyle(DrawStyle style)
{
    if (toInt(style) < toInt(DrawStyle::Solid) || toInt(style) > toInt(DrawStyle::InsideSolid))
        return false;
    d->drawStyle = style;
    return true;
}

DrawMode DrawingSurface::drawMode() const { return d->drawMode; }

bool DrawingSurface::setDrawMode(DrawMode mode)
{
    // Modes are accepted by name rather than by range, so any other value, even one lying between
    // two of these, returns false and leaves the mode as it was.
    switch (mode) {
    case DrawMode::Black:
    case DrawMode::XorPen:
    case DrawMode::CopyPen:
    case DrawMode::White:
        break;
    default:
        return false;
    }
    d->drawMode = mode;
    return true;
}

QFont DrawingSurface::font() const { return d->font; }

void DrawingSurface::setFont(const QFont& f)
{
    // A font sized in pixels reports a point size of -1, so it passes this limit.
    if (f.pointSizeF() > kMaxFontPoints)
        return;
    d->font = f;
}

double DrawingSurface::fontSize() const
{
    const double pt = d->font.pointSizeF();
    // A font sized in pixels gives 0 here, which setFontSize() refuses, so handing the result back
    // leaves such a font unchanged.
    return pt > 0.0 ? pt : 0.0;
}

void DrawingSurface::setFontSize(double points)
{
    // NaN would slip past both comparisons, so finiteness is tested on its own.
    if (!finite(points) || points <= 0.0 || points > kMaxFontPoints)
        return;
    d->font.setPointSizeF(points);
}

} // namespace platform
