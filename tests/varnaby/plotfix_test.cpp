// SPDX-License-Identifier: GPL-3.0-or-later
// The fix from lines of position, against crossings worked by hand on the sheet's
// plane: one minute of latitude a mile, one minute of longitude cos(mid lat) miles.
#include <gtest/gtest.h>
#include <variant>
#include "varnaby/plotfix.h"
#include "varnaby/sheetgeometry.h"
#include "qstringprint.h"

using namespace varnaby;

namespace {

struct Expected {
    const char *latDeg, *latMin, *latNam, *lonDeg, *lonMin, *lonNam;
};

QStringList lines(std::initializer_list<const char*> texts)
{
    QStringList l;
    for (const char* t : texts)
        l << QString::fromLatin1(t);
    return l;
}

const SheetMid nw{38, "N", 122, "W"};

} // namespace

// Hand working of each row (e east, n north, in miles from the first assumed position;
// cos 38° = 0.78801, cos 40° = 0.76604, cos 20° = 0.93969):
//
// square: a 10 T z 090 is the meridian e = 10; a 5 T z 000 the parallel n = 5. They
//   cross at n = 5 -> 38° 05.0' N; e = 10 -> 10 / 0.78801 = 12.69' of longitude east
//   of 122° 00' W -> 121° 47.3' W.
// oblique: a 6 T z 045 is 0.70711 e + 0.70711 n = 6; a 4 A z 135 runs toward 315:
//   -0.70711 e + 0.70711 n = 4. Added: n = (6 + 4) / 1.41421 = 7.0711 -> 38° 07.1' N;
//   subtracted: e = (6 - 4) / 1.41421 = 1.4142 -> 1.4142 / 0.78801 = 1.795' east of
//   122° 00' W -> 121° 58.2' W.
// south: mid 40 S 20 E, AP 40° 10' S 20° 10' E. a 3 T z 180 is the parallel 3' south,
//   40° 13.0' S; a 8 A z 270 runs toward 090, the meridian 8 miles east:
//   8 / 0.76604 = 10.443' -> 20° 20.4' E.
// across 180: mid 20 N 180 W. AP 20° 00' N 179° 55' E with a 10 T z 090: the meridian
//   10 / 0.93969 = 10.642' east of 179° 55' E, 180° 05.6' E, that is 179° 54.4' W;
//   AP 20° 00' N 179° 58' W with a 2 A z 000: the parallel 2' south, 19° 58.0' N.
//   The same lines on a sheet for 180° E give the same fix.
TEST(Fix, TwoLinesCrossWhereWorkedByHand)
{
    const SheetGeometry g = layoutSheet(2.3f);
    struct Case {
        const char* name;
        SheetMid mid;
        QStringList items;
        Expected fix;
    };
    const Case cases[] = {
        {"square", nw,
         lines({"a 10 T, z 90, L 38 0 N, Lo 122 0 W", "L 38 0 N, Lo 122 0 W ,  2", "a 5 T, z 0, L 38 0 N, Lo 122 0 W"}),
         {"038", "05.0", "N", "121", "47.3", "W"}},
        {"oblique", nw, lines({"a 6 T, z 045, L 38 0 N, Lo 122 0 W", "a 4 A, z 135, L 038 00.0 N, Lo 122 00.0 W"}),
         {"038", "07.1", "N", "121", "58.2", "W"}},
        {"south", {40, "S", 20, "E"},
         lines({"a 3 T, z 180, L 40 10 S, Lo 20 10 E", "a 8 A, z 270, L 40 10 S, Lo 20 10 E"}),
         {"040", "13.0", "S", "020", "20.4", "E"}},
        {"across 180 W", {20, "N", 180, "W"},
         lines({"a 10 T, z 90, L 20 0 N, Lo 179 55 E", "a 2 A, z 0, L 20 0 N, Lo 179 58 W"}),
         {"019", "58.0", "N", "179", "54.4", "W"}},
        {"across 180 E", {20, "N", 180, "E"},
         lines({"a 10 T, z 90, L 20 0 N, Lo 179 55 E", "a 2 A, z 0, L 20 0 N, Lo 179 58 W"}),
         {"019", "58.0", "N", "179", "54.4", "W"}},
    };
    for (const Case& c : cases) {
        const auto r = fixFromItems(g, c.mid, c.items);
        ASSERT_TRUE(std::holds_alternative<Fix>(r)) << c.name << ": " << std::get<FixRefusal>(r).message.toStdString();
        const Fix& f = std::get<Fix>(r);
        const EntryTexts e = entryTexts(f.position);
        EXPECT_EQ(f.lines, 2) << c.name;
        EXPECT_NEAR(f.largestMiss, 0, 1e-6) << c.name;
        EXPECT_EQ(e.latDeg, c.fix.latDeg) << c.name;
        EXPECT_EQ(e.latMin, c.fix.latMin) << c.name;
        EXPECT_EQ(e.latNam, c.fix.latNam) << c.name;
        EXPECT_EQ(e.lonDeg, c.fix.lonDeg) << c.name;
        EXPECT_EQ(e.lonMin, c.fix.lonMin) << c.name;
        EXPECT_EQ(e.lonNam, c.fix.lonNam) << c.name;
        EXPECT_EQ(fixReadout(f), "Fix from 2 LOPs") << c.name;
    }
}

