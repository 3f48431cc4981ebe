// SPDX-License-Identifier: GPL-3.0-or-later
// The diagram window at a zoom: every step scales the controls and their fonts, the
// diagram is a fresh drawing at the step in each display mode, a resize picks the step,
// a zoom kept in the settings gives the same diagram in twips, the mouse reads the same
// angles, and a screenshot or an export is at 100 % whatever was kept.
#include <cmath>
#include <iterator>
#include <vector>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <gtest/gtest.h>
#include "form1_fixture.h"
#include "settings_fixture.h"
#include "orlinde/commandline.h"
#include "platform/controls/frame.h"
#include "platform/controls/linecontrol.h"
#include "platform/settings.h"
#include "platform/surface/imagesurface.h"
#include "suite/formzoom.h"
#include "support/zoomcheck.h"

using namespace form1test;

namespace {

constexpr int steps[] = {100, 125, 150, 175, 200, 250, 300};
const char* const modeNames[] = {"Meridian", "Time", "Great Circle"};

using settingstest::OwnSettings;

// A window whose zoom goes back to 100 % when it goes, so the kept zoom is the design.
struct ZoomWindow : Window {
    ~ZoomWindow() { form->zoom()->setZoomPercent(100); }
    suite::FormZoom& zoom() { return *form->zoom(); }
    // Shows the next display mode until the caption is `caption`.
    void showMode(const char* caption)
    {
        for (int k = 0; k < 3 && ui().display->caption() != QLatin1String(caption); ++k)
            ui().display->press();
        ASSERT_EQ(ui().display->caption(), QLatin1String(caption));
    }
};

// Designed geometry in twips, relative to the container, and the designed point size.
struct ControlCase {
    const char* name;
    QRectF twips;
    double points;
};

const ControlCase controlCases[] = {
    {"Lat", {480, 1440, 1215, 285}, 8.25},        // in positionFrame
    {"display", {375, 4710, 4215, 375}, 12},      // its own font
    {"Frame3D1", {4800, 2280, 2310, 2415}, 8.25},
    {"lblTheta", {30, 15, 1920, 330}, 9.75},      // in pic
    {"Command5", {8280, 6120, 1095, 375}, 8.25},
};

TEST(Form1Zoom, EveryStepScalesTheControlsAndTheirFonts)
{
    ZoomWindow w;
    const QSize designed = w.form->size();
    for (const int step : steps) {
        w.zoom().setZoomPercent(step);
        const double z = step / 100.0;
        EXPECT_EQ(w.zoom().zoomPercent(), step);
        EXPECT_NEAR(w.form->width(), designed.width() * z, 1.0) << step;
        EXPECT_NEAR(w.form->height(), designed.height() * z, 1.0) << step;
        for (const ControlCase& c : controlCases) {
            const auto* control = w.form->findChild<QWidget*>(QLatin1String(c.name));
            ASSERT_NE(control, nullptr) << c.name;
            testsupport::expectPlacedAtZoom(*control, c.twips, c.points, z,
                                            std::string(c.name) + " at " + std::to_string(step));
        }
        // pic: 4455 twips square, 297 pixels, 293 inside the 2-pixel border; its image
        // holds the zoom times more pixels, its drawing keeps its twips.
        const platform::PictureBox* pic = w.ui().pic;
        EXPECT_NEAR(pic->width(), 297 * z, 1.0) << step;
        EXPECT_NEAR(pic->height(), 297 * z, 1.0) << step;
        EXPECT_EQ(w.image().size(), QSize(int(std::ceil(293 * z - 1e-9)), int(std::ceil(293 * z - 1e-9)))) << step;
        EXPECT_DOUBLE_EQ(pic->surface().scaleWidth(), 293 * 15.0) << step;
        EXPECT_EQ(w.form->state().diagCenterX, 2227.5f) << step;
    }
}

// The diagram drawn on its own at ratio z: what the window's picture must be.
QImage freshDiagram(orlinde::Form1& f, double z)
{
    const platform::DrawingSurface& box = f.controls().pic->surface();
    platform::ImageSurface fresh(293, 293);   // the box's logical pixels inside its border
    fresh.setPixelRatio(z);
    fresh.setBackColor(box.backColor());
    fresh.setFillStyle(box.fillStyle());
    fresh.setFillColor(box.fillColor());
    fresh.setFont(box.font());
    fresh.setForeColor(box.foreColor());
    f.drawDiagramOn(fresh);
    return fresh.image().convertToFormat(QImage::Format_RGB32);
}

TEST(Form1Zoom, TheDiagramAtAZoomIsAFreshDrawingInEachMode)
{
    for (const char* mode : modeNames) {
        ZoomWindow w;
        w.showMode(mode);
        // A star, with Aries and the Sun: three hands with symbols in the time mode.
        w.ui().body->setText(QStringLiteral("Sirius"));
        w.ui().SHA->setText(QStringLiteral("258"));
        w.ui().UT->setText(QStringLiteral("15:30:00"));
        const QImage small = freshDiagram(w.f(), 1.0);
        for (const int step : {200, 150, 300, 125, 100}) {
            w.zoom().setZoomPercent(step);
            const double z = step / 100.0;
            const QImage shown = w.image().convertToFormat(QImage::Format_RGB32);
            const QImage fresh = freshDiagram(w.f(), z);
            ASSERT_EQ(shown.size(), fresh.size()) << mode << " " << step;
            EXPECT_TRUE(shown == fresh) << mode << ": the diagram at " << step << " % is not a fresh drawing";
        }
        // At 200 % no enlargement of the 100 % picture: its 2 x 2 blocks are one colour,
        // the fresh drawing's lines are finer somewhere.
        w.zoom().setZoomPercent(200);
        const QImage enlarged = small.scaled(small.size() * 2).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(w.image().size(), enlarged.size());
        EXPECT_FALSE(w.image().convertToFormat(QImage::Format_RGB32) == enlarged) << mode;
        // And the same drawing: at 100 % again it is the picture it was.
        w.zoom().setZoomPercent(100);
        EXPECT_TRUE(w.image().convertToFormat(QImage::Format_RGB32) == small) << mode;
        // The zoom and a 2x screen combine: at 150 % the picture is drawn at 3 image
        // pixels to a logical one.
        w.ui().pic->setPixelRatio(2.0);
        w.zoom().setZoomPercent(150);
        QApplication::processEvents();
        EXPECT_EQ(w.ui().pic->pixelRatio(), 3.0) << mode;
        EXPECT_TRUE(w.image().convertToFormat(QImage::Format_RGB32) == freshDiagram(w.f(), 3.0)) << mode;
        // A move back to a 1x screen draws it again at 1.5.
        const int redraws = w.f().redrawCount();
        w.ui().pic->setPixelRatio(1.0);
        QApplication::processEvents();
        EXPECT_EQ(w.f().redrawCount(), redraws + 1) << mode;
        EXPECT_TRUE(w.image().convertToFormat(QImage::Format_RGB32) == freshDiagram(w.f(), 1.5)) << mode;
    }
}

TEST(Form1Zoom, TheZoomActionsStepAndAResizePicksTheLargestStepThatFits)
{
    ZoomWindow w;
    const QSize designed = w.form->size();
    auto* in = w.form->findChild<QAction*>(QStringLiteral("actionZoomIn"));
    auto* out = w.form->findChild<QAction*>(QStringLiteral("actionZoomOut"));
    auto* reset = w.form->findChild<QAction*>(QStringLiteral("actionZoomReset"));
    ASSERT_TRUE(in && out && reset);
    for (int k = 0; k < 8; ++k)
        in->trigger();
    EXPECT_EQ(w.zoom().zoomPercent(), 300);
    EXPECT_FALSE(in->isEnabled());
    out->trigger();
    EXPECT_EQ(w.zoom().zoomPercent(), 250);
    reset->trigger();
    EXPECT_EQ(w.zoom().zoomPercent(), 100);
    EXPECT_FALSE(out->isEnabled());

    w.form->show();
    // The shared drags, then two past 200 % on one side only.
    std::vector<testsupport::ResizeDrag> drags(std::begin(testsupport::kResizeDrags), std::end(testsupport::kResizeDrags));
    drags.push_back({2.6, 2.4, 200});
    drags.push_back({2.49, 2.6, 200});
    for (const auto& d : drags) {
        const int redraws = w.f().redrawCount();
        w.form->resize(int(designed.width() * d.widthTimes), int(designed.height() * d.heightTimes));
        QApplication::processEvents();
        EXPECT_EQ(w.zoom().zoomPercent(), d.step) << d.widthTimes << " x " << d.heightTimes;
        EXPECT_NEAR(w.ui().pic->width(), 297 * d.step / 100.0, 1.0) << d.widthTimes << " x " << d.heightTimes;
        // The diagram is drawn again only when the step changes.
        EXPECT_LE(w.f().redrawCount() - redraws, 1);
    }
    // The design centred in a window larger than the step: at 200 % in 2.6 x 2.4 of the
    // design, pic (at 255, 210 twips) lies half the spare width and height in.
    w.form->resize(int(designed.width() * 2.6), int(designed.height() * 2.4));
    QApplication::processEvents();
    const QSize spare = w.form->size() - designed * 2;
    EXPECT_NEAR(w.ui().pic->x(), spare.width() / 2 + 255 / 15.0 * 2, 1.0);
    EXPECT_NEAR(w.ui().pic->y(), spare.height() / 2 + 210 / 15.0 * 2, 1.0);
    // Never below the design.
    w.form->resize(designed.width() / 2, designed.height() / 3);
    QApplication::processEvents();
    EXPECT_GE(w.form->width(), designed.width());
    EXPECT_GE(w.form->height(), designed.height());
    EXPECT_EQ(w.zoom().zoomPercent(), 100);
    w.form->hide();
}

TEST(Form1Zoom, AWindowMadeAtAKeptZoomDrawsTheSameDiagram)
{
    OwnSettings settings;
    ZoomWindow designed;
    const orlinde::Form1State at100 = designed.form->state();
    // The designed box: 4455 twips square, so the centre is at 2227.5 twips each way.
    EXPECT_EQ(at100.diagCenterX, 2227.5f);
    EXPECT_EQ(at100.diagCenterY, 2227.5f);
    const QImage small = freshDiagram(designed.f(), 1.0);

    settings.write("[zoom]\nForm1=150\n");
    Window kept;
    ASSERT_EQ(kept.form->zoom()->zoomPercent(), 150);
    EXPECT_EQ(kept.form->state().diagCenterX, at100.diagCenterX);
    EXPECT_EQ(kept.form->state().diagCenterY, at100.diagCenterY);
    EXPECT_EQ(kept.form->state().diagRadius, at100.diagRadius);
    EXPECT_TRUE(kept.image().convertToFormat(QImage::Format_RGB32) == freshDiagram(kept.f(), 1.5));
    // Back at 100 % it is the designed window's picture.
    kept.form->zoom()->setZoomPercent(100);
    EXPECT_TRUE(kept.image().convertToFormat(QImage::Format_RGB32) == small);
}

// The twips the box reports for a press at a widget pixel.
QPointF pressAt(Window& w, QPoint widgetPixel, Qt::KeyboardModifiers modifiers)
{
    QSignalSpy down(w.ui().pic, &platform::PictureBox::mouseDown);
    QTest::mousePress(w.ui().pic, Qt::LeftButton, modifiers, widgetPixel);
    EXPECT_EQ(down.count(), 1);
    const QPointF twips = down.isEmpty() ? QPointF() : QPointF(down[0][2].toDouble(), down[0][3].toDouble());
    return twips;
}

// A move of the pointer to a widget pixel with `buttons` held.
void dragTo(Window& w, QPoint widgetPixel, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(widgetPixel), QPointF(w.ui().pic->mapToGlobal(widgetPixel)),
                     Qt::NoButton, buttons, modifiers);
    QApplication::sendEvent(w.ui().pic, &move);
}

