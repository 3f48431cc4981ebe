// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/shapecontrol.h"

#include <algorithm>
#include <cmath>
#include <QPainter>

namespace platform {

// Keeps a figure's bounds in container units and works out its pixels afresh at every paint. The
// setters only store and request a repaint; paintEvent() converts two opposite corners, narrows
// the box for the equal-sided shapes, insets it for the pen and draws it.
ShapeControl::ShapeControl(QWidget* container, const QString& name, int shape, const ContainerUnits* units)
    : OverlayControl(container, name, units), m_shape(shape >= 0 && shape <= 5 ? shape : 0)
{
}

void ShapeControl::setBounds(double left, double top, double width, double height)
{
    if (!std::isfinite(left) || !std::isfinite(top) || !std::isfinite(width) || !std::isfinite(height))
        return;
    m_left = left;
    m_top = top;
    m_width = std::max(0.0, width);
    m_height = std::max(0.0, height);
    update();
}

void ShapeControl::setFillColor(Color c)
{
    m_filled = true;
    m_fillColor = c;
    update();
}

void ShapeControl::setFillTransparent()
{
    m_filled = false;
    update();
}

void ShapeControl::paintEvent(QPaintEvent*)
{
    const QPointF topLeft = units().unitsToPixels(m_left, m_top);
    const QPointF bottomRight = units().unitsToPixels(m_left + m_width, m_top + m_height);
    // Finite bounds can still overflow when added or converted, and such a box cannot be drawn.
    if (!std::isfinite(topLeft.x()) || !std::isfinite(topLeft.y()) || !std::isfinite(bottomRight.x())
        || !std::isfinite(bottomRight.y()))
        return;
    // Puts the corners in order when the container's scale runs leftwards or upwards.
    QRectF box = QRectF(topLeft, bottomRight).normalized();
    if (m_shape == Square || m_shape == Circle || m_shape == RoundedSquare) {
        // Measured in pixels after conversion, so a circle stays round even if the two axes have
        // different scales. A box of 100 by 60 gives side 60, starting 20 in from the left.
        const double side = std::min(box.width(), box.height());
        box = QRectF(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    }

    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    const bool outlined = borderPen(p);
    if (!outlined)
        p.setPen(Qt::NoPen);
    p.setBrush(m_filled ? QBrush(toQColor(m_fillColor)) : QBrush(Qt::NoBrush));
    // The outline's pixels lie inside the bounds: its centre line is half a pen in.
    const double inset = outlined ? p.pen().widthF() / 2 : 0.0;
    // A pen 4 wide moves each edge in by 2, so a side of 60 becomes 56.
    box.adjust(inset, inset, -inset, -inset);
    // A pen wider than the box leaves a negative size, and nothing is drawn.
    if (box.width() < 0 || box.height() < 0)
        return;
    switch (m_shape) {
    case Oval:
    case Circle:
        p.drawEllipse(box);
        break;
    case RoundedRectangle:
    case RoundedSquare: {
        // Corners rounded by a sixth of the shorter side.
        const double r = std::min(box.width(), box.height()) / 6;
        p.drawRoundedRect(box, r, r);
        break;
    }
    default:
        p.drawRect(box);
        break;
    }
}

} // namespace platform
