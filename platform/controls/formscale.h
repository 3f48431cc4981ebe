// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The zoom of a designed form and where its design sits in the window. A control placed
// with place() keeps its designed geometry (twips) on itself, so the form can be placed
// again at any zoom; the form keeps its zoom and the offset that centres the design in
// a window larger than the design. Offsets apply to the form's own children only: a
// control inside a frame or a picture box moves with its container.

#include <optional>
#include <QPoint>
#include <QRectF>

class QWidget;

namespace platform {

struct FormScale {
    double zoom = 1.0;   // 1 is the designed size
    QPoint origin;       // widget pixels of the form where its design's top-left sits
};

// The scale in force for controls placed in container: that of the nearest form above
// (or at) it that has one, with the origin only when container is that form itself.
// Containers in no zoomed form get the designed scale.
FormScale formScaleFor(const QWidget* container);
// Makes form a zoomed form (its controls are not moved: see placeAgain()). A zoom that
// is not finite or not above 0 is taken as 1.
void setFormScale(QWidget* form, const FormScale& scale);
// The zoom of the form that holds w (1 when none does).
double zoomOf(const QWidget* w);

// The geometry w was last given through place(), in twips relative to its parent.
std::optional<QRectF> designedTwips(const QWidget* w);
void setDesignedTwips(QWidget* w, const QRectF& twips);

} // namespace platform
