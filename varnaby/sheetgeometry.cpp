// SPDX-License-Identifier: GPL-3.0-or-later
#include "varnaby/sheetgeometry.h"

#include <cmath>
#include "numbers/numberformat.h"
#include "numbers/rounding.h"

namespace varnaby {

// Converts between positions and points on the plotting sheet, and words angles for its labels and
// entry fields. The layout fixes the lengths for one scale divisor, and the conversions take their
// centre and minute lengths from it. Going to the sheet, a signed position is measured from the
// unsigned mid values; coming back, the same centre and scales are used, so the two directions
// agree. Range and bearing work on sheet points alone, without the mid values.
SheetGeometry layoutSheet(float s)
{
    SheetGeometry g;
    g.sheetScale = s;
    g.marginLen = 0.25f / s;
    g.sheetTop = 1.05f / s;
    g.sheetLeft = 0.53125f / s;   // 25/32 - 0.25
    g.sheetWidth = 6.98f / s;
    g.sheetRight = g.sheetLeft + g.sheetWidth;
    g.sheetCenterX = g.sheetLeft + g.sheetWidth / 2;
    // The height below builds on this length: at divisor 1 a minute is 6.98 / 60, about 0.116
    // inches, and 80 of them make about 9.31.
    g.latMinuteLen = g.sheetWidth / 60;
    g.sheetHeight = 80 * g.latMinuteLen;
    g.sheetBottom = g.sheetTop + g.sheetHeight;
    g.tickShort = 0.0625f / s;
    g.tickMid = 0.125f / s;
    g.tickLong = 0.25f / s;
    g.roseRadius = 2.75f / s;
    return g;
}

int latSign(const QString& letter) { return letter == QLatin1String("N") ? 1 : -1; }
int lonSign(const QString& letter) { return letter == QLatin1String("W") ? 1 : -1; }

double clampMidLat(double v)
{
    if (v < 0)
        return std::fabs(v);
    if (v > 60)
        return 60;
    return v;
}

double normalizeLon(double v)
{
    if (v < 0)
        return std::fabs(v);
    if (v > 180)
        return 360 - v;
    return v;
}

namespace {
const double kDegree = 4 * std::atan(1.0) / 180;
}

double degToRad(double d) { return d * kDegree; }
double radToDeg(double r) { return r / kDegree; }

double arcSin(double v)
{
    double t = 1 - v * v;
    // Rounding can push |v| just past 1; the root is then taken as 0 instead of NaN, and the
    // result is a quarter turn with the sign of v.
    t = t >= 0 ? std::sqrt(t) : 0;
    if (t != 0)
        return std::atan(v / t);
    return v >= 0 ? 2 * std::atan(1.0) : -2 * std::atan(1.0);
}

double lonMinuteLen(const SheetGeometry& g, const SheetMid& m)
{
    // At mid latitude 60 a minute of longitude is half as long as one of latitude.
    return double(g.latMinuteLen) * std::cos(degToRad(m.midLat));
}

QPointF sheetCentre(const SheetGeometry& g)
{
    return {double(g.sheetLeft) + double(g.sheetWidth) / 2, double(g.sheetTop) + double(g.sheetWidth) / 2};
}

QPointF latLonToSheet(const SheetGeometry& g, const SheetMid& m, double lat, double lon)
{
    return SheetProjection(g, m).at(lat, lon);
}

SheetProjection::SheetProjection(const SheetGeometry& g, const SheetMid& m)
    : centre_(sheetCentre(g)), midLat_(m.midLat), midLon_(m.midLon), latMinuteLen_(g.latMinuteLen),
      lonMinuteLen_(lonMinuteLen(g, m)), latSign_(latSign(m.midLatHem)), lonSign_(lonSign(m.midLonHem)),
      north_(m.midLatHem == QLatin1String("N")), west_(m.midLonHem == QLatin1String("W"))
{
}

QPointF SheetProjection::at(double lat, double lon) const
{
    const int ls = latSign_;
    // Tells whether the point lies in the mid point's hemisphere; a latitude of 0 counts as north.
    const int latSame = ((lat >= 0 && ls >= 0) || (lat < 0 && ls < 0)) ? 1 : -1;
    // Within one hemisphere the distances from the equator are subtracted, across it they are
    // added. With mid 1 S and latitude +0.5, dLat is 1.5 and the point lands 90 minutes above the
    // centre.
    const double dLat = latSame == 1 ? std::fabs(lat) - midLat_ : std::fabs(lat) + midLat_;
    const double dy = dLat * 60 * latMinuteLen_ * latSame;
    const double y = north_ ? centre_.y() - dy : centre_.y() + dy;

    const int os = lonSign_;
    const int lonSame = ((lon >= 0 && os >= 0) || (lon < 0 && os < 0)) ? 1 : -1;
    double dLon;
    if (lonSame == 1) {
        dLon = std::fabs(lon) - midLon_;
    } else {
        dLon = std::fabs(lon) + midLon_;
        // With mid 179.5 W and longitude -179.5 the sum is 359, which folds to 1 and is negated:
        // the point lands 60 minutes to the left, that is west, of the centre.
        if (dLon >= 180)   // the shorter way, across the 180th meridian
            dLon = -normalizeLon(dLon);
    }
    const double dx = dLon * 60 * lonMinuteLen_ * lonSame;
    const double x = west_ ? centre_.x() - dx : centre_.x() + dx;
    return {x, y};
}

SheetPosition sheetToLatLon(const SheetGeometry& g, const SheetMid& m, double x, double y)
{
    SheetPosition p;
    // Minutes north and west of the centre, from the same centre latLonToSheet uses, so
    // that the mid point reads exactly the mid values. Both in the sense of the mid
    // hemisphere, then signed.
    const QPointF c = sheetCentre(g);
    const double north = (c.y() - y) / g.latMinuteLen;
    // The mid latitude is unsigned, so moving north lowers it in the southern hemisphere; the sign
    // for that is put on here.
    const double lat = m.midLat + north / 60 * latSign(m.midLatHem);
    const double west = (c.x() - x) / lonMinuteLen(g, m);
    const double lon = m.midLon + west / 60 * lonSign(m.midLonHem);
    // A zero keeps its sign here: the mid point at 0 reads the mid value's letter.
    p.lat = lat * latSign(m.midLatHem);
    // Into -180 .. 180; the sign of a zero stays, so that it keeps its hemisphere.
    double w = std::fmod(lon * lonSign(m.midLonHem), 360.0);
    // 180.5 west becomes -179.5, that is 179.5 east.
    if (w > 180)
        w -= 360;
    else if (w < -180)
        w += 360;
    p.lon = w;
    // A geometry never laid out has zero lengths; the divisions above then give infinities or NaN,
    // which are caught here.
    p.valid = std::isfinite(p.lat) && std::isfinite(p.lon) && std::fabs(p.lat) <= 90;
    return p;
}

DegreesMinutes splitDegrees(double v)
{
    DegreesMinutes dm;
    dm.degrees = numbers::intPart(v);
    dm.minutes = (v - dm.degrees) * 60;
    // 37.9995 has 59.97 minutes, which one decimal would show as 60.0, so it becomes 38 degrees
    // and 0 minutes.
    if (dm.minutes >= 59.95) {
        dm.degrees += 1;
        dm.minutes = 0;
    }
    return dm;
}

EntryTexts entryTexts(const SheetPosition& p)
{
    EntryTexts e;
    const DegreesMinutes lat = splitDegrees(std::fabs(p.lat));
    const DegreesMinutes lon = splitDegrees(std::fabs(p.lon));
    e.latDeg = numbers::formatPattern(lat.degrees, QStringLiteral("000"));
    e.latMin = numbers::formatPattern(lat.minutes, QStringLiteral("00.0"));
    // signbit also sees a minus zero, which a test for < 0 would miss: a mid latitude of 0 S
    // arrives as -0 and reads S.
    e.latNam = std::signbit(p.lat) ? QStringLiteral("S") : QStringLiteral("N");
    e.lonDeg = numbers::formatPattern(lon.degrees, QStringLiteral("000"));
    e.lonMin = numbers::formatPattern(lon.minutes, QStringLiteral("00.0"));
    e.lonNam = std::signbit(p.lon) ? QStringLiteral("E") : QStringLiteral("W");
    return e;
}

QString readoutText(const EntryTexts& e)
{
    return QStringLiteral("L  ") + e.latDeg + QLatin1Char(' ') + e.latMin + QStringLiteral("'  ") + e.latNam
        + QStringLiteral(" Lo ") + e.lonDeg + QLatin1Char(' ') + e.lonMin + QStringLiteral("' ") + e.lonNam;
}

namespace {
// Far below a pixel (a screen pixel is a fifth of a mile): what is left of a difference
// this small is the rounding of the sheet's single-precision geometry, not a distance.
constexpr double kSameSpotMiles = 1e-4;

double milesApart(double from, double to, double latMinuteLen)
{
    const double d = (to - from) / latMinuteLen;
    // Without this, a rounding remainder could decide the quadrant of a line that runs straight
    // along an axis.
    return std::fabs(d) < kSameSpotMiles ? 0.0 : d;
}
} // namespace

RangeBearing rangeAndBearing(const SheetGeometry& g, double x0, double y0, double x1, double y1)
{
    RangeBearing rb;
    const double dx = milesApart(x0, x1, g.latMinuteLen);   // miles east
    const double dy = milesApart(y0, y1, g.latMinuteLen);   // miles south
    int quadrant;
    // Quadrants count clockwise from north-east: 1 north-east, 2 south-east, 3 south-west, 4
    // north-west. Due east falls in 1, due south in 2 and due west in 3.
    if (dx > 0)
        quadrant = dy > 0 ? 2 : 1;
    else if (dx < 0)
        quadrant = dy < 0 ? 4 : 3;
    else
        quadrant = dy >= 0 ? 2 : 1;
    rb.refRange = std::sqrt(dx * dx + dy * dy);
    // Two points on one spot keep range and bearing 0, and the division below is avoided.
    if (rb.refRange > 0) {
        const double a = radToDeg(arcSin(dx / rb.refRange));
        const std::int16_t b = numbers::toInt16(numbers::intPart(a)).value_or(0);
        // The arcsine covers only -90 to 90, so the quadrant completes it: due west gives -90 in
        // quadrant 3, and 180 + 90 is 270.
        if (quadrant == 2 || quadrant == 3)
            rb.refBearing = std::int16_t(180 - b);
        else if (quadrant == 4)
            rb.refBearing = std::int16_t(360 + b);
        else
            rb.refBearing = b;
    }
    return rb;
}

QString scaleLabel(double v, const QString& letter)
{
    double degrees = numbers::intPart(v);
    double minutes = (v - degrees) * 60;
    const double shown = numbers::intPart(minutes + 0.5);
    // Minutes that round to 60 are the next whole degree (31.999998 is 32, not "60'").
    if (shown >= 60) {
        degrees += 1;
        minutes = 0;
    }
    // Less than 5 minutes past a degree is labelled as the degree itself. Minutes carried above
    // are 0 and so take this branch as well.
    if (minutes < 5)
        return numbers::signedText(toFloat(degrees)) + letter;
    return QLatin1Char(' ') + numbers::signedText(toFloat(shown)) + QLatin1Char('\'');
}

} // namespace varnaby
