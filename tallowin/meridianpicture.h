// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture of the meridian diagram quiz: the diagram on the plane of the observer's
// meridian for one fixed observer and body, black on white, drawn with the shared
// diagram figures. Latitude, declination and altitude are chosen so that the lettered
// points fall at the designed places of the window's pick buttons.
//
// Units: twips of the picture box, origin at its top-left corner; angles in degrees.

#include <optional>
#include <span>
#include <QPointF>
#include <QString>
#include "sphere/meridianfigures.h"

namespace tallowin {

struct MeridianPicture {
    sphere::DiagramCircle circle{2090.0f, 2295.0f, 1995.0f};
    float latitude = 32.0f;      // north
    float declination = -11.0f;  // south
    float altitude = 22.0f;      // the body stands west of the meridian
};

// Where a point of the diagram lies, by its Tag (Z, Na, N, S, Pn, Ps, Q, Q', M, A, B,
// and O, the centre); nullopt for any other name.
std::optional<QPointF> diagramPoint(const MeridianPicture& p, const QString& tag);
// The body's westward hour angle and its azimuth (west of the meridian: above 180).
float bodyHourAngle(const MeridianPicture& p);
float bodyAzimuth(const MeridianPicture& p);

// The letters written beside the points: the top-left corner of each text.
struct PointLetter {
    const char* text;
    double left, top;
};
std::span<const PointLetter> pointLetters();

// Clears the surface to white and draws the picture in black: the figure, then the
// letters, each clear of the figure's lines.
void drawMeridianPicture(platform::DrawingSurface& s, const MeridianPicture& p);
// The figure alone (rim, ticks, lines and arcs), without the letters.
void drawMeridianFigure(platform::DrawingSurface& s, const MeridianPicture& p);

} // namespace tallowin
