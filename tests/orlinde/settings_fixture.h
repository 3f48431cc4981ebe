// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A settings file of one test's own (platform/settings.h), written as a person or a
// fault might have left it; the test process's own file again when it goes.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include "platform/settings.h"

namespace settingstest {

struct OwnSettings {
    OwnSettings() : before(platform::settingsStore().fileName()) { platform::useSettingsFile(path()); }
    ~OwnSettings() { platform::useSettingsFile(before); }
    QString path() const { return QDir(dir.path()).filePath(QStringLiteral("settings.ini")); }
    void write(const QByteArray& bytes) const
    {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(bytes), bytes.size());
        f.close();
        // Read again from the file as it now is.
        platform::useSettingsFile(path());
    }
    QString before;   // the test process's own file
    QTemporaryDir dir;
};

} // namespace settingstest
