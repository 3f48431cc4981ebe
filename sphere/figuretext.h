// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text placement shared by the diagram figures.

#include <QString>
#include "platform/surface/drawingsurface.h"

namespace sphere {

// Text with its top-left corner at (x, y), in the surface's ForeColor.
inline void printAt(platform::DrawingSurface& s, float x, float y, const QString& text)
{
    s.setCurrentX(x);
    s.setCurrentY(y);
    s.print(text);
}

} // namespace sphere
