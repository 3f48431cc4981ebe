// SPDX-License-Identifier: GPL-3.0-or-later
// Advance: an intercept line's assumed position run on as Move To runs a position,
// against Move To's worked examples; the refusals; and a running fix made with it.
#include <gtest/gtest.h>
#include <variant>
#include "varnaby/plotfix.h"
#include "varnaby/runningfix.h"
#include "varnaby/sheetgeometry.h"
#include "qstringprint.h"

using namespace varnaby;

namespace {
const SheetMid nw{38, "N", 122, "W"};
}

// Move To from 38° 10' N 122° 10' W, mid 38 N 122 W: 60 T 90 reaches 038 10.0 N,
// 120 53.9 W (60 / cos 38° = 76.1' east); 30 A 45 runs 30 miles toward 225, 21.2 miles
// south and 21.2 / cos 38° = 26.9' west: 037 48.8 N, 122 36.9 W. Mid 0 N 180 W: 20 T 270
// from 0° 10' N 179° 50' W crosses the 180th meridian to 179° 50.0' E.
TEST(Advance, MovesTheAssumedPositionAsMoveTo)
{
    const SheetGeometry g = layoutSheet(2.3f);
    struct Case {
        const char* name;
        SheetMid mid;
        const char* item;
        RunFields run;
        const char* advanced;
    };
    const Case cases[] = {
        {"60 T 90", nw, "a 5 T, z 45, L 38 10 N, Lo 122 10 W", {"60", "T", "90"},
         "a 5 T, z 45, L 038 10.0 N, Lo 120 53.9 W"},
        {"30 A 45", nw, "a 5 T, z 45, L 38 10 N, Lo 122 10 W", {"30", "A", "45"},
         "a 5 T, z 45, L 037 48.8 N, Lo 122 36.9 W"},
        {"the line's own A kept", nw, "a 3.5 A, z 200, L 38 10 N, Lo 122 10 W", {"60", "T", "90"},
         "a 3.5 A, z 200, L 038 10.0 N, Lo 120 53.9 W"},
        {"blanks of the entry boxes dropped", nw, "a  5  T, z  45, L 38 10 N, Lo 122 10 W", {" 30 ", "A", " 45"},
         "a 5 T, z 45, L 037 48.8 N, Lo 122 36.9 W"},
        {"no run", nw, "a 5 T, z 45, L 38 10 N, Lo 122 10 W", {"0", "T", "0"},
         "a 5 T, z 45, L 038 10.0 N, Lo 122 10.0 W"},
        {"across 180", {0, "N", 180, "W"}, "a 1 T, z 10, L 0 10 N, Lo 179 50 W", {"20", "T", "270"},
         "a 1 T, z 10, L 000 10.0 N, Lo 179 50.0 E"},
    };
    for (const Case& c : cases) {
        const auto r = advanceLine(g, c.mid, QString::fromLatin1(c.item), c.run);
        ASSERT_TRUE(std::holds_alternative<QString>(r)) << c.name;
        EXPECT_EQ(std::get<QString>(r), c.advanced) << c.name;
    }
}

TEST(Advance, RefusesWhatCannotBeRunOn)
{
    const SheetGeometry g = layoutSheet(2.3f);
    const char* line = "a 5 T, z 45, L 38 10 N, Lo 122 10 W";
    struct Case {
        const char* name;
        const char* item;
        RunFields run;
        AdvanceProblem problem;
    };
    const Case cases[] = {
        {"a position", "L 38 10 N, Lo 122 10 W ,  1", {"10", "T", "90"}, AdvanceProblem::NotAnIntercept},
        {"a vector", "V 5 T, z 45, L 38 10 N, Lo 122 10 W", {"10", "T", "90"}, AdvanceProblem::NotAnIntercept},
        {"no line", "", {"10", "T", "90"}, AdvanceProblem::NotAnIntercept},
        {"empty distance", line, {"", "T", "90"}, AdvanceProblem::BadRun},
        {"distance not a number", line, {"ten", "T", "90"}, AdvanceProblem::BadRun},
        {"distance with letters", line, {"10nm", "T", "90"}, AdvanceProblem::BadRun},
        {"negative distance", line, {"-5", "T", "90"}, AdvanceProblem::BadRun},
        {"distance beyond reckoning", line, {"1e999", "T", "90"}, AdvanceProblem::BadRun},
        {"direction above 360", line, {"10", "T", "400"}, AdvanceProblem::BadRun},
        {"direction below 0", line, {"10", "T", "-1"}, AdvanceProblem::BadRun},
        {"empty direction", line, {"10", "T", ""}, AdvanceProblem::BadRun},
        {"neither T nor A", line, {"10", "X", "90"}, AdvanceProblem::BadRun},
        {"assumed position beyond 60", "a 5 T, z 45, L 70 0 N, Lo 122 10 W", {"10", "T", "90"},
         AdvanceProblem::BadStart},
        {"run beyond the pole", line, {"6000", "T", "0"}, AdvanceProblem::BeyondPole},
    };
    for (const Case& c : cases) {
        const auto r = advanceLine(g, nw, QString::fromLatin1(c.item), c.run);
        ASSERT_TRUE(std::holds_alternative<AdvanceProblem>(r)) << c.name;
        EXPECT_EQ(std::get<AdvanceProblem>(r), c.problem) << c.name;
    }
    EXPECT_TRUE(isValidRun({"360", "A", "360"}));
    EXPECT_TRUE(isValidRun({"0", "T", "0"}));
}

// The 0800 line, the meridian 122° 00' W (a 0 T z 090 from 38° N 122° W), run 10 miles
// toward 090: its assumed position goes 10 / cos 38° = 12.69' east, to 121° 47.3' W.
// The 1000 line, the parallel 38° 05' N (a 5 T z 000 from the same AP), crosses the
// advanced meridian at 038 05.0 N, 121 47.3 W: the running fix.
TEST(Advance, AdvancedLineAndALaterOneGiveTheRunningFix)
{
    const SheetGeometry g = layoutSheet(2.3f);
    const auto advanced = advanceLine(g, nw, "a 0 T, z 90, L 38 0 N, Lo 122 0 W", {"10", "T", "090"});
    ASSERT_TRUE(std::holds_alternative<QString>(advanced));
    EXPECT_EQ(std::get<QString>(advanced), "a 0 T, z 90, L 038 00.0 N, Lo 121 47.3 W");
    const QStringList plot{"a 0 T, z 90, L 38 0 N, Lo 122 0 W", std::get<QString>(advanced),
                           "a 5 T, z 0, L 38 0 N, Lo 122 0 W"};
    const auto r = fixFromItems(g, nw, plot.mid(1));
    ASSERT_TRUE(std::holds_alternative<Fix>(r));
    EXPECT_EQ(fixItemText(std::get<Fix>(r)), "L 038 05.0 N, Lo 121 47.3 W ,  1");
}
