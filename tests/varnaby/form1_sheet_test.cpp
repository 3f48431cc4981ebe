// The window's sheet: the mid boxes and their checks, the pointer read-out, the
// reference point and the fan of lines.
#include <cmath>
#include <QCoreApplication>
#include <QEvent>
#include <gtest/gtest.h>
#include "form1_fixture.h"
#include "platform/controls/checkbox.h"
#include "platform/controls/label.h"
#include "platform/controls/linecontrol.h"
#include "platform/controls/shapecontrol.h"

using namespace varnabytest;

namespace {

// A sheet point (inches) at minutes of longitude east and latitude north of the centre
// on the start-up sheet (38 N, 122 W).
QPointF fromCentre(const varnaby::Form1State& st, double east, double north)
{
    const double L = st.sheet.latMinuteLen;
    return {st.sheet.sheetCenterX + east * L * 0.7880108, st.sheet.sheetTop + st.sheet.sheetWidth / 2 - north * L};
}

void leave(platform::TextBox* box)
{
    box->gotFocus();
    box->lostFocus();
}

} // namespace

TEST(Form1Mid, LeavingTheBoxesChecksAndAppliesThem)
{
    struct Case {
        const char* name;
        bool latitude;
        const char *deg, *min;
        const char *shownDeg, *shownMin;
        float value;
        int beeps;
    };
    const Case cases[] = {
        {"40 N", true, "40", "0", "40", "00", 40, 0},
        {"70 N is off the sheet", true, "70", "0", "0", "00", 0, 1},
        {"95 N", true, "95", "0", "0", "00", 0, 2},   // held at 90, then beyond 60
        {"38 45 becomes 38 40", true, "38", "45", "38", "40", 38 + 40 / 60.0f, 1},
        {"38 7 is not 38 70", true, "38", "7", "38", "0", 38, 1},
        {"180 30 W", false, "180", "30", "0", "00", 0, 1},
        {"170 W", false, "170", "", "170", "0", 170, 0},
    };
    for (const Case& c : cases) {
        Window w;
        auto& boxes = c.latitude ? w.ui().Lat : w.ui().Lon;
        boxes[0]->setText(c.deg);
        boxes[1]->setText(c.min);
        leave(boxes[0]);
        leave(boxes[1]);
        EXPECT_EQ(boxes[0]->text(), c.shownDeg) << c.name;
        EXPECT_EQ(boxes[1]->text(), c.shownMin) << c.name;
        EXPECT_FLOAT_EQ(c.latitude ? w.st().mid.midLat : w.st().mid.midLon, c.value) << c.name;
        EXPECT_EQ(w.beeps, c.beeps) << c.name;
        EXPECT_EQ(w.st().midEditing, 0);
    }
}

TEST(Form1Mid, NoDrawingWhileAMidBoxHasTheFocusAndOnlyOnChange)
{
    Window w;
    const int before = w.f().sheetDrawCount();
    w.ui().Lat[0]->gotFocus();
    w.f().drawSheet();
    EXPECT_EQ(w.f().sheetDrawCount(), before);
    w.ui().Lat[0]->lostFocus();   // 38 is unchanged
    EXPECT_EQ(w.f().sheetDrawCount(), before);
    w.ui().latNam->click();
    EXPECT_EQ(w.ui().latNam->caption(), "S");
    EXPECT_EQ(w.st().mid.midLatHem, "S");
    EXPECT_EQ(w.f().sheetDrawCount(), before + 1);
    w.ui().lonNam->click();
    EXPECT_EQ(w.st().mid.midLonHem, "E");
    w.ui().posLatNam->click();
    w.ui().posLonNam->click();
    EXPECT_EQ(w.ui().posLatNam->caption(), "S");
    EXPECT_EQ(w.ui().posLonNam->caption(), "E");
    w.ui().intDirection->click();
    EXPECT_EQ(w.ui().intDirection->caption(), "T");
    w.ui().intDirection->click();
    EXPECT_EQ(w.ui().intDirection->caption(), "A");
}

TEST(Form1Pointer, ReadOutReferencePointRangeAndBearing)
{
    Window w;
    const varnaby::Form1State& st = w.st();
    const QPointF centre = fromCentre(st, 0, 0);
    w.f().handlePointer(Qt::NoButton, Qt::NoModifier, centre.x(), centre.y());
    EXPECT_EQ(w.ui().readout->caption(), "L  038 00.0'  N Lo 122 00.0' W\nRng = 0.0 Brg = 000");
    EXPECT_EQ(w.entryTexts(), (QStringList{"Deg", "Min", "N", "Deg", "Min", "W"})) << "a move only reads";

    // A left press at 38 10 N, 122 10 W makes it the reference point and fills the entry.
    const QPointF ref = fromCentre(st, -10, 10);
    w.f().handlePointer(Qt::LeftButton, Qt::NoModifier, ref.x(), ref.y());
    EXPECT_EQ(w.entryTexts(), (QStringList{"038", "10.0", "N", "122", "10.0", "W"}));
    EXPECT_EQ(w.ui().lblRefPoint->caption(), "Ref Pt: L  038 10.0'  N Lo 122 10.0' W");
    EXPECT_TRUE(w.ui().RefHilite->isVisibleTo(&w.f()));
    EXPECT_NEAR(w.ui().RefHilite->left() + w.ui().RefHilite->boundsWidth() / 2, ref.x(), 1e-5);

    const QPointF to = fromCentre(st, 10, -10);   // 37 50 N, 121 50 W
    w.f().handlePointer(Qt::NoButton, Qt::NoModifier, to.x(), to.y());
    EXPECT_EQ(w.ui().readout->caption(), "L  037 50.0'  N Lo 121 50.0' W\nRng = 25.5 Brg = 142");
    EXPECT_NEAR(st.refRange, 25.46, 0.01);

    w.ui().ShowRef->setValue(platform::CheckValue::Unchecked);
    EXPECT_FALSE(w.ui().RefHilite->isVisibleTo(&w.f()));
    w.f().handlePointer(Qt::LeftButton, Qt::NoModifier, ref.x(), ref.y());
    EXPECT_FALSE(w.ui().RefHilite->isVisibleTo(&w.f()));
}

