// SPDX-License-Identifier: GPL-3.0-or-later
// The plot file's lines, and reading them back with the refusals.
#include <variant>
#include <gtest/gtest.h>
#include "qstringprint.h"
#include "varnaby/plotfile.h"

using namespace varnaby;

// Checks how a plot becomes the lines of a file and how those lines are read back. plotFileLines
// writes the title, the mid latitude, the mid longitude and then the items. readPlotFile returns a
// variant holding either the PlotFile or a PlotFileError with a line number and a reason, so the
// reading tests ask which one it is before they take it out. midValueTexts turns a value into its
// degrees and minutes texts.
TEST(PlotFile, LinesWithZonedMidValues)
{
    PlotFile p{"38", "0", "N", "122", "0", "W", {"L 38 10 N, Lo 122 10 W ,  4", "a 5 T, z 45, L 38 10 N, Lo 122 10 W"}};
    const QStringList lines = plotFileLines(p);
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], "Varnaby");
    // Degrees and minutes are each padded to 14 columns: "38" is followed by 12 blanks and "0" by
    // 13. The letter ends the line without padding.
    EXPECT_EQ(lines[1], QString("38") + QString(12, ' ') + "0" + QString(13, ' ') + "N");
    EXPECT_EQ(lines[2], QString("122") + QString(11, ' ') + "0" + QString(13, ' ') + "W");
    EXPECT_EQ(lines[3], p.items[0]);
    // A value filling its zone still gets a blank before the next.
    p.latDeg = QString(14, '4');
    EXPECT_EQ(plotFileLines(p)[1].indexOf(" "), 14);
    p.items.clear();
    EXPECT_EQ(plotFileLines(p).size(), 3);
}

TEST(PlotFile, ReadsBackWhatWasWritten)
{
    const PlotFile p{"0", "10", "S", "180", "0", "E", {"L 0 10 S, Lo 179 50 E ,  1", "V 3 A, z 10, L 0 0 N, Lo 0 0 W"}};
    QStringList lines = plotFileLines(p);
    // Index 4 lies between the two items, so the blank line must be skipped on reading and not
    // become an item.
    lines.insert(4, "");
    const auto r = readPlotFile(lines);
    ASSERT_TRUE(std::holds_alternative<PlotFile>(r));
    const PlotFile& q = std::get<PlotFile>(r);
    EXPECT_EQ(q.latDeg, "0");
    EXPECT_EQ(q.latMin, "10");
    EXPECT_EQ(q.latNam, "S");
    EXPECT_EQ(q.lonDeg, "180");
    EXPECT_EQ(q.lonNam, "E");
    EXPECT_EQ(q.items, p.items);
}

// Save writes the mid values the sheet is drawn for, whatever the boxes show.
TEST(PlotFile, MidValueTextsOfTheDrawnValue)
{
    // Minutes are rounded, and the rounding has to carry: 59.9999 minutes become 60, so the texts
    // are "60" and "0", not "59" and "60". Values a float cannot hold exactly, such as 38 + 10 /
    // 60, must still give plain "10".
    const struct {
        float value;
        const char *deg, *min;
    } rows[] = {
        {38, "38", "0"},
        {38 + 10 / 60.0f, "38", "10"},
        {0, "0", "0"},
        {180, "180", "0"},
        {38 + 7.25f / 60, "38", "7.25"},
        {59 + 59.9999f / 60, "60", "0"},
        {122 + 50 / 60.0f, "122", "50"},
    };
    for (const auto& row : rows) {
        const MidTexts t = midValueTexts(row.value);
        EXPECT_EQ(t.deg, row.deg) << row.value;
        EXPECT_EQ(t.min, row.min) << row.value;
    }
}

// A degrees box left empty was written as a zone of blanks; it reads as 0.
TEST(PlotFile, AnEmptyDegreesFieldReadsAsZero)
{
    const QString blankZone(14, ' ');
    // Apart from blanks the latitude line holds just "0" and "N", as few values as "38 N", which
    // is refused further down. The blank zone in front is what marks the degrees as empty.
    const QStringList lines = {"Varnaby", blankZone + "0" + QString(13, ' ') + "N",
                               blankZone + "30" + QString(12, ' ') + "W", "L 0 10 N, Lo 0 10 W ,  1"};
    const auto r = readPlotFile(lines);
    ASSERT_TRUE(std::holds_alternative<PlotFile>(r)) << std::get<PlotFileError>(r).reason.toStdString();
    const PlotFile& q = std::get<PlotFile>(r);
    EXPECT_EQ(q.latDeg, "0");
    EXPECT_EQ(q.latMin, "0");
    EXPECT_EQ(q.latNam, "N");
    EXPECT_EQ(q.lonDeg, "0");
    EXPECT_EQ(q.lonMin, "30");
    EXPECT_EQ(q.lonNam, "W");
    EXPECT_EQ(q.items.size(), 1);
}

TEST(PlotFile, ForeignFilesAreRefusedWithTheLine)
{
    struct Case {
        const char* name;
        QStringList lines;
        int line;
    };
    const Case cases[] = {
        {"empty file", {}, 1},
        {"another title", {"Orlinde", "38 0 N", "122 0 W"}, 1},
        {"no mid latitude", {"Varnaby"}, 2},
        {"no mid longitude", {"Varnaby", "38 0 N"}, 3},
        {"joined values", {"Varnaby", "380N", "122 0 W"}, 2},
        {"minutes 60", {"Varnaby", "38 60 N", "122 0 W"}, 2},
        {"latitude beyond the sheet", {"Varnaby", "61 0 N", "122 0 W"}, 2},
        {"60 30 is beyond 60", {"Varnaby", "60 30 N", "122 0 W"}, 2},
        {"negative degrees", {"Varnaby", "-1 0 N", "122 0 W"}, 2},
        {"latitude letter W", {"Varnaby", "38 0 W", "122 0 W"}, 2},
        {"longitude letter N", {"Varnaby", "38 0 N", "122 0 N"}, 3},
        {"longitude 181", {"Varnaby", "38 0 N", "181 0 W"}, 3},
        {"letters for degrees", {"Varnaby", "38 0 N", "abc 0 W"}, 3},
        {"four values", {"Varnaby", "38 0 N x", "122 0 W"}, 2},
        {"degrees and letter only", {"Varnaby", "38 N", "122 0 W"}, 2},
        {"a letter alone", {"Varnaby", "38 0 N", "              W"}, 3},
    };
    for (const Case& c : cases) {
        const auto r = readPlotFile(c.lines);
        ASSERT_TRUE(std::holds_alternative<PlotFileError>(r)) << c.name;
        EXPECT_EQ(std::get<PlotFileError>(r).line, c.line) << c.name;
        EXPECT_FALSE(std::get<PlotFileError>(r).reason.isEmpty()) << c.name;
    }
}
