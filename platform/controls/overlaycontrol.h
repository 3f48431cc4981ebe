// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Base of the line and shape controls: a widget that covers its whole container, draws
// over it and lets the mouse through to the container. Coordinates are container units
// (twips on forms and frames, the picture box's scale in a picture box), converted at
// every paint, so a container that changes its scale moves its figures with it.

#include <memory>
#include <QWidget>
#include "platform/surface/color.h"
#include "platform/controls/containerunits.h"

class QPainter;

namespace platform {

// The border of a line or shape control, numbered as the designs store them. Unscoped
// so that a stored number still compares with it.
enum BorderStyle : int {
    Transparent = 0,
    Solid = 1,
    Dash = 2,
    Dot = 3,
    DashDot = 4,
    DashDotDot = 5,
    InsideSolid = 6,
};

class OverlayControl : public QWidget {
    Q_OBJECT
public:
    // units is not owned and must outlive the control (the picture box that contains
    // it); nullptr measures in twips.
    OverlayControl(QWidget* container, const QString& name, const ContainerUnits* units);
    ~OverlayControl() override;

    Color borderColor() const { return m_borderColor; }
    void setBorderColor(Color c);
    BorderStyle borderStyle() const { return m_borderStyle; }
    void setBorderStyle(BorderStyle style);
    // The style by its stored number, 0 to 6; other numbers are ignored.
    void setBorderStyle(int style);
    int borderWidth() const { return m_borderWidth; }
    void setBorderWidth(int pixels);   // 1 .. 8192, else ignored

protected:
    const ContainerUnits& units() const;
    // The pen of the border, or none when the style is 0.
    bool borderPen(QPainter& p) const;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<ContainerUnits> m_ownUnits;
    const ContainerUnits* m_units;
    Color m_borderColor = black;
    BorderStyle m_borderStyle = BorderStyle::Solid;
    int m_borderWidth = 1;
};

} // namespace platform
