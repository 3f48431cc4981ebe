// SPDX-License-Identifier: GPL-3.0-or-later
// The one QApplication of a test process. Tests run headless: without a platform
// chosen by the caller, the offscreen one is used. A test run keeps out of the user's
// configuration folder: Qt's file dialogs write their history to QtProject.conf there.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include "platform/settings.h"
#include "suite/fonts.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Before the application reads it; the programs a test starts inherit it.
    QTemporaryDir configHome;
    if (!configHome.isValid())
        return 1;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome.path()));
    QApplication app(argc, argv);
    suite::installDesignFonts();
    // The settings of a test run are its own, never the user's: each process starts empty.
    QTemporaryDir settingsDir;
    if (settingsDir.isValid())
        platform::useSettingsFile(settingsDir.filePath(QStringLiteral("settings.ini")));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
