// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A polyline drawn solid or dashed, the way the diagrams show the near and far halves
// of the sphere.

#include <optional>
#include <span>
#include "platform/surface/drawingsurface.h"

namespace sphere {

// A point in the surface's current units.
struct FigurePoint {
    float x;
    float y;
};

// Joins each point to the one before it. Dashed draws the 1st, 3rd, 5th ... segment
// and leaves out the others, whatever their length. A segment the surface refuses (a
// point off the device or not finite) is skipped and the rest is still drawn.
// Without a colour the segments take the surface's ForeColor.
void drawPolyline(platform::DrawingSurface& s, std::span<const FigurePoint> points, bool dashed,
                  std::optional<platform::Color> color = std::nullopt);

} // namespace sphere
