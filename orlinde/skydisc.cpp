// SPDX-License-Identifier: GPL-3.0-or-later
#include "orlinde/skydisc.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <QCoreApplication>
#include "sphere/figuretext.h"

namespace orlinde {

namespace {

// Turns a computed sky view into a list of bodies and draws them on a disc with the horizon as
// rim. skyDiscBodies makes the list, skyDiscInSquare chooses a circle for a square picture, and
// drawSkyDisc draws rim, grid, letters and bodies in that order, so that the bodies lie over the
// grid. skyDiscPoint supplies the geometry for both the azimuth lines and the bodies, which keeps
// them in agreement.
constexpr double degToRad = std::numbers::pi / 180.0;
constexpr int altitudeStepDegrees = 15;
constexpr int azimuthStepDegrees = 30;

// The cardinal points round the rim, by azimuth.
struct Cardinal {
    int zn;
    const char* letter;
};
constexpr Cardinal cardinals[] = {{0, "N"}, {90, "E"}, {180, "S"}, {270, "W"}};

// Text centred on a point.
void printCentred(platform::DrawingSurface& s, const QPointF& at, const QString& text)
{
    sphere::printAt(s, float(at.x() - s.textWidth(text) / 2.0), float(at.y() - s.textHeight(text) / 2.0), text);
}

} // namespace

std::vector<SkyDiscBody> skyDiscBodies(const almanac::SkyView& view)
{
    std::vector<SkyDiscBody> disc;
    disc.reserve(view.bodies.size());
    for (std::size_t i = 0; i < view.bodies.size(); ++i) {
        const almanac::SkyBody& b = view.bodies[i];
        // bestThree holds positions in view.bodies, so the loop index is what is looked up.
        // Without a best three no body is marked.
        const bool best = view.bestThree
            && std::find(view.bestThree->begin(), view.bestThree->end(), i) != view.bestThree->end();
        // The field chosen is left at its default, false; marking the navigator's body is up to
        // the caller.
        disc.push_back({QString::fromStdString(b.name), b.hcDegrees, b.znDegrees, best});
    }
    return disc;
}

sphere::DiagramCircle skyDiscInSquare(double side)
{
    // A side of 640 gives a centre at 320 and a radius of 268.8, leaving 51.2 outside the rim on
    // each side.
    return {float(side / 2.0), float(side / 2.0), float(side * 0.42)};
}

QPointF skyDiscPoint(const sphere::DiagramCircle& disc, double hcDegrees, double znDegrees)
{
    // With a radius of 268.8, Hc 45 and Zn 90 give rho 134.4, so the point lies 134.4 to the right
    // of the centre and level with it. The cosine is subtracted because y grows downward.
    const double rho = disc.r * (90.0 - hcDegrees) / 90.0;
    const double a = znDegrees * degToRad;
    return {disc.cx + rho * std::sin(a), disc.cy - rho * std::cos(a)};
}

void drawSkyDisc(platform::DrawingSurface& s, const sphere::DiagramCircle& disc, const std::vector<SkyDiscBody>& bodies,
                 const sphere::SymbolSource& symbols, const sphere::TimeMedium& m)
{
    if (m.clearFirst)
        s.cls();
    if (m.foreColor)
        s.setForeColor(*m.foreColor);
    if (!m.discFilled)
        s.setFillStyle(platform::FillStyle::Transparent);
    // The medium's width is for the rim alone, so the surface's own width is put back right after
    // it; a width of 0 leaves the surface's as it is.
    const int width = s.drawWidth();
    if (m.circleWidth > 0)
        s.setDrawWidth(m.circleWidth);
    s.circle(disc.cx, disc.cy, disc.r);
    s.setDrawWidth(width);

    // From here on circles are outlines, as a filled altitude circle or ring would cover what is
    // already drawn. The saved fill style returns after the last body.
    const platform::FillStyle fill = s.fillStyle();
    s.setFillStyle(platform::FillStyle::Transparent);
    const platform::DrawStyle style = s.drawStyle();
    s.setDrawStyle(platform::DrawStyle::Dot);
    // Draws the circles for 15 to 75 degrees, with radii from 5/6 down to 1/6 of the rim's; 90
    // degrees would be just the centre.
    for (int h = altitudeStepDegrees; h < 90; h += altitudeStepDegrees)
        s.circle(disc.cx, disc.cy, disc.r * (90.0 - h) / 90.0);
    for (int zn = 0; zn < 360; zn += azimuthStepDegrees) {
        const QPointF rim = skyDiscPoint(disc, 0.0, zn);
        s.line(disc.cx, disc.cy, rim.x(), rim.y());
    }
    // Ends the dots before the letters and bodies, so the rings and squares are drawn in the
    // surface's former line style.
    s.setDrawStyle(style);

    // The letters stand outside the rim, one letter's height beyond it.
    const double beyond = s.textHeight(QStringLiteral("N"));
    for (const Cardinal& c : cardinals) {
        const QString letter = QCoreApplication::translate("orlinde::SkyDisc", c.letter);
        const double a = c.zn * degToRad;
        printCentred(s, QPointF(disc.cx + (disc.r + beyond) * std::sin(a), disc.cy - (disc.r + beyond) * std::cos(a)),
                     letter);
    }

    const double ring = s.textHeight(QStringLiteral("X"));
    for (const SkyDiscBody& b : bodies) {
        const QPointF at = skyDiscPoint(disc, b.hcDegrees, b.znDegrees);
        // drawBodySymbol is given no point, so the surface's current position has to be set to the
        // body first.
        s.setCurrentX(at.x());
        s.setCurrentY(at.y());
        sphere::drawBodySymbol(s, b.name, symbols, m);
        if (b.bestThree)
            s.circle(at.x(), at.y(), ring);
        if (b.chosen) {
            // The half side is 1.4 times the ring's radius, so a body that is both chosen and
            // among the best three shows its ring inside the square.
            const double half = ring * 1.4;
            s.line(at.x() - half, at.y() - half, at.x() + half, at.y() + half, std::nullopt,
                   platform::BoxStyle::Outline);
        }
        sphere::printAt(s, float(at.x() + ring * 1.2), float(at.y() - s.textHeight(b.name) / 2.0), b.name);
    }
    s.setFillStyle(fill);
}

} // namespace orlinde
