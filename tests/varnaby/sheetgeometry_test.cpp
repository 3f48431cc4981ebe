// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet projection, its read-back, range and bearing and the graduation labels.
#include <cmath>
#include <gtest/gtest.h>
#include "varnaby/sheetgeometry.h"
#include "qstringprint.h"

using namespace varnaby;

namespace {

SheetMid mid(float lat, const char* latHem, float lon, const char* lonHem)
{
    return {lat, QString::fromLatin1(latHem), lon, QString::fromLatin1(lonHem)};
}

// One minute of longitude in minutes of latitude at the mid latitudes of these tables,
// from a table of cosines: cos 38 deg = 0.788010754, cos 0 = 1.
double lonScale(const SheetMid& m)
{
    if (m.midLat == 38)
        return 0.788010754;
    if (m.midLat == 0)
        return 1;
    ADD_FAILURE() << "no cosine in the table for " << m.midLat;
    return NAN;
}

// Minutes of latitude (up) and of longitude (right) of p from the sheet centre.
QPointF minutesFromCentre(const SheetGeometry& g, const SheetMid& m, QPointF p)
{
    const QPointF c = sheetCentre(g);
    return {(p.x() - c.x()) / (g.latMinuteLen * lonScale(m)), (c.y() - p.y()) / g.latMinuteLen};
}

} // namespace

TEST(SheetLayout, ScreenAndPaperSizes)
{
    const SheetGeometry paper = layoutSheet(1);
    EXPECT_FLOAT_EQ(paper.sheetWidth, 6.98f);
    EXPECT_NEAR(paper.sheetHeight, 9.3067, 1e-4);
    EXPECT_NEAR(paper.sheetBottom + paper.marginLen, 10.6067, 1e-4);
    EXPECT_FLOAT_EQ(paper.sheetCenterX, 0.53125f + 3.49f);
    const SheetGeometry screen = layoutSheet(2.3f);
    EXPECT_NEAR(screen.sheetWidth, 6.98 / 2.3, 1e-5);
    EXPECT_NEAR(screen.latMinuteLen * 60, screen.sheetWidth, 1e-5);
}

TEST(SheetProjection, PositionsLandNorthUpEastRightInEveryHemisphere)
{
    const SheetGeometry g = layoutSheet(2.3f);
    struct Case {
        const char* name;
        SheetMid m;
        double lat, lon;
        double right, up;   // minutes of longitude east and of latitude north of the centre
    };
    const Case cases[] = {
        {"NW mid, 38 10 N 122 10 W", mid(38, "N", 122, "W"), 38 + 10 / 60.0, 122 + 10 / 60.0, -10, 10},
        {"SE mid, 38 10 S 122 10 E", mid(38, "S", 122, "E"), -(38 + 10 / 60.0), -(122 + 10 / 60.0), 10, -10},
        {"equator, 0 10 S 0 10 E", mid(0, "N", 0, "W"), -10 / 60.0, -10 / 60.0, 10, -10},
        {"equator, 0 10 N 0 10 W", mid(0, "N", 0, "W"), 10 / 60.0, 10 / 60.0, -10, 10},
        {"date line, 179 50 W", mid(0, "N", 180, "W"), 10 / 60.0, 179 + 50 / 60.0, 10, 10},
        {"date line, 179 50 E", mid(0, "N", 180, "W"), 10 / 60.0, -(179 + 50 / 60.0), -10, 10},
        {"179 W mid, 179 E is 2 degrees west", mid(0, "N", 179, "W"), 0, -179, -120, 0},
        // Exactly 180 degrees away either way is taken across the 180th meridian: west
        // of a western mid longitude, east of an eastern one.
        {"10 W mid, 170 E is 180 degrees west", mid(0, "N", 10, "W"), 0, -170, -10800, 0},
        {"10 E mid, 170 W is 180 degrees east", mid(0, "N", 10, "E"), 0, 170, 10800, 0},
        {"0 W mid, 180 E is 180 degrees west", mid(0, "N", 0, "W"), 0, -180, -10800, 0},
        {"10 W mid, 169 59 E is just short, east", mid(0, "N", 10, "W"), 0, -(169 + 59 / 60.0), 10799, 0},
    };
    for (const Case& c : cases) {
        const QPointF p = minutesFromCentre(g, c.m, latLonToSheet(g, c.m, c.lat, c.lon));
        EXPECT_NEAR(p.x(), c.right, 1e-3) << c.name;
        EXPECT_NEAR(p.y(), c.up, 1e-3) << c.name;
    }
}

