// SPDX-License-Identifier: GPL-3.0-or-later
// Item texts, their parsing, courses, Move To and the take-back of an item.
#include <cmath>
#include <gtest/gtest.h>
#include "varnaby/moveto.h"
#include "varnaby/plotitem.h"
#include "varnaby/sheetgeometry.h"
#include "qstringprint.h"

using namespace varnaby;

namespace {

// Takes degrees, minutes and letter of the latitude, then the same three of the longitude. The
// braces fill EntryFields by position, so the order of its fields must stay as it is here.
EntryFields entry(const char* d1, const char* m1, const char* h, const char* d2, const char* m2, const char* k)
{
    return {QString::fromLatin1(d1), QString::fromLatin1(m1), QString::fromLatin1(h),
            QString::fromLatin1(d2), QString::fromLatin1(m2), QString::fromLatin1(k)};
}

} // namespace

// The boxes' texts go into the item as typed: "38" is not padded to "038". What is built here is
// what parsePlotItem takes apart again, so the commas, and the blanks around the symbol number,
// belong to the format.
TEST(ItemText, ThreeKindsFromTheEntry)
{
    const EntryFields e = entry("38", "10", "N", "122", "10", "W");
    EXPECT_EQ(positionText(e, PlotSymbol::Known), "L 38 10 N, Lo 122 10 W ,  4");
    EXPECT_EQ(lineItemText(ItemKind::Intercept, "5", "T", "45", e), "a 5 T, z 45, L 38 10 N, Lo 122 10 W");
    EXPECT_EQ(lineItemText(ItemKind::Vector, "12", "A", "270", e), "V 12 A, z 270, L 38 10 N, Lo 122 10 W");
    EXPECT_FALSE(hasComma(e));
    // A comma typed into a box would split the item in the wrong place: "1,0" as minutes would end
    // the latitude field after the 1. hasComma finds such an entry from any one of its six texts.
    EXPECT_TRUE(hasComma(entry("38", "1,0", "N", "122", "10", "W")));
}

TEST(ParsePlotItem, FieldsOfEachKind)
{
    struct Case {
        const char* text;
        ItemKind kind;
        const char *lat, *lon, *symbol, *length, *dir, *az;
        bool noComma;
    };
    // The first letter gives the kind: L a position, a an intercept, and the empty text or a
    // leading comma falls to Vector. The latitude field keeps its closing comma. A position needs
    // two commas; with fewer, the whole text lands in the symbol field and noComma is set. An
    // intercept or vector without a comma leaves noComma false: "a 5 T" lands whole in the
    // longitude field.
    const Case cases[] = {
        {"L 38 10 N, Lo 122 10 W ,  4", ItemKind::Position, "L 38 10 N,", "Lo 122 10 W", "  4", "", "", "", false},
        {"a 5 T, z 45, L 38 10 N, Lo 122 10 W", ItemKind::Intercept, "L 38 10 N,", "Lo 122 10 W", "", "a 5 ",
         "T,", "z 45", false},
        {"V 12 A, z 270, L 0 10 S, Lo 0 10 E", ItemKind::Vector, "L 0 10 S,", "Lo 0 10 E", "", "V 12 ", "A,",
         "z 270", false},
        // Refusals and damage: every field from scratch, nothing out of bounds.
        {"L 38 10 N", ItemKind::Position, "", "", "L 38 10 N", "", "", "", true},
        {"L 38 10 N, Lo 122 10 W", ItemKind::Position, "L 38 10 N,", "", "L 38 10 N, Lo 122 10 W", "", "", "",
         true},
        {"L", ItemKind::Position, "", "", "L", "", "", "", true},
        {"L,", ItemKind::Position, "L,", "", "L,", "", "", "", true},
        {"L,,", ItemKind::Position, "L,", "", "", "", "", "", false},
        {"", ItemKind::Vector, "", "", "", "", "", "", false},
        {"a", ItemKind::Intercept, "", "a", "", "", "", "", false},
        {",", ItemKind::Vector, "", "", "", "", ",", "", false},
        {"a,", ItemKind::Intercept, "", "", "", "", "a,", "", false},
        {",,,,", ItemKind::Vector, ",", ",", "", "", ",", "", false},
        {"a 5 T", ItemKind::Intercept, "", "a 5 T", "", "", "", "", false},
    };
    for (const Case& c : cases) {
        const PlotItem it = parsePlotItem(QString::fromLatin1(c.text));
        const std::string name = std::string("item '") + c.text + "'";
        EXPECT_EQ(it.kind, c.kind) << name;
        EXPECT_EQ(it.latField, c.lat) << name;
        EXPECT_EQ(it.lonField, c.lon) << name;
        EXPECT_EQ(it.symbolField, c.symbol) << name;
        EXPECT_EQ(it.lengthField, c.length) << name;
        EXPECT_EQ(it.dirField, c.dir) << name;
        EXPECT_EQ(it.azField, c.az) << name;
        EXPECT_EQ(it.noComma, c.noComma) << name;
    }
}

