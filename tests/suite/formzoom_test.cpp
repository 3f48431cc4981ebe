// SPDX-License-Identifier: GPL-3.0-or-later
// Zoom of a designed form: the controls' places and fonts at each step, a picture box
// drawn afresh at its new size, the lines of the form, the design unchanged at 100 %,
// and the step a dragged window edge picks.

#include <gtest/gtest.h>
#include <QAction>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include "platform/controls/button.h"
#include "platform/controls/frame.h"
#include "platform/controls/label.h"
#include "platform/controls/linecontrol.h"
#include "platform/controls/textbox.h"
#include "platform/picturebox.h"
#include "platform/settings.h"
#include "platform/surface/color.h"
#include "suite/formbuild.h"
#include "suite/formzoom.h"

using namespace platform;

namespace {

// A small designed form, 4800 x 3600 twips (320 x 240 pixels), whose twips are
// multiples of 60 (4 pixels), so each step lands on whole pixels.
struct TestForm {
    QWidget form;
    Label* label;
    Frame* frame;
    Button* inFrame;
    Button* onForm;
    TextBox* text;
    LineControl* line;
    PictureBox* pic;
    suite::FormZoom* zoom = nullptr;
    int drawings = 0;

    explicit TestForm(const QString& name = QStringLiteral("ZoomTestForm"), bool draw = true)
    {
        form.setObjectName(name);
        form.setFont(suite::sansSerif(8.25, true));
        form.setAutoFillBackground(true);
        suite::placeWindow(&form, 0, 0, 4800, 3600, true);
        label = suite::makeControl<Label>(&form, 600, 300, 1200, 360, QStringLiteral("lblTitle"),
                                          QStringLiteral("Title"));
        label->setFont(suite::sansSerif(9.75, true));
        frame = suite::makeControl<Frame>(&form, 240, 960, 1800, 1200, QStringLiteral("Frame1"),
                                          QStringLiteral("Frame"));
        inFrame = suite::makeControl<Button>(frame, 120, 240, 900, 360, QStringLiteral("cmdIn"),
                                             QStringLiteral("In"));
        onForm = suite::makeControl<Button>(&form, 2400, 300, 1200, 360, QStringLiteral("cmdOn"),
                                            QStringLiteral("On"));
        text = suite::makeControl<TextBox>(&form, 2400, 960, 1200, 300, QStringLiteral("txtValue"));
        line = new LineControl(&form, QStringLiteral("Line1"));
        line->setPoints(240, 2400, 2040, 2400);   // y 160 px, x 16 .. 136 px
        pic = suite::makeControl<PictureBox>(&form, 2400, 1800, 1560, 1260, QStringLiteral("pic"));
        pic->setAutoRedraw(true);
        if (draw)
            drawPicture();
    }

    void attachZoom()
    {
        zoom = new suite::FormZoom(&form);
        QObject::connect(zoom, &suite::FormZoom::zoomChanged, &form, [this] { drawPicture(); });
    }

    // The owner's drawing in the box's own scale (0..100 across, 0..80 down).
    void drawPicture()
    {
        ++drawings;
        DrawingSurface& s = pic->surface();
        s.setUserScale(0, 0, 100, 80);
        s.cls();
        s.circle(50, 40, 30, rgb(0, 0, 255));
        s.line(0, 40, 99, 40, rgb(255, 0, 0));
        s.setCurrentX(10);
        s.setCurrentY(5);
        s.print(QStringLiteral("Pn 42°"));
    }
};

// Each test starts with no zoom kept for any window.
class FormZoomTest : public ::testing::Test {
protected:
    void SetUp() override { platform::settingsStore().clear(); }
};

QImage rgb32(const QImage& img) { return img.convertToFormat(QImage::Format_RGB32); }

struct StepRow {
    int percent;
    QSize window;
    QRect label, inFrame;   // widget pixels, worked out by hand from the twips above
    double labelPoints, formPoints;
};

// label 600, 300, 1200 x 360 twips = 40, 20, 80 x 24 px; the frame's button 120, 240,
// 900 x 360 = 8, 16, 60 x 24 px in the frame; the design 320 x 240 px; fonts 9.75, 8.25 pt.
const StepRow steps[] = {
    {100, {320, 240}, {40, 20, 80, 24}, {8, 16, 60, 24}, 9.75, 8.25},
    {125, {400, 300}, {50, 25, 100, 30}, {10, 20, 75, 30}, 12.1875, 10.3125},
    {150, {480, 360}, {60, 30, 120, 36}, {12, 24, 90, 36}, 14.625, 12.375},
    {175, {560, 420}, {70, 35, 140, 42}, {14, 28, 105, 42}, 17.0625, 14.4375},
    {200, {640, 480}, {80, 40, 160, 48}, {16, 32, 120, 48}, 19.5, 16.5},
    {250, {800, 600}, {100, 50, 200, 60}, {20, 40, 150, 60}, 24.375, 20.625},
    {300, {960, 720}, {120, 60, 240, 72}, {24, 48, 180, 72}, 29.25, 24.75},
};

} // namespace