TEST(SheetProjection, ReadingBackGivesTheEntryTexts)
{
    const SheetGeometry g = layoutSheet(2.3f);
    struct Case {
        const char* name;
        SheetMid m;
        double right, up;   // minutes from the centre as above
        const char* readout;
    };
    const Case cases[] = {
        {"centre", mid(38, "N", 122, "W"), 0, 0, "L  038 00.0'  N Lo 122 00.0' W"},
        {"NW corner point", mid(38, "N", 122, "W"), -10, 10, "L  038 10.0'  N Lo 122 10.0' W"},
        {"59.97 minutes carry", mid(38, "N", 122, "W"), 0, -0.03, "L  038 00.0'  N Lo 122 00.0' W"},
        {"south of the equator", mid(0, "N", 0, "W"), 10, -10, "L  000 10.0'  S Lo 000 10.0' E"},
        {"across the date line", mid(0, "N", 180, "W"), -10, 10, "L  000 10.0'  N Lo 179 50.0' E"},
        {"east of the date line", mid(0, "N", 180, "W"), 10, 10, "L  000 10.0'  N Lo 179 50.0' W"},
        {"southern mid", mid(38, "S", 122, "E"), 10, -10, "L  038 10.0'  S Lo 122 10.0' E"},
        // The exact centre is the mid point itself, which keeps the mid values' letters.
        {"centre at 0 N 0 W", mid(0, "N", 0, "W"), 0, 0, "L  000 00.0'  N Lo 000 00.0' W"},
        {"centre at 0 S 0 E", mid(0, "S", 0, "E"), 0, 0, "L  000 00.0'  S Lo 000 00.0' E"},
        {"centre at 0 N 180 W", mid(0, "N", 180, "W"), 0, 0, "L  000 00.0'  N Lo 180 00.0' W"},
    };
    for (const Case& c : cases) {
        const QPointF centre = sheetCentre(g);
        const double x = centre.x() + c.right * g.latMinuteLen * lonScale(c.m);
        const double y = centre.y() - c.up * g.latMinuteLen;
        const SheetPosition p = sheetToLatLon(g, c.m, x, y);
        EXPECT_TRUE(p.valid) << c.name;
        EXPECT_EQ(readoutText(entryTexts(p)), QString::fromLatin1(c.readout)) << c.name;
    }
}

TEST(SheetProjection, BeyondAPoleOrNotFiniteIsNoPosition)
{
    const SheetGeometry g = layoutSheet(2.3f);
    const SheetMid m = mid(38, "N", 122, "W");
    EXPECT_FALSE(sheetToLatLon(g, m, 3, -1e6).valid);
    EXPECT_FALSE(sheetToLatLon(g, m, NAN, 3).valid);
    EXPECT_FALSE(sheetToLatLon(g, m, INFINITY, 3).valid);
    // Far to the west wraps round the world into -180 .. 180.
    const SheetPosition far = sheetToLatLon(g, m, sheetCentre(g).x() - 12000 * g.latMinuteLen * lonScale(m), 2);
    EXPECT_TRUE(far.valid);
    EXPECT_LE(std::fabs(far.lon), 180);
}

TEST(RangeAndBearing, FromTheReferencePoint)
{
    const SheetGeometry g = layoutSheet(2.3f);
    const double L = g.latMinuteLen;
    struct Case {
        const char* name;
        double dx, dy;   // miles east and south
        double range;
        int bearing;
    };
    const Case cases[] = {
        {"below", 0, 5, 5, 180}, {"above", 0, -5, 5, 0},   {"right", 5, 0, 5, 90},
        {"left", -5, 0, 5, 270}, {"same point", 0, 0, 0, 0}, {"north-east", 3, -3, 4.2426, 45},
        // 3-4-5 triangles, by hand: the angle from the north-south line is asin(east / 5),
        // asin 0.8 = 53.13 deg and asin 0.6 = 36.87 deg, cut down to whole degrees
        // (-36.87 to -37) before it is turned into a bearing.
        {"north-east, 4 east 3 north", 4, -3, 5, 53},   // 53
        {"south-east, 4 east 3 south", 4, 3, 5, 127},   // 180 - 53
        {"south-west, 3 west 4 south", -3, 4, 5, 217},  // 180 - (-37)
        {"north-west, 3 west 4 north", -3, -4, 5, 323}, // 360 + (-37)
        {"38 10 N 122 10 W to 37 50 N 121 50 W", 20 * std::cos(38 * M_PI / 180), 20, 25.46, 142},
        // Differences a single-precision sheet coordinate rounds to are no distance.
        {"south, a float's rounding to the west", -3e-6, 5, 5, 180},
        {"north, a float's rounding to the west", -3e-6, -5, 5, 0},
        {"the reference point, a float's rounding away", 2e-6, -3e-6, 0, 0},
    };
    for (const Case& c : cases) {
        const RangeBearing rb = rangeAndBearing(g, 1, 1, 1 + c.dx * L, 1 + c.dy * L);
        EXPECT_NEAR(rb.refRange, c.range, 0.01) << c.name;
        EXPECT_EQ(rb.refBearing, c.bearing) << c.name;
    }
}

TEST(ScaleLabel, DegreesAndMinutes)
{
    struct Case {
        double v;
        const char* letter;
        const char* text;
    };
    const Case cases[] = {
        {38, "N", " 38N"},          {38.5, "N", "  30'"},        {37.1666667, "N", "  10'"},
        {0, "W", " 0W"},            {31.999998, "N", " 32N"},    {61.5, "N", "  30'"},
        {70, "N", " 70N"},          {179.5, "E", "  30'"},       {122.0000001, "W", " 122W"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(scaleLabel(c.v, QString::fromLatin1(c.letter)), QString::fromLatin1(c.text)) << c.v;
}
