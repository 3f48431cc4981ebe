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

} // namespace testsupport
