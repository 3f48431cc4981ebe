// SPDX-License-Identifier: GPL-3.0-or-later
#include "tallowin/meridianpicture.h"

#include <algorithm>
#include <cmath>
#include "platform/surface/color.h"
#include "sphere/geometry.h"

namespace tallowin {

namespace {

using platform::black;
constexpr platform::Color white = platform::rgb(255, 255, 255);

float cosine(float deg) { return std::cos(sphere::degToRad(deg)); }
float sine(float deg) { return std::sin(sphere::degToRad(deg)); }

// acos held to its domain, in degrees.
float arcCosDeg(float x)
{
    return float(std::acos(std::clamp(double(x), -1.0, 1.0)) * 180.0 / 3.14159265358979323846);
}

// Each letter stands beside its button, clear of it and of every line of the figure:
// the rim and its ticks, the diameters, the parallels and the two arcs.
const PointLetter letters[] = {
    {"Z", 2115, 75},
    {"Na", 2115, 3840},
    {"N", 150, 2040},
    {"S", 3860, 2070},
    {"Pn", 540, 1110},
    {"Ps", 3810, 3345},
    {"Q", 2880, 555},
    {"Q'", 1170, 3840},
    {"M", 2655, 1575},
};

// Black, and no disc fill beyond the surface's own white: the screen medium's look
// without its colours, with short ticks inside the rim.
sphere::FigureMedium blackOnWhite()
{
    sphere::FigureMedium m = sphere::screenMedium();
    m.redFigures = std::nullopt;
    m.blueFigures = std::nullopt;
    m.tickLong = 90.0f;
    m.tickShort = 45.0f;
    return m;
}

} // namespace

float bodyHourAngle(const MeridianPicture& p)
{
    const float c = (sine(p.altitude) - sine(p.latitude) * sine(p.declination))
                    / (cosine(p.latitude) * cosine(p.declination));
    return arcCosDeg(c);
}

float bodyAzimuth(const MeridianPicture& p)
{
    const float c = (sine(p.declination) - sine(p.latitude) * sine(p.altitude))
                    / (cosine(p.latitude) * cosine(p.altitude));
    return 360.0f - arcCosDeg(c);
}

std::optional<QPointF> diagramPoint(const MeridianPicture& p, const QString& tag)
{
    const double cx = p.circle.cx, cy = p.circle.cy, r = p.circle.r;
    const double sl = sine(p.latitude), cl = cosine(p.latitude);
    struct Named {
        const char* tag;
        QPointF at;
    };
    const Named points[] = {
        {"O", {cx, cy}},
        {"Z", {cx, cy - r}},
        {"Na", {cx, cy + r}},
        {"N", {cx - r, cy}},
        {"S", {cx + r, cy}},
        {"Pn", {cx - r * cl, cy - r * sl}},
        {"Ps", {cx + r * cl, cy + r * sl}},
        {"Q", {cx + r * sl, cy - r * cl}},
        {"Q'", {cx - r * sl, cy + r * cl}},
        {"M", {cx - r * cosine(p.altitude) * cosine(bodyAzimuth(p)), cy - r * sine(p.altitude)}},
        {"A", {cx + r * sine(p.latitude - p.declination), cy - r * cosine(p.latitude - p.declination)}},
        {"B", {cx + r * cosine(p.altitude), cy - r * sine(p.altitude)}},
    };
    for (const Named& n : points) {
        if (tag == QLatin1String(n.tag))
            return n.at;
    }
    return std::nullopt;
}

std::span<const PointLetter> pointLetters()
{
    return letters;
}

void drawMeridianFigure(platform::DrawingSurface& s, const MeridianPicture& p)
{
    const sphere::FigureMedium medium = blackOnWhite();
    s.setBackColor(white);
    s.setForeColor(black);
    s.setFillStyle(platform::FillStyle::Solid);
    s.setFillColor(white);
    s.setDrawStyle(platform::DrawStyle::Solid);

    // The frame's own letters would stand off the picture here: the lines and letters
    // are drawn below, where the buttons are.
    sphere::MeridianOptions options;
    options.hideHorizon = true;
    options.ellipseMethod = true;   // the half-ellipses pass through M exactly
    sphere::drawFrame(s, p.circle, options, medium);

    const auto segment = [&](const char* from, const char* to) {
        const QPointF a = *diagramPoint(p, QLatin1String(from));
        const QPointF b = *diagramPoint(p, QLatin1String(to));
        s.line(a.x(), a.y(), b.x(), b.y());
    };
    segment("N", "S");
    segment("Z", "Na");
    segment("Pn", "Ps");
    segment("Q", "Q'");

    sphere::drawParallel(s, p.circle, p.altitude, 90.0f, medium);
    sphere::drawParallel(s, p.circle, p.declination, p.latitude, medium);
    sphere::drawVerticalCircle(s, p.circle, bodyAzimuth(p), options, medium);
    s.setForeColor(black);
    sphere::drawHourCircle(s, p.circle, bodyHourAngle(p), p.latitude, options, medium);
}

void drawMeridianPicture(platform::DrawingSurface& s, const MeridianPicture& p)
{
    drawMeridianFigure(s, p);
    s.setForeColor(black);
    for (const PointLetter& l : letters) {
        s.setCurrentX(l.left);
        s.setCurrentY(l.top);
        s.print(QString::fromLatin1(l.text));
    }
}

} // namespace tallowin
