// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a container measures the controls placed in it (line and shape controls, a
// picture box's child controls): forms and frames in twips, 15 to a pixel; a picture
// box in its current scale.

#include <QPointF>

namespace platform {

class ContainerUnits {
public:
    virtual ~ContainerUnits() = default;
    // A point in container units to widget pixels of the container.
    virtual QPointF unitsToPixels(double x, double y) const = 0;
    // A length along x or y in container units to pixels.
    virtual double unitsToPixelsX(double length) const = 0;
    virtual double unitsToPixelsY(double length) const = 0;
};

} // namespace platform
