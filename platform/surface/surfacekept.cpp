// SPDX-License-Identifier: GPL-3.0-or-later
// The kept-figure copy of large circles, arcs and pies (keptfigure.h): which figures may
// be kept, and the kept pixels painted in place of drawing one again.
#include "platform/surface/drawingsurface.h"

#include "platform/surface/surfaceimpl.h"

namespace platform {

using namespace surfaceimpl;

// Only large figures, only on an image at one pixel a device pixel, never under
// exclusive-or (where the copy would not undo a second drawing).
std::optional<FigureKey> DrawingSurface::keptFigureKey(const EllipseFigure& f)
{
    if (f.rmax < kKeptFigureRadius || d->drawMode == DrawMode::XorPen || !openSession() || !keepsFigures(d->session))
        return std::nullopt;
    const QPaintDevice* dev = d->session.painter()->device();
    return FigureKey{f.centre.x(), f.centre.y(), f.rx, f.ry, bool(f.start), bool(f.end),
                     f.start ? *f.start : 0.0, f.end ? *f.end : 0.0, strokeKey(f.color), f.stroke,
                     f.brush, dev->width(), dev->height()};
}

std::optional<bool> DrawingSurface::paintKeptFigure(const FigureKey& key, const QRectF& bounds)
{
    if (!d->keptFigure || !(d->keptFigure->key == key))
        return std::nullopt;
    const KeptFigure& kept = *d->keptFigure;
    return paintWith(bounds, [&](PainterSession& s) {
        s.useComposition(QPainter::CompositionMode_SourceOver);
        s.placeForFill();
        s.painter()->drawImage(kept.at, kept.ink);
    });
}

} // namespace platform
