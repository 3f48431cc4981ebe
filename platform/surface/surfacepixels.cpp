// SPDX-License-Identifier: GPL-3.0-or-later
// Pixel pictures: drawn in whole device pixels per picture pixel.
#include <algorithm>
#include <cmath>
#include <QImage>
#include <QPainter>
#include "platform/surface/drawingsurface.h"
#include "platform/surface/pageprimitive.h"
#include "platform/surface/paintersession.h"
#include "platform/surface/surfaceimpl.h"

namespace platform {

int wholeMultiple(double factor)
{
    if (!std::isfinite(factor) || factor < 1.5)
        return 1;
    return int(std::lround(std::min(factor, 64.0)));
}

bool DrawingSurface::pixelPicture(double left, double top, const QImage& picture)
{
    if (picture.isNull())
        return true;
    const double x = toDeviceX(left);
    const double y = toDeviceY(top);
    const DeviceRect clip = clipRect();
    const QRectF logical(x, y, picture.width(), picture.height());
    // Off the device, or beyond what a painter can place: nothing to draw.
    if (!std::isfinite(x) || !std::isfinite(y) || logical.right() < clip.left || logical.left() > clip.right ||
        logical.bottom() < clip.top || logical.top() > clip.bottom)
        return true;
    const bool ok = paintWith(logical, [&](PainterSession& s) {
        QPainter& p = *s.painter();
        const double r = s.pixelRatio();
        const int m = wholeMultiple(r);
        // The picture's centre stays where its logical pixels put it; its corner goes to
        // the nearest device pixel.
        const QSize size(picture.width() * m, picture.height() * m);
        const QPoint corner(int(std::lround((x + picture.width() / 2.0) * r - size.width() / 2.0)),
                            int(std::lround((y + picture.height() / 2.0) * r - size.height() / 2.0)));
        p.save();
        // Logical pixels: the device's own ratio scales them to image pixels.
        p.resetTransform();
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        p.setClipRect(QRectF(clip.left, clip.top, clip.right - clip.left, clip.bottom - clip.top));
        p.drawImage(QRectF(corner.x() / r, corner.y() / r, size.width() / r, size.height() / r), picture);
        p.restore();
        s.transformChanged();
    });
    if (ok && recordsPrimitives()) {
        PagePrimitive rec;
        rec.kind = PrimitiveKind::Picture;
        rec.points = {toInches(QPointF(x, y))};
        rec.picture = picture;
        fillRecord(rec, 0);
        record(rec);
    }
    return ok;
}

} // namespace platform
