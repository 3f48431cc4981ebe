// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plotting sheet's projection: a universal plotting sheet, one minute of latitude
// a nautical mile, the longitude scale shortened by the cosine of the mid latitude.
//
// Lengths are inches of the surface in use, y downwards. Latitudes and longitudes
// handed between routines are signed degrees, north and west positive; the mid
// latitude and longitude are unsigned with their hemisphere letter apart.

#include <cstdint>
#include <QPointF>
#include <QString>
#include "numbers/rounding.h"

namespace varnaby {

// The geometry of the sheet for one scale divisor (layoutSheet).
struct SheetGeometry {
    float sheetScale = 0;    // divisor of every length: 2.3 on screen, 1 or fitted on paper
    float marginLen = 0;     // kept below the sheet on paper
    float sheetTop = 0;
    float sheetLeft = 0;
    float sheetWidth = 0;    // spans 60 minutes of latitude
    float sheetRight = 0;
    float sheetCenterX = 0;  // the central meridian
    float latMinuteLen = 0;  // one minute of latitude, one nautical mile
    float sheetHeight = 0;   // 80 minutes of latitude
    float sheetBottom = 0;
    float tickShort = 0;
    float tickMid = 0;
    float tickLong = 0;
    float roseRadius = 0;    // the dashed compass circle
};

// The mid point of the sheet: midLat 0 to 60, midLon 0 to 180, degrees without sign.
struct SheetMid {
    float midLat = 0;
    QString midLatHem;   // "N" or "S"
    float midLon = 0;
    QString midLonHem;   // "W" or "E"
};

SheetGeometry layoutSheet(float s);

int latSign(const QString& letter);   // +1 for "N", -1 otherwise
int lonSign(const QString& letter);   // +1 for "W", -1 otherwise
double clampMidLat(double v);         // |v| below 0, 60 above 60
double normalizeLon(double v);        // |v| below 0, 360 - v above 180
double degToRad(double d);
double radToDeg(double r);
// The arcsine as atan(v / sqrt(1 - v²)), ±90° where the root vanishes.
double arcSin(double v);

// One minute of longitude at the mid latitude, worked out from the latitude minute.
double lonMinuteLen(const SheetGeometry& g, const SheetMid& m);
// The centre of the upper square: the point of mid latitude and mid longitude.
QPointF sheetCentre(const SheetGeometry& g);

// Signed latitude and longitude to the sheet; across the 180th meridian the shorter
// way is taken. North is up and east is right in every hemisphere.
QPointF latLonToSheet(const SheetGeometry& g, const SheetMid& m, double lat, double lon);

// latLonToSheet for many points of one drawing: the mid values' letters and the
// longitude scale are worked out once.
class SheetProjection {
public:
    SheetProjection(const SheetGeometry& g, const SheetMid& m);
    QPointF at(double lat, double lon) const;

private:
    QPointF centre_;
    double midLat_;
    double midLon_;
    double latMinuteLen_;
    double lonMinuteLen_;
    int latSign_;
    int lonSign_;
    bool north_;
    bool west_;
};

// A sheet point as a position: lat signed north positive, lon signed west positive
// and brought into -180 .. 180. valid is false when either is not finite or the
// latitude lies beyond a pole.
struct SheetPosition {
    double lat = 0;
    double lon = 0;
    bool valid = false;
};
SheetPosition sheetToLatLon(const SheetGeometry& g, const SheetMid& m, double x, double y);

// An unsigned angle as whole degrees and minutes; minutes of 59.95 or more carry into
// the degrees, so that "00.0" rather than "60.0" is shown.
struct DegreesMinutes {
    double degrees = 0;
    double minutes = 0;
};
DegreesMinutes splitDegrees(double v);

// A position as the entry fields show it: degrees "000", minutes "00.0", letter.
struct EntryTexts {
    QString latDeg, latMin, latNam;
    QString lonDeg, lonMin, lonNam;
};
EntryTexts entryTexts(const SheetPosition& p);
// "L  038 10.0'  N Lo 122 10.0' W"
QString readoutText(const EntryTexts& e);

struct RangeBearing {
    double refRange = 0;          // nautical miles
    std::int16_t refBearing = 0;  // degrees true, 0 .. 359
};
RangeBearing rangeAndBearing(const SheetGeometry& g, double x0, double y0, double x1, double y1);

// A graduation label: " 38N" at a whole degree, "  10'" at the minutes in between.
QString scaleLabel(double v, const QString& letter);

// A double as a float, beyond the float range an infinity of its sign.
using numbers::toFloat;

} // namespace varnaby
