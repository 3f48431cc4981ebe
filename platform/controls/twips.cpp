// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/twips.h"

#include <cmath>
#include <QCoreApplication>
#include <QResizeEvent>
#include <QWidget>
#include "platform/controls/formscale.h"

namespace platform {

namespace {
// Far beyond any screen, yet small enough that sums of such values stay inside int.
constexpr double pixelLimit = double(1 << 24);
}

int twipsToPixels(double twips)
{
    if (!std::isfinite(twips))
        return 0;
    const double px = std::round(twips / twipsPerPixel);
    if (px > pixelLimit)
        return int(pixelLimit);
    if (px < -pixelLimit)
        return -int(pixelLimit);
    return int(px);
}

double pixelsToTwips(int px)
{
    return double(px) * twipsPerPixel;
}

void place(QWidget* w, double leftTw, double topTw, double widthTw, double heightTw)
{
    if (!w)
        return;
    setDesignedTwips(w, QRectF(leftTw, topTw, widthTw, heightTw));
    placeAgain(w);
}

void placeAgain(QWidget* w)
{
    const std::optional<QRectF> designed = designedTwips(w);
    if (!designed)
        return;
    const FormScale scale = formScaleFor(w->parentWidget());
    const double z = scale.zoom;
    const QRectF& d = *designed;
    // Each edge is rounded on its own, so neighbours designed to touch still touch.
    const int left = scale.origin.x() + twipsToPixels(d.left() * z);
    const int top = scale.origin.y() + twipsToPixels(d.top() * z);
    const int right = scale.origin.x() + twipsToPixels((d.left() + d.width()) * z);
    const int bottom = scale.origin.y() + twipsToPixels((d.top() + d.height()) * z);
    const QSize old = w->size();
    w->setGeometry(left, top, std::max(0, right - left), std::max(0, bottom - top));
    // Qt holds back a hidden widget's resize event until it is shown; a control that is
    // drawn on before then (a picture box on a form not yet shown) hears of it now.
    if (!w->isVisible() && w->size() != old) {
        QResizeEvent resized(w->size(), old);
        QCoreApplication::sendEvent(w, &resized);
    }
}

TwipsUnits::TwipsUnits(const QWidget* container) : m_container(container) {}

QPointF TwipsUnits::unitsToPixels(double x, double y) const
{
    const FormScale s = formScaleFor(m_container);
    return {s.origin.x() + x * s.zoom / twipsPerPixel, s.origin.y() + y * s.zoom / twipsPerPixel};
}

double TwipsUnits::unitsToPixelsX(double length) const
{
    return length * zoomOf(m_container) / twipsPerPixel;
}

double TwipsUnits::unitsToPixelsY(double length) const
{
    return length * zoomOf(m_container) / twipsPerPixel;
}

} // namespace platform
