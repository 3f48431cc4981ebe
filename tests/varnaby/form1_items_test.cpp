// SPDX-License-Identifier: GPL-3.0-or-later
// Plot items in the window: the worked examples, Move To, Delete, Clear, take-back,
// REF and the entry checks.
#include <gtest/gtest.h>
#include "form1_fixture.h"
#include "suite/formzoom.h"
#include "platform/controls/checkbox.h"
#include "platform/controls/imagecontrol.h"
#include "platform/controls/label.h"
#include "platform/controls/shapecontrol.h"

using namespace varnabytest;

// Plots positions, intercepts and vectors in a new window for each test or table row, driving the
// entry boxes and buttons as a user would. Texts go in through setEntry and setCourse first,
// because a click works on what the boxes hold at that moment. The outcome is then read from
// several sides: the list lines, the beep count, the collected messages, the draw count and the
// ink at computed pixels. A refusal shows up as a beep or as a message, and several tests check
// that the other channel stayed silent.
TEST(Form1Items, PositionWithSymbolFourTenMinutesUpAndLeft)
{
    Window w;
    w.setEntry("38", "10", "N", "122", "10", "W");
    w.f().chooseSymbol(varnaby::PlotSymbol::Known);
    w.ui().plotPosition[0]->click();
    ASSERT_EQ(w.ui().plotList->listCount(), 1);
    EXPECT_EQ(w.ui().plotList->list(0), "L 38 10 N, Lo 122 10 W ,  4");
    const varnaby::Form1State& st = w.st();
    const double L = st.sheet.latMinuteLen;
    // The start-up centre is 38 N 122 W, so the point lies ten minutes off both ways. Up is 10 *
    // L, subtracted because y grows downwards. Left is 10 * L times the cosine of 38 degrees,
    // about 7.88 latitude minutes. The cosine is that of the mid latitude, not of 38 10, so the
    // longitude scale does not change with the plotted position.
    const QPointF at(st.sheet.sheetCenterX - 10 * L * 0.7880108, st.sheet.sheetTop + st.sheet.sheetWidth / 2 - 10 * L);
    const double tm = st.sheet.tickMid;
    EXPECT_TRUE(w.inkNear(w.pixel(at), 0.5)) << "centre dot";
    EXPECT_TRUE(w.inkNear(w.pixel({at.x(), at.y() - tm}), 0.8)) << "apex";
    EXPECT_TRUE(w.inkNear(w.pixel({at.x() - tm / 2, at.y() - tm / 2}), 0.8)) << "left stroke";
    EXPECT_FALSE(w.inkNear(w.pixel({at.x(), at.y() + tm / 2}), 0.8)) << "nothing below";
}

TEST(Form1Items, InterceptVectorAndTheirTexts)
{
    Window w;
    w.setEntry("38", "10", "N", "122", "10", "W");
    w.setCourse("5", "T", "45");
    w.ui().PlotIntercept->click();
    w.setCourse("12", "A", "270");
    w.ui().PlotVector->click();
    EXPECT_EQ(w.f().items(), (QStringList{"a 5 T, z 45, L 38 10 N, Lo 122 10 W", "V 12 A, z 270, L 38 10 N, Lo 122 10 W"}));
    // The vector runs 12 miles east (away from 270) of the position.
    const QPointF p = w.pixelOf(minutes(38, 10), minutes(122, 10));
    // One mile is one minute of latitude, so this is the number of pixels to a mile. The sample
    // below sits at 11.5 miles, half a mile inside the far end: a vector drawn westward, or one
    // cut short, leaves no ink there.
    const double px = w.st().sheet.latMinuteLen * w.ui().pic->surface().lengthToDeviceX(1);
    EXPECT_TRUE(w.inkNear(p + QPointF(11.5 * px, 0), 0.5));
    EXPECT_TRUE(w.messages.isEmpty());
}

// Said when it is plotted, and not again at each drawing of the sheet.
TEST(Form1Items, AnInterceptAbove60IsListedAndRefusedOnce)
{
    Window w;
    w.setEntry("70", "0", "N", "122", "0", "W");
    w.setCourse("5", "T", "45");
    w.ui().PlotIntercept->click();
    EXPECT_EQ(w.ui().plotList->listCount(), 1);
    EXPECT_EQ(w.messages, QStringList{"Invalid Lat:  70"});
    // Two direct redraws, a zoom change, and an undo and redo of the listed line follow. The count
    // must still be 1 after all of them, so drawing the refused line again may not repeat the
    // message.
    w.f().drawSheet();
    w.f().drawSheet();
    w.f().zoom()->setZoomPercent(125);
    w.f().undoClick();
    w.f().redoClick();
    w.f().zoom()->setZoomPercent(100);   // the zoom is kept for the next window
    EXPECT_EQ(w.messages.size(), 1) << "said once";
}

