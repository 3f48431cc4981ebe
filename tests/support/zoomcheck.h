// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a control of a zoomed form stands: its designed twips (15 to a pixel at 100 %)
// times the zoom, to within a pixel of rounding, and its font at the designed points
// times the zoom.

#include <string>
#include <QRectF>

class QWidget;

namespace testsupport {

// what: names the control and the step in the failure messages.
void expectPlacedAtZoom(const QWidget& control, const QRectF& twips, double zoom, const std::string& what);
void expectPlacedAtZoom(const QWidget& control, const QRectF& twips, double points, double zoom,
                        const std::string& what);

// A window resized to these multiples of its designed size, and the zoom step the
// resize must pick: the largest that fits, never below the design.
struct ResizeDrag {
    double widthTimes, heightTimes;
    int step;
};
inline constexpr ResizeDrag kResizeDrags[] = {
    {1.6, 1.6, 150}, {2.2, 1.8, 175}, {1.3, 3.0, 125}, {3.5, 3.2, 300}, {1.1, 1.1, 100}, {2.0, 2.0, 200},
};

} // namespace testsupport
