// SPDX-License-Identifier: GPL-3.0-or-later
// The window's zoom: the controls and their fonts at each step, the sheet drawn afresh
// at its new resolution (its inch stays a sheet inch), the pointer read-out the same at
// every zoom, the symbol pictures, and the step a resized window picks.
#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include "form1_fixture.h"
#include "platform/controls/imagecontrol.h"
#include "platform/controls/label.h"
#include "platform/controls/popupmenu.h"
#include "platform/settings.h"
#include "platform/surface/color.h"
#include "platform/surface/imagesurface.h"
#include "suite/fonts.h"
#include "suite/formzoom.h"
#include "suite/zoomsteps.h"
#include "support/zoomcheck.h"
#include "varnaby/sheetfigures.h"

using namespace varnabytest;

namespace {

// The zoom is kept in the settings between windows: each test starts with none kept.
class Form1Zoom : public ::testing::Test {
protected:
    void SetUp() override { platform::settingsStore().clear(); }
    void TearDown() override { platform::settingsStore().clear(); }
};

// The example plot of the docs: a DR, two intercepts from one assumed position, a fix
// and a vector from it.
const char* const examplePlot[] = {
    "L 38 12 N, Lo 122 16 W ,  2",
    "a 5 T, z 45, L 38 0 N, Lo 122 10 W",
    "a 8 A, z 160, L 38 0 N, Lo 122 10 W",
    "L 38 8.1 N, Lo 122 11.3 W ,  1",
    "V 10 T, z 100, L 38 8.1 N, Lo 122 11.3 W",
};

// The sheet's image at a zoom: its 389 x 453 logical pixels times the zoom, a part
// pixel counting whole.
QSize sheetPixels(double z) { return {int(std::ceil(389 * z)), int(std::ceil(453 * z))}; }

void plotExample(Window& w)
{
    for (const char* item : examplePlot)
        ASSERT_TRUE(w.f().addPlotItem(QString::fromLatin1(item))) << item;
}

// Designed places worked out by hand: 15 twips to a pixel at 100 %.
struct PlaceRow {
    const char* control;
    QRect pixels;         // relative to its container at 100 %
    double points;        // its font at 100 %
};
const PlaceRow places[] = {
    {"pic", {-3, 0, 393, 457}, 8.25},              // -45, 0, 5895 x 6855; keeps its drawing's font
    {"Frame3D5", {389, 0, 241, 457}, 8.25},        // 5835, 0, 3615 x 6855
    {"cSave", {9, 16, 49, 25}, 8.25},              // 135, 240, 735 x 375 in Frame3D6
    {"lblRefPoint", {141, 2, 240, 23}, 9.75},      // 2115, 30, 3600 x 345 in pic, "MS Serif" 9.75
    {"Image1_0", {154, 26, 32, 32}, 8.25},         // 2310, 390, 480 x 480 in Position
    {"intercept", {16, 17, 41, 19}, 8.25},         // 240, 255, 615 x 285 in Frame3D3
};

TEST_F(Form1Zoom, EveryStepScalesTheWindowItsControlsAndTheirFonts)
{
    Window w;
    suite::FormZoom* zoom = w.f().zoom();
    ASSERT_NE(zoom, nullptr);
    EXPECT_EQ(w.f().size(), QSize(625, 457));   // 9375 x 6855 twips
    const double menuPoints = w.ui().mnuSymbol->menu()->font().pointSizeF();
    for (const int step : {100, 125, 150, 175, 200, 250, 300, 100}) {
        SCOPED_TRACE(step);
        zoom->setZoomPercent(step);
        const double z = step / 100.0;
        EXPECT_EQ(zoom->zoomPercent(), step);
        EXPECT_NEAR(w.f().width(), 625 * z, 1.0);
        EXPECT_NEAR(w.f().height(), 457 * z, 1.0);
        for (const PlaceRow& row : places) {
            SCOPED_TRACE(row.control);
            const QWidget* c = w.f().findChild<QWidget*>(QString::fromLatin1(row.control));
            ASSERT_NE(c, nullptr);
            const QRect g = c->geometry();
            EXPECT_NEAR(g.left(), row.pixels.left() * z, 1.0);
            EXPECT_NEAR(g.top(), row.pixels.top() * z, 1.0);
            EXPECT_NEAR(g.width(), row.pixels.width() * z, 1.0);
            EXPECT_NEAR(g.height(), row.pixels.height() * z, 1.0);
            if (qobject_cast<const platform::PictureBox*>(c))
                EXPECT_DOUBLE_EQ(c->font().pointSizeF(), row.points) << "its drawing is zoomed by its pixels";
            else
                EXPECT_DOUBLE_EQ(c->font().pointSizeF(), row.points * z);
        }
        // The sheet keeps its logical size, 389 x 453 inside its 2-pixel border, at
        // every step (in zoom times the pixels).
        EXPECT_DOUBLE_EQ(w.ui().pic->surface().scaleWidth(), 389 / 96.0) << "inches";
        EXPECT_EQ(w.image().size(), sheetPixels(z));
        EXPECT_EQ(w.ui().symbolImages[0]->picture().size(), QSize(int(std::lround(32 * z)), int(std::lround(32 * z))));
        EXPECT_DOUBLE_EQ(w.ui().mnuSymbol->menu()->font().pointSizeF(), menuPoints * z) << "the symbol menu";
    }
    EXPECT_TRUE(w.messages.isEmpty());
}

// pic stands 3 pixels left of the window's edge, as designed, its inner area 1 pixel:
// the Version line must show whole there, its "V" not cut, at every zoom.
TEST_F(Form1Zoom, TheVersionLineShowsWholeInsideTheWindow)
{
    Window w;
    for (const int step : suite::zoomStepsPercent) {
        SCOPED_TRACE(step);
        w.f().zoom()->setZoomPercent(step);
        const platform::PictureBox& pic = *w.ui().pic;
        const QImage& image = w.image();
        // The window's left edge, in the image's pixels (the widget's pixels are zoomed
        // already, the image's are the screen's).
        const double edge = (-pic.x() - pic.borderWidth()) * pic.pixelRatio() / pic.zoom();
        ASSERT_GT(edge, 0.0) << "the design puts pic's inner area past the window's edge";
        // The line's ink: the dark pixels above the sheet's top outline.
        const int bandBottom = int(std::lround(40 * pic.pixelRatio()));
        int left = image.width(), right = -1;
        for (int y = 0; y < bandBottom; ++y)
            for (int x = 0; x < image.width() / 2; ++x)
                if (qGray(image.pixel(x, y)) < 96) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        ASSERT_GE(right, 0) << "no Version line";
        EXPECT_GE(left, edge) << "the first letter is cut by the window's edge";
        // It starts at the edge, as near as the design allows, and the whole line fits
        // in the part of pic that shows.
        EXPECT_LE(left, edge + 3 * pic.pixelRatio());
        const double textWidth = pic.surface().lengthToDeviceX(pic.surface().textWidth(
                                     QStringLiteral("Version: ") + varnaby::programVersion())) * pic.pixelRatio();
        EXPECT_NEAR(right - left + 1, textWidth, 3 * pic.pixelRatio());
    }
}

// The sheet of the window's plot drawn on its own at a pixel ratio, as a fresh
// drawing: what the window's sheet must be at that zoom.
QImage freshSheet(Window& w, double ratio)
{
    platform::ImageSurface s(389, 453);
    s.setPixelRatio(ratio);
    s.setFont(suite::designFont(QStringLiteral("Modern"), 8.25, false));
    s.setScaleMode(platform::ScaleMode::Inches);
    s.setBackColor(platform::rgb(255, 255, 255));
    s.cls();
    s.setForeColor(platform::black);
    const varnaby::Form1State& st = w.st();
    // The Version line starts at the window's edge, which cuts pic's left.
    varnaby::SheetMedium medium = varnaby::SheetMedium::screen();
    medium.headerLeft = std::max(0.0, w.ui().pic->pixelsToUnits(QPointF(-w.ui().pic->x(), 0)).x());
    varnaby::drawSheetFigure(s, st.sheet, st.mid, medium, QStringLiteral("Version: ") + varnaby::programVersion());
    varnaby::drawPlotItems(s, st.sheet, st.mid, varnaby::SheetMedium::screen(), w.f().items(), [](const QString&) {});
    return s.image().convertToFormat(QImage::Format_RGB32);
}

QImage rgb32(const QImage& i) { return i.convertToFormat(QImage::Format_RGB32); }

TEST_F(Form1Zoom, TheSheetAtAZoomIsAFreshDrawingAtThatSize)
{
    Window w;
    plotExample(w);
    for (const int step : {200, 150, 300, 100}) {
        SCOPED_TRACE(step);
        w.f().zoom()->setZoomPercent(step);
        const QImage fresh = freshSheet(w, step / 100.0);
        ASSERT_EQ(w.image().size(), fresh.size());
        EXPECT_TRUE(rgb32(w.image()) == fresh) << "the sheet at " << step << " % is not a fresh drawing";
    }
    // No enlargement of the 100 % sheet: that has 2 x 2 blocks of one colour, the fresh
    // drawing finer lines and letters.
    const QImage small = freshSheet(w, 1.0);
    const QImage enlarged = rgb32(small.scaled(small.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    w.f().zoom()->setZoomPercent(200);
    EXPECT_FALSE(rgb32(w.image()) == enlarged);
    EXPECT_TRUE(w.messages.isEmpty());
}

TEST_F(Form1Zoom, TheSheetIsDrawnAgainWhileAMidBoxHasTheFocus)
{
    Window w;
    plotExample(w);
    w.st().midEditing = true;   // as while the mid latitude is being typed
    w.f().zoom()->setZoomPercent(200);
    EXPECT_TRUE(rgb32(w.image()) == freshSheet(w, 2.0));
    EXPECT_TRUE(w.st().midEditing) << "the typing goes on";
}

void moveOver(QWidget* pic, QPointF at, QEvent::Type type = QEvent::MouseMove,
              Qt::MouseButton button = Qt::NoButton)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
    QMouseEvent e(type, at, pic->mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(pic, &e);
}

TEST_F(Form1Zoom, ThePointerReadsTheSameSheetPointAtEveryZoom)
{
    Window w;
    platform::PictureBox* pic = w.ui().pic;
    // Widget pixels of pic at 100 %, inside its 2-pixel border; at a zoom the same sheet
    // point lies at zoom times them (the border too is zoom times wider).
    const QPointF points[] = {{40.5, 30.25}, {150, 200}, {201.75, 333.5}, {380, 440}};
    QStringList at100;
    for (const QPointF p : points) {
        moveOver(pic, p);
        at100 << w.ui().readout->caption();
    }
    // The sheet centre reads the mid values: 38 00.0 N, 122 00.0 W. 96 pixels an inch.
    const QPointF c = varnaby::sheetCentre(w.st().sheet);
    moveOver(pic, QPointF(2 + c.x() * 96, 2 + c.y() * 96));
    const QString centre = w.ui().readout->caption();
    EXPECT_TRUE(centre.contains("038 00.0") && centre.contains("122 00.0")) << centre.toStdString();

    for (const int step : {200, 300}) {
        SCOPED_TRACE(step);
        w.f().zoom()->setZoomPercent(step);
        const double z = step / 100.0;
        for (int k = 0; k < int(std::size(points)); ++k) {
            moveOver(pic, points[k] * z);
            EXPECT_EQ(w.ui().readout->caption(), at100[k]) << "point " << k;
        }
        moveOver(pic, QPointF(2 + c.x() * 96, 2 + c.y() * 96) * z);
        EXPECT_EQ(w.ui().readout->caption(), centre);
    }
    // A click sets the reference point and the entry at the sheet point under it.
    for (const int step : {200, 300}) {
        SCOPED_TRACE(step);
        w.f().zoom()->setZoomPercent(step);
        const double z = step / 100.0;
        moveOver(pic, points[1] * z, QEvent::MouseButtonPress, Qt::LeftButton);
        EXPECT_NEAR(w.st().refX, (150 - 2) / 96.0, 1e-9);
        EXPECT_NEAR(w.st().refY, (200 - 2) / 96.0, 1e-9);
        EXPECT_TRUE(at100[1].startsWith(w.ui().lblRefPoint->caption().mid(8))) << w.ui().lblRefPoint->caption().toStdString();
        moveOver(pic, points[1] * z, QEvent::MouseButtonRelease, Qt::LeftButton);
    }
    EXPECT_EQ(w.ui().plotList->listCount(), 2) << "each release plotted the entry";
}

TEST_F(Form1Zoom, TheSymbolPicturesFollowTheZoomInWholePixels)
{
    Window w;
    const QImage designed = w.ui().symbolImages[3]->picture().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(designed.size(), QSize(32, 32));
    w.f().zoom()->setZoomPercent(200);
    const QImage doubled = designed.scaled(64, 64, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    EXPECT_TRUE(w.ui().symbolImages[3]->picture().convertToFormat(QImage::Format_RGB32) == doubled);
    w.f().zoom()->setZoomPercent(100);
    EXPECT_TRUE(w.ui().symbolImages[3]->picture().convertToFormat(QImage::Format_RGB32) == designed);
}

TEST_F(Form1Zoom, ResizingPicksTheLargestStepThatFitsAndNeverGoesBelowTheDesign)
{
    Window w;
    w.f().show();
    const QSize designed(625, 457);
    for (const auto& d : testsupport::kResizeDrags) {
        SCOPED_TRACE(d.step);
        w.f().resize(int(designed.width() * d.widthTimes), int(designed.height() * d.heightTimes));
        QApplication::processEvents();
        EXPECT_EQ(w.f().zoom()->zoomPercent(), d.step) << d.widthTimes << " x " << d.heightTimes;
        const double z = d.step / 100.0;
        EXPECT_EQ(w.image().size(), sheetPixels(z));
    }
    EXPECT_TRUE(rgb32(w.image()) == freshSheet(w, 2.0)) << "drawn afresh after the drag";
    w.f().resize(designed.width() / 2, designed.height() / 3);
    QApplication::processEvents();
    EXPECT_GE(w.f().width(), designed.width());
    EXPECT_GE(w.f().height(), designed.height());
    EXPECT_EQ(w.f().zoom()->zoomPercent(), 100);
}

// The sheet inch stays an inch of the sheet: the printed page is the same at any zoom,
// and the screen's sheet is drawn again at the zoom after it.
TEST_F(Form1Zoom, ThePrintedPageIsTheSameAtEveryZoom)
{
    QTemporaryDir dir;
    Window w;
    plotExample(w);
    const QString at100 = dir.filePath(QStringLiteral("page100.png"));
    const QString at200 = dir.filePath(QStringLiteral("page200.png"));
    ASSERT_EQ(w.f().exportSheet(at100), QString());
    w.f().zoom()->setZoomPercent(200);
    ASSERT_EQ(w.f().exportSheet(at200), QString());
    const QImage page100(at100), page200(at200);
    ASSERT_FALSE(page100.isNull());
    EXPECT_TRUE(page100 == page200);
    EXPECT_TRUE(rgb32(w.image()) == freshSheet(w, 2.0));
    EXPECT_TRUE(w.messages.isEmpty());
}

TEST_F(Form1Zoom, TheZoomComesBackInTheNextWindow)
{
    {
        Window w;
        w.f().zoom()->setZoomPercent(175);
    }
    Window again;
    EXPECT_EQ(again.f().zoom()->zoomPercent(), 175);
    EXPECT_EQ(again.image().size(), sheetPixels(1.75));
    EXPECT_TRUE(rgb32(again.image()) == freshSheet(again, 1.75)) << "the sheet of start-up is drawn at the zoom";
    EXPECT_EQ(again.ui().symbolImages[0]->picture().size(), QSize(56, 56)) << "and the symbol pictures";
}

} // namespace