// Hand working, least squares from the normal equations (sum n nT) X = sum n c:
//
// cocked hat: a 0.4 T at z 000, 120 and 240 from 38° 10' N 122° 10' W. The normals
//   sum to zero, so the right side vanishes and the fix is the assumed position; each
//   line lies 0.4 miles from it.
// skewed: from 38° N 122° W, a 2 T z 000 (n = 2), a 3 T z 090 (e = 3) and a 4.1 T z 045
//   (s e + s n = 4.1, s = 0.70711). Matrix [[1.5, 0.5], [0.5, 1.5]]; at (e, n) = (3, 2)
//   the third line misses by 5 s - 4.1 = -0.5645, so the correction solves
//   [[1.5, 0.5], [0.5, 1.5]] d = 0.5645 s (1, 1): d = 0.19957 (1, 1). The fix:
//   e = 3.1996, n = 2.1996 -> 38° 02.2' N and 3.1996 / 0.78801 = 4.060' east,
//   121° 55.9' W. Misses 0.200, 0.200 and s (5.3991) - 4.1 = -0.282: "0.3".
// south four: mid 40 S 20 E, AP 40° 10' S 20° 10' E, a 1 T at z 000, 090, 180 and 270:
//   a box 2 miles square about the AP, fix the AP itself, every miss 1.0.
TEST(Fix, ThreeOrMoreLinesAreTheLeastSquaresPoint)
{
    const SheetGeometry g = layoutSheet(2.3f);
    struct Case {
        const char* name;
        SheetMid mid;
        QStringList items;
        Expected fix;
        int lines;
        const char* readout;
    };
    const Case cases[] = {
        {"cocked hat", nw,
         lines({"a 0.4 T, z 0, L 38 10 N, Lo 122 10 W", "a 0.4 T, z 120, L 38 10 N, Lo 122 10 W",
                "a 0.4 T, z 240, L 38 10 N, Lo 122 10 W"}),
         {"038", "10.0", "N", "122", "10.0", "W"}, 3, "Fix from 3 LOPs, largest miss 0.4 nm"},
        {"skewed", nw,
         lines({"a 2 T, z 0, L 38 0 N, Lo 122 0 W", "V 9 T, z 10, L 38 0 N, Lo 122 0 W",
                "a 3 T, z 90, L 38 0 N, Lo 122 0 W", "a 4.1 T, z 45, L 38 0 N, Lo 122 0 W"}),
         {"038", "02.2", "N", "121", "55.9", "W"}, 3, "Fix from 3 LOPs, largest miss 0.3 nm"},
        {"south four", {40, "S", 20, "E"},
         lines({"a 1 T, z 0, L 40 10 S, Lo 20 10 E", "a 1 T, z 90, L 40 10 S, Lo 20 10 E",
                "a 1 T, z 180, L 40 10 S, Lo 20 10 E", "a 1 A, z 90, L 40 10 S, Lo 20 10 E"}),
         {"040", "10.0", "S", "020", "10.0", "E"}, 4, "Fix from 4 LOPs, largest miss 1.0 nm"},
    };
    for (const Case& c : cases) {
        const auto r = fixFromItems(g, c.mid, c.items);
        ASSERT_TRUE(std::holds_alternative<Fix>(r)) << c.name;
        const Fix& f = std::get<Fix>(r);
        const EntryTexts e = entryTexts(f.position);
        EXPECT_EQ(f.lines, c.lines) << c.name;
        EXPECT_EQ(readoutText(e), readoutText({c.fix.latDeg, c.fix.latMin, c.fix.latNam, c.fix.lonDeg, c.fix.lonMin,
                                               c.fix.lonNam}))
            << c.name;
        EXPECT_EQ(fixReadout(f), c.readout) << c.name;
    }
}

TEST(Fix, ItsItemIsThePlotButtonsLineWithTheFixSymbol)
{
    const auto r = fixFromItems(layoutSheet(2.3f), nw,
                                lines({"a 10 T, z 90, L 38 0 N, Lo 122 0 W", "a 5 T, z 0, L 38 0 N, Lo 122 0 W"}));
    ASSERT_TRUE(std::holds_alternative<Fix>(r));
    EXPECT_EQ(fixItemText(std::get<Fix>(r)), "L 038 05.0 N, Lo 121 47.3 W ,  1");
}

