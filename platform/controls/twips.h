// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Form geometry is designed in twips (1/1440 inch); this program fixes 15 twips to a
// logical pixel and leaves the rest to Qt's high-DPI scaling.

#include "platform/controls/containerunits.h"

class QWidget;

namespace platform {

constexpr double twipsPerPixel = 15.0;

// Rounded to the nearest pixel (halves away from zero); a value that is not finite
// gives 0 and one beyond what a widget can take is held at ±(1 << 24).
int twipsToPixels(double twips);
double pixelsToTwips(int px);

// Geometry in twips, relative to the parent widget's top-left corner. A hidden widget
// gets its resize event at once, not only when it is shown. The designed geometry stays
// on the widget, and a control on a zoomed form (formscale.h) is placed at that zoom.
void place(QWidget* w, double leftTw, double topTw, double widthTw, double heightTw);
// Places w again from the geometry place() gave it, at its form's present zoom; a widget
// never placed is left where it is.
void placeAgain(QWidget* w);

// How forms and frames measure the line and shape controls placed in them: twips at
// the zoom of the container's form, from the form's origin when the container is the form.
class TwipsUnits : public ContainerUnits {
public:
    // container is not owned; nullptr measures at the designed size.
    explicit TwipsUnits(const QWidget* container = nullptr);
    QPointF unitsToPixels(double x, double y) const override;
    double unitsToPixelsX(double length) const override;
    double unitsToPixelsY(double length) const override;

private:
    const QWidget* m_container;
};

} // namespace platform