TEST_F(FormZoomTest, EachStepScalesPlacesAndFonts)
{
    TestForm t;
    t.attachZoom();
    for (const StepRow& row : steps) {
        SCOPED_TRACE(row.percent);
        t.zoom->setZoomPercent(row.percent);
        EXPECT_EQ(t.zoom->zoomPercent(), row.percent);
        EXPECT_EQ(t.form.size(), row.window);
        EXPECT_EQ(t.label->geometry(), row.label);
        EXPECT_EQ(t.inFrame->geometry(), row.inFrame);
        EXPECT_DOUBLE_EQ(t.label->font().pointSizeF(), row.labelPoints);
        // The buttons inherit the form's font, and so its zoom.
        EXPECT_DOUBLE_EQ(t.onForm->font().pointSizeF(), row.formPoints);
        EXPECT_DOUBLE_EQ(t.inFrame->font().pointSizeF(), row.formPoints);
        EXPECT_DOUBLE_EQ(t.pic->zoom(), row.percent / 100.0);
        // The picture keeps its logical size: 100 x 80 inside the designed border.
        EXPECT_EQ(t.pic->surface().scaleWidth(), 100.0);
        EXPECT_EQ(t.pic->image().size(), QSize(100, 80) * (row.percent / 100.0));
    }
}

TEST_F(FormZoomTest, ActionsStepAndStopAtTheEnds)
{
    TestForm t;
    t.attachZoom();
    QAction* in = t.form.findChild<QAction*>(QStringLiteral("actionZoomIn"));
    QAction* out = t.form.findChild<QAction*>(QStringLiteral("actionZoomOut"));
    QAction* reset = t.form.findChild<QAction*>(QStringLiteral("actionZoomReset"));
    ASSERT_TRUE(in && out && reset);
    EXPECT_EQ(in->shortcuts(), (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl++")),
                                                     QKeySequence(QStringLiteral("Ctrl+="))}));
    EXPECT_EQ(out->shortcut(), QKeySequence(QStringLiteral("Ctrl+-")));
    EXPECT_EQ(reset->shortcut(), QKeySequence(QStringLiteral("Ctrl+0")));
    std::vector<int> seen;
    for (int i = 0; i < 8; ++i) {
        in->trigger();
        seen.push_back(t.zoom->zoomPercent());
    }
    EXPECT_EQ(seen, (std::vector<int>{125, 150, 175, 200, 250, 300, 300, 300}));
    out->trigger();
    EXPECT_EQ(t.zoom->zoomPercent(), 250);
    reset->trigger();
    EXPECT_EQ(t.zoom->zoomPercent(), 100);
    EXPECT_EQ(t.form.size(), QSize(320, 240));
    out->trigger();
    EXPECT_EQ(t.zoom->zoomPercent(), 100);
}

