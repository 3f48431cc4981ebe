// SPDX-License-Identifier: GPL-3.0-or-later
#include "varnaby/sheetfigures.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include "varnaby/plotitem.h"
#include "platform/surface/drawingsurface.h"
#include "numbers/numberformat.h"

namespace varnaby {

using platform::DrawingSurface;
using platform::DrawStyle;

// Draws the plotting sheet and the items laid off on it, with the differences between screen and
// paper held in a SheetMedium. The empty sheet comes from drawSheetFigure, and items in any form
// end in drawReading, which picks the routine for their kind. Pen width, style, mode and current
// point live on the surface and carry over from one stroke to the next, so the order of the
// settings matters. Booleans passed up tell whether the surface took the strokes, while refused
// items speak through the message sink.
SheetMedium SheetMedium::screen() { return {}; }

SheetMedium SheetMedium::paper()
{
    SheetMedium p;
    p.roseWidth = 2;
    p.latTickWidth = 2;
    p.lonLabelsInside = true;
    // The arcs of the minutes between the tens are drawn at width 1; this brings the pen back to 2
    // before the square ticks that follow them.
    p.widthAfterArcs = 2;
    p.squareTicks = true;
    p.slantWidth = 2;
    p.itemWidth = 2;
    p.paperDashes = true;
    p.reportBadPoint = true;
    return p;
}

namespace {

void printAt(DrawingSurface& s, double x, double y, const QString& text)
{
    // print starts at the current point, so both coordinates have to be set before it.
    s.setCurrentX(x);
    s.setCurrentY(y);
    s.print(text);
}

void graduateLatitude(DrawingSurface& s, const SheetGeometry& g, const SheetMid& m, const SheetMedium& medium)
{
    s.setDrawWidth(medium.latTickWidth);
    const double halfN = s.textHeight(QStringLiteral("N")) / 2;
    // Minute 0 is the top edge, 30 the mid latitude and 80 the bottom. At mid latitude 38 N the
    // labels run from 38°30' down to 37°10'; in the south the sign turns the count, so that 38 S
    // has 37°30' at the top.
    for (int i = 0; i <= 80; ++i) {
        const double y = double(g.sheetTop) + i * double(g.latMinuteLen);
        const double tick = i % 10 == 5 ? g.tickMid : i % 10 == 0 ? g.tickLong : g.tickShort;
        s.line(g.sheetLeft, y, g.sheetLeft + tick, y);
        s.line(double(g.sheetLeft) + g.sheetWidth, y, double(g.sheetLeft) + g.sheetWidth - tick, y);
        if (i % 10 == 0) {
            // Each label its own latitude; south of the equator its distance from it.
            const double v = m.midLat + latSign(m.midLatHem) * (30.0 - i) / 60;
            printAt(s, g.sheetRight, y - halfN, scaleLabel(std::fabs(v), m.midLatHem));
        }
    }
}

void lonLabel(DrawingSurface& s, double centreX, double y, double lon, const QString& letter)
{
    // Near the 180th meridian the sum can pass 180, and normalizeLon folds it back: 180°10' is
    // labelled as 179°50'.
    const QString text = scaleLabel(normalizeLon(lon), letter);
    printAt(s, centreX - s.textWidth(text) / 2, y, text);
}

void constructLongitude(DrawingSurface& s, const SheetGeometry& g, const SheetMid& m, const SheetMedium& medium)
{
    const double lonMin = lonMinuteLen(g, m);
    const double tanLat = std::tan(degToRad(m.midLat));
    const double cx = g.sheetCenterX, bottom = g.sheetBottom;
    const double hW = s.textHeight(QStringLiteral("W"));
    const double labelY = medium.lonLabelsInside ? double(g.sheetTop) + g.sheetWidth - 3 * hW : bottom + hW / 2;
    // East is to the right, so west longitudes fall and east longitudes grow that way. With mid
    // longitude 122 W, minute 30 is 121°30' on the right and 122°30' on the left.
    const int sign = lonSign(m.midLonHem);
    for (int i = 0; i <= 30; ++i) {
        const double d = i * lonMin;
        double h = 0;
        if (i % 10 == 0) {
            lonLabel(s, cx + d, labelY, m.midLon - sign * i / 60.0, m.midLonHem);
            lonLabel(s, cx - d, labelY, m.midLon + sign * i / 60.0, m.midLonHem);
            // The 10 and 20 minute meridians stop at the slanted line, whose height at distance d
            // is tan(mid latitude) * d; the 30 minute ones run the full sheet height. At minute 0
            // the height is zero, and the central meridian is left to drawSheetFigure.
            h = i == 30 ? double(g.sheetHeight) : tanLat * d;
            s.setDrawStyle(DrawStyle::Solid);
            s.setDrawWidth(2);
        } else {
            s.setDrawStyle(DrawStyle::Dash);
            s.setDrawWidth(1);
        }
        // The arc for minute i has a radius of i latitude minutes. Since a longitude minute is a
        // latitude minute times the cosine of the mid latitude, the point on the slanted line at
        // that distance from the bottom centre lies exactly i longitude minutes from the central
        // meridian. Minute 0 would have no radius.
        if (i > 0) {
            const double r = i * double(g.latMinuteLen);
            s.circle(cx, bottom, r, std::nullopt, 0.0, degToRad(55));
            s.circle(cx, bottom, r, std::nullopt, degToRad(125), degToRad(180));
            // The meridians and square ticks below must be solid even after a dashed arc.
            s.setDrawStyle(DrawStyle::Solid);
            if (medium.widthAfterArcs)
                s.setDrawWidth(*medium.widthAfterArcs);
        }
        if (h > 0) {
            s.line(cx + d, bottom, cx + d, bottom - h);
            s.line(cx - d, bottom, cx - d, bottom - h);
        }
        if (medium.squareTicks) {
            const double y = double(g.sheetTop) + g.sheetWidth;
            // The five-minute and single-minute ticks are twice as long here as on the latitude
            // scale; the ten-minute ones are the same length.
            const double t = i % 10 == 0 ? double(g.tickLong) : i % 5 == 0 ? 2.0 * g.tickMid : 2.0 * g.tickShort;
            s.line(cx + d, y, cx + d, y - t);
            s.line(cx - d, y, cx - d, y - t);
        }
    }
    s.setDrawWidth(medium.slantWidth);
    // Half the sheet width times the tangent gives the rise at the edge, so each line leaves the
    // bottom centre at the angle of the mid latitude.
    const double slantY = bottom - double(g.sheetWidth) / 2 * tanLat;
    s.line(cx, bottom, g.sheetLeft, slantY);
    s.line(cx, bottom, double(g.sheetLeft) + g.sheetWidth, slantY);
}

// The unit step along a screen angle in degrees, and a length of it laid off from a point.
QPointF direction(double angleDeg)
{
    // With y downwards the angle turns clockwise: 0 points right, 90 down and 270 up, which is
    // north on the sheet.
    const double a = degToRad(angleDeg);
    return {std::cos(a), std::sin(a)};
}

QPointF along(QPointF from, QPointF dir, double length)
{
    return from + QPointF(dir.x() * length, dir.y() * length);
}

QPointF along(QPointF from, double angleDeg, double length) { return along(from, direction(angleDeg), length); }

// The intercept on paper: nine pieces, alternately black and white, at width 2.
bool drawDashedSegments(DrawingSurface& s, const SheetGeometry& g, QPointF from, double a, double length)
{
    bool drawn = true;
    // Each piece starts where the last lineTo left the current point, so the start has to be set
    // first.
    s.setCurrentX(from.x());
    s.setCurrentY(from.y());
    s.setDrawWidth(2);
    // An intercept of 18 miles gives pieces of 2 miles each.
    const double piece = length / 9 * g.latMinuteLen;
    for (int k = 1; k <= 9; ++k) {
        // Odd pieces are black, so both ends of the line show and the surface is left in black
        // mode after the ninth.
        s.setDrawMode(k % 2 == 0 ? platform::DrawMode::White : platform::DrawMode::Black);
        const QPointF to = along(QPointF(s.currentX(), s.currentY()), a, piece);
        // lineTo stands before the && so that a refused piece does not keep the remaining ones
        // from being tried.
        drawn = s.lineTo(to.x(), to.y()) && drawn;
    }
    return drawn;
}

// Steps shared by intercepts and vectors: the sheet point of the start, or nothing
// (with its message) when no line can start there.
std::optional<QPointF> lineStart(const SheetProjection& sheet, double lat, double lon, const MessageSink& sink)
{
    if (const auto problem = lineStartProblem(lat, lon)) {
        if (sink)
            sink(*problem);
        return std::nullopt;
    }
    return sheet.at(lat, lon);
}

// An intercept from the start along its azimuth, dashed, and the 60-mile line of
// position square to it through its end.
bool drawLopAlong(DrawingSurface& s, const SheetGeometry& g, const SheetProjection& sheet, const SheetMedium& medium,
                  const Course& c, double lat, double lon, const MessageSink& sink)
{
    const auto start = lineStart(sheet, lat, lon, sink);
    if (!start)
        return true;
    const QPointF p = *start;
    // The length is in nautical miles, and one mile is one latitude minute on the sheet.
    const QPointF end = along(p, c.a, c.length * g.latMinuteLen);
    bool drawn = true;
    if (medium.paperDashes) {
        s.setDrawWidth(1);
        s.setDrawStyle(DrawStyle::Dash);
        drawn = drawDashedSegments(s, g, p, c.a, c.length);
        s.setDrawWidth(2);
    } else {
        // Only the style is set here; the width is whatever the previous drawing left on the
        // surface.
        s.setDrawStyle(DrawStyle::Dash);
        drawn = s.line(p.x(), p.y(), end.x(), end.y());
    }
    s.setDrawStyle(DrawStyle::Solid);
    double b = c.a + 90;
    if (b > 360)
        b -= 360;
    // Half the line is 30 miles. It is drawn as two strokes outward from the end of the intercept,
    // the negative length giving the opposite way.
    const double half = 30.0 * g.latMinuteLen;
    const QPointF across = direction(b);
    const QPointF one = along(end, across, half), other = along(end, across, -half);
    drawn = s.line(end.x(), end.y(), one.x(), one.y()) && drawn;
    return s.line(end.x(), end.y(), other.x(), other.y()) && drawn;
}

bool drawVectorAlong(DrawingSurface& s, const SheetGeometry& g, const SheetProjection& sheet, const SheetMedium& medium,
                     const Course& c, double lat, double lon, const MessageSink& sink)
{
    const auto start = lineStart(sheet, lat, lon, sink);
    if (!start)
        return true;
    const QPointF p = *start;
    s.setDrawStyle(DrawStyle::Solid);
    // An itemWidth of 0 still draws a vector at width 1, whereas drawPositionAt then leaves the
    // pen as it is.
    s.setDrawWidth(medium.itemWidth > 0 ? medium.itemWidth : 1);
    const QPointF end = along(p, c.a, c.length * g.latMinuteLen);
    return s.line(p.x(), p.y(), end.x(), end.y());
}

bool drawPositionAt(DrawingSurface& s, const SheetGeometry& g, const SheetMedium& medium, QPointF p, double lat,
                    double lon, int symbol, const MessageSink& sink)
{
    if (medium.itemWidth > 0) {
        s.setDrawStyle(DrawStyle::Solid);
        s.setDrawWidth(medium.itemWidth);
    }
    // Positions do not pass through lineStart, so a latitude beyond 60 goes to the surface as
    // well; only a refused stroke makes this false.
    const bool ok = drawSymbol(s, g, p.x(), p.y(), symbol);
    if (!ok && medium.reportBadPoint && sink)
        sink(QCoreApplication::translate("varnaby::SheetFigures", "Invalid Point: \nL :%1\nLo:%2")
                 .arg(numbers::plainText(toFloat(lat)), numbers::plainText(toFloat(lon))));
    return ok;
}

// False when the surface refused a stroke.
bool drawReading(DrawingSurface& s, const SheetGeometry& g, const SheetProjection& sheet, const SheetMedium& medium,
                 const QString& text, const ItemReading& item, const MessageSink& sink)
{
    // A missing comma is only reported; the item is then drawn as far as it was read.
    if (item.noComma && sink)
        sink(QCoreApplication::translate("varnaby::SheetFigures", "No comma: %1").arg(text));
    switch (item.kind) {
    case ItemKind::Position:
        return drawPositionAt(s, g, medium, sheet.at(item.lat, item.lon), item.lat, item.lon, item.symbol, sink);
    case ItemKind::Intercept:
        return drawLopAlong(s, g, sheet, medium, item.course, item.lat, item.lon, sink);
    case ItemKind::Vector:
        return drawVectorAlong(s, g, sheet, medium, item.course, item.lat, item.lon, sink);
    }
    return true;
}

} // namespace

void drawSheetFigure(DrawingSurface& s, const SheetGeometry& g, const SheetMid& m, const SheetMedium& medium,
                     const QString& header)
{
    printAt(s, medium.headerLeft, s.textHeight(QStringLiteral("X")), header);

    const QPointF c = sheetCentre(g);
    s.setDrawWidth(2);
    // The first box is the upper square, as high as it is wide (60 latitude minutes); the second
    // has the same top and reaches down to the sheet bottom.
    s.line(g.sheetLeft, g.sheetTop, g.sheetRight, double(g.sheetTop) + g.sheetWidth, std::nullopt,
           platform::BoxStyle::Outline);
    s.line(g.sheetLeft, g.sheetTop, g.sheetRight, g.sheetBottom, std::nullopt, platform::BoxStyle::Outline);
    s.line(g.sheetCenterX, g.sheetTop, g.sheetCenterX, double(g.sheetTop) + g.sheetHeight);
    s.line(g.sheetLeft, c.y(), double(g.sheetLeft) + g.sheetWidth, c.y());

    s.setDrawWidth(medium.roseWidth);
    s.setDrawStyle(DrawStyle::Dash);
    s.circle(c.x(), c.y(), g.roseRadius);
    // The dashes are for the compass circle alone. graduateLatitude sets a width but no style, so
    // without this its ticks would be dashed too.
    s.setDrawStyle(DrawStyle::Solid);
    s.setDrawWidth(1);

    graduateLatitude(s, g, m, medium);
    constructLongitude(s, g, m, medium);
}

bool drawSymbol(DrawingSurface& s, const SheetGeometry& g, double x, double y, int symbol)
{
    const double r = g.tickMid;
    bool ok = true;
    switch (symbol) {
    case 1:
        ok = s.circle(x, y, r);
        break;
    case 2:
        ok = s.circle(x, y, r, std::nullopt, 0.0, degToRad(180));
        break;
    case 3: {
        // The side of the square equals the circle's radius, and three lineTo calls carry on from
        // the first stroke until it closes.
        const double h = r / 2;
        ok = s.line(x - h, y - h, x + h, y - h);
        ok = s.lineTo(x + h, y + h) && ok;
        ok = s.lineTo(x - h, y + h) && ok;
        ok = s.lineTo(x - h, y - h) && ok;
        break;
    }
    case 4:
        ok = s.line(x - r, y, x, y - r);
        ok = s.lineTo(x + r, y) && ok;
        break;
    case 5:
        break;
    default: {
        // The cross is four arms out from its middle and returns early, as it needs no centre dot.
        const double t = g.tickShort;
        ok = s.line(x, y, x - t, y);
        ok = s.line(x, y, x + t, y) && ok;
        ok = s.line(x, y, x, y - t) && ok;
        ok = s.line(x, y, x, y + t) && ok;
        return ok;
    }
    }
    return s.pset(x, y) && ok;
}

bool drawPlotItem(DrawingSurface& s, const SheetGeometry& g, const SheetMid& m, const SheetMedium& medium,
                  const QString& text, const MessageSink& sink)
{
    // A projection is built for this one item; the list routines below build one and share it
    // among their items.
    return drawReading(s, g, SheetProjection(g, m), medium, text, readPlotItem(text), sink);
}

bool drawTypedItem(DrawingSurface& s, const SheetGeometry& g, const SheetProjection& sheet, const SheetMedium& medium,
                   const TypedItem& item, const MessageSink& sink)
{
    return drawReading(s, g, sheet, medium, item.text, item.reading, sink);
}

void drawTypedItems(DrawingSurface& s, const SheetGeometry& g, const SheetMid& m, const SheetMedium& medium,
                    const TypedItems& items, const MessageSink& sink)
{
    const SheetProjection sheet(g, m);
    // The result is dropped: a refused stroke neither stops the later items nor reaches the
    // caller.
    for (const TypedItem& item : items)
        drawReading(s, g, sheet, medium, item.text, item.reading, sink);
}

void drawPlotItems(DrawingSurface& s, const SheetGeometry& g, const SheetMid& m, const SheetMedium& medium,
                   const QStringList& items, const MessageSink& sink)
{
    const SheetProjection sheet(g, m);
    // Reading each text just before drawing it keeps messages in the order of the list.
    for (const QString& text : items)
        drawReading(s, g, sheet, medium, text, readPlotItem(text), sink);
}

} // namespace varnaby
