// SPDX-License-Identifier: GPL-3.0-or-later
// The undo history on the plot document: steps taken back and done again, the list and
// the snapshot restored together, the redo tail dropped by a new change, the saved
// step, and the oldest steps let go beyond the limits, the newest never.
#include <gtest/gtest.h>
#include "varnaby/plothistory.h"
#include "qstringprint.h"

using namespace varnaby;

namespace {

// A plot at start-up: mid 38 N 122 W, the reference point at the centre.
PlotSnapshot startPlot()
{
    PlotSnapshot s;
    s.latDeg = "38";
    s.latMin = "0";
    s.latNam = "N";
    s.lonDeg = "122";
    s.lonMin = "0";
    s.lonNam = "W";
    s.mid = {38, "N", 122, "W"};
    s.refX = 1.75f;
    s.refY = 1.97f;
    return s;
}

PlotSnapshot withMidLat(PlotSnapshot s, const char* deg, float mid)
{
    s.latDeg = deg;
    s.mid.midLat = mid;
    return s;
}

ItemRows rows(const QStringList& lines) { return itemRows(lines); }

QStringList tenLines(const char* word)
{
    QStringList l;
    for (int i = 0; i < 10; ++i)
        l << QString::fromLatin1(word) + QString::number(i);
    return l;
}

} // namespace

TEST(PlotHistory, UndoAndRedoWalkTheSteps)
{
    PlotDocument d;
    PlotHistory h;
    EXPECT_FALSE(h.canUndo());
    EXPECT_FALSE(h.canRedo());
    EXPECT_EQ(h.undo(d), nullptr);
    const PlotSnapshot s0 = startPlot();
    h.clear(s0);
    EXPECT_FALSE(h.canUndo());

    const QStringList one = {"L 38 10 N, Lo 122 10 W ,  4"};
    const QStringList two = one + QStringList{"a 5 T, z 45, L 38 10 N, Lo 122 10 W"};
    PlotSnapshot s2 = s0;
    s2.refText = "L 38 10 N,Lo 122 10 W";
    s2.refMarkShown = true;
    s2.refLabel = "Ref Pt: L 38 10 N,Lo 122 10 W";
    const PlotSnapshot s3 = withMidLat(s2, "40", 40);
    EXPECT_TRUE(h.push(d.append(rows(one)), s0));                  // the list alone changed
    EXPECT_TRUE(h.push(d.append(rows({two[1]})), s2));
    EXPECT_TRUE(h.push({}, s3));                                   // the mid value alone
    EXPECT_EQ(h.steps(), 4u);

    const PlotSnapshot* u = h.undo(d);
    ASSERT_NE(u, nullptr);
    EXPECT_TRUE(*u == s2);
    EXPECT_EQ(u->mid.midLat, 38);
    EXPECT_EQ(u->refLabel, "Ref Pt: L 38 10 N,Lo 122 10 W");
    EXPECT_EQ(d.lines(), two);
    EXPECT_TRUE(*h.undo(d) == s0);
    EXPECT_EQ(d.lines(), one);
    EXPECT_TRUE(*h.undo(d) == s0);
    EXPECT_TRUE(d.lines().isEmpty());
    EXPECT_FALSE(h.canUndo());
    EXPECT_EQ(h.undo(d), nullptr);
    EXPECT_TRUE(h.current() == s0);

    EXPECT_TRUE(h.canRedo());
    EXPECT_TRUE(*h.redo(d) == s0);
    EXPECT_EQ(d.lines(), one);
    EXPECT_TRUE(*h.redo(d) == s2);
    EXPECT_EQ(d.lines(), two);
    EXPECT_TRUE(*h.redo(d) == s3);
    EXPECT_EQ(d.lines(), two);
    EXPECT_FALSE(h.canRedo());
    EXPECT_EQ(h.redo(d), nullptr);
}

// Load and Clear replace every row; their undo and redo give back the very lists.
TEST(PlotHistory, ReplacingEveryRowIsUndoneAndRedone)
{
    PlotDocument d;
    PlotHistory h;
    const PlotSnapshot s0 = startPlot();
    h.clear(s0);
    h.push(d.append(rows(tenLines("a"))), s0);
    const PlotSnapshot loaded = withMidLat(s0, "40", 40);
    h.push(d.replaceAll(rows(tenLines("b"))), loaded);
    h.push(d.replaceAll({}), loaded);
    EXPECT_TRUE(d.isEmpty());
    h.undo(d);
    EXPECT_EQ(d.lines(), tenLines("b"));
    EXPECT_TRUE(*h.undo(d) == s0);
    EXPECT_EQ(d.lines(), tenLines("a"));
    h.redo(d);
    EXPECT_EQ(d.lines(), tenLines("b"));
    h.redo(d);
    EXPECT_TRUE(d.isEmpty());
    EXPECT_EQ(d.itemBytes(), 0);
    h.undo(d);
    EXPECT_EQ(d.itemBytes(), itemRows(tenLines("b")).bytes);
}

