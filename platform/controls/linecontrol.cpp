// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/linecontrol.h"

#include <cmath>
#include <QPainter>
#include "platform/controls/formscale.h"

namespace platform {

LineControl::LineControl(QWidget* container, const QString& name, const ContainerUnits* units)
    : OverlayControl(container, name, units)
{
}

void LineControl::setPoints(double x1, double y1, double x2, double y2)
{
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
        return;
    m_x1 = x1;
    m_y1 = y1;
    m_x2 = x2;
    m_y2 = y2;
    update();
}

void LineControl::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!borderPen(p))
        return;
    const QPointF a = units().unitsToPixels(m_x1, m_y1);
    const QPointF b = units().unitsToPixels(m_x2, m_y2);
    if (!std::isfinite(a.x()) || !std::isfinite(a.y()) || !std::isfinite(b.x()) || !std::isfinite(b.y()))
        return;
    // Aliased drawing puts a point at whole coordinates on the pixel right and below it.
    // A pen widened by a zoom covers half its width either side: moved by that half, the
    // line covers the designed pixels grown, not half a pixel above them.
    if (zoomOf(parentWidget()) != 1.0) {
        const int half = p.pen().width() / 2;
        p.translate(half, half);
    }
    p.drawLine(QPointF(std::floor(a.x()), std::floor(a.y())), QPointF(std::floor(b.x()), std::floor(b.y())));
}

} // namespace platform
