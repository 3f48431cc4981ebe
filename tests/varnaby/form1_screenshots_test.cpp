// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the window after self-test steps 7, 15, 23 and 31, and of the window with
// the docs' example plot at 100 % and 200 % (varnaby-100.png, varnaby-200.png), for a
// person to look at. Runs only when VARNABY_SCREENSHOTS names a folder (under Xvfb,
// from the source tree's top folder: xvfb-run -a env QT_QPA_PLATFORM=xcb
// VARNABY_SCREENSHOTS=docs/screenshots build/tests/varnaby_tests --gtest_filter='Screenshots.*').
#include <QApplication>
#include <QDir>
#include <QSettings>
#include "platform/settings.h"
#include "suite/formzoom.h"
#include <gtest/gtest.h>
#include "form1_fixture.h"

using namespace varnabytest;

TEST(Screenshots, SelfTestSteps)
{
    const QString folder = qEnvironmentVariable("VARNABY_SCREENSHOTS");
    if (folder.isEmpty())
        GTEST_SKIP() << "VARNABY_SCREENSHOTS is not set";
    QDir().mkpath(folder);
    Window w("TEST");
    w.f().show();
    QApplication::processEvents();
    for (int step = 0; step <= 31; ++step) {
        w.f().selfTestStep();
        if (step % 8 == 7) {
            QApplication::processEvents();
            const QString name = QDir(folder).filePath(QStringLiteral("selftest-step%1.png").arg(step));
            EXPECT_TRUE(w.f().grab().save(name)) << name.toStdString();
            EXPECT_TRUE(w.image().save(QDir(folder).filePath(QStringLiteral("sheet-step%1.png").arg(step))));
        }
    }
    EXPECT_EQ(w.messages.size(), 4);
}

TEST(Screenshots, ExamplePlotAtOneAndTwoTimes)
{
    const QString folder = qEnvironmentVariable("VARNABY_SCREENSHOTS");
    if (folder.isEmpty())
        GTEST_SKIP() << "VARNABY_SCREENSHOTS is not set";
    QDir().mkpath(folder);
    // The docs' example plot: run from the source tree's top folder, or name it in
    // VARNABY_SCREENSHOT_PLOT.
    QString plot = qEnvironmentVariable("VARNABY_SCREENSHOT_PLOT");
    if (plot.isEmpty())
        plot = QStringLiteral("docs/example-plot.txt");
    platform::settingsStore().clear();
    Window w;
    ASSERT_TRUE(w.f().loadPlotFile(plot)) << plot.toStdString();
    w.f().show();
    // The reference point on the fix, and the pointer 3 miles south-east of it: the red
    // box, its name and the read-out show. As a click would, without plotting.
    const varnaby::Form1State& st = w.st();
    const QPointF fix = varnaby::latLonToSheet(st.sheet, st.mid, 38 + 8.1 / 60, 122 + 11.3 / 60);
    w.f().handlePointer(Qt::LeftButton, Qt::NoModifier, fix.x(), fix.y());
    const double mile = st.sheet.latMinuteLen;
    w.f().handlePointer(Qt::NoButton, Qt::NoModifier, fix.x() + 2.1 * mile, fix.y() + 2.1 * mile);
    for (const int step : {100, 200}) {
        w.f().zoom()->setZoomPercent(step);
        QApplication::processEvents();
        const QString name = QDir(folder).filePath(QStringLiteral("varnaby-%1.png").arg(step));
        EXPECT_TRUE(w.f().grab().save(name)) << name.toStdString();
    }
    w.f().zoom()->setZoomPercent(100);
    platform::settingsStore().clear();
    EXPECT_TRUE(w.messages.isEmpty());
}