TEST(PlotHistory, ANewChangeDropsTheRedoTail)
{
    PlotDocument d;
    PlotHistory h;
    const PlotSnapshot s0 = startPlot();
    h.clear(s0);
    h.push(d.append(rows({"one"})), s0);
    h.push(d.append(rows({"two"})), s0);
    h.undo(d);
    h.undo(d);
    ASSERT_TRUE(h.push(d.append(rows({"three"})), s0));
    EXPECT_FALSE(h.canRedo());
    EXPECT_EQ(h.steps(), 2u);
    EXPECT_EQ(d.lines(), QStringList{"three"});
    h.undo(d);
    EXPECT_EQ(d.lines(), QStringList{});
    EXPECT_EQ(h.rowsHeld(), 1u) << "the row undone, kept for Redo";
}

TEST(PlotHistory, NoChangeIsNoStep)
{
    PlotDocument d;
    PlotHistory h;
    const PlotSnapshot s0 = startPlot();
    h.clear(s0);
    EXPECT_FALSE(h.push({}, s0));
    EXPECT_FALSE(h.push(d.remove(0), s0)) << "nothing to remove: an empty edit";
    EXPECT_FALSE(h.canUndo());
    EXPECT_TRUE(h.push({}, withMidLat(s0, "38", 38.5f)));
}

TEST(PlotHistory, SavedStep)
{
    PlotDocument d;
    PlotHistory h;
    EXPECT_TRUE(h.isAtSaved());   // nothing at all to lose
    const PlotSnapshot s0 = startPlot();
    h.clear(s0);
    EXPECT_TRUE(h.isAtSaved());
    h.push(d.append(rows({"one"})), s0);
    EXPECT_FALSE(h.isAtSaved());
    h.markSaved();
    EXPECT_TRUE(h.isAtSaved());
    h.push(d.append(rows({"two"})), s0);
    EXPECT_FALSE(h.isAtSaved());
    h.undo(d);
    EXPECT_TRUE(h.isAtSaved());   // back at what the file holds
    h.undo(d);
    EXPECT_FALSE(h.isAtSaved());
    h.redo(d);
    EXPECT_TRUE(h.isAtSaved());
    // Undo past the save, then a new change: the saved step is gone for good.
    h.undo(d);
    h.push(d.append(rows({"other"})), s0);
    EXPECT_FALSE(h.isAtSaved());
    h.undo(d);
    EXPECT_FALSE(h.isAtSaved());
    h.redo(d);
    EXPECT_FALSE(h.isAtSaved());
    h.clear(s0);
    EXPECT_TRUE(h.isAtSaved());
}

TEST(PlotHistory, OldestStepsLetGoBeyondTheLimit)
{
    PlotDocument d;
    PlotHistory h(3);
    const PlotSnapshot s0 = startPlot();
    h.clear(s0);
    h.markSaved();
    for (const char* line : {"one", "two", "three", "four"})
        h.push(d.replaceAll(rows({line})), s0);
    EXPECT_EQ(h.steps(), 4u);
    h.undo(d);
    EXPECT_EQ(d.lines(), QStringList{"three"});
    h.undo(d);
    EXPECT_EQ(d.lines(), QStringList{"two"});
    h.undo(d);
    EXPECT_EQ(d.lines(), QStringList{"one"});
    EXPECT_FALSE(h.canUndo());
    EXPECT_FALSE(h.isAtSaved());   // the start-up plot is let go
}

TEST(PlotHistory, OldestStepsLetGoBeyondTheRowsHeld)
{
    PlotDocument d;
    PlotHistory h(1000, 25);
    const PlotSnapshot s0 = startPlot();
    d.append(rows(tenLines("a")));
    h.clear(s0);
    ASSERT_TRUE(h.push(d.replaceAll(rows(tenLines("b"))), s0));
    EXPECT_EQ(h.rowsHeld(), 10u) << "the rows taken out; the new ones are the document's";
    ASSERT_TRUE(h.push(d.replaceAll(rows(tenLines("c"))), s0));
    EXPECT_EQ(h.rowsHeld(), 20u);
    ASSERT_TRUE(h.push(d.replaceAll(rows(tenLines("d"))), s0));   // 30 rows: the oldest step goes
    EXPECT_EQ(h.steps(), 3u);
    EXPECT_EQ(h.rowsHeld(), 20u);
    // A step that keeps the list holds no rows.
    ASSERT_TRUE(h.push({}, withMidLat(s0, "40", 40)));
    EXPECT_EQ(h.rowsHeld(), 20u);
    h.undo(d);
    h.undo(d);
    EXPECT_EQ(d.lines(), tenLines("c"));
    h.undo(d);
    EXPECT_EQ(d.lines(), tenLines("b"));
    EXPECT_FALSE(h.canUndo());
    // One step beyond the limit stays: the last change can always be undone.
    PlotDocument big;
    PlotHistory small(1000, 5);
    small.clear(s0);
    big.append(rows(tenLines("e")));
    ASSERT_TRUE(small.push(big.replaceAll(rows(tenLines("f"))), s0));
    EXPECT_EQ(small.steps(), 2u);
    ASSERT_NE(small.undo(big), nullptr);
    EXPECT_EQ(big.lines(), tenLines("e"));
}