TEST(Form1Items, ACommaInTheEntryRefusesTheItem)
{
    Window w;
    w.setEntry("38", "1,0", "N", "122", "10", "W");
    w.ui().plotPosition[0]->click();
    // The good position is put back before the course is spoiled, so each of the three clicks has
    // exactly one box with a comma: the minutes, then the length, then the azimuth. That is what
    // ties the three beeps to the three boxes.
    w.setEntry("38", "10", "N", "122", "10", "W");
    w.setCourse("5,", "T", "45");
    w.ui().PlotIntercept->click();
    w.setCourse("5", "T", "4,5");
    w.ui().PlotVector->click();
    EXPECT_EQ(w.ui().plotList->listCount(), 0);
    EXPECT_EQ(w.beeps, 3);
}

TEST(Form1Items, MoveToWorkedExamples)
{
    struct Case {
        const char* name;
        const char* midLon;   // on the equator; nullptr: the start-up sheet, 38 N 122 W
        const char *d1, *m1, *h, *d2, *m2, *k;
        const char *length, *dir, *az;
        QStringList entry;
        int beeps;
    };
    // Longitude steps are divided by the cosine of the mid latitude. For 60 T 90, 60 / 0.78801 is
    // 76.14 minutes, and 122 10 less that is 120 53.9. For 12000 T 270 it is 15228.2 minutes or
    // 253 48.2; added to 122 that makes 375 48.2, and taking off 360 leaves 015 48.2 W. A means
    // away from the azimuth, so 30 A 45 runs towards 225.
    const Case cases[] = {
        {"60 T 90", nullptr, "38", "10", "N", "122", "10", "W", "60", "T", "90",
         {"038", "10.0", "N", "120", "53.9", "W"}, 0},
        {"30 A 45", nullptr, "38", "10", "N", "122", "10", "W", "30", "A", "45",
         {"037", "48.8", "N", "122", "36.9", "W"}, 0},
        {"20 T 270 across 180", "180", "0", "10", "N", "179", "50", "W", "20", "T", "270",
         {"000", "10.0", "N", "179", "50.0", "E"}, 0},
        {"12000 T 270 round the world", nullptr, "38", "0", "N", "122", "0", "W", "12000", "T", "270",
         {"038", "00.0", "N", "015", "48.2", "W"}, 0},
        // 21,599 minutes of longitude east on the equator: a minute short of once round.
        {"21599 T 90 round the equator", "0", "0", "0", "N", "0", "0", "W", "21599", "T", "90",
         {"000", "00.0", "N", "000", "01.0", "W"}, 0},
        // Refused with a beep, the entry as it was.
        {"6000 T 0 is beyond the pole", nullptr, "38", "0", "N", "122", "0", "W", "6000", "T", "0",
         {"38", "0", "N", "122", "0", "W"}, 1},
        {"21601 T 90 is more than once round the earth", "0", "0", "0", "N", "0", "0", "W", "21601", "T", "90",
         {"0", "0", "N", "0", "0", "W"}, 1},
        {"1e300 A 180", nullptr, "38", "0", "N", "122", "0", "W", "1e300", "A", "180",
         {"38", "0", "N", "122", "0", "W"}, 1},
        {"-30000 T 90", nullptr, "38", "0", "N", "122", "0", "W", "-30000", "T", "90",
         {"38", "0", "N", "122", "0", "W"}, 1},
    };
    for (const Case& c : cases) {
        Window w;
        // With the mid latitude on the equator the cosine is 1, so miles and minutes of longitude
        // are equal and the limit of 21600 can be tried to the mile.
        if (c.midLon)
            w.setMid("0", "0", "N", c.midLon, "0", "W");
        w.setEntry(c.d1, c.m1, c.h, c.d2, c.m2, c.k);
        w.setCourse(c.length, c.dir, c.az);
        w.ui().cMoveTo->click();
        // An accepted move writes padded texts such as 038 and 10.0, while a refused one must
        // leave the typed 38 and 10. The comparison therefore also shows whether the boxes were
        // rewritten at all.
        EXPECT_EQ(w.entryTexts(), c.entry) << c.name;
        EXPECT_EQ(w.beeps, c.beeps) << c.name;
        EXPECT_EQ(w.ui().plotList->listCount(), 0) << c.name;
        EXPECT_TRUE(w.messages.isEmpty()) << c.name;
    }
    // This case stands outside the table because a latitude of 61 is answered with a message,
    // while each row above expects no message.
    Window w;
    w.setEntry("61", "0", "N", "122", "0", "W");
    w.setCourse("5", "T", "0");
    w.ui().cMoveTo->click();
    EXPECT_EQ(w.messages, QStringList{"Invalid Lat:  61"});
}

