// SPDX-License-Identifier: GPL-3.0-or-later
#include "orlinde/sightsheet.h"

#include <cmath>
#include "almanac/almanactext.h"

namespace orlinde {

namespace {

// Turns a worked sight into text: the rows of the sheet, the differences between the window's
// boxes and the computed values, and the texts for the diagram's fields. Optional quantities get a
// row only when the work holds them, so a sight without an almanac entry or corrections gives an
// empty list for that block, not blank rows. The sheet uses the almanac's formatters, while the
// diagram texts use the two-decimal helpers here.
QString q(const std::string& s) { return QString::fromStdString(s); }

QString twoDecimals(double v)
{
    // A figure that rounds to zero prints without a sign.
    const QString s = QString::number(v, 'f', 2);
    return s == QLatin1String("-0.00") ? QStringLiteral("0.00") : s;
}

// Degrees in [0, 360) after rounding to two decimals.
double below360(double degrees)
{
    // Rounding comes before the wrap: 359.996 becomes 360.00 and then 0, where a test of the
    // unrounded value would let "360.00" be printed.
    const double rounded = std::round(degrees * 100.0) / 100.0;
    return rounded >= 360.0 ? rounded - 360.0 : rounded;
}

} // namespace

std::vector<SheetRow> almanacRows(const almanac::SightWork& work)
{
    std::vector<SheetRow> rows;
    if (!work.entry)
        return rows;
    const almanac::AlmanacEntry& e = *work.entry;
    rows.push_back({QStringLiteral("GHA"), q(almanac::formatAngle360(e.ghaDegrees))});
    rows.push_back({QStringLiteral("Dec"), q(almanac::formatDeclination(e.decDegrees))});
    if (e.shaDegrees)
        rows.push_back({QStringLiteral("SHA"), q(almanac::formatAngle360(*e.shaDegrees))});
    rows.push_back({QStringLiteral("GHA Aries"), q(almanac::formatAngle360(e.ghaAriesDegrees))});
    if (e.sdMinutes)
        rows.push_back({QStringLiteral("SD"), q(almanac::formatMinutes(*e.sdMinutes))});
    if (e.hpMinutes)
        rows.push_back({QStringLiteral("HP"), q(almanac::formatMinutes(*e.hpMinutes))});
    return rows;
}

std::vector<SheetRow> correctionRows(const almanac::SightRequest& request, const almanac::SightWork& work)
{
    std::vector<SheetRow> rows;
    if (!work.corrections)
        return rows;
    const almanac::AltitudeCorrections& c = *work.corrections;
    rows.push_back({QStringLiteral("Hs"), q(almanac::formatDegreesMinutes(c.hsDegrees))});
    rows.push_back({QStringLiteral("IC"), q(almanac::formatCorrection(c.indexCorrectionMinutes))});
    rows.push_back({QStringLiteral("Dip"), q(almanac::formatCorrection(c.dipMinutes))});
    rows.push_back({QStringLiteral("Ha"), q(almanac::formatDegreesMinutes(c.haDegrees))});
    rows.push_back({QStringLiteral("Refraction"), q(almanac::formatCorrection(c.refractionMinutes))});
    // The body's kind decides whether the row appears, not the size of the correction. A request
    // without an almanac part has no body to ask and gets no SD row.
    if (request.almanac && almanac::hasSemiDiameter(request.almanac->body.kind))
        rows.push_back({QStringLiteral("SD"), q(almanac::formatCorrection(c.sdMinutes))});
    rows.push_back({QStringLiteral("Parallax"), q(almanac::formatCorrection(c.parallaxMinutes))});
    return rows;
}

std::vector<SheetRow> reductionRows(const almanac::SightWork& work)
{
    std::vector<SheetRow> rows{
        {QStringLiteral("LHA"), q(almanac::formatAngle360(work.reduction.lhaDegrees))},
        {QStringLiteral("Hc"), q(almanac::formatDegreesMinutes(work.reduction.hcDegrees))},
        {QStringLiteral("Zn"), q(almanac::formatAzimuth(work.reduction.znDegrees))},
    };
    if (work.corrections && work.interceptMiles) {
        rows.push_back({QStringLiteral("Ho"), q(almanac::formatDegreesMinutes(work.corrections->hoDegrees))});
        rows.push_back({QStringLiteral("Intercept"), q(almanac::formatIntercept(*work.interceptMiles))});
    }
    return rows;
}

QString znDifference(double boxZn, double znDegrees)
{
    // fmod keeps the sign of the difference, leaving it between -360 and 360; the two steps fold
    // it into (-180, 180]. A box of 2 against a Zn of 358 gives -356 and then 4, the short way
    // round.
    double d = std::fmod(boxZn - znDegrees, 360.0);
    if (d > 180.0)
        d -= 360.0;
    if (d <= -180.0)
        d += 360.0;
    return q(almanac::formatCorrection(d));
}

QString hoDifference(double boxHo, double hcDegrees)
{
    // Degrees to minutes of arc, positive when the box is the higher: 24.2 against 24.0 gives 12.
    return q(almanac::formatCorrection((boxHo - hcDegrees) * 60.0));
}

DiagramTexts diagramTexts(const almanac::SightWork& work, bool lhaMode)
{
    DiagramTexts t;
    const almanac::Reduction& r = work.reduction;
    const double dec = work.entry ? work.entry->decDegrees : 0.0;
    t.dec = twoDecimals(std::fabs(dec)) + (dec >= 0 ? QLatin1Char('N') : QLatin1Char('S'));
    // Rounded and wrapped before the side is chosen, so 359.996 reads "0.00W" and 351.7 reads
    // "8.30E"; in the LHA mode the latter stays "351.70".
    const double lha = below360(r.lhaDegrees);
    if (lhaMode)
        t.t = twoDecimals(lha);
    else if (lha <= 180.0)
        t.t = twoDecimals(lha) + QLatin1Char('W');
    else
        t.t = twoDecimals(360.0 - lha) + QLatin1Char('E');
    // Without a SHA in the entry the text stays empty.
    if (work.entry && work.entry->shaDegrees)
        t.sha = twoDecimals(below360(*work.entry->shaDegrees));
    t.zn = twoDecimals(below360(r.znDegrees));
    t.ho = twoDecimals(r.hcDegrees);
    return t;
}

} // namespace orlinde