// The first call's result is dropped on purpose: it is there so that a longitude of 122 10 W has
// just been read. The second item has none, and must give an empty field, which counts as 0, and
// not 122.1667.
TEST(ParsePlotItem, AFieldMissingInOneItemIsNotTheLastOnes)
{
    parsePlotItem("L 38 10 N, Lo 122 10 W ,  4");
    const PlotItem next = parsePlotItem("L 1 0 N");
    EXPECT_TRUE(next.lonField.isEmpty());
    EXPECT_EQ(parseCoordinate(next.lonField), 0);
}

TEST(ParseCoordinate, SignedDegrees)
{
    struct Case {
        const char* field;
        double value;
    };
    // N and W are positive; any other ending, a missing letter included, makes the value negative,
    // so "L 38," is -38 and "Lo 5 30" is -5.5. The sign goes on the sum of degrees and minutes:
    // with 0 degrees, "Lo 0 10 E" would otherwise lose it and read +0.1667. Words that are no
    // numbers count as 0.
    const Case cases[] = {
        {"L 38 10 N,", 38 + 10 / 60.0}, {"Lo 122 10 W", 122 + 10 / 60.0}, {"L 0 10 S,", -10 / 60.0},
        {"Lo 0 10 E", -10 / 60.0},       {"L 038 10.0 N,", 38 + 10 / 60.0}, {"L   38    10   N,", 38 + 10 / 60.0},
        {"", 0},                         {"L", -0.0},                       {"L 38,", -38},
        {"Lo 5 30", -5.5},               {"L x y N,", 0},                  {"Lo 122 10 W extra", 122 + 10 / 60.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(parseCoordinate(QString::fromLatin1(c.field)), c.value, 1e-9) << c.field;
}

TEST(ItemSymbol, OutsideZeroToFiveIsTheCross)
{
    struct Case {
        const char* text;
        int symbol;
    };
    // The number is rounded before it is used, 2.6 giving 3. 1e300 fits no int, so the range has
    // to be checked while the value is still floating point. An empty field counts as 0.
    const Case cases[] = {
        {"L 1 0 N, Lo 1 0 W ,  4", 4}, {"L 1 0 N, Lo 1 0 W ,  5", 5}, {"L 1 0 N, Lo 1 0 W ,  6", 0},
        {"L 1 0 N, Lo 1 0 W , -1", 0}, {"L 1 0 N, Lo 1 0 W , 2.6", 3}, {"L 1 0 N, Lo 1 0 W , 1e300", 0},
        {"L 1 0 N, Lo 1 0 W ,", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(int(itemSymbol(parsePlotItem(QString::fromLatin1(c.text)))), c.symbol) << c.text;
}

TEST(Course, TowardAndAwayAsScreenAngles)
{
    struct Case {
        const char *length, *dir, *az;
        double len, a;
    };
    // The angle is the azimuth less 90, plus 180 for A, brought into 0 to below 360: 45 T gives
    // -45, so 315; 270 A gives 360, so 0. It runs clockwise from the right, as y grows downward.
    // Blanks and the comma after the letter may be missing, and empty fields read as length 0
    // toward 000.
    const Case cases[] = {
        {"a 5 ", "T,", "z 45", 5, 315}, {"a 5 ", "A,", "z 45", 5, 135}, {"a60", "T", "z90", 60, 0},
        {"a 1", "A", "z 270", 1, 0},   {"a 1", "T", "z 0", 1, 270},    {"", "", "", 0, 270},
    };
    for (const Case& c : cases) {
        const Course k = courseOf(c.length, c.dir, c.az);
        EXPECT_DOUBLE_EQ(k.length, c.len) << c.az;
        EXPECT_DOUBLE_EQ(k.a, c.a) << c.az << " " << c.dir;
    }
}

TEST(LineStart, LatitudesBeyondSixtyAndLongitudesBeyond180AreRefused)
{
    // Both limits are themselves allowed: no message comes back for exactly 60 and 180.
    EXPECT_FALSE(lineStartProblem(60, 180));
    // value_or turns a missing message into an empty text, so a start wrongly accepted shows as a
    // failed comparison instead of an exception. The minus sign takes the place of the second
    // blank.
    EXPECT_EQ(lineStartProblem(70, 0).value_or(""), "Invalid Lat:  70");
    EXPECT_EQ(lineStartProblem(-61, 0).value_or(""), "Invalid Lat: -61");
    EXPECT_EQ(lineStartProblem(0, 181).value_or(""), "Invalid Lon:  181");
    // Every ordering comparison with NaN is false, so a plain "greater than 60" would let it
    // through; it has to be refused as well.
    EXPECT_TRUE(lineStartProblem(NAN, 0));
}

TEST(MoveTo, WorkedExamples)
{
    const SheetGeometry g = layoutSheet(2.3f);
    struct Case {
        const char* name;
        SheetMid m;
        const char *length, *dir, *az;
        double lat, lon;
        const char* readout;
    };
    const SheetMid nw{38, "N", 122, "W"};
    const SheetMid dateLine{0, "N", 180, "W"};
    // At mid latitude 0 a mile is one minute of longitude, so 20 miles west of 179 50 W is 180 10
    // W, written 179 50 E. The last row goes 12000 / 0.78801 = 15228 minutes, or 253.8 degrees,
    // west of 122: 375.8, which must come back as 15.8.
    const Case cases[] = {
        {"60 T 90", nw, "a60", "T", "z90", 38 + 10 / 60.0, 122 + 10 / 60.0, "L  038 10.0'  N Lo 120 53.9' W"},
        {"30 A 45", nw, "a30", "A", "z45", 38 + 10 / 60.0, 122 + 10 / 60.0, "L  037 48.8'  N Lo 122 36.9' W"},
        {"20 T 270 across 180", dateLine, "a20", "T", "z270", 10 / 60.0, 179 + 50 / 60.0,
         "L  000 10.0'  N Lo 179 50.0' E"},
        {"12000 T 270 wraps", nw, "a12000", "T", "z270", 38, 122, nullptr},
    };
    for (const Case& c : cases) {
        const SheetPosition p = moveTo(g, c.m, courseOf(c.length, c.dir, c.az), c.lat, c.lon);
        ASSERT_TRUE(p.valid) << c.name;
        // The row without a readout is checked for validity and for the range of its longitude
        // alone.
        if (c.readout) {
            EXPECT_EQ(readoutText(entryTexts(p)), QString::fromLatin1(c.readout)) << c.name;
        }
        EXPECT_GE(p.lon, -180) << c.name;
        EXPECT_LE(p.lon, 180) << c.name;
    }
    // 6000 miles north are 100 degrees of latitude, from 38 to 138, past the pole. The length in
    // the next line is beyond the range of a double. Both must give an invalid position rather
    // than a wrapped or clamped one.
    EXPECT_FALSE(moveTo(g, nw, courseOf("a6000", "T", "z0"), 38, 122).valid);
    EXPECT_FALSE(moveTo(g, nw, courseOf("a1e400", "T", "z0"), 38, 122).valid);
}

TEST(TakeBack, AbsoluteDegreesMinutesAndLetter)
{
    struct Case {
        double v;
        bool lat;
        const char *deg, *min, *nam;
    };
    // The letter follows the sign of the whole value, zero counting as positive, hence W for
    // longitude 0. Minutes are rounded to a tenth, and the rounding has to carry: 37.99999 is 37
    // degrees 59.9994 minutes, which would otherwise show as 60.0 and not as 038 00.0.
    const Case cases[] = {
        {38 + 10 / 60.0, true, "038", "10.0", "N"}, {-10 / 60.0, true, "000", "10.0", "S"},
        {-(122 + 10 / 60.0), false, "122", "10.0", "E"}, {37.99999, true, "038", "00.0", "N"},
        {0, false, "000", "00.0", "W"},
    };
    for (const Case& c : cases) {
        const TakeBack t = c.lat ? takeBackLat(c.v) : takeBackLon(c.v);
        EXPECT_EQ(t.deg, c.deg) << c.v;
        EXPECT_EQ(t.min, c.min) << c.v;
        EXPECT_EQ(t.nam, c.nam) << c.v;
    }
}
