// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A line control from (x1, y1) to (x2, y2) in container units.

#include "platform/controls/overlaycontrol.h"

namespace platform {

class LineControl : public OverlayControl {
    Q_OBJECT
public:
    LineControl(QWidget* container, const QString& name, const ContainerUnits* units = nullptr);

    // Not finite coordinates are refused and the line stays where it was.
    void setPoints(double x1, double y1, double x2, double y2);
    double x1() const { return m_x1; }
    double y1() const { return m_y1; }
    double x2() const { return m_x2; }
    double y2() const { return m_y2; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    double m_x1 = 0, m_y1 = 0, m_x2 = 0, m_y2 = 0;
};

} // namespace platform