// An intercept longer than once round the earth (21,600 miles), and a vector too long
// for the sheet to draw, are refused with a beep as a Move To beyond a pole is.
TEST(Form1Items, AbsurdLengthsAreRefusedWithABeep)
{
    // The two buttons have different limits. An intercept is taken up to and including 21600 and
    // its sign does not matter, so -21601 is refused like 21601. A vector of 30000 is still
    // listed, since what counts there is whether it can be drawn.
    const struct {
        const char* name;
        bool vector;
        const char* length;
        bool listed;
    } rows[] = {
        {"intercept of once round", false, "21600", true},
        {"intercept beyond once round", false, "21601", false},
        {"intercept of 1e12 miles", false, "1e12", false},
        {"intercept beyond once round, backwards", false, "-21601", false},
        {"vector beyond once round, still drawn", true, "30000", true},
        {"vector too long to draw", true, "1e12", false},
        {"vector of 1e300 miles", true, "1e300", false},
    };
    for (const auto& row : rows) {
        Window w;
        w.setEntry("38", "10", "N", "122", "10", "W");
        w.setCourse(row.length, "T", "90");
        // QImage::copy makes a deep copy, so the picture from before the click is not touched by
        // what the click draws.
        const QImage before = w.image().copy();
        (row.vector ? w.ui().PlotVector : w.ui().PlotIntercept)->click();
        EXPECT_EQ(w.ui().plotList->listCount(), row.listed ? 1 : 0) << row.name;
        EXPECT_EQ(w.beeps, row.listed ? 0 : 1) << row.name;
        EXPECT_TRUE(w.messages.isEmpty()) << row.name;
        EXPECT_EQ(w.image() == before, !row.listed) << row.name << ": drawn exactly when listed";
    }
}

TEST(Form1Items, DeleteClearAndNoSelection)
{
    Window w;
    w.setEntry("38", "10", "N", "122", "10", "W");
    // Five equal items lie on one point, so after one is deleted the other four must still leave
    // ink there. The sample is taken two pixels right of the centre, a place that is blank once
    // the list is cleared.
    for (int k = 0; k < 5; ++k)
        w.ui().plotPosition[0]->click();
    const QPointF at = w.pixelOf(minutes(38, 10), minutes(122, 10));
    const int draws = w.f().sheetDrawCount();
    // With no line selected, all three commands must return without a beep, a change to the list
    // or a redraw.
    w.f().deleteItem();
    w.f().takeBackItem();
    w.ui().cRef->click();
    EXPECT_EQ(w.ui().plotList->listCount(), 5) << "nothing selected: nothing happens";
    EXPECT_EQ(w.f().sheetDrawCount(), draws);
    EXPECT_EQ(w.beeps, 0);

    w.ui().plotList->setListIndex(2);
    w.ui().cRef->click();
    EXPECT_TRUE(w.ui().RefHilite->isVisibleTo(&w.f()));
    w.ui().cDelete->click();
    EXPECT_EQ(w.ui().plotList->listCount(), 4);
    EXPECT_EQ(w.f().sheetDrawCount(), draws + 1);

    EXPECT_TRUE(w.inkNear(at + QPointF(2, 0), 0.5));
    // Clearing hides the highlight and empties the caption, but refText in the state is kept.
    w.ui().clearButton->click();
    EXPECT_EQ(w.ui().plotList->listCount(), 0);
    EXPECT_FALSE(w.ui().RefHilite->isVisibleTo(&w.f()));
    EXPECT_EQ(w.ui().lblRefPoint->caption(), "");
    EXPECT_FALSE(w.inkNear(at + QPointF(2, 0), 0.5)) << "the sheet shows no items";
    EXPECT_EQ(w.st().refText, "L 38 10 N,Lo 122 10 W") << "the reference point stays";
}

