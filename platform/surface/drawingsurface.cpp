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
    const DeviceFrame& f = frame();
    return {device.x() / f.dpiX, device.y() / f.dpiY};
}

void DrawingSurface::flush() const
{
    // Pixel reads flush before each pixel: with nothing open there is nothing to end.
    if (!d->session.isOpen())
        return;
    d->frame.reset();
    d->stroke.reset();
    d->run.reset();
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
        // The device may have been made ready for this painter (a printer's document).
        d->frame.reset();
        d->stroke.reset();
        d->run.reset();
    }
    return true;
}


void DrawingSurface::tellChange(const DeviceRect& bounds)
{
    const DeviceFrame& f = frame();
    const double left = std::clamp(floorDevice(bounds.left), 0.0, f.width);
    const double top = std::clamp(floorDevice(bounds.top), 0.0, f.height);
    const double right = std::clamp(ceilDevice(bounds.right) + 1.0, 0.0, f.width);
    const double bottom = std::clamp(ceilDevice(bounds.bottom) + 1.0, 0.0, f.height);
    if (right > left && bottom > top)
        changed(int(left), int(top), int(right - left), int(bottom - top));
}

void DrawingSurface::reportChanges()
{
    d->toldSinceReport = false;
    const DeviceRect area = d->untold;
    d->untold = noDeviceArea();
    if (area.left <= area.right)
        tellChange(area);
}

// Out of line, so that strokeKey()'s check stays small enough to inline everywhere.
const StrokeKey& DrawingSurface::buildStrokeKey(Color color) const
{
    const DeviceFrame& f = frame();
    KeptStroke& k = d->stroke.emplace();
    k.color = color;
    k.mode = d->drawMode;
    k.key.ink = inkRgb(color, d->drawMode);
    k.key.width = d->drawWidth;
    k.key.style = d->drawStyle;
    // Dash patterns in screen pixels, stretched on finer devices so that paper shows
    // the dashes too (the pen stays one device pixel thin).
    k.key.dashScale = std::max(1.0, std::min(f.dpiX, f.dpiY) / 96.0);
    // Built on a kept frame; a system colour follows the palette, which may change
    // between two strokes.
    k.reusable = d->frame.has_value() && !isSystemColor(color);
    return k.key;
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