TEST(Form1Zoom, TheMouseReadsTheSameAnglesAtEveryZoom)
{
    // Points of the diagram on whole pixels at 100 %, 200 % and 300 %: (px, py) logical
    // pixels inside the border, which is 2 pixels at 100 % and 2 z pixels at z.
    const struct {
        int px, py;
        const char* readout;   // from the centre at 148.5, 148.5: atan2 by hand
    } points[] = {
        {100, 100, "Zn=045"},   // up and to the left: half way from N to Z
        {197, 100, "Zn=135"},   // up and to the right
        {197, 197, "Zn=225"},   // down and to the right
    };
    for (const auto& p : points) {
        QString readAt100, hourAngleAt100;
        for (const int step : {100, 200, 300}) {
            ZoomWindow w;
            w.form->show();
            w.zoom().setZoomPercent(step);
            const int z = step / 100;
            const QPoint pixel(2 * z + p.px * z, 2 * z + p.py * z);
            const QPointF twips = pressAt(w, pixel, Qt::ControlModifier);
            EXPECT_DOUBLE_EQ(twips.x(), p.px * 15.0) << step;
            EXPECT_DOUBLE_EQ(twips.y(), p.py * 15.0) << step;
            const QString readout = w.ui().lblTheta->caption();
            EXPECT_EQ(readout.left(3), QStringLiteral("Zn=")) << step;
            if (step == 100)
                readAt100 = readout;
            EXPECT_EQ(readout, readAt100) << step;
            EXPECT_EQ(QStringLiteral("Zn=") + w.ui().Z->text(), readout) << step;
            // The guide line from the centre to the point, in the box's twips.
            EXPECT_EQ(w.ui().guideLine->x1(), 2227.5);
            EXPECT_EQ(w.ui().guideLine->x2(), p.px * 15.0);
            // The read-out label where it was designed, at the zoom.
            EXPECT_NEAR(w.ui().lblTheta->x(), 30 / 15.0 * z, 1.0);
            EXPECT_NEAR(w.ui().lblTheta->width(), 1920 / 15.0 * z, 1.0);
            // Dragged with the right button to the mirror image of the point below the
            // horizon, Shift held: the meridian angle it marks goes into t.
            const QPoint mirror(pixel.x(), 2 * z + (297 - p.py) * z);
            dragTo(w, mirror, Qt::LeftButton | Qt::RightButton, Qt::ShiftModifier);
            const QString hourAngle = w.ui().lblTheta->caption();
            EXPECT_EQ(hourAngle.left(2), QStringLiteral("t=")) << step;
            EXPECT_EQ(QStringLiteral("t=") + w.ui().t->text(), hourAngle) << step;
            if (step == 100)
                hourAngleAt100 = hourAngle;
            EXPECT_EQ(hourAngle, hourAngleAt100) << step;
            EXPECT_EQ(w.ui().guideLine->y2(), (297 - p.py) * 15.0) << step;
            QTest::mouseRelease(w.ui().pic, Qt::LeftButton, Qt::ControlModifier, mirror);
            w.form->hide();
        }
        EXPECT_EQ(readAt100.toStdString(), p.readout);
    }
}

