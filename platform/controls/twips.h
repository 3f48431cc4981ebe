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
// gets its resize event at once, not only when it is shown.
void place(QWidget* w, double leftTw, double topTw, double widthTw, double heightTw);

// How forms and frames measure the line and shape controls placed in them.
class TwipsUnits : public ContainerUnits {
public:
    QPointF unitsToPixels(double x, double y) const override;
    double unitsToPixelsX(double length) const override;
    double unitsToPixelsY(double length) const override;
};

} // namespace platform
