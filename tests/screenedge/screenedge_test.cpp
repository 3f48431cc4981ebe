// SPDX-License-Identifier: GPL-3.0-or-later
// The windows on a 1024 x 768 screen (smallscreen.json), smaller than their largest
// zoom (the quiz menu's 300 % fits): a kept zoom that no longer fits is lowered when
// the window is made, no zoom
// step, key or drag makes a window larger than the screen, and a window is kept wholly
// on it, however it was placed.
#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QTest>
#include <functional>
#include <memory>
#include <gtest/gtest.h>
#include "orlinde/form1.h"
#include "platform/files/datafiles.h"
#include "platform/settings.h"
#include "suite/formzoom.h"
#include "suite/zoomsteps.h"
#include "tallowin/horizonsquiz.h"
#include "tallowin/quizmenu.h"
#include "tallowin/quizprogram.h"
#include "tallowin/randomsource.h"
#include "tallowin/soundoutput.h"
#include "varnaby/form1.h"

namespace {

QRect screenRect() { return QGuiApplication::primaryScreen()->availableGeometry(); }

suite::FormZoom* zoomOf(const QWidget& w) { return w.findChild<suite::FormZoom*>(QStringLiteral("formZoom")); }

struct Case {
    const char* name;
    const char* form;   // the objectName its zoom is kept under
    std::function<std::unique_ptr<QWidget>()> make;
};

tallowin::QuizProgram& quizProgram()
{
    static tallowin::QuizProgram program(platform::programFolder(), nullptr,
                                         std::make_unique<tallowin::ProgramRandom>());
    return program;
}

const std::vector<Case>& cases()
{
    static const std::vector<Case> all = {
        {"orlinde", "Form1", [] { return std::make_unique<orlinde::Form1>(); }},
        {"varnaby", "Form1", [] { return std::make_unique<varnaby::Form1>(); }},
        {"tallowin menu", "Form4", [] { return std::make_unique<tallowin::QuizMenu>(quizProgram()); }},
        {"tallowin horizons", "Form2", [] { return std::make_unique<tallowin::HorizonsQuiz>(quizProgram()); }},
    };
    return all;
}

// The window shown, its frame wholly on the screen.
void expectOnScreen(QWidget& w)
{
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QApplication::processEvents();
    const QRect frame = w.frameGeometry();
    EXPECT_TRUE(screenRect().contains(frame)) << "frame " << frame.x() << "," << frame.y() << " " << frame.width()
                                              << "x" << frame.height();
}

// On the screen, and at the largest step whose window would be: the next step's would
// not, or there is none.
void expectOnScreenAtTheLargestStep(QWidget& w)
{
    expectOnScreen(w);
    const suite::FormZoom& zoom = *zoomOf(w);
    const int next = suite::nextZoomStep(zoom.zoomPercent());
    if (next != zoom.zoomPercent()) {
        const QSize larger = suite::zoomedSize(zoom.designedSize(), next) + (w.frameGeometry().size() - w.size());
        EXPECT_FALSE(larger.width() <= screenRect().width() && larger.height() <= screenRect().height())
            << "the next step " << next << " would fit too";
    }
}

TEST(ScreenEdge, TheScreenIsTheSmallOne)
{
    EXPECT_EQ(screenRect().size(), QSize(1024, 768));
}

TEST(ScreenEdge, AKeptZoomThatNoLongerFitsIsLoweredAtStartUpAndStaysKeptForALargerScreen)
{
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(platform::saveZoomPercent(QString::fromLatin1(c.form), 300));
        std::unique_ptr<QWidget> w = c.make();
        const int lowered = zoomOf(*w)->zoomPercent();
        expectOnScreenAtTheLargestStep(*w);
        EXPECT_EQ(platform::savedZoomPercent(QString::fromLatin1(c.form)), 300) << "shown at " << lowered;
        // The user's own step is kept.
        zoomOf(*w)->setZoomPercent(100);
        EXPECT_EQ(platform::savedZoomPercent(QString::fromLatin1(c.form)), 100);
    }
}

TEST(ScreenEdge, NoStepKeyOrDragGoesPastTheScreen)
{
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QWidget> w = c.make();
        suite::FormZoom& zoom = *zoomOf(*w);
        zoom.setZoomPercent(100);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        // Zoom In until it stops: it stops at the screen's edge and is then disabled.
        for (int k = 0; k < 8; ++k)
            zoom.zoomInAction()->trigger();
        expectOnScreenAtTheLargestStep(*w);
        EXPECT_FALSE(zoom.zoomInAction()->isEnabled());
        const int top = zoom.zoomPercent();
        zoom.setZoomPercent(300);
        EXPECT_EQ(zoom.zoomPercent(), top);
        expectOnScreenAtTheLargestStep(*w);
        // A drag past the screen's edge: the design at the largest step that fits the screen.
        zoom.setZoomPercent(100);
        w->resize(3000, 2000);
        QApplication::processEvents();
        EXPECT_EQ(zoom.zoomPercent(), top);
        zoom.setZoomPercent(100);
    }
}

TEST(ScreenEdge, AWindowIsKeptWhollyOnTheScreen)
{
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QWidget> w = c.make();
        suite::FormZoom& zoom = *zoomOf(*w);
        // Placed off the screen, then shown.
        w->move(5000, 4000);
        expectOnScreen(*w);
        // Near the far corner, then zoomed: it grows back onto the screen.
        w->move(screenRect().right() - w->frameGeometry().width(), screenRect().bottom() - w->frameGeometry().height());
        QApplication::processEvents();
        zoom.zoomInAction()->trigger();
        EXPECT_EQ(zoom.zoomPercent(), 125);
        expectOnScreen(*w);
        zoom.setZoomPercent(100);
    }
}

} // namespace
