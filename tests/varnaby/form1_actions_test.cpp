// SPDX-License-Identifier: GPL-3.0-or-later
// Fix, Advance, Copy and Paste through their shortcuts with no text box focused, and
// the editing keys in a focused box, which edit the box and leave the plot alone.
#include <QAction>
#include <QClipboard>
#include <gtest/gtest.h>
#include "form1_shown.h"
#include "platform/controls/label.h"

using namespace varnabytest;

namespace {

// Two lines of position from the sheet centre (38 00 N, 122 00 W, the mid values),
// through the Intercept button: 5 miles toward 000 (the parallel 38 05 N) and 10 miles
// toward 090 (the meridian 10 miles east: 10 / cos 38 = 12.69' of longitude, 121 47.3 W).
void plotCrossingLines(Window& w)
{
    // Filled once for both lines: the second intercept is measured from the same position, so
    // plotting must leave these boxes as they are.
    w.setEntry("38", "0", "N", "122", "0", "W");
    w.setCourse("5", "T", "0");
    w.ui().PlotIntercept->click();
    w.setCourse("10", "T", "90");
    w.ui().PlotIntercept->click();
}

QPointF centre(const Window& w)
{
    const varnaby::SheetGeometry& g = w.form->state().sheet;
    // In sheet inches with y growing downward, so north of the centre is a smaller y. Half the
    // width serves for the height as well, which holds for a square sheet.
    return {g.sheetCenterX, g.sheetTop + g.sheetWidth / 2};
}

// Ink on the circle of the Fix symbol about p (inches), at its four diagonals, where
// neither a line of position nor an intercept through p runs.
int inkOnDiagonals(const Window& w, QPointF p, double radius)
{
    // Dividing by the square root of 2 puts each (±d, ±d) exactly one radius from p: a radius of
    // 0.1 gives d = 0.0707.
    const double d = radius / std::sqrt(2.0);
    int n = 0;
    for (QPointF o : {QPointF(d, d), QPointF(-d, d), QPointF(d, -d), QPointF(-d, -d)})
        n += w.inkNear(w.pixel(p + o), 0.8) ? 1 : 0;
    return n;
}

} // namespace

TEST(Form1Actions, TheActionsAreTheWindowsWithTheirKeys)
{
    Window w;
    const struct {
        const char* name;
        QList<QKeySequence> keys;
    } rows[] = {
        {"actionFix", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F)}},
        {"actionAdvance", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A)}},
        {"actionCopy", {QKeySequence(Qt::CTRL | Qt::Key_C)}},
        {"actionPaste", {QKeySequence(Qt::CTRL | Qt::Key_V)}},
        {"actionUndo", {QKeySequence(Qt::CTRL | Qt::Key_Z)}},
        {"actionRedo", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QAction* found = nullptr;
        // The action is looked up by object name in the window's own list, so one that exists but
        // was never added to the window is not found.
        for (QAction* a : w.form->actions())
            if (a->objectName() == QLatin1String(row.name))
                found = a;
        ASSERT_NE(found, nullptr) << "listed among the window's actions, for its context menu";
        // The lists compare in order, so Redo must have Ctrl+Shift+Z first and Ctrl+Y second.
        EXPECT_EQ(found->shortcuts(), row.keys);
        EXPECT_FALSE(found->text().isEmpty());
    }
}

TEST(Form1Actions, FixFromTwoInterceptLines)
{
    ShownWindow w;
    ASSERT_TRUE(w.active());
    plotCrossingLines(w);
    const double L = w.st().sheet.latMinuteLen;
    const QPointF fixAt = centre(w) + QPointF(10 * L, -5 * L);   // 10 miles east, 5 north
    const double r = w.st().sheet.tickMid;
    EXPECT_EQ(inkOnDiagonals(w, fixAt, r), 0) << "no circle before the fix";

    w.focusList();
    w.press(Qt::Key_F, ctrlShift);
    EXPECT_EQ(w.entryTexts(), (QStringList{"038", "05.0", "N", "121", "47.3", "W"}));
    ASSERT_EQ(w.ui().plotList->listCount(), 3);
    EXPECT_EQ(w.ui().plotList->list(2), "L 038 05.0 N, Lo 121 47.3 W ,  1");
    EXPECT_EQ(w.ui().readout->caption(), "Fix from 2 LOPs");
    EXPECT_EQ(inkOnDiagonals(w, fixAt, r), 4) << "the Fix symbol's circle about the crossing";
    EXPECT_FALSE(w.inkNear(w.pixel(fixAt + QPointF(r / 3, r / 3)), 0.5)) << "an open circle";
    EXPECT_TRUE(w.messages.isEmpty());
    EXPECT_EQ(w.beeps, 0);

    // A third line, the parallel 38 07 N, misses the fix by 2 miles: the least squares
    // of two parallels 2 miles apart and a meridian lies midway, 1 mile from each.
    w.setEntry("38", "0", "N", "122", "0", "W");
    w.setCourse("7", "T", "0");
    w.ui().PlotIntercept->click();
    w.focusList();
    w.press(Qt::Key_F, ctrlShift);
    EXPECT_EQ(w.ui().plotList->list(4), "L 038 06.0 N, Lo 121 47.3 W ,  1");
    EXPECT_EQ(w.ui().readout->caption(), "Fix from 3 LOPs, largest miss 1.0 nm");
}

