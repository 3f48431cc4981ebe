// SPDX-License-Identifier: GPL-3.0-or-later
// The one QApplication of a test process. Tests run headless: without a platform
// chosen by the caller, the offscreen one is used, on a large screen. A test run keeps out of the user's
// configuration folder: Qt's file dialogs write their history to QtProject.conf there.
#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include "platform/programenv.h"
#include "platform/settings.h"
#include "suite/fonts.h"

int main(int argc, char** argv)
{
    // Before the application reads it; the programs a test starts inherit it.
    QTemporaryDir configHome;
    if (!configHome.isValid())
        return 1;
    // The offscreen platform's screen is 800 x 800 unless told: a test run gets one of a
    // large desktop's size, so that every window reaches its largest zoom on it as on
    // such a desktop. A test of the screen's edge names a small screen of its own.
    if (!platform::useLargeOffscreenScreen(configHome.path()))
        return 1;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome.path()));
    // Qt's own file dialogs, which the tests answer through their widgets, in this process
    // and in the programs it starts.
    qputenv("SUITE_QT_FILE_DIALOGS", "1");
    QApplication app(argc, argv);
    suite::installDesignFonts();
    // The settings of a test run are its own, never the user's: each process starts empty.
    QTemporaryDir settingsDir;
    if (settingsDir.isValid())
        platform::useSettingsFile(settingsDir.filePath(QStringLiteral("settings.ini")));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