// Drawn again at 200 % after a drawing at 100 %, the picture equals one drawn at 200 %
// from the start; an enlarged bitmap of the 100 % drawing would not.
TEST_F(FormZoomTest, PictureAtTwoHundredIsAFreshDrawing)
{
    TestForm zoomedLater;
    zoomedLater.attachZoom();
    const QImage atDesign = rgb32(zoomedLater.pic->image());
    zoomedLater.zoom->setZoomPercent(200);
    EXPECT_EQ(zoomedLater.drawings, 2);

    TestForm fromStart(QStringLiteral("ZoomTestForm2"), false);
    fromStart.attachZoom();
    fromStart.zoom->setZoomPercent(200);
    const int before = fromStart.drawings;
    fromStart.drawPicture();
    ASSERT_EQ(fromStart.drawings, before + 1);

    const QImage later = rgb32(zoomedLater.pic->image());
    const QImage start = rgb32(fromStart.pic->image());
    ASSERT_EQ(later.size(), QSize(200, 160));
    EXPECT_EQ(later, start);
    const QImage enlarged = atDesign.scaled(200, 160);
    EXPECT_NE(later, enlarged);
    // The 1-pixel red line at y = 40 of 80 covers exactly two image rows (80, 81) at 200 %.
    int redRows = 0;
    for (int y = 0; y < later.height(); ++y)
        redRows += later.pixel(2, y) == qRgb(255, 0, 0) ? 1 : 0;
    EXPECT_EQ(redRows, 2);
    EXPECT_EQ(later.pixel(2, 80), qRgb(255, 0, 0));
    EXPECT_EQ(later.pixel(2, 81), qRgb(255, 0, 0));
    // Clicks land on the same logical point: the box's centre is (50, 40).
    const QPointF centre = zoomedLater.pic->pixelsToUnits(QPointF(zoomedLater.pic->width() / 2.0,
                                                                  zoomedLater.pic->height() / 2.0));
    EXPECT_NEAR(centre.x(), 50.0, 0.5);
    EXPECT_NEAR(centre.y(), 40.0, 0.5);
}

TEST_F(FormZoomTest, ZoomCombinesWithTheScreensRatio)
{
    TestForm t;
    t.pic->setPixelRatio(2.0);
    t.attachZoom();
    t.zoom->setZoomPercent(150);
    EXPECT_DOUBLE_EQ(t.pic->pixelRatio(), 3.0);
    EXPECT_EQ(t.pic->image().size(), QSize(300, 240));
    EXPECT_EQ(t.pic->image().devicePixelRatio(), 3.0);
}

// The form's line control is drawn at the zoom: at 200 % the line designed at y = 160 px
// lies on rows 320 and 321 of the window, from x = 32 to 272.
TEST_F(FormZoomTest, LinesOfTheFormFollowTheZoom)
{
    TestForm t;
    t.attachZoom();
    auto blackRowsAt = [&t](int x) {
        const QImage img = rgb32(t.form.grab().toImage());
        std::vector<int> rows;
        for (int y = 0; y < img.height(); ++y)
            if (img.pixel(x, y) == qRgb(0, 0, 0))
                rows.push_back(y);
        return rows;
    };
    EXPECT_EQ(blackRowsAt(100), (std::vector<int>{160}));
    t.zoom->setZoomPercent(200);
    EXPECT_EQ(blackRowsAt(200), (std::vector<int>{320, 321}));
    EXPECT_EQ(blackRowsAt(24), std::vector<int>{});
}

// Back at 100 % every control is where and as it was, and the form looks the same.
TEST_F(FormZoomTest, BackAtTheDesignNothingChanged)
{
    TestForm t;
    const QImage before = rgb32(t.form.grab().toImage());
    std::vector<std::pair<QRect, QFont>> controls;
    const QList<QWidget*> all = t.form.findChildren<QWidget*>();
    for (const QWidget* w : all)
        controls.emplace_back(w->geometry(), w->font());
    t.attachZoom();
    EXPECT_EQ(rgb32(t.form.grab().toImage()), before);
    t.zoom->setZoomPercent(250);
    t.zoom->setZoomPercent(100);
    for (int i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(all[i]->objectName().toStdString());
        EXPECT_EQ(all[i]->geometry(), controls[i].first);
        EXPECT_EQ(all[i]->font(), controls[i].second);
    }
    EXPECT_EQ(rgb32(t.form.grab().toImage()), before);
}

struct ResizeRow {
    QSize dragged;
    int percent;
    QSize window;    // after the drag: never below the design
    QPoint label;    // the label's top-left: its place at the step plus the centring
};

