// SPDX-License-Identifier: GPL-3.0-or-later
// Scale modes and units: the surface's coordinates to device pixels and back.
#include "platform/surface/drawingsurface.h"

#include "platform/surface/surfaceimpl.h"

namespace platform {

using namespace surfaceimpl;

// ---- scale ---------------------------------------------------------------------

ScaleMode DrawingSurface::scaleMode() const { return d->scaleMode; }

double DrawingSurface::pixelsPerUnitX() const
{
    switch (d->scaleMode) {
    case ScaleMode::User: return deviceWidthPx() / d->userWidth;
    case ScaleMode::Points: return dpiX() / 72.0;
    case ScaleMode::Pixels: return 1.0;
    case ScaleMode::Inches: return dpiX();
    default: return dpiX() / twipsPerInch;
    }
}

double DrawingSurface::pixelsPerUnitY() const
{
    switch (d->scaleMode) {
    case ScaleMode::User: return deviceHeightPx() / d->userHeight;
    case ScaleMode::Points: return dpiY() / 72.0;
    case ScaleMode::Pixels: return 1.0;
    case ScaleMode::Inches: return dpiY();
    default: return dpiY() / twipsPerInch;
    }
}

double DrawingSurface::originX() const { return d->scaleMode == ScaleMode::User ? d->userLeft : 0.0; }
double DrawingSurface::originY() const { return d->scaleMode == ScaleMode::User ? d->userTop : 0.0; }

// With no painter open (pixel reads, a scale being set up) the frame is not kept, and
// building one for a single point would ask the device for all of it.
double DrawingSurface::toDeviceX(double x) const
{
    return d->frame ? (x - d->frame->ox) * d->frame->kx : (x - originX()) * pixelsPerUnitX();
}

double DrawingSurface::toDeviceY(double y) const
{
    return d->frame ? (y - d->frame->oy) * d->frame->ky : (y - originY()) * pixelsPerUnitY();
}

double DrawingSurface::fromDeviceX(double px) const { return originX() + px / pixelsPerUnitX(); }
double DrawingSurface::fromDeviceY(double py) const { return originY() + py / pixelsPerUnitY(); }
double DrawingSurface::lengthToDeviceX(double length) const
{
    return length * (d->frame ? d->frame->kx : pixelsPerUnitX());
}

double DrawingSurface::lengthToDeviceY(double length) const
{
    return length * (d->frame ? d->frame->ky : pixelsPerUnitY());
}

// Moves to a new scale and re-expresses the pen there, so that it keeps its place on
// the device. Where the old or new scale cannot carry the pen, it keeps its numbers.
void DrawingSurface::switchScale(ScaleMode mode, double left, double top, double width, double height)
{
    const double devX = toDeviceX(d->penX);
    const double devY = toDeviceY(d->penY);
    d->frame.reset();
    d->scaleMode = mode;
    if (mode == ScaleMode::User) {
        d->userLeft = left;
        d->userTop = top;
        d->userWidth = width;
        d->userHeight = height;
    }
    const double x = fromDeviceX(devX);
    const double y = fromDeviceY(devY);
    if (finite(x) && finite(y)) {
        d->penX = x;
        d->penY = y;
    }
}

bool DrawingSurface::setScaleMode(ScaleMode mode)
{
    switch (mode) {
    case ScaleMode::User:
    case ScaleMode::Twips:
    case ScaleMode::Points:
    case ScaleMode::Pixels:
    case ScaleMode::Inches:
        break;
    default:
        return false;
    }
    if (mode == ScaleMode::User) {
        // The user scale starts as the scale in force.
        return setUserScale(scaleLeft(), scaleTop(), scaleWidth(), scaleHeight());
    }
    switchScale(mode, 0, 0, 0, 0);
    return true;
}

bool DrawingSurface::setUserScale(double left, double top, double width, double height)
{
    if (!finite(left) || !finite(top) || !finite(width) || !finite(height))
        return false;
    if (width == 0.0 || height == 0.0)
        return false;
    const double kx = deviceWidthPx() / width;
    const double ky = deviceHeightPx() / height;
    if (!finite(kx) || !finite(ky))
        return false;
    // An extent so small against the device that the scale underflows is no scale.
    if ((kx == 0.0 && deviceWidthPx() != 0.0) || (ky == 0.0 && deviceHeightPx() != 0.0))
        return false;
    switchScale(ScaleMode::User, left, top, width, height);
    return true;
}

bool DrawingSurface::setScaleLeft(double left)
{
    return setUserScale(left, scaleTop(), scaleWidth(), scaleHeight());
}

bool DrawingSurface::setScaleTop(double top)
{
    return setUserScale(scaleLeft(), top, scaleWidth(), scaleHeight());
}

bool DrawingSurface::setScaleWidth(double width)
{
    return setUserScale(scaleLeft(), scaleTop(), width, scaleHeight());
}

bool DrawingSurface::setScaleHeight(double height)
{
    return setUserScale(scaleLeft(), scaleTop(), scaleWidth(), height);
}

double DrawingSurface::scaleLeft() const { return originX(); }
double DrawingSurface::scaleTop() const { return originY(); }

double DrawingSurface::scaleWidth() const
{
    if (d->scaleMode == ScaleMode::User)
        return d->userWidth;
    const double k = pixelsPerUnitX();
    return k > 0.0 && finite(k) ? deviceWidthPx() / k : 0.0;
}

double DrawingSurface::scaleHeight() const
{
    if (d->scaleMode == ScaleMode::User)
        return d->userHeight;
    const double k = pixelsPerUnitY();
    return k > 0.0 && finite(k) ? deviceHeightPx() / k : 0.0;
}

} // namespace platform
