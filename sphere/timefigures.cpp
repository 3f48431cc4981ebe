// SPDX-License-Identifier: GPL-3.0-or-later
#include "sphere/timefigures.h"

#include <cmath>
#include "sphere/bodynames.h"
#include "sphere/bodysymbols.h"
#include "sphere/figuretext.h"
#include "sphere/geometry.h"
#include "platform/surface/surfacestateguard.h"

namespace sphere {

// Draws the time diagram on a surface by turning each angle into a point through its sine and
// cosine, with zero up and positive angles to the left. drawTimeDiagram lays down the circle,
// ticks and meridian first, then passes each hand's angle to drawRadiusLabel, which draws the
// radius and puts a letter or a body symbol beyond its end. They share the surface's pen position,
// draw style and draw width, so the order of the calls matters: a dotted line is followed by a
// return to solid before the next figure.
void drawDialTicks(platform::DrawingSurface& s, const DiagramCircle& c, float len)
{
    for (int a = 0; a <= 90; a += 5) {
        const float sa = std::sin(degToRad(float(a)));
        const float ca = std::cos(degToRad(float(a)));
        // Radius of the tick's inner end. With r = 100 and len = 10, a = 30 gives 90 (long) and a
        // = 35 gives 95 (short).
        const float k = a % 15 == 0 ? c.r - len : c.r - len / 2.0f;
        // One tick per quadrant; those at the ends of the axes come out twice.
        for (const float sx : {-1.0f, 1.0f}) {
            for (const float sy : {1.0f, -1.0f}) {
                s.line(c.cx + sx * c.r * sa, c.cy + sy * c.r * ca, c.cx + sx * k * sa, c.cy + sy * k * ca);
            }
        }
    }
}

void drawRadiusLabel(platform::DrawingSurface& s, const DiagramCircle& c, float p,
                     const QString& text1, const QString& text2, float q,
                     const SymbolSource& symbols, const TimeMedium& m, const std::optional<QRectF>& label)
{
    const float sp = std::sin(degToRad(p));
    const float cp = std::cos(degToRad(p));
    const float ex = c.r * sp;
    const float ey = c.r * cp;
    // The gap follows the hand's direction: at p = 0 it is q text heights straight up, at p = 90
    // it is q text widths to the left.
    const float ox = q * sp * float(s.textWidth(QStringLiteral("X")));
    const float oy = q * cp * float(s.textHeight(QStringLiteral("X")));

    s.setDrawStyle(platform::DrawStyle::Solid);
    s.line(c.cx, c.cy, c.cx - ex, c.cy - ey);
    // Set before the branch because both outcomes start from the pen: print takes it as the text's
    // corner, drawBodySymbol as the symbol's centre.
    s.setCurrentX(c.cx - ex - ox);
    s.setCurrentY(c.cy - ey - oy);
    // An empty name also takes this branch, so the hand is drawn without a symbol.
    if (text1.size() < 2)
        s.print(text1);
    else
        drawBodySymbol(s, text1, symbols, m, label);

    if (!text2.isEmpty()) {
        s.setDrawStyle(platform::DrawStyle::Dot);
        s.line(c.cx, c.cy, c.cx + ex, c.cy + ey);
        printAt(s, c.cx + ex + ox, c.cy + ey + oy, text2);
    }
    s.setDrawStyle(platform::DrawStyle::Solid);
}

void drawTimeDiagram(platform::DrawingSurface& s, const DiagramCircle& c, const TimeInputs& in,
                     const SymbolSource& symbols, const TimeMedium& m, bool blankOnly)
{
    if (m.clearFirst)
        s.cls();
    if (m.foreColor)
        s.setForeColor(*m.foreColor);
    s.setDrawStyle(platform::DrawStyle::Solid);

    // On screen the box's solid white fill makes the circle a disc, drawn 2 pixels wide.
    {
        platform::SurfaceStateGuard keep(s);
        if (m.circleWidth > 0)
            s.setDrawWidth(m.circleWidth);
        if (!m.discFilled)
            s.setFillStyle(platform::FillStyle::Transparent);
        s.circle(c.cx, c.cy, c.r);
    }
    // Ticks and hands need the thin pen, and drawBodySymbol tests for width 1 before it copies a
    // symbol as one picture or joins equal dots into lines.
    if (m.circleWidth > 0)
        s.setDrawWidth(1);
    drawDialTicks(s, c, m.tickLength ? *m.tickLength : m.tickFraction * c.r);

    s.setDrawStyle(platform::DrawStyle::Solid);
    s.line(c.cx, c.cy - c.r, c.cx, c.cy);
    s.setDrawStyle(platform::DrawStyle::Dot);
    s.line(c.cx, c.cy, c.cx, c.cy + c.r);
    const float hX = float(s.textHeight(QStringLiteral("X")));
    // Kept as a box, not just a position, so that a symbol pushed inwards from the surface's edge
    // can be placed beside the M instead of over it.
    const QRectF mLabel(c.cx, c.cy - c.r - 1.5f * hX, s.textWidth(QStringLiteral("M")), s.textHeight(QStringLiteral("M")));
    printAt(s, mLabel.left(), mLabel.top(), QStringLiteral("M"));
    printAt(s, c.cx, c.cy + c.r + hX, QStringLiteral("m"));
    s.setDrawStyle(platform::DrawStyle::Solid);
    if (blankOnly)
        return;

    drawRadiusLabel(s, c, in.lonE, QStringLiteral("G"), QStringLiteral("g"), 1.5f, symbols, m);
    drawRadiusLabel(s, c, in.tW, in.body, QString(), 1.75f, symbols, m, mLabel);
    // The local hour angle of Aries is the body's westward hour angle less its SHA.
    if (isStar(in.body))
        drawRadiusLabel(s, c, in.tW - in.sha, QStringLiteral("Aries"), QString(), 1.75f, symbols, m, mLabel);
    if (in.body == QLatin1String("Sun"))
        return;
    // The Sun's Greenwich hour angle from UT (15 degrees an hour, 180 at 00:00) carried
    // to the observer's meridian; no equation of time.
    float sun = 0.0f;
    // For lonE = 30 at 12:00 UT this is 30 + 180 + 180 = 390, which points the same way as 30,
    // west of the meridian. No reduction to one turn is needed, as only the sine and cosine are
    // used.
    if (in.utHours)
        sun = toFloatAngle(double(in.lonE) + 15.0 * *in.utHours + 180.0);
    drawRadiusLabel(s, c, sun, QStringLiteral("Sun"), QString(), 2.0f, symbols, m, mLabel);
}

} // namespace sphere
