// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the Sight window for a person to look at: with ORLINDE_SCREENSHOT_DIR set,
// the window of the worked Sun sight, and one with a field in error, are saved there as
// PNGs (run under a real X server to see real widgets).
#include <QDir>
#include <gtest/gtest.h>
#include "sight_fixture.h"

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
}

} // namespace
