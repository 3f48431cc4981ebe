// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and Redo of each kind of step, through their keys: back to the exact list, mid
// boxes and values, reference point with its mark and label, and picture.
#include <functional>
#include <QClipboard>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include "form1_shown.h"
#include "platform/controls/label.h"
#include "platform/controls/shapecontrol.h"

using namespace varnabytest;

namespace {

// What a step restores, as the window shows it.
struct Seen {
    QStringList items;
    // Degrees, minutes and hemisphere of the latitude, then of the longitude, as displayed. They
    // are kept apart from mid, the values in force, because typed text is not applied until its
    // box is left.
    QStringList midBoxes;
    varnaby::SheetMid mid;
    QString refText;
    double refX, refY, refLat, refLon;
    bool markShown;
    QRectF markAt;
    QString label;
    QImage image;
};

// The values are listed in the order of Seen's fields, and the compiler would not notice two of
// the neighbouring doubles being swapped. copy() takes the pixels as they are now, so drawing by a
// later step cannot alter an earlier snapshot.
Seen seen(Window& w)
{
    const auto& ui = w.ui();
    const varnaby::Form1State& st = w.st();
    return {w.f().items(),
            {ui.Lat[0]->text(), ui.Lat[1]->text(), ui.latNam->caption(), ui.Lon[0]->text(), ui.Lon[1]->text(),
             ui.lonNam->caption()},
            st.mid,
            st.refText,
            st.refX,
            st.refY,
            st.refLat,
            st.refLon,
            !ui.RefHilite->isHidden(),
            QRectF(ui.RefHilite->geometry()),
            ui.lblRefPoint->caption(),
            w.image().copy()};
}

// The doubles are compared exactly, without a tolerance: undo has to bring back the very values,
// not ones worked out again that come close. The checks do not stop at a failure, so one run
// reports every field that differs, with `when` telling which key press it was.
void expectSame(const Seen& a, const Seen& b, const char* when)
{
    SCOPED_TRACE(when);
    EXPECT_EQ(a.items, b.items);
    EXPECT_EQ(a.midBoxes, b.midBoxes);
    EXPECT_EQ(a.mid.midLat, b.mid.midLat);
    EXPECT_EQ(a.mid.midLatHem, b.mid.midLatHem);
    EXPECT_EQ(a.mid.midLon, b.mid.midLon);
    EXPECT_EQ(a.mid.midLonHem, b.mid.midLonHem);
    EXPECT_EQ(a.refText, b.refText);
    EXPECT_EQ(a.refX, b.refX);
    EXPECT_EQ(a.refY, b.refY);
    EXPECT_EQ(a.refLat, b.refLat);
    EXPECT_EQ(a.refLon, b.refLon);
    EXPECT_EQ(a.markShown, b.markShown);
    EXPECT_EQ(a.markAt, b.markAt);
    EXPECT_EQ(a.label, b.label);
    EXPECT_TRUE(a.image == b.image) << "the picture";

}

// Looser than expectSame, as it serves the opposite purpose: proving that a step did something.
// One visible difference is enough to make it false; the bare numbers, such as refX, are left out.
bool sameView(const Seen& a, const Seen& b)
{
    return a.items == b.items && a.midBoxes == b.midBoxes && a.refText == b.refText && a.markShown == b.markShown
        && a.label == b.label && a.image == b.image;
}

void plotTwoPositions(ShownWindow& w)
{
    w.setEntry("38", "10", "N", "122", "10", "W");
    w.ui().plotPosition[0]->click();
    w.setEntry("37", "50", "N", "121", "50", "W");
    w.ui().plotPosition[0]->click();
    // The second position as the reference point: its mark and label show.
    w.ui().plotList->setListIndex(1);
    w.ui().cRef->click();
    // Leaves no row selected, so a step that works on a row, such as Delete Item, has to select it
    // itself.
    w.ui().plotList->setListIndex(-1);
}

// Both intercepts start from the same position with azimuths 0 and 90, so their lines stand at
// right angles and cross at one point, which gives Fix a crossing to find.
void plotTwoLines(ShownWindow& w)
{
    w.setEntry("38", "0", "N", "122", "0", "W");
    w.setCourse("5", "T", "0");
    w.ui().PlotIntercept->click();
    w.setCourse("10", "T", "90");
    w.ui().PlotIntercept->click();
}

} // namespace

