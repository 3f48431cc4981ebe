// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The figures of the diagram on the plane of the observer's meridian: frame, polar
// axis and equator, the parallels as chords, the vertical and hour circles.
//
// Frames: zenith up, north at the left end of the horizon, south at the right. A
// figure of the equatorial system is computed with the pole at the top and Q at the
// right, then turned about the centre by (lat - 90) degrees. The western half of the
// sphere faces the viewer: its curves are solid, the eastern ones dashed.
//
// Units: every coordinate and length is in the surface's current scale (twips on
// screen, inches on paper). Angles are degrees in 32-bit floats.
//
// One routine draws each figure on any medium; what differs between screen and
// paper (colours, disc, ticks, label offsets, arc method) is all in FigureMedium.
// A surface call that fails is simply skipped: no figure reports an error.

#include <optional>
#include "platform/surface/drawingsurface.h"

namespace sphere {

struct DiagramCircle { float cx; float cy; float r; };   // centre and radius in the surface's current units (twips on screen)

struct MeridianOptions {
    bool hideHorizon = false;        // hideHorizon checked
    bool ellipseMethod = false;      // drawEllipse checked
    bool verticalConstruct = false;  // drawHrConstruct ("Vert Circle Construct") checked: the vertical circle's construction line
    bool hourConstruct = false;      // drawVertConstruct ("Hour Circle Construct") checked: the hour circle's construction line
};

// Where a pole or equator label stands beyond the end of its line: `factor` times the
// size of the label's own text, or of "X" when measureX is set, along the line.
struct LabelOffset {
    float factor;
    bool measureX;
};

// What the screen and the printed page draw differently.
struct FigureMedium {
    bool clearFirst = true;             // the picture box is cleared; each printed copy is a fresh page
    bool honourHideHorizon = true;      // paper always shows horizon, zenith-nadir line and letters
    bool discFilled = true;             // true leaves the surface's own fill (white on screen); false outlines only
    bool arcMethodAllowed = true;       // paper always draws the sampled half-ellipses
    // Colours of the parallels and the vertical circle (red on screen), and of the polar
    // axis and equator (blue); nullopt draws in the surface's ForeColor and sets none.
    std::optional<platform::Color> redFigures = platform::rgb(255, 0, 0);
    std::optional<platform::Color> blueFigures = platform::rgb(0, 0, 255);
    LabelOffset pn{1.25f, false};
    LabelOffset ps{1.0f, false};
    LabelOffset q{2.0f, true};
    LabelOffset qPrime{1.0f, false};
    // Degree ticks on the outline every 5 degrees, the long ones at multiples of 10;
    // lengths in surface units, 0 for none.
    float tickLong = 0.0f;
    float tickShort = 0.0f;
};

// The picture box on screen.
const FigureMedium& screenMedium();
// The printed page, in inches.
FigureMedium paperMedium();

// Clears the surface (when the medium does), draws the outline and, unless hidden,
// the horizon, the zenith-nadir line and the letters Z, Na, N, S.
void drawFrame(platform::DrawingSurface& s, const DiagramCircle& c, const MeridianOptions& o,
               const FigureMedium& m = screenMedium());
// Polar axis and equator with Pn, Ps, Q, Q' for the signed latitude (north positive).
// On screen this leaves the drawing colour blue.
void drawEquatorAndPoles(platform::DrawingSurface& s, const DiagramCircle& c, float lat,
                         const FigureMedium& m = screenMedium());
// The chord of the parallel p degrees from the equator of a frame turned for latitude q:
// (altitude, 90) for the parallel of altitude, (declination, latitude) for declination.
void drawParallel(platform::DrawingSurface& s, const DiagramCircle& c, float p, float q,
                  const FigureMedium& m = screenMedium());
// The vertical circle of azimuth zn (degrees from north through east).
void drawVerticalCircle(platform::DrawingSurface& s, const DiagramCircle& c, float zn,
                        const MeridianOptions& o, const FigureMedium& m = screenMedium());
// The hour circle of westward hour angle lhaW for the signed latitude, in the drawing colour.
void drawHourCircle(platform::DrawingSurface& s, const DiagramCircle& c, float lhaW, float lat,
                    const MeridianOptions& o, const FigureMedium& m = screenMedium());

} // namespace sphere
