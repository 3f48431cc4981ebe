#include "platform/controls/twips.h"

#include <cmath>
#include <QCoreApplication>
#include <QResizeEvent>
#include <QWidget>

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
    // Each edge is rounded on its own, so neighbours designed to touch still touch.
    const int left = twipsToPixels(leftTw);
    const int top = twipsToPixels(topTw);
    const int right = twipsToPixels(leftTw + widthTw);
    const int bottom = twipsToPixels(topTw + heightTw);
    const QSize old = w->size();
    w->setGeometry(left, top, std::max(0, right - left), std::max(0, bottom - top));
    // Qt holds back a hidden widget's resize event until it is shown; a control that is
    // drawn on before then (a picture box on a form not yet shown) hears of it now.
    if (!w->isVisible() && w->size() != old) {
        QResizeEvent resized(w->size(), old);
        QCoreApplication::sendEvent(w, &resized);
    }
}

QPointF TwipsUnits::unitsToPixels(double x, double y) const
{
    return {x / twipsPerPixel, y / twipsPerPixel};
}

double TwipsUnits::unitsToPixelsX(double length) const
{
    return length / twipsPerPixel;
}

double TwipsUnits::unitsToPixelsY(double length) const
{
    return length / twipsPerPixel;
}

} // namespace platform