TEST(Fix, RefusedWithTheReason)
{
    const SheetGeometry g = layoutSheet(2.3f);
    struct Case {
        const char* name;
        SheetMid mid;
        QStringList items;
        FixProblem problem;
    };
    const Case cases[] = {
        {"empty plot", nw, {}, FixProblem::NoLines},
        {"positions and vectors only", nw, lines({"L 38 0 N, Lo 122 0 W ,  1", "V 5 T, z 45, L 38 0 N, Lo 122 0 W"}),
         FixProblem::NoLines},
        {"one line", nw, lines({"a 5 T, z 45, L 38 0 N, Lo 122 0 W", "L 38 0 N, Lo 122 0 W ,  1"}),
         FixProblem::OneLine},
        {"a second line beyond 60 degrees is not drawn",
         nw, lines({"a 5 T, z 45, L 38 0 N, Lo 122 0 W", "a 5 T, z 135, L 70 0 N, Lo 122 0 W"}), FixProblem::OneLine},
        {"10 degrees apart", nw, lines({"a 5 T, z 40, L 38 0 N, Lo 122 0 W", "a 5 T, z 50, L 38 0 N, Lo 122 0 W"}),
         FixProblem::NoCrossing},
        {"away from 225 is toward 045, 5 degrees from 040", nw,
         lines({"a 5 T, z 40, L 38 0 N, Lo 122 0 W", "a 5 A, z 225, L 38 0 N, Lo 122 0 W"}), FixProblem::NoCrossing},
        {"000 and 179 are lines 1 degree apart", nw,
         lines({"a 5 T, z 0, L 38 0 N, Lo 122 0 W", "a 5 T, z 179, L 38 0 N, Lo 122 0 W"}), FixProblem::NoCrossing},
        {"three lines within 14 degrees", nw,
         lines({"a 1 T, z 353, L 38 0 N, Lo 122 0 W", "a 2 T, z 0, L 38 0 N, Lo 122 0 W",
                "a 3 T, z 187, L 38 0 N, Lo 122 0 W"}),
         FixProblem::NoCrossing},
        {"the crossing beyond the pole", {60, "N", 0, "W"},
         lines({"a 2000 T, z 0, L 60 0 N, Lo 0 0 W", "a 0 T, z 90, L 60 0 N, Lo 0 0 W"}), FixProblem::BeyondPole},
    };
    for (const Case& c : cases) {
        const auto r = fixFromItems(g, c.mid, c.items);
        ASSERT_TRUE(std::holds_alternative<FixRefusal>(r)) << c.name;
        EXPECT_EQ(std::get<FixRefusal>(r).problem, c.problem) << c.name;
    }
    EXPECT_EQ(std::get<FixRefusal>(fixFromItems(g, nw, {})).message,
              "No fix: the plot has no line of position. A fix needs two or more intercept lines.");
    EXPECT_EQ(std::get<FixRefusal>(fixFromItems(g, nw, lines({"a 5 T, z 45, L 38 0 N, Lo 122 0 W"}))).message,
              "No fix: the plot has only one line of position. A fix needs two or more intercept lines.");
    EXPECT_EQ(std::get<FixRefusal>(fixFromItems(g, nw, lines({"a 5 T, z 40, L 38 0 N, Lo 122 0 W",
                                                               "a 5 T, z 50, L 38 0 N, Lo 122 0 W"})))
                  .message,
              QString::fromUtf8("No fix: no two lines of position cross at 15° or more, so where they meet cannot be "
                                "told. Add a line of a body at a wider angle."));
}

// Two lines crossing at 15 degrees make a fix, whatever other lines lie between them
// and in whatever order the list holds them.
TEST(Fix, FifteenDegreesIsEnough)
{
    const SheetGeometry g = layoutSheet(2.3f);
    const char* z40 = "a 5 T, z 40, L 38 0 N, Lo 122 0 W";
    const char* z50 = "a 3 T, z 50, L 38 0 N, Lo 122 0 W";
    const char* z55 = "a 4 T, z 55, L 38 0 N, Lo 122 0 W";
    const QStringList rows[] = {
        lines({z40, "a 5 T, z 55, L 38 0 N, Lo 122 0 W"}),
        lines({"a 5 T, z 10, L 38 0 N, Lo 122 0 W", "a 5 T, z 355, L 38 0 N, Lo 122 0 W"}),
        lines({"a 5 T, z 0, L 38 0 N, Lo 122 0 W", "a 5 A, z 345, L 38 0 N, Lo 122 0 W"}),
        // Three lines of which only 040 and 055 cross at 15 degrees; 050 lies 10 and 5
        // degrees from them.
        lines({z40, z50, z55}),
        lines({z50, z40, z55}),
        lines({z50, z55, z40}),
        lines({z55, z50, z40}),
    };
    for (const QStringList& items : rows) {
        const auto r = fixFromItems(g, nw, items);
        ASSERT_TRUE(std::holds_alternative<Fix>(r)) << items.join(" / ").toStdString();
        EXPECT_EQ(std::get<Fix>(r).lines, items.size()) << items.join(" / ").toStdString();
    }
}
