// SPDX-License-Identifier: GPL-3.0-or-later
#include "orlinde/sightsheet.h"

#include <cmath>
#include <string>
#include <QCoreApplication>
#include "almanac/almanactext.h"

namespace orlinde {

namespace {

// Turns a worked sight's numbers into the texts that are shown, printed or written into the
// diagram's boxes. The row builders pair a translated label with a figure formatted by
// almanactext, and that label is also the key by which rowValue finds the figure again. stepsNote
// reads the printed corrections back as whole tenths of a minute to see whether they add to the
// printed Ho. diagramTexts uses plain decimal degrees instead, rounding before it chooses a letter
// or wraps at 360. Nothing is kept between calls, so a result depends on its arguments and the
// translation in force.
QString q(const std::string& s) { return QString::fromStdString(s); }

QString decimals(double v, int places)
{
    // The sign is judged on the rounded text, not on v: with two places -0.004 becomes "-0.00" and
    // loses its sign, while -0.006 becomes "-0.01" and keeps it.
    QString s = QString::number(v, 'f', places);
    // A figure that rounds to zero prints without a sign.
    if (s.startsWith(QLatin1Char('-')) && s.mid(1) == QString::number(0.0, 'f', places))
        s.remove(0, 1);
    return s;
}

QString twoDecimals(double v) { return decimals(v, 2); }

// A printed figure in tenths of an arc-minute, read back as the navigator adds it:
// "+16.3" (minutes) or "24 05.0", "-2 05.3" (degrees and minutes).
long long printedTenths(const std::string& printed)
{
    const QString s = QString::fromStdString(printed);
    // The sign is held apart because it belongs to the whole figure: in "-0 05.3" the degrees are
    // zero and could not carry it into the sum. "-2 05.3" gives 2 × 60 + 5.3 = 125.3 minutes, so
    // -1253.
    const bool negative = s.startsWith(QLatin1Char('-'));
    const QStringList parts = s.mid(negative || s.startsWith(QLatin1Char('+')) ? 1 : 0).split(QLatin1Char(' '));
    const double minutes = parts.size() == 2 ? parts[0].toDouble() * 60.0 + parts[1].toDouble() : parts[0].toDouble();
    // Rounding to an integer drops the binary remainder of a figure such as 16.3, so that sums of
    // steps compare exactly.
    const long long tenths = std::llround(minutes * 10.0);
    return negative ? -tenths : tenths;
}

// Degrees in [0, 360) after rounding to two decimals.
double below360(double degrees)
{
    // Round first, then wrap: 359.996 rounds to 360.00 and comes out as 0, where wrapping first
    // would leave 360.00 to be printed. At most one turn is taken off and none is added, so the
    // input must already lie between 0 and 360.
    const double rounded = std::round(degrees * 100.0) / 100.0;
    return rounded >= 360.0 ? rounded - 360.0 : rounded;
}

} // namespace

std::vector<SheetRow> almanacRows(const almanac::AlmanacEntry& e)
{
    std::vector<SheetRow> rows;
    rows.push_back({QCoreApplication::translate("orlinde::SightSheet", "GHA"), q(almanac::formatAngle360(e.ghaDegrees))});
    rows.push_back({QCoreApplication::translate("orlinde::SightSheet", "Dec"), q(almanac::formatDeclination(e.decDegrees))});
    if (e.shaDegrees)
        rows.push_back({QCoreApplication::translate("orlinde::SightSheet", "SHA"), q(almanac::formatAngle360(*e.shaDegrees))});
    rows.push_back({QCoreApplication::translate("orlinde::SightSheet", "GHA Aries"), q(almanac::formatAngle360(e.ghaAriesDegrees))});
    if (e.sdMinutes)
        rows.push_back({QCoreApplication::translate("orlinde::SightSheet", "SD"), q(almanac::formatMinutes(*e.sdMinutes))});
    if (e.hpMinutes)
        rows.push_back({QCoreApplication::translate("orlinde::SightSheet", "HP"), q(almanac::formatMinutes(*e.hpMinutes))});
    return rows;
}

std::vector<SheetRow> correctionRows(const almanac::AltitudeCorrections& c, almanac::BodyKind kind)
{
    // Ha is a subtotal among the steps, not a correction. stepsNote skips it by its label, and
    // another subtotal added here would need the same.
    std::vector<SheetRow> rows;
    rows.push_back({QCoreApplication::translate("orlinde::SightSheet", "Hs"), q(almanac::formatDegreesMinutes(c.hsDegrees))});
    rows.push_back({QCoreApplication::translate("orlinde::SightSheet", "IC"), q(almanac::formatCorrection(c.indexCorrectionMinutes))});
    rows.push_back({QCoreApplication::translate("orlinde::SightSheet", "Dip"), q(almanac::formatCorrection(c.dipMinutes))});
    rows.push_back({QCoreApplication::translate("orlinde::SightSheet", "Ha"), q(almanac::formatDegreesMinutes(c.haDegrees))});
    rows.push_back({QCoreApplication::translate("orlinde::SightSheet", "Refraction"), q(almanac::formatCorrection(c.refractionMinutes))});
    if (almanac::hasSemiDiameter(kind))
        rows.push_back({QCoreApplication::translate("orlinde::SightSheet", "SD"), q(almanac::formatCorrection(c.sdMinutes))});
    rows.push_back({QCoreApplication::translate("orlinde::SightSheet", "Parallax"), q(almanac::formatCorrection(c.parallaxMinutes))});
    return rows;
}

std::vector<SheetRow> reductionRows(const almanac::SightWork& work)
{
    std::vector<SheetRow> rows{
        {QCoreApplication::translate("orlinde::SightSheet", "LHA"), q(almanac::formatAngle360(work.reduction.lhaDegrees))},
        {QCoreApplication::translate("orlinde::SightSheet", "Hc"), q(almanac::formatDegreesMinutes(work.reduction.hcDegrees))},
        {QCoreApplication::translate("orlinde::SightSheet", "Zn"), q(almanac::formatAzimuth(work.reduction.znDegrees))},
    };
    // An Hs that is absent or does not read leaves these empty, and the rows then end at Zn.
    if (work.corrections && work.interceptMiles) {
        rows.push_back({QCoreApplication::translate("orlinde::SightSheet", "Ho"), q(almanac::formatDegreesMinutes(work.corrections->hoDegrees))});
        rows.push_back({QCoreApplication::translate("orlinde::SightSheet", "Intercept"), q(almanac::formatIntercept(*work.interceptMiles))});
    }
    return rows;
}

QString rowValue(const std::vector<SheetRow>& rows, const QString& label)
{
    for (const SheetRow& r : rows)
        if (r.label == label)
            return r.value;
    return {};
}

QString stepsNote(const almanac::AltitudeCorrections& c, almanac::BodyKind kind)
{
    const std::vector<SheetRow> rows = correctionRows(c, kind);
    // Counted in tenths of a minute: Hs 24 20.0 is 14600, and corrections of -5.0 in all bring the
    // sum to 14550. Against a printed Ho of 24 14.9, which is 14549, the note appears, and 14550 /
    // 600 = 24.25° prints as 24 15.0.
    long long sum = 0;
    for (const SheetRow& row : rows)
        if (row.label != QCoreApplication::translate("orlinde::SightSheet", "Ha"))
            sum += printedTenths(row.value.toStdString());
    const std::string ho = almanac::formatDegreesMinutes(c.hoDegrees);
    if (sum == printedTenths(ho))
        return {};
    return QCoreApplication::translate("orlinde::SightWindow",
                                       "The printed steps add to %1: Ho is worked from the unrounded steps")
        .arg(q(almanac::formatDegreesMinutes(double(sum) / 600.0)));
}

QString znDifference(double boxZn, double znDegrees)
{
    // fmod keeps the sign of the difference, so d lies within one turn either side of zero and a
    // single step folds it: box 1 and Zn 359 give -358, then +2. Exactly -180 becomes +180, so
    // opposite bearings read alike whichever is larger.
    double d = std::fmod(boxZn - znDegrees, 360.0);
    if (d > 180.0)
        d -= 360.0;
    if (d <= -180.0)
        d += 360.0;
    return q(almanac::formatCorrection(d));
}

QString hoDifference(double boxHo, double hcDegrees)
{
    // Degrees become minutes: a box of 24.2 against an Hc of 24.25 gives -3.0.
    return q(almanac::formatCorrection((boxHo - hcDegrees) * 60.0));
}

DiagramTexts diagramTexts(const almanac::AlmanacEntry& entry, const almanac::Reduction& r, bool lhaMode)
{
    DiagramTexts t;
    const double dec = entry.decDegrees;
    t.dec = twoDecimals(std::fabs(dec)) + (dec >= 0 ? QLatin1Char('N') : QLatin1Char('S'));
    // The side is chosen from the rounded LHA, so that the letter fits the printed number: 180.004
    // becomes 180.00W, and 359.996 becomes 0.00W, not 0.00E. An LHA of 335 becomes 25.00E.
    const double lha = below360(r.lhaDegrees);
    if (lhaMode)
        t.t = twoDecimals(lha);
    else if (lha <= 180.0)
        t.t = twoDecimals(lha) + QLatin1Char('W');
    else
        t.t = twoDecimals(360.0 - lha) + QLatin1Char('E');
    t.sha = diagramSha(entry);
    t.zn = twoDecimals(below360(r.znDegrees));
    t.ho = decimals(r.hcDegrees, 3);
    return t;
}

std::optional<QString> diagramSha(const almanac::AlmanacEntry& entry)
{
    if (!entry.shaDegrees)
        return std::nullopt;
    return twoDecimals(below360(*entry.shaDegrees));
}

} // namespace orlinde
