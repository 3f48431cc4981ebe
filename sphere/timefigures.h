// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The time diagram on the plane of the celestial equator: the circle is the equator,
// the centre the pole, and hands mark the hour circles of the observer's meridian
// (M up, m down), of Greenwich (G, g), of the body, of the first point of Aries and of
// the Sun.
//
// Angle convention: the point at distance r in the direction of angle a (degrees) is
// (cx - r sin a, cy - r cos a): 0 points up, positive angles turn counter-clockwise on
// the screen, towards the left, so westward hour angles are positive. Angles of any
// size act through their sine and cosine only.
//
// Units: coordinates and lengths in the surface's current scale (twips on screen,
// inches on paper). One routine draws each figure on any medium; the differences
// between screen and paper are named once in TimeMedium. A surface call that fails is
// skipped: no figure reports an error.

#include <functional>
#include <optional>
#include <QRectF>
#include <QString>
#include "sphere/meridianfigures.h"

namespace sphere {

// How a body symbol's pixels land on the surface.
enum class SymbolDots {
    DevicePixels,   // one dot of the current width per pixel, the surface in pixels (screen)
    PointBoxes,     // one filled box a point square per pixel, solid at any resolution (paper)
};

struct TimeMedium {
    bool clearFirst = true;                               // paper: each copy is a fresh page
    std::optional<platform::Color> foreColor = platform::rgb(0, 0, 0);   // nullopt: the surface's own
    int circleWidth = 2;            // pen width of the circle, device pixels; 0 keeps the surface's
    bool discFilled = true;         // the surface's fill makes a white disc; false outlines only
    // Tick length: the given fraction of the radius, or a fixed length in surface units.
    float tickFraction = 0.1f;
    std::optional<float> tickLength;
    SymbolDots symbols = SymbolDots::DevicePixels;
};

const TimeMedium& screenTimeMedium();
// The printed page, in inches: black, no fill, 0.1-inch ticks, symbols in point boxes.
TimeMedium paperTimeMedium();

// The symbol picture of index 0 to 7 (bodysymbols.h) as a surface whose pixels are read
// with Point(); nullptr where there is none.
using SymbolSource = std::function<platform::DrawingSurface*(int index)>;
// Surfaces holding the built-in pictures, for drawing without a window.
SymbolSource builtInSymbols();

// What the hands are drawn from, read from the window's fields.
struct TimeInputs {
    float lonE = 0.0f;               // east longitude, degrees
    float tW = 0.0f;                 // meridian angle of the body, west positive
    QString body;                    // the body's name as typed
    float sha = 0.0f;                // sidereal hour angle, degrees
    std::optional<double> utHours;   // none when the UT text is not a time
};

// Ticks every 5 degrees round the circle, long (len) at multiples of 15 degrees (every
// hour of hour angle) and len / 2 between, in the drawing colour.
void drawDialTicks(platform::DrawingSurface& s, const DiagramCircle& c, float len);

// A solid radius at angle p with text1 beyond its end, q sizes of "X" out; a text of
// two characters or more names a body and is drawn as its symbol (keeping clear of
// `label` as drawBodySymbol says). A non-empty text2 adds the opposite radius, dotted,
// with text2 beyond it.
void drawRadiusLabel(platform::DrawingSurface& s, const DiagramCircle& c, float p,
                     const QString& text1, const QString& text2, float q,
                     const SymbolSource& symbols, const TimeMedium& m = screenTimeMedium(),
                     const std::optional<QRectF>& label = std::nullopt);

// The named body's symbol centred on the pen. The symbol's ground colour is copied;
// light grey (palette colour 7) and unreadable pixels are left out. A symbol that would
// cross an edge of the surface is moved in just enough to show whole, and, when moved
// so onto `label` (a text's box in the current scale, such as the time diagram's M),
// beside it on the side of the pen. The surface's scale mode is the same afterwards; a
// symbol whose origin the device cannot hold is skipped.
void drawBodySymbol(platform::DrawingSurface& s, const QString& name, const SymbolSource& symbols,
                    const TimeMedium& m = screenTimeMedium(), const std::optional<QRectF>& label = std::nullopt);

// The whole time diagram: circle, ticks, the meridian with M and m, and unless
// blankOnly the hands of Greenwich, the body, Aries (for a star) and the Sun (unless
// the body is the Sun). The Sun's angle is lonE + 15 x UT hours + 180, or 0 (straight
// up) when UT is not a time.
void drawTimeDiagram(platform::DrawingSurface& s, const DiagramCircle& c, const TimeInputs& in,
                     const SymbolSource& symbols, const TimeMedium& m = screenTimeMedium(),
                     bool blankOnly = false);

} // namespace sphere
