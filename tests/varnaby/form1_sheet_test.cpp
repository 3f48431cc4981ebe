// SPDX-License-Identifier: GPL-3.0-or-later
// The window's sheet: the mid boxes and their checks, the pointer read-out, the
// reference point and the fan of lines.
#include <cmath>
#include <functional>
#include <QCoreApplication>
#include <QEvent>
#include <QMap>
#include <QMouseEvent>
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

// A mouse event on the widget at a pixel of it, as the window system sends one.
void mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// The " Brg = ..." end of the read-out.
QString rangeAndBearingShown(const Window& w)
{
    const QString text = w.ui().readout->caption();
    return text.mid(text.indexOf(QLatin1String("Rng = ")));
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
        {"38 15 becomes 38 10", true, "38", "15", "38", "10", 38 + 10 / 60.0f, 1},
        {"122 5 is 122 50", false, "122", "5", "122", "50", 122 + 50 / 60.0f, 1},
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
        EXPECT_FALSE(w.st().midEditing);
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

// The sheet follows every change of the plot document at once, without a call to draw
// it: what it shows is what a window drawing that plot afresh shows.
TEST(Form1Sheet, TheSheetFollowsEveryChangeOfThePlot)
{
    const QStringList start = {"L 38 10 N, Lo 122 10 W ,  4", "a 5 T, z 45, L 38 10 N, Lo 122 10 W",
                               "V 12 A, z 300, L 37 40 N, Lo 122 20 W"};
    using varnaby::PlotDocument;
    struct Change {
        const char* what;
        std::function<void(PlotDocument&)> apply;
        bool shows = true;   // black on white: the order of the rows does not show
    };
    const auto rows = [](const char* line) { return varnaby::itemRows({QString::fromLatin1(line)}); };
    const Change changes[] = {
        {"a row replaced", [&](PlotDocument& d) {
             d.remove(1);
             d.insert(1, rows("a 5 T, z 135, L 38 10 N, Lo 122 10 W"));
         }},
        {"a row taken out", [](PlotDocument& d) { d.remove(0); }},
        {"a row put in front", [&](PlotDocument& d) { d.insert(0, rows("L 37 50 N, Lo 121 50 W ,  1")); }},
        {"a row added", [&](PlotDocument& d) { d.append(rows("L 37 50 N, Lo 121 50 W ,  1")); }},
        {"a row moved", [](PlotDocument& d) { d.move(2, 0); }, false},
        {"the rows cleared", [](PlotDocument& d) { d.replaceAll({}); }},
        {"an edit undone", [&](PlotDocument& d) {
             varnaby::ListEdit e = d.remove(0);
             d.apply(e);
         }, false},
    };
    for (const Change& c : changes) {
        Window w;
        for (const QString& line : start)
            w.addLine(line);
        const QImage before = w.image().copy();
        c.apply(w.f().document());
        const QImage after = w.image().copy();

        Window fresh;
        for (const QString& line : w.f().items())
            fresh.addLine(line);
        EXPECT_TRUE(after == fresh.image()) << c.what;
        if (c.shows) {
            EXPECT_FALSE(after == before) << c.what << ": the change shows";
        }
    }
}

// The meridians every 10 minutes of the longitude construction are 2 pixels wide on
// the screen: across each, half way up to the slanted line, two dark pixels side by side.
TEST(Form1Sheet, TheTenMinuteMeridiansAreTwoPixelsWide)
{
    Window w;
    const varnaby::Form1State& st = w.st();
    const QImage& img = w.image();
    for (int minutes : {-30, -20, -10, 10, 20, 30}) {
        // Half way up to where the meridian meets the slanted line (tan 38 = 0.7813).
        const double x = st.sheet.sheetCenterX + minutes * st.sheet.latMinuteLen * 0.7880108;
        const double rise = std::fabs(x - st.sheet.sheetCenterX) * 0.7812856;
        // Rows between the arcs of the construction, which also cross the meridian: the
        // width seen on most rows of the lower half of its rise.
        QMap<int, int> widths;
        for (double up = 0.1 * rise; up <= 0.5 * rise; up += 0.02 * rise) {
            const QPointF at = w.pixel({x, st.sheet.sheetBottom - up});
            const int row = int(std::floor(at.y()));
            int left = int(std::floor(at.x())), right = left;
            if (!isBlack(pixelAt(img, left, row)))
                continue;
            while (isBlack(pixelAt(img, left - 1, row)))
                --left;
            while (isBlack(pixelAt(img, right + 1, row)))
                ++right;
            ++widths[right - left + 1];
        }
        int usual = 0;
        for (auto it = widths.cbegin(); it != widths.cend(); ++it)
            if (usual == 0 || it.value() > widths.value(usual))
                usual = it.key();
        QStringList seen;
        for (auto it = widths.cbegin(); it != widths.cend(); ++it)
            seen << QStringLiteral("%1 px on %2 rows").arg(it.key()).arg(it.value());
        EXPECT_EQ(usual, 2) << minutes << " minutes: " << seen.join(", ").toStdString();
    }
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

// A click makes its pixel the reference point; a pointer on the same pixel row or
// column is due north, south, east or west of it, wherever the click was.
TEST(Form1Pointer, StraightFromAClickedReferencePointAtEveryPixel)
{
    Window w;
    QWidget* pic = w.ui().pic;
    const struct {
        const char* name;
        QPoint step;
        const char* bearing;
    } ways[] = {
        {"below", {0, 1}, "Brg = 180"}, {"above", {0, -1}, "Brg = 000"},
        {"right", {1, 0}, "Brg = 090"}, {"left", {-1, 0}, "Brg = 270"},
    };
    int clicks = 0;
    QStringList wrong;
    for (int px = 30; px <= 300; px += 7) {
        for (int py = 40; py <= 420; py += 53) {
            const QPoint ref(px, py);
            const QString at = QStringLiteral(" (reference at pixel %1, %2)").arg(px).arg(py);
            mouse(pic, QEvent::MouseButtonPress, ref, Qt::LeftButton, Qt::LeftButton);
            mouse(pic, QEvent::MouseButtonRelease, ref, Qt::LeftButton, Qt::NoButton);
            ++clicks;
            if (rangeAndBearingShown(w) != QLatin1String("Rng = 0.0 Brg = 000"))
                wrong << "the click reads " + rangeAndBearingShown(w) + at;
            for (const auto& way : ways) {
                for (int k : {1, 2, 5, 17}) {
                    mouse(pic, QEvent::MouseMove, ref + k * way.step, Qt::NoButton, Qt::NoButton);
                    if (!rangeAndBearingShown(w).endsWith(QLatin1String(way.bearing)))
                        wrong << QStringLiteral("%1 px %2 reads ").arg(k).arg(way.name) + rangeAndBearingShown(w) + at;
                }
            }
        }
    }
    EXPECT_TRUE(wrong.isEmpty()) << wrong.size() << " wrong, among them:\n"
                                 << wrong.mid(0, 8).join('\n').toStdString();
    EXPECT_EQ(w.ui().plotList->listCount(), clicks) << "each release plotted the entry";
}

TEST(Form1Pointer, ShiftDragLeavesAFanUntilTheNextDrawing)
{
    Window w;
    const varnaby::Form1State& st = w.st();
    const QPointF ref = fromCentre(st, -15, 15);
    w.f().handlePointer(Qt::LeftButton, Qt::NoModifier, ref.x(), ref.y());
    const int items = w.ui().plotList->listCount();
    const QPointF a = fromCentre(st, -5, 5), b = fromCentre(st, -15, 5);
    // Shift held: the reference point stays, and each left press or move draws a line.
    w.ui().pic->mouseDown(Qt::LeftButton, Qt::ShiftModifier, a.x(), a.y());
    EXPECT_TRUE(w.ui().rangeLine->isVisibleTo(&w.f()));
    w.ui().pic->mouseMove(Qt::LeftButton, Qt::ShiftModifier, b.x(), b.y());
    w.ui().pic->mouseUp(Qt::LeftButton, Qt::ShiftModifier, b.x(), b.y());
    EXPECT_FALSE(w.ui().rangeLine->isVisibleTo(&w.f()));
    EXPECT_EQ(w.ui().plotList->listCount(), items) << "no plot on a Shift release";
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
    ASSERT_EQ(w.ui().plotList->listCount(), 1);
    EXPECT_EQ(w.ui().plotList->list(0), "L 038 10.0 N, Lo 122 10.0 W ,  0");
    EXPECT_TRUE(w.inkNear(w.pixel(p) + QPointF(2, 0), 0.5)) << "the cross";
    // A right release plots the entry again, wherever the pointer is.
    w.ui().pic->mouseUp(Qt::RightButton, Qt::NoModifier, 0.1, 0.1);
    EXPECT_EQ(w.ui().plotList->listCount(), 2);
    w.ui().pic->mouseUp(Qt::LeftButton, Qt::ControlModifier, p.x(), p.y());
    EXPECT_EQ(w.ui().plotList->listCount(), 2) << "Ctrl held";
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
    ASSERT_TRUE(w.ui().rangeLine->isVisibleTo(&w.f()));
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(w.f().findChild<QWidget*>("Frame3D5"), &enter);
    EXPECT_FALSE(w.ui().rangeLine->isVisibleTo(&w.f()));
}