TEST_F(FormZoomTest, DraggedEdgePicksTheLargestStepThatFits)
{
    // 200 % is 640 x 480; 150 % 480 x 360; 125 % 400 x 300.
    const ResizeRow rows[] = {
        {{700, 500}, 200, {700, 500}, {80 + 30, 40 + 10}},
        {{639, 2000}, 175, {639, 2000}, {70 + 39, 35 + 790}},
        {{479, 360}, 125, {479, 360}, {50 + 39, 25 + 30}},
        {{100, 100}, 100, {320, 240}, {40, 20}},
        {{960, 720}, 300, {960, 720}, {120, 60}},
        {{5000, 721}, 300, {5000, 721}, {120 + 2020, 60 + 0}},
    };
    TestForm t;
    t.attachZoom();
    t.form.show();
    for (const ResizeRow& row : rows) {
        SCOPED_TRACE(QStringLiteral("%1 x %2").arg(row.dragged.width()).arg(row.dragged.height()).toStdString());
        t.form.resize(row.dragged);
        QCoreApplication::processEvents();
        EXPECT_EQ(t.form.size(), row.window);
        EXPECT_EQ(t.zoom->zoomPercent(), row.percent);
        EXPECT_EQ(t.label->pos(), row.label);
    }
}

TEST_F(FormZoomTest, ShortcutsWinOverAFocusedTextBox)
{
    TestForm t;
    t.attachZoom();
    t.form.show();
    t.form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t.form));
    t.text->setFocus();
    QTest::keyClick(t.text, Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(t.zoom->zoomPercent(), 125);
    QTest::keyClick(t.text, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(t.zoom->zoomPercent(), 100);
    t.zoom->setZoomPercent(200);
    QTest::keyClick(t.text, Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(t.zoom->zoomPercent(), 100);
    EXPECT_TRUE(t.text->text().isEmpty());
}

TEST_F(FormZoomTest, TheZoomComesBackWithTheWindow)
{
    {
        TestForm first(QStringLiteral("KeptZoomForm"));
        first.attachZoom();
        first.zoom->setZoomPercent(175);
    }
    TestForm again(QStringLiteral("KeptZoomForm"));
    again.attachZoom();
    EXPECT_EQ(again.zoom->zoomPercent(), 175);
    EXPECT_EQ(again.label->geometry(), QRect(70, 35, 140, 42));
    // Nonsense kept for a window is no zoom.
    platform::settingsStore().setNumber(QStringLiteral("zoom/OddZoomForm"), 130);
    TestForm odd(QStringLiteral("OddZoomForm"));
    odd.attachZoom();
    EXPECT_EQ(odd.zoom->zoomPercent(), 100);
}

// Sizes that do not come out whole: the window, a picture box placed on it and one that
// takes its picture's size each round to the nearest pixel (303 x 201 at 125 % is
// 378.75 x 251.25 pixels), and the box keeps its logical size.
TEST_F(FormZoomTest, SizesThatDoNotComeOutWholeRoundToTheNearestPixel)
{
    const struct {
        int percent;
        QSize zoomed;   // 303 x 201 times the step, to the nearest pixel, by hand
    } rows[] = {{125, {379, 251}}, {175, {530, 352}}, {300, {909, 603}}, {100, {303, 201}}};
    QWidget form;
    form.setObjectName(QStringLiteral("OddSizeForm"));
    suite::placeWindow(&form, 0, 0, 4545, 3015, true);   // 303 x 201 pixels
    auto* placed = suite::makeControl<PictureBox>(&form, 0, 0, 4545, 3015, QStringLiteral("pic"));
    placed->setBorder(false);
    auto* fitted = suite::makeControl<PictureBox>(&form, 0, 0, 300, 300, QStringLiteral("picFitted"));
    fitted->setBorder(false);
    fitted->setAutoSize(true);
    QImage picture(303, 201, QImage::Format_RGB32);
    picture.fill(Qt::white);
    fitted->setPicture(picture);
    auto* zoom = new suite::FormZoom(&form);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.percent);
        zoom->setZoomPercent(row.percent);
        EXPECT_EQ(form.size(), row.zoomed);
        EXPECT_EQ(placed->size(), row.zoomed);
        EXPECT_EQ(fitted->size(), row.zoomed);
        for (const PictureBox* box : {placed, fitted}) {
            EXPECT_EQ(box->surface().scaleWidth(), 4545.0) << box->objectName().toStdString() << ": twips";
            EXPECT_EQ(box->surface().scaleHeight(), 3015.0) << box->objectName().toStdString();
        }
    }
}
