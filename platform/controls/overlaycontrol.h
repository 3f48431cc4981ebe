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

class OverlayControl : public QWidget {
    Q_OBJECT
public:
    // units is not owned and must outlive the control (the picture box that contains
    // it); nullptr measures in twips.
    OverlayControl(QWidget* container, const QString& name, const ContainerUnits* units);
    ~OverlayControl() override;

    Color borderColor() const { return m_borderColor; }
    void setBorderColor(Color c);
    // 0 none, 1 solid, 2 dash, 3 dot, 4 dash-dot, 5 dash-dot-dot, 6 inside solid;
    // other values are ignored.
    int borderStyle() const { return m_borderStyle; }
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
    Color m_borderColor = 0;   // black
    int m_borderStyle = 1;
    int m_borderWidth = 1;
};

} // namespace platform
