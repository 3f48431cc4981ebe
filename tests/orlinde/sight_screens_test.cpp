// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the Sight window for a person to look at: with ORLINDE_SCREENSHOT_DIR set,
// the window of the worked Sun sight, one with a field in error, and one with a log of an
// evening's sights are saved there as PNGs (run under a real X server to see real widgets).
#include <QDir>
#include <gtest/gtest.h>
#include "sight_fixture.h"
#include "sight_log_fixture.h"

namespace {

TEST(SightScreens, SavesTheSightWindow)
{
    const QString dir = qEnvironmentVariable("ORLINDE_SCREENSHOT_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "ORLINDE_SCREENSHOT_DIR not set";
    QDir().mkpath(dir);
    sighttest::SightBench b;
    QApplication::processEvents();
    EXPECT_TRUE(b.sight->grab().save(QDir(dir).filePath(QStringLiteral("sight.png"))));
    b.s().sightFill->press();
    b.f().show();
    QApplication::processEvents();
    EXPECT_TRUE(b.f().grab().save(QDir(dir).filePath(QStringLiteral("sight-diagram.png"))));
    b.s().sightHs->setText(QStringLiteral("twenty"));
    b.s().sightDate->setText(QStringLiteral("2026-02-30"));
    QApplication::processEvents();
    EXPECT_TRUE(b.sight->grab().save(QDir(dir).filePath(QStringLiteral("sight-errors.png"))));

    sightlogtest::LogBench evening;
    evening.add("Intercept", "Kochab", "19:30:00", "42 05");
    evening.add("Intercept", "Regulus", "19:35:00", "38 40");
    evening.s().sightHeight->setText(QStringLiteral("3"));
    evening.add("Intercept", "Betelgeuse", "19:40:00", "43 50");
    evening.add("Polaris", "Polaris", "19:42:00", "50 17");
    evening.s().sightLog->setListIndex(3);
    QApplication::processEvents();
    EXPECT_TRUE(evening.sight->grab().save(QDir(dir).filePath(QStringLiteral("sight-log.png"))));
}

} // namespace
