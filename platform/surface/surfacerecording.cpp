// SPDX-License-Identifier: GPL-3.0-or-later
// What a recording page is told of each figure.
#include "platform/surface/drawingsurface.h"

#include "platform/surface/pageprimitive.h"
#include "platform/surface/surfaceimpl.h"

namespace platform {

using namespace surfaceimpl;

bool DrawingSurface::recordsPrimitives() const { return false; }
void DrawingSurface::record(const PagePrimitive&) {}

void DrawingSurface::fillRecord(PagePrimitive& p, Color color) const
{
    p.color = color;
    p.drawWidth = d->drawWidth;
    p.drawStyle = d->drawStyle;
    p.drawMode = d->drawMode;
    p.fillStyle = d->fillStyle;
    p.fillColor = d->fill;
}

} // namespace platform