TEST(Form1Zoom, AScreenshotOrAnExportIsAt100PercentWhateverWasKept)
{
    OwnSettings settings;
    settings.write("[zoom]\nForm1=200\n");
    QTemporaryDir out;
    const QString png = QDir(out.path()).filePath(QStringLiteral("diagram.png"));
    const struct {
        QStringList arguments;
        int percent;
    } runs[] = {
        {{QStringLiteral("orlinde"), QStringLiteral("--export"), png}, 100},
        {{QStringLiteral("orlinde"), QStringLiteral("--screenshot"), png}, 100},
        {{QStringLiteral("orlinde"), QStringLiteral("--lat"), QStringLiteral("40N")}, 200},
    };
    for (const auto& run : runs) {
        orlinde::CommandLine commandLine;
        QString text;
        QTextStream stream(&text);
        ASSERT_FALSE(commandLine.parse(run.arguments, stream, stream).exitNow) << text.toStdString();
        orlinde::Form1 form(nullptr, commandLine.wantsDesignedZoom() ? suite::StartZoom::Designed
                                                                       : suite::StartZoom::Kept);
        EXPECT_EQ(form.zoom()->zoomPercent(), run.percent) << run.arguments.join(' ').toStdString();
        commandLine.apply(form, stream);
    }
    // The export is the designed picture, 293 pixels inside the border.
    EXPECT_EQ(QImage(png).size(), QSize(293, 293));
    // And what the user keeps is still theirs.
    EXPECT_EQ(platform::savedZoomPercent(QStringLiteral("Form1")), 200);
}

// Pictures for a person to look at: with ORLINDE_SCREENSHOT_DIR set, the window in each
// display mode at 100 % and 200 % (docs/screenshots/orlinde-*.png were saved so, on the
// offscreen platform the baselines are taken on).
TEST(Form1Zoom, SavesScreenshotsAt100And200Percent)
{
    const QString dir = qEnvironmentVariable("ORLINDE_SCREENSHOT_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "ORLINDE_SCREENSHOT_DIR not set";
    QDir().mkpath(dir);
    const struct {
        const char* caption;
        const char* file;
    } modes[] = {{"Meridian", "orlinde-meridian"}, {"Time", "orlinde-time"}, {"Great Circle", "orlinde-sailing"}};
    for (const auto& m : modes) {
        ZoomWindow w;
        w.showMode(m.caption);
        w.form->show();
        for (const int step : {100, 200}) {
            w.zoom().setZoomPercent(step);
            // A real X server answers the new size in its own time.
            QTest::qWait(200);
            const QString name = QStringLiteral("%1-%2.png").arg(QLatin1String(m.file)).arg(step);
            EXPECT_TRUE(w.form->grab().save(QDir(dir).filePath(name))) << name.toStdString();
        }
    }
}

} // namespace
