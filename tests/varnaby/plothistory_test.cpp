// SPDX-License-Identifier: GPL-3.0-or-later
// The undo history: steps taken back and done again, the redo tail dropped by a new
// change, the saved step, and unchanged lists shared between steps.
#include <gtest/gtest.h>
#include "varnaby/plothistory.h"
#include "qstringprint.h"

using namespace varnaby;

namespace {

// A plot at start-up: no items, mid 38 N 122 W, the reference point at the centre.
PlotSnapshot startPlot()
{
    PlotSnapshot s;
    s.items = sharedItems({});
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

PlotSnapshot withItems(PlotSnapshot s, QStringList items)
{
    s.items = sharedItems(std::move(items));
    return s;
}

PlotSnapshot withMidLat(PlotSnapshot s, const char* deg, float mid)
{
    s.latDeg = deg;
    s.mid.midLat = mid;
    return s;
}

const QStringList& itemsOf(const PlotSnapshot* s) { return *s->items; }

} // namespace

TEST(PlotHistory, UndoAndRedoWalkTheSteps)
{
    PlotHistory h;
    EXPECT_FALSE(h.canUndo());
    EXPECT_FALSE(h.canRedo());
    EXPECT_EQ(h.undo(), nullptr);
    const PlotSnapshot s0 = startPlot();
    h.clear(s0);
    EXPECT_FALSE(h.canUndo());

    const PlotSnapshot s1 = withItems(s0, {"L 38 10 N, Lo 122 10 W ,  4"});
    PlotSnapshot s2 = withItems(s1, {"L 38 10 N, Lo 122 10 W ,  4", "a 5 T, z 45, L 38 10 N, Lo 122 10 W"});
    s2.refText = "L 38 10 N,Lo 122 10 W";
    s2.refMarkShown = true;
    s2.refLabel = "Ref Pt: L 38 10 N,Lo 122 10 W";
    const PlotSnapshot s3 = withMidLat(s2, "40", 40);
    ASSERT_TRUE(h.push(s1));
    ASSERT_TRUE(h.push(s2));
    ASSERT_TRUE(h.push(s3));
    EXPECT_EQ(h.steps(), 4u);

    const PlotSnapshot* u = h.undo();
    ASSERT_NE(u, nullptr);
    EXPECT_TRUE(*u == s2);
    EXPECT_EQ(u->mid.midLat, 38);
    EXPECT_EQ(u->refLabel, "Ref Pt: L 38 10 N,Lo 122 10 W");
    EXPECT_TRUE(*h.undo() == s1);
    EXPECT_TRUE(*h.undo() == s0);
    EXPECT_FALSE(h.canUndo());
    EXPECT_EQ(h.undo(), nullptr);
    EXPECT_TRUE(*h.current() == s0);

    EXPECT_TRUE(h.canRedo());
    EXPECT_TRUE(*h.redo() == s1);
    EXPECT_TRUE(*h.redo() == s2);
    EXPECT_TRUE(*h.redo() == s3);
    EXPECT_FALSE(h.canRedo());
    EXPECT_EQ(h.redo(), nullptr);
}

TEST(PlotHistory, ANewChangeDropsTheRedoTail)
{
    PlotHistory h;
    const PlotSnapshot s0 = startPlot();
    h.clear(s0);
    h.push(withItems(s0, {"one"}));
    h.push(withItems(s0, {"one", "two"}));
    h.undo();
    h.undo();
    const PlotSnapshot other = withItems(s0, {"three"});
    ASSERT_TRUE(h.push(other));
    EXPECT_FALSE(h.canRedo());
    EXPECT_EQ(h.steps(), 2u);
    EXPECT_EQ(itemsOf(h.current()), QStringList{"three"});
    EXPECT_EQ(itemsOf(h.undo()), QStringList{});
}

TEST(PlotHistory, NoChangeIsNoStep)
{
    PlotHistory h;
    const PlotSnapshot s0 = startPlot();
    h.clear(s0);
    // The same plot with a list of its own, as the window reads it anew.
    EXPECT_FALSE(h.push(withItems(s0, {})));
    EXPECT_FALSE(h.canUndo());
    PlotSnapshot nullList = s0;
    nullList.items = nullptr;
    EXPECT_FALSE(h.push(nullList));
    EXPECT_TRUE(h.push(withMidLat(s0, "38", 38.5f)));
}

TEST(PlotHistory, SavedStep)
{
    PlotHistory h;
    EXPECT_TRUE(h.isAtSaved());   // nothing at all to lose
    const PlotSnapshot s0 = startPlot();
    h.clear(s0);
    EXPECT_TRUE(h.isAtSaved());
    h.push(withItems(s0, {"one"}));
    EXPECT_FALSE(h.isAtSaved());
    h.markSaved();
    EXPECT_TRUE(h.isAtSaved());
    h.push(withItems(s0, {"one", "two"}));
    EXPECT_FALSE(h.isAtSaved());
    h.undo();
    EXPECT_TRUE(h.isAtSaved());   // back at what the file holds
    h.undo();
    EXPECT_FALSE(h.isAtSaved());
    h.redo();
    EXPECT_TRUE(h.isAtSaved());
    // Undo past the save, then a new change: the saved step is gone for good.
    h.undo();
    h.push(withItems(s0, {"other"}));
    EXPECT_FALSE(h.isAtSaved());
    h.undo();
    EXPECT_FALSE(h.isAtSaved());
    h.redo();
    EXPECT_FALSE(h.isAtSaved());
    h.clear(s0);
    EXPECT_TRUE(h.isAtSaved());
}

TEST(PlotHistory, UnchangedListsAreShared)
{
    QStringList big;
    for (int i = 0; i < 10000; ++i)
        big << QStringLiteral("L 38 %1 N, Lo 122 10 W ,  4").arg(i % 60);
    PlotHistory h;
    const PlotSnapshot s0 = withItems(startPlot(), big);
    h.clear(s0);
    // Each mid change reads the list again into a list of its own; the history keeps one.
    for (int k = 0; k < 50; ++k)
        ASSERT_TRUE(h.push(withMidLat(withItems(s0, big), "38", float(k % 2 ? 38 : 39))));
    EXPECT_EQ(h.steps(), 51u);
    const std::shared_ptr<const QStringList> first = h.current()->items;
    while (h.canUndo())
        EXPECT_EQ(h.undo()->items, first);
    EXPECT_EQ(first, s0.items);
}

TEST(PlotHistory, OldestStepsLetGoBeyondTheLimit)
{
    PlotHistory h(3);
    const PlotSnapshot s0 = startPlot();
    h.clear(s0);
    h.markSaved();
    for (const char* line : {"one", "two", "three", "four"})
        h.push(withItems(s0, {line}));
    EXPECT_EQ(h.steps(), 4u);
    EXPECT_EQ(itemsOf(h.undo()), QStringList{"three"});
    EXPECT_EQ(itemsOf(h.undo()), QStringList{"two"});
    EXPECT_EQ(itemsOf(h.undo()), QStringList{"one"});
    EXPECT_FALSE(h.canUndo());
    EXPECT_FALSE(h.isAtSaved());   // the start-up plot is let go
}

TEST(PlotHistory, OldestStepsLetGoBeyondTheLinesHeld)
{
    auto tenLines = [](const char* word) {
        QStringList l;
        for (int i = 0; i < 10; ++i)
            l << QString::fromLatin1(word) + QString::number(i);
        return l;
    };
    PlotHistory h(1000, 25);
    const PlotSnapshot s0 = withItems(startPlot(), tenLines("a"));
    h.clear(s0);
    ASSERT_TRUE(h.push(withItems(s0, tenLines("b"))));
    EXPECT_EQ(h.linesHeld(), 20u);
    ASSERT_TRUE(h.push(withItems(s0, tenLines("c"))));   // 30 lines: the first list goes
    EXPECT_EQ(h.steps(), 2u);
    EXPECT_EQ(h.linesHeld(), 20u);
    // A step that keeps the list holds no more lines.
    ASSERT_TRUE(h.push(withMidLat(withItems(s0, tenLines("c")), "40", 40)));
    EXPECT_EQ(h.steps(), 3u);
    EXPECT_EQ(h.linesHeld(), 20u);
    EXPECT_EQ(itemsOf(h.undo()), tenLines("c"));
    EXPECT_EQ(itemsOf(h.undo()), tenLines("b"));
    EXPECT_FALSE(h.canUndo());
    // One list beyond the limit stays: the current plot is never let go.
    PlotHistory small(1000, 5);
    small.clear(s0);
    ASSERT_TRUE(small.push(withItems(s0, tenLines("d"))));
    EXPECT_EQ(small.steps(), 1u);
    EXPECT_EQ(itemsOf(small.current()), tenLines("d"));
}