TEST(Form1Pointer, ShiftDragLeavesAFanUntilTheNextDrawing)
{
    Window w;
    const varnaby::Form1State& st = w.st();
    const QPointF ref = fromCentre(st, -15, 15);
    w.f().handlePointer(Qt::LeftButton, Qt::NoModifier, ref.x(), ref.y());
    const int items = w.ui().List1->listCount();
    const QPointF a = fromCentre(st, -5, 5), b = fromCentre(st, -15, 5);
    // Shift held: the reference point stays, and each left press or move draws a line.
    w.ui().pic->mouseDown(Qt::LeftButton, Qt::ShiftModifier, a.x(), a.y());
    EXPECT_TRUE(w.ui().Line1->isVisibleTo(&w.f()));
    w.ui().pic->mouseMove(Qt::LeftButton, Qt::ShiftModifier, b.x(), b.y());
    w.ui().pic->mouseUp(Qt::LeftButton, Qt::ShiftModifier, b.x(), b.y());
    EXPECT_FALSE(w.ui().Line1->isVisibleTo(&w.f()));
    EXPECT_EQ(w.ui().List1->listCount(), items) << "no plot on a Shift release";
    EXPECT_NEAR(st.refX, ref.x(), 1e-6);
    const QPointF midA = w.pixel((ref + a) / 2), midB = w.pixel((ref + b) / 2);
    EXPECT_TRUE(w.inkNear(midA, 1));
    EXPECT_TRUE(w.inkNear(midB, 1));
    w.f().drawSheet();
    EXPECT_FALSE(w.inkNear(midA, 1));
    EXPECT_FALSE(w.inkNear(midB, 1));
}

TEST(Form1Pointer, ReleaseWithoutKeysPlotsTheEntry)
{
    Window w;
    const QPointF p = fromCentre(w.st(), -10, 10);
    w.ui().pic->mouseDown(Qt::LeftButton, Qt::NoModifier, p.x(), p.y());
    w.ui().pic->mouseUp(Qt::LeftButton, Qt::NoModifier, p.x(), p.y());
    ASSERT_EQ(w.ui().List1->listCount(), 1);
    EXPECT_EQ(w.ui().List1->list(0), "L 038 10.0 N, Lo 122 10.0 W ,  0");
    EXPECT_TRUE(w.inkNear(w.pixel(p) + QPointF(2, 0), 0.5)) << "the cross";
    // A right release plots the entry again, wherever the pointer is.
    w.ui().pic->mouseUp(Qt::RightButton, Qt::NoModifier, 0.1, 0.1);
    EXPECT_EQ(w.ui().List1->listCount(), 2);
    w.ui().pic->mouseUp(Qt::LeftButton, Qt::ControlModifier, p.x(), p.y());
    EXPECT_EQ(w.ui().List1->listCount(), 2) << "Ctrl held";
}

TEST(Form1Pointer, ANamedReferencePointStaysAtItsPositionOnNewMidValues)
{
    Window w;
    const QPointF ref = fromCentre(w.st(), -10, 10);   // 38 10 N, 122 10 W
    w.f().handlePointer(Qt::LeftButton, Qt::NoModifier, ref.x(), ref.y());
    w.setMid("38", "20", "N", "122", "0", "W");
    const QPointF moved = varnaby::latLonToSheet(w.st().sheet, w.st().mid, minutes(38, 10), minutes(122, 10));
    EXPECT_NEAR(w.st().refX, moved.x(), 1e-5);
    EXPECT_NEAR(w.st().refY, moved.y(), 1e-5);
    EXPECT_NEAR(w.st().refY - ref.y(), 20 * w.st().sheet.latMinuteLen, 1e-5);
    // The unnamed reference point of start-up is the centre of every sheet.
    Window fresh;
    fresh.setMid("0", "0", "N", "0", "0", "W");
    EXPECT_NEAR(fresh.st().refX, fresh.st().sheet.sheetCenterX, 1e-6);
}

TEST(Form1Pointer, ThePointerOverThePanelHidesTheRubberBand)
{
    Window w;
    w.ui().pic->mouseDown(Qt::LeftButton, Qt::ShiftModifier, 2, 2);
    ASSERT_TRUE(w.ui().Line1->isVisibleTo(&w.f()));
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(w.f().findChild<QWidget*>("Frame3D5"), &enter);
    EXPECT_FALSE(w.ui().Line1->isVisibleTo(&w.f()));
}