TEST(Form1Items, DoubleClickTakesAnItemBack)
{
    Window w;
    w.addLine("a 5 T, z 45, L 38 10 N, Lo 122 10 W");
    w.addLine("L 0 10 S, Lo 179 50 E ,  4");
    w.addLine("L 37 59.97 N, Lo 1 0 W ,  0");
    w.ui().plotList->setListIndex(0);
    w.ui().plotList->dblClick();
    EXPECT_EQ(w.entryTexts(), (QStringList{"038", "10.0", "N", "122", "10.0", "W"}));
    // The length and azimuth come back with the blanks they have in the list line, hence " 45" and
    // " 5 ", whereas the position is formatted anew as 038 and 10.0.
    EXPECT_EQ(w.ui().azimuth->text(), " 45");
    EXPECT_EQ(w.ui().intercept->text(), " 5 ");
    EXPECT_EQ(w.ui().intDirection->caption(), "T");

    w.ui().plotList->setListIndex(1);
    w.ui().plotList->dblClick();
    EXPECT_EQ(w.entryTexts(), (QStringList{"000", "10.0", "S", "179", "50.0", "E"}));
    EXPECT_EQ(w.st().symbol, varnaby::PlotSymbol::Known);
    EXPECT_TRUE(w.ui().symbolImages[4]->isVisibleTo(&w.f()));
    EXPECT_FALSE(w.ui().symbolImages[0]->isVisibleTo(&w.f()));

    // 59.97 rounds to 60.0 at one decimal, which is not a valid minute, so it has to carry into
    // the degrees: 37 59.97 becomes 038 00.0.
    w.ui().plotList->setListIndex(2);
    w.ui().plotList->dblClick();
    EXPECT_EQ(w.entryTexts(), (QStringList{"038", "00.0", "N", "001", "00.0", "W"})) << "59.97' carries";
}

TEST(Form1Items, RefFromAPositionItemOnly)
{
    Window w;
    w.addLine("L 38 10 N, Lo 122 10 W ,  4");
    w.addLine("a 5 T, z 45, L 38 10 N, Lo 122 10 W");
    // The intercept line also contains a position, yet it must be refused with a beep and leave
    // refText empty. It is tried first, while no reference point is set that could hide a wrong
    // acceptance.
    w.ui().plotList->setListIndex(1);
    w.ui().cRef->click();
    EXPECT_EQ(w.beeps, 1);
    EXPECT_TRUE(w.st().refText.isEmpty());
    w.ui().plotList->setListIndex(0);
    w.ui().cRef->click();
    EXPECT_EQ(w.st().refText, "L 38 10 N,Lo 122 10 W");
    EXPECT_EQ(w.ui().lblRefPoint->caption(), "Ref Pt: L 38 10 N,Lo 122 10 W");
    const QPointF at = varnaby::latLonToSheet(w.st().sheet, w.st().mid, minutes(38, 10), minutes(122, 10));
    EXPECT_NEAR(w.st().refX, at.x(), 1e-6);
    EXPECT_NEAR(w.st().refY, at.y(), 1e-6);
    EXPECT_TRUE(w.ui().RefHilite->isVisibleTo(&w.f()));
}

TEST(Form1Items, EntryChecksOnLeavingTheBoxes)
{
    Window w;
    struct Case {
        bool latitude;
        int index;
        const char* typed;
        const char* shown;
    };
    // Degrees above the limit are cut to it, 90 or 180, while minutes outside the range from 0 to
    // below 60 go to 0, as does text that is no number. Five of the six rows change the text but
    // four beeps are expected, so one correction is silent.
    const Case cases[] = {{true, 0, "Deg", "0"},  {true, 0, "91", "90"},  {false, 0, "200", "180"},
                          {true, 1, "60", "0"},   {false, 1, "-2", "0"},  {false, 1, "59.5", "59.5"}};
    for (const Case& c : cases) {
        platform::TextBox* box = (c.latitude ? w.ui().posLat : w.ui().posLon)[c.index];
        box->setText(c.typed);
        box->gotFocus();
        box->lostFocus();
        EXPECT_EQ(box->text(), c.shown) << c.typed;
    }
    EXPECT_EQ(w.beeps, 4);
}
