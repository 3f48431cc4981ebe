// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the window after self-test steps 7, 15, 23 and 31, for a person to look
// at. Runs only when VARNABY_SCREENSHOTS names a folder (under Xvfb:
// xvfb-run -a env QT_QPA_PLATFORM=xcb VARNABY_SCREENSHOTS=/tmp/shots varnaby_tests).
#include <QApplication>
#include <QDir>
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