TEST(Form1Actions, AFixIsRefusedWithAMessageAndNothingChanges)
{
    // Each row fails for its own reason: a position is no line, one line has no crossing, and
    // azimuths 45 and 55 give a crossing of 10 degrees, under the 15 required.
    const struct {
        const char* what;
        QStringList items;
        const char* says;
    } rows[] = {
        {"no lines", {"L 38 10 N, Lo 122 10 W ,  0"}, "no line of position"},
        {"one line", {"a 5 T, z 45, L 38 10 N, Lo 122 10 W"}, "only one line of position"},
        {"lines 10 degrees apart",
         {"a 5 T, z 45, L 38 10 N, Lo 122 10 W", "a 5 T, z 55, L 38 10 N, Lo 122 10 W"},
         "cross at 15° or more"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        ShownWindow w;
        ASSERT_TRUE(w.active());
        for (const QString& item : row.items)
            w.f().addPlotItem(item);
        // These values differ from every item's position, so a refused fix that still wrote to the
        // boxes would show.
        w.setEntry("37", "0", "N", "121", "0", "W");
        const QImage before = w.image().copy();
        const bool couldUndo = w.f().history().canUndo();
        w.focusList();
        w.press(Qt::Key_F, ctrlShift);
        ASSERT_EQ(w.messages.size(), 1);
        // The text is decoded as UTF-8 because of the degree sign in the last row.
        EXPECT_TRUE(w.messages[0].contains(QString::fromUtf8(row.says))) << w.messages[0].toStdString();
        EXPECT_EQ(w.f().items(), row.items);
        EXPECT_EQ(w.entryTexts(), (QStringList{"37", "0", "N", "121", "0", "W"}));
        EXPECT_EQ(w.image(), before);
        EXPECT_EQ(w.f().history().canUndo(), couldUndo) << "no step";
    }
}

// Move To's worked example as a run: 10 miles east is 12.69' of longitude at 38 N.
TEST(Form1Actions, AdvanceThenFixIsARunningFix)
{
    const struct {
        const char* distance;
        const char* dir;
        const char* az;
        const char* advanced;   // the new line
    } rows[] = {
        {"10", "T", "90", "a 0 T, z 90, L 038 00.0 N, Lo 121 47.3 W"},
        {"10", "A", "270", "a 0 T, z 90, L 038 00.0 N, Lo 121 47.3 W"},
        {"10", "T", "0", "a 0 T, z 90, L 038 10.0 N, Lo 122 00.0 W"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.advanced);
        ShownWindow w;
        ASSERT_TRUE(w.active());
        // The earlier sight: the meridian 122 W.
        w.setEntry("38", "0", "N", "122", "0", "W");
        w.setCourse("0", "T", "90");
        w.ui().PlotIntercept->click();
        w.ui().plotList->setListIndex(0);
        w.setCourse(row.distance, row.dir, row.az);
        w.focusList();
        w.press(Qt::Key_A, ctrlShift);
        ASSERT_EQ(w.ui().plotList->listCount(), 2);
        EXPECT_EQ(w.ui().plotList->list(1), row.advanced);
        EXPECT_EQ(w.beeps, 0);

        // The earlier line goes; the later sight is the parallel 38 05 N.
        w.ui().plotList->setListIndex(0);
        w.ui().cDelete->click();
        w.setCourse("5", "T", "0");
        w.ui().PlotIntercept->click();
        w.focusList();
        w.press(Qt::Key_F, ctrlShift);
        ASSERT_EQ(w.ui().plotList->listCount(), 3);
        const QString lon = QString(row.advanced).section(", Lo ", 1);
        EXPECT_EQ(w.ui().plotList->list(2), "L 038 05.0 N, Lo " + lon + " ,  1");
    }
}

TEST(Form1Actions, AdvanceWithoutALineOrARunBeepsAndChangesNothing)
{
    const struct {
        const char* what;
        int selected;
        const char* distance;
        const char* dir;
        const char* az;
    } rows[] = {
        {"no selection", -1, "10", "T", "90"},
        {"a position selected", 0, "10", "T", "90"},
        {"the fields as at start-up", 1, "a", "A", "Zn"},
        {"a direction beyond 360", 1, "10", "T", "400"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        ShownWindow w;
        ASSERT_TRUE(w.active());
        w.f().addPlotItem("L 38 10 N, Lo 122 10 W ,  0");
        w.f().addPlotItem("a 5 T, z 45, L 38 10 N, Lo 122 10 W");
        w.ui().plotList->setListIndex(row.selected);
        w.setCourse(row.distance, row.dir, row.az);
        const QStringList before = w.f().items();
        w.focusList();
        w.press(Qt::Key_A, ctrlShift);
        EXPECT_EQ(w.beeps, 1);
        EXPECT_EQ(w.f().items(), before);
    }
}

TEST(Form1Actions, CopyThenPasteGivesTheSameLines)
{
    ShownWindow w;
    ASSERT_TRUE(w.active());
    w.setEntry("38", "10", "N", "122", "10", "W");
    w.ui().plotPosition[0]->click();
    w.setCourse("5", "T", "45");
    w.ui().PlotIntercept->click();
    w.setCourse("12", "A", "270");
    w.ui().PlotVector->click();
    const QStringList lines = w.f().items();
    const QImage drawn = w.image().copy();

    w.focusList();
    w.ui().plotList->setListIndex(-1);
    w.press(Qt::Key_C);
    EXPECT_EQ(QApplication::clipboard()->text(), lines.join('\n') + '\n');
    w.ui().clearButton->click();
    ASSERT_EQ(w.ui().plotList->listCount(), 0);
    w.focusList();
    const int draws = w.f().sheetDrawCount();
    w.press(Qt::Key_V);
    EXPECT_EQ(w.f().items(), lines);
    EXPECT_EQ(w.f().sheetDrawCount(), draws + 1) << "drawn once";
    EXPECT_EQ(w.image(), drawn);

    // One selected line: that line alone.
    w.ui().plotList->setListIndex(1);
    w.press(Qt::Key_C);
    EXPECT_EQ(QApplication::clipboard()->text(), lines[1]);
    w.press(Qt::Key_V);
    EXPECT_EQ(w.f().items(), lines + QStringList{lines[1]});
    EXPECT_TRUE(w.messages.isEmpty());
}

TEST(Form1Actions, PasteRefusesWhatIsNotAnItemNamingItsLines)
{
    ShownWindow w;
    ASSERT_TRUE(w.active());
    QApplication::clipboard()->setText("L 38 10 N, Lo 122 10 W ,  1\r\n"
                                       "the ship's log\r\n"
                                       "L 95 0 N, Lo 122 0 W ,  1\r\n"
                                       "a 0.8 T, z 205.2, L 38 0.0 N, Lo 24 23.6 E\r\n"   // orlinde's Copy LOP
                                       "V 5 X, z 45, L 38 10 N, Lo 122 10 W\r\n");
    w.focusList();
    w.press(Qt::Key_V);
    // The good lines are pasted although others are refused, in their order and with their text
    // unchanged.
    EXPECT_EQ(w.f().items(), (QStringList{"L 38 10 N, Lo 122 10 W ,  1", "a 0.8 T, z 205.2, L 38 0.0 N, Lo 24 23.6 E"}));
    ASSERT_EQ(w.messages.size(), 1);
    // Lines are numbered from 1 as they stand in the clipboard, not among the refused ones.
    EXPECT_TRUE(w.messages[0].startsWith("Lines 2, 3 and 5 are not plot items and were not pasted."))
        << w.messages[0].toStdString();

    // Nothing pasteable: the message alone, no drawing, no step.
    const int draws = w.f().sheetDrawCount();
    const QStringList before = w.f().items();
    QApplication::clipboard()->setText("Fix at noon");
    w.press(Qt::Key_V);
    EXPECT_EQ(w.f().items(), before);
    EXPECT_EQ(w.f().sheetDrawCount(), draws);
    ASSERT_EQ(w.messages.size(), 2);
    EXPECT_TRUE(w.messages[1].startsWith("Line 1 is not a plot item and was not pasted."));
    // One undo takes back both items of the first paste. It reaches that paste only because the
    // refused one left no step of its own.
    w.press(Qt::Key_Z);
    EXPECT_TRUE(w.f().items().isEmpty()) << "the paste was one step";
}

// A line of position from beyond the sheet's 60° is refused in the paste's one message,
// with what it could read; a loaded one is said once, not at each redraw.
TEST(Form1Actions, PasteRefusesLinesTheSheetCannotDraw)
{
    Window w;
    QApplication::clipboard()->setText("L 38 10 N, Lo 122 10 W ,  1\n"
                                       "a 0.8 T, z 205.2, L 61 0.0 N, Lo 24 23.6 E\n"
                                       "V 1e308 T, z 45, L 38 10 N, Lo 122 10 W\n");
    w.f().pasteClick();
    EXPECT_EQ(w.f().items(), QStringList{"L 38 10 N, Lo 122 10 W ,  1"});
    ASSERT_EQ(w.messages.size(), 1);
    EXPECT_TRUE(w.messages[0].contains("Line 2 was not pasted: it starts beyond the sheet's 60° of latitude."))
        << w.messages[0].toStdString();
    EXPECT_TRUE(w.messages[0].contains("Line 3 was not pasted: it is longer than once round the earth"));
    w.f().drawSheet();
    w.f().undoClick();
    w.f().redoClick();
    w.f().fixClick();   // no lines: its own message
    EXPECT_EQ(w.messages.size(), 2);
    QApplication::clipboard()->clear();
}

// One limit for a plot, that of the plot file Load reads: Paste, Plot and Fix beyond it
// are refused with a message before anything changes.
TEST(Form1Actions, NothingGrowsThePlotBeyondAPlotFile)
{
    Window w;
    w.setEntry("38", "0", "N", "122", "0", "W");
    w.setCourse("5", "T", "0");
    w.ui().PlotIntercept->click();
    w.setCourse("10", "T", "90");
    w.ui().PlotIntercept->click();
    // Rows counted as filling the plot to its last byte, as a long paste would.
    varnaby::ItemRows full = varnaby::itemRows({"L 1 0 N, Lo 1 0 W ,  1"});
    full.bytes = varnaby::kMaxPlotItemBytes - w.f().document().itemBytes();
    ASSERT_FALSE(w.f().document().append(full).isEmpty());
    const QStringList before = w.f().items();
    const int draws = w.f().sheetDrawCount();
    QApplication::clipboard()->setText("L 38 10 N, Lo 122 10 W ,  1\n");
    w.f().pasteClick();
    w.ui().plotPosition[0]->click();
    w.f().fixClick();
    EXPECT_EQ(w.f().items(), before);
    EXPECT_EQ(w.f().sheetDrawCount(), draws);
    ASSERT_EQ(w.messages.size(), 3);
    EXPECT_TRUE(w.messages[0].contains("larger than a plot file can be (64 MiB)")) << w.messages[0].toStdString();
    EXPECT_TRUE(w.messages[1].contains("as large as a plot file can be (64 MiB)")) << w.messages[1].toStdString();
    EXPECT_EQ(w.messages[2], w.messages[1]);
    EXPECT_EQ(w.beeps, 0);
    QApplication::clipboard()->clear();
}

// In a focused box Ctrl+C, Ctrl+V, Ctrl+Z and Ctrl+Shift+Z edit the box; the plot, the
// clipboard's item and the history stay as they were.
TEST(Form1Actions, EditingKeysInAFocusedBoxEditTheBox)
{
    ShownWindow w;
    ASSERT_TRUE(w.active());
    w.f().addPlotItem("L 38 10 N, Lo 122 10 W ,  0");
    w.ui().plotList->setListIndex(-1);
    const QStringList before = w.f().items();
    for (platform::TextBox* box : {w.ui().azimuth, w.ui().posLat[1], w.ui().Lat[0]}) {
        SCOPED_TRACE(box->objectName().toStdString());
        box->setText("45");
        w.focus(box);
        ASSERT_EQ(QApplication::focusWidget(), box);
        box->selectAll();
        w.press(Qt::Key_C);
        EXPECT_EQ(QApplication::clipboard()->text(), "45") << "the box's text, not the list's";
        QApplication::clipboard()->setText("12");
        box->selectAll();
        w.press(Qt::Key_V);
        EXPECT_EQ(box->text(), "12");
        w.press(Qt::Key_Z);
        EXPECT_EQ(box->text(), "45");
        w.press(Qt::Key_Z, ctrlShift);
        EXPECT_EQ(box->text(), "12");
        w.press(Qt::Key_Z);
        w.press(Qt::Key_Y);
        EXPECT_EQ(box->text(), "12") << "Ctrl+Y redoes in the box too";
        EXPECT_EQ(w.f().items(), before);
        EXPECT_EQ(w.beeps, 0) << "the window's undo and redo were not asked";
    }
}

// The mid boxes hold numbers: plot lines pasted into one with its digits selected are
// refused with a beep, and the box, its selection and the sheet stay as they were.
// A number the box can hold goes in and is applied on leaving.
TEST(Form1Actions, APasteAMidBoxCannotHoldLeavesItAsItWas)
{
    ShownWindow w;
    ASSERT_TRUE(w.active());
    const QString lines = "a 5 T, z 45, L 38 0 N, Lo 122 0 W\nL 38 10 N, Lo 122 10 W ,  0\n";
    // Minutes as leaving the box writes them.
    w.ui().Lat[1]->setText("00");
    w.ui().Lon[1]->setText("00");
    for (platform::TextBox* box : {w.ui().Lat[0], w.ui().Lat[1], w.ui().Lon[0], w.ui().Lon[1]}) {
        SCOPED_TRACE(box->objectName().toStdString());
        const QString before = box->text();
        const QImage sheet = w.image().copy();
        const int draws = w.f().sheetDrawCount();
        w.beeps = 0;
        w.focus(box);
        ASSERT_EQ(QApplication::focusWidget(), box);
        box->selectAll();
        QApplication::clipboard()->setText(lines);
        w.press(Qt::Key_V);
        EXPECT_EQ(box->text(), before);
        EXPECT_EQ(box->selectedText(), before);
        EXPECT_EQ(w.beeps, 1);
        EXPECT_TRUE(w.f().items().isEmpty()) << "the box's paste, not the list's";
        w.focusList();
        EXPECT_EQ(box->text(), before);
        EXPECT_FLOAT_EQ(w.st().mid.midLat, 38);
        EXPECT_FLOAT_EQ(w.st().mid.midLon, 122);
        EXPECT_EQ(w.f().sheetDrawCount(), draws);
        EXPECT_EQ(w.image(), sheet);
    }
    w.focus(w.ui().Lat[0]);
    w.ui().Lat[0]->selectAll();
    QApplication::clipboard()->setText("40");
    w.press(Qt::Key_V);
    EXPECT_EQ(w.ui().Lat[0]->text(), "40");
    w.focusList();
    EXPECT_FLOAT_EQ(w.st().mid.midLat, 40);
    EXPECT_EQ(w.beeps, 1) << "no beep for a paste that goes in";
}

// The end of the evening star fix of the README: the sheet laid out for 50N 0E, then
// the three lines orlinde's Copy All LOPs gives (Alioth, Procyon and Mifak from 50N 0E at
// 19:04 UT on 2027-03-20, altitudes made where each intercept is 0.0) pasted at once and
// fixed: the fix is that place, 50 06.0N 0 12.0W.
TEST(Form1Actions, TheEveningFixOfThreePastedLinesIsWhereTheAltitudesWereTaken)
{
    ShownWindow w;
    ASSERT_TRUE(w.active());
    w.setMid("50", "0", "N", "0", "0", "E");
    QApplication::clipboard()->setText("a 1.5 A, z 46.7, L 50 0.0 N, Lo 0 0.0 E\n"
                                       "a 7.9 A, z 164.5, L 50 0.0 N, Lo 0 0.0 E\n"
                                       "a 9.3 T, z 290.6, L 50 0.0 N, Lo 0 0.0 E\n");
    w.focusList();
    w.press(Qt::Key_V);
    ASSERT_EQ(w.ui().plotList->listCount(), 3);
    w.press(Qt::Key_F, ctrlShift);
    ASSERT_EQ(w.ui().plotList->listCount(), 4);
    EXPECT_EQ(w.ui().plotList->list(3), "L 050 06.0 N, Lo 000 12.0 W ,  1");
    EXPECT_EQ(w.ui().readout->caption(), "Fix from 3 LOPs, largest miss 0.0 nm");
    EXPECT_TRUE(w.messages.isEmpty());
}