TEST(Form1Undo, EachStepIsTakenBackAndDoneAgain)
{
    QTemporaryDir dir;
    const QString plotFile = dir.filePath("plot.txt");
    {
        // The inner block destroys the QFile and so closes it, which puts the text on disk before
        // the Load row reads it.
        QFile f(plotFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The mid values differ from the 38 N, 122 W of start-up, so undoing the load has to
        // restore the mid boxes and the sheet as well as the list.
        f.write("Varnaby\r\n40 0 N\r\n70 0 W\r\nL 40 10 N, Lo 70 10 W ,  1\r\n");
    }
    using Action = std::function<void(ShownWindow&)>;
    const struct {
        const char* step;
        // Runs before the first snapshot, so its own steps already lie in the history beneath the
        // tested one. A single undo must take back the tested step and stop there.
        Action before;   // the plot the step starts from
        Action step_;
    } rows[] = {
        {"Plot", plotTwoPositions,
         [](ShownWindow& w) {
             w.setEntry("38", "0", "N", "122", "20", "W");
             w.ui().plotPosition[0]->click();
         }},
        {"Intercept", plotTwoPositions,
         [](ShownWindow& w) {
             w.setCourse("5", "T", "45");
             w.ui().PlotIntercept->click();
         }},
        {"Vector", plotTwoPositions,
         [](ShownWindow& w) {
             w.setCourse("12", "A", "270");
             w.ui().PlotVector->click();
         }},
        {"Delete Item", plotTwoPositions,
         [](ShownWindow& w) {
             w.ui().plotList->setListIndex(0);
             w.ui().cDelete->click();
         }},
        {"Clear", plotTwoPositions, [](ShownWindow& w) { w.ui().clearButton->click(); }},
        {"Paste", plotTwoPositions,
         [](ShownWindow& w) {
             // Two items arrive in one paste, yet one Ctrl+Z must remove both: a paste is one
             // step, however many lines it brings.
             QApplication::clipboard()->setText("a 5 T, z 45, L 38 10 N, Lo 122 10 W\nL 38 0 N, Lo 122 0 W ,  3\n");
             w.focusList();
             w.press(Qt::Key_V);
         }},
        {"Fix", plotTwoLines,
         [](ShownWindow& w) {
             w.focusList();
             w.press(Qt::Key_F, ctrlShift);
         }},
        {"Advance", plotTwoLines,
         [](ShownWindow& w) {
             w.ui().plotList->setListIndex(0);
             w.setCourse("10", "T", "90");
             w.focusList();
             w.press(Qt::Key_A, ctrlShift);
         }},
        {"Load", plotTwoPositions, [&plotFile](ShownWindow& w) { ASSERT_TRUE(w.f().loadPlotFile(plotFile)); }},
        {"mid latitude typed", plotTwoPositions,
         [](ShownWindow& w) {
             w.focus(w.ui().Lat[0]);
             // Two keystrokes, but one step: a single undo has to return the box from "40" to its
             // earlier text.
             QTest::keyClicks(w.ui().Lat[0], "40");
             w.focusList();   // leaving the box applies it
         }},
        {"mid longitude's hemisphere button", plotTwoPositions, [](ShownWindow& w) { w.ui().lonNam->click(); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.step);
        // A new window for each row keeps the history and the beep count of one row out of the
        // next.
        ShownWindow w;
        ASSERT_TRUE(w.active());
        w.focusList();   // as a click would take it from the mid latitude box of start-up
        row.before(w);
        const Seen before = seen(w);
        row.step_(w);
        const Seen after = seen(w);
        // Without this check, a step that did nothing would pass every comparison below, since
        // before and after would be equal.
        ASSERT_FALSE(sameView(before, after)) << "the step changed the plot";
        EXPECT_EQ(w.beeps, 0);

        // In a line edit Ctrl+Z can be that box's own text undo, so the focus goes to the list
        // before the keys are pressed.
        w.focusList();
        w.press(Qt::Key_Z);
        expectSame(seen(w), before, "undone");
        w.press(Qt::Key_Z, ctrlShift);
        expectSame(seen(w), after, "redone by Ctrl+Shift+Z");
        w.press(Qt::Key_Z);
        w.press(Qt::Key_Y);
        expectSame(seen(w), after, "redone by Ctrl+Y");
        w.press(Qt::Key_Y);
        // The count runs over the whole row, so 1 also proves that none of the earlier undo and
        // redo presses beeped.
        EXPECT_EQ(w.beeps, 1) << "nothing more to redo";
    }
}

TEST(Form1Undo, TheHistoryStartsEmptyAndTheSelfTestClearsIt)
{
    ShownWindow w("TEST");
    ASSERT_TRUE(w.active());
    const Seen start = seen(w);
    w.focusList();
    // With an empty history the key must beep once and leave everything as it was, which the
    // comparison with `start` confirms.
    w.press(Qt::Key_Z);
    EXPECT_EQ(w.beeps, 1);
    expectSame(seen(w), start, "nothing to undo at start-up");

    w.ui().cTest->click();
    w.ui().cTest->click();
    EXPECT_FALSE(w.f().history().canUndo());
    EXPECT_FALSE(w.f().history().canRedo());
    EXPECT_FALSE(w.f().hasUnsavedWork());
}

// Undo back to the step last saved asks no question at Quit; Redo away from it does.
TEST(Form1Undo, QuitAsksOnlyAwayFromTheSavedStep)
{
    QTemporaryDir dir;
    const QString plotFile = dir.filePath("plot.txt");
    {
        QFile f(plotFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Varnaby\r\n38 0 N\r\n122 0 W\r\nL 38 10 N, Lo 122 10 W ,  1\r\n");
    }
    Window w;
    // A loaded plot counts as saved, so this is the step that the later undo and redo calls move
    // back to and away from.
    ASSERT_TRUE(w.f().loadPlotFile(plotFile));
    EXPECT_FALSE(w.f().hasUnsavedWork());
    w.setEntry("37", "50", "N", "122", "10", "W");
    w.ui().plotPosition[0]->click();
    EXPECT_TRUE(w.f().hasUnsavedWork());
    w.f().undoClick();
    EXPECT_FALSE(w.f().hasUnsavedWork()) << "back at the loaded plot";
    w.f().redoClick();
    EXPECT_TRUE(w.f().hasUnsavedWork());
    w.f().undoClick();
    // The first of these two undos returns to the loaded plot, and this one takes back the load
    // itself. That is not the saved step, but an empty list holds nothing to lose, so it does not
    // count as unsaved work.
    w.f().undoClick();
    EXPECT_FALSE(w.f().hasUnsavedWork()) << "before the load: no items";
}
