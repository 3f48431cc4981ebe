// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A shape control: its outline within a bounding rectangle in container units. Square,
// circle and rounded square take the largest such figure centred in the bounds.

#include "platform/controls/overlaycontrol.h"

namespace platform {

class ShapeControl : public OverlayControl {
    Q_OBJECT
public:
    enum Shape { Rectangle = 0, Square = 1, Oval = 2, Circle = 3, RoundedRectangle = 4, RoundedSquare = 5 };

    // A shape outside 0..5 is drawn as a rectangle.
    ShapeControl(QWidget* container, const QString& name, int shape, const ContainerUnits* units = nullptr);

    int shape() const { return m_shape; }
    // Not finite values are refused; a negative width or height counts as 0.
    void setBounds(double left, double top, double width, double height);
    double left() const { return m_left; }
    double top() const { return m_top; }
    double boundsWidth() const { return m_width; }
    double boundsHeight() const { return m_height; }

    // Interior: transparent unless a fill colour is set.
    void setFillColor(Color c);
    void setFillTransparent();

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    int m_shape;
    double m_left = 0, m_top = 0, m_width = 0, m_height = 0;
    bool m_filled = false;
    Color m_fillColor = 0;
};

} // namespace platform
