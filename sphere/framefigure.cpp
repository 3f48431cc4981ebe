// SPDX-License-Identifier: GPL-3.0-or-later
#include "sphere/meridianfigures.h"

#include <cmath>
#include "sphere/figuretext.h"
#include "sphere/geometry.h"
#include "platform/surface/surfacestateguard.h"

namespace sphere {

namespace {

// A tick every 5 degrees counted from the zenith, in all four quadrants; 0 and 90 come
// out twice, which does no harm.
void drawDegreeTicks(platform::DrawingSurface& s, const DiagramCircle& c, const FigureMedium& m)
{
    for (int a = 0; a <= 90; a += 5) {
        const float len = a % 10 == 0 ? m.tickLong : m.tickShort;
        const float sa = std::sin(degToRad(float(a)));
        const float ca = std::cos(degToRad(float(a)));
        for (const float sx : {-1.0f, 1.0f}) {
            for (const float sy : {-1.0f, 1.0f}) {
                s.line(c.cx + sx * c.r * sa, c.cy + sy * c.r * ca,
                       c.cx + sx * (c.r - len) * sa, c.cy + sy * (c.r - len) * ca);
            }
        }
    }
}

void drawHorizonAndLetters(platform::DrawingSurface& s, const DiagramCircle& c)
{
    s.line(c.cx - c.r, c.cy, c.cx + c.r, c.cy);
    s.line(c.cx, c.cy - c.r, c.cx, c.cy + c.r);

    const float tw = float(s.textWidth(QStringLiteral("X")));
    const float th = float(s.textHeight(QStringLiteral("X")));
    printAt(s, c.cx, c.cy - c.r - 1.5f * th, QStringLiteral("Z"));
    printAt(s, c.cx, c.cy + c.r + th, QStringLiteral("Na"));
    printAt(s, c.cx - c.r - 1.5f * tw, c.cy, QStringLiteral("N"));
    printAt(s, c.cx + c.r + tw, c.cy, QStringLiteral("S"));
}

} // namespace

void drawFrame(platform::DrawingSurface& s, const DiagramCircle& c, const MeridianOptions& o,
               const FigureMedium& m)
{
    if (m.clearFirst)
        s.cls();

    // On screen the picture box's own solid white fill makes the outline a disc.
    if (m.discFilled) {
        s.circle(c.cx, c.cy, c.r);
    } else {
        platform::SurfaceStateGuard keep(s);
        s.setFillStyle(platform::FillStyle::Transparent);
        s.circle(c.cx, c.cy, c.r);
    }

    if (!(o.hideHorizon && m.honourHideHorizon))
        drawHorizonAndLetters(s, c);

    if (m.tickLong > 0.0f || m.tickShort > 0.0f)
        drawDegreeTicks(s, c, m);
}

} // namespace sphere
