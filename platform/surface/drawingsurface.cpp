// SPDX-License-Identifier: GPL-3.0-or-later
// The surface itself: its state, the painter session around drawing, and Cls.
#include "platform/surface/drawingsurface.h"

#include "platform/surface/surfaceimpl.h"

namespace platform {

using namespace surfaceimpl;

DrawingSurface::DrawingSurface() : d(std::make_unique<State>()) {}

DrawingSurface::~DrawingSurface() = default;

std::int64_t DrawingSurface::devicePixel(int, int) const { return -1; }
void DrawingSurface::changed(int, int, int, int) {}
bool DrawingSurface::endDoc() { return false; }

QPointF DrawingSurface::toInches(const QPointF& device) const
{
    return {device.x() / dpiX(), device.y() / dpiY()};
}

void DrawingSurface::flush() const
{
    // Pixel reads flush before each pixel: with nothing open there is nothing to end.
    if (!d->session.isOpen())
        return;
    if (QPainter* p = d->session.close())
        endPaint(p);
}

// Runs one drawing on the device, on the painter kept open since the last flush();
// bounds (device pixels) is what it may touch.
bool DrawingSurface::openSession()
{
    if (!d->session.isOpen()) {
        QPainter* p = beginPaint();
        if (!p)
            return false;
        d->session.open(p);
    }
    return true;
}


DeviceRect DrawingSurface::clipRect() const
{
    // Wide enough that a clipped end and its cap stay off the device.
    const double m = double(d->drawWidth) + 4.0;
    return {-m, -m, deviceWidthPx() + m, deviceHeightPx() + m};
}

StrokeKey DrawingSurface::strokeKey(Color color) const
{
    StrokeKey key;
    key.ink = inkRgb(color, d->drawMode);
    key.width = d->drawWidth;
    key.style = d->drawStyle;
    // Dash patterns in screen pixels, stretched on finer devices so that paper shows
    // the dashes too (the pen stays one device pixel thin).
    key.dashScale = std::max(1.0, std::min(dpiX(), dpiY()) / 96.0);
    return key;
}

void DrawingSurface::cls()
{
    clearDevice(d->back);
    changed(0, 0, int(std::clamp(deviceWidthPx(), 0.0, double(INT_MAX))),
            int(std::clamp(deviceHeightPx(), 0.0, double(INT_MAX))));
    d->penX = 0.0;
    d->penY = 0.0;
}

} // namespace platform
