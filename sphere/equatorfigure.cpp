// SPDX-License-Identifier: GPL-3.0-or-later
#include "sphere/meridianfigures.h"

#include <cmath>
#include "sphere/figuretext.h"
#include "sphere/geometry.h"

namespace sphere {

namespace {

// The size a label is set off by: its own text's, or that of "X".
struct LabelSize {
    float w;
    float h;
};

LabelSize labelSize(const platform::DrawingSurface& s, const LabelOffset& off, const QString& text)
{
    const QString measured = off.measureX ? QStringLiteral("X") : text;
    return {off.factor * float(s.textWidth(measured)), off.factor * float(s.textHeight(measured))};
}

} // namespace

void drawEquatorAndPoles(platform::DrawingSurface& s, const DiagramCircle& c, float lat,
                         const FigureMedium& m)
{
    if (m.blueFigures)
        s.setForeColor(*m.blueFigures);

    // A is the pole's angle from the zenith: Pn stands lat degrees above N.
    const float a = 90.0f - lat;
    const float sinA = std::sin(degToRad(a));
    const float cosA = std::cos(degToRad(a));
    const float pnX = c.cx - c.r * sinA, pnY = c.cy - c.r * cosA;
    const float psX = c.cx + c.r * sinA, psY = c.cy + c.r * cosA;
    s.line(pnX, pnY, psX, psY);

    const QString pn = QStringLiteral("Pn"), ps = QStringLiteral("Ps");
    const LabelSize pnSize = labelSize(s, m.pn, pn);
    printAt(s, pnX - sinA * pnSize.w, pnY - cosA * pnSize.h, pn);
    const LabelSize psSize = labelSize(s, m.ps, ps);
    printAt(s, psX + sinA * psSize.w, psY + cosA * psSize.h, ps);

    // Q, the upper branch of the equator, lies lat degrees from Z towards S.
    const float sinLat = std::sin(degToRad(lat));
    const float cosLat = std::cos(degToRad(lat));
    const float qX = c.cx + c.r * sinLat, qY = c.cy - c.r * cosLat;
    const float q2X = c.cx - c.r * sinLat, q2Y = c.cy + c.r * cosLat;
    s.line(qX, qY, q2X, q2Y);

    const QString q = QStringLiteral("Q"), q2 = QStringLiteral("Q'");
    const LabelSize qSize = labelSize(s, m.q, q);
    printAt(s, qX + sinLat * qSize.w, qY - cosLat * qSize.h, q);
    const LabelSize q2Size = labelSize(s, m.qPrime, q2);
    printAt(s, q2X - sinLat * q2Size.w, q2Y + cosLat * q2Size.h, q2);
}

} // namespace sphere
