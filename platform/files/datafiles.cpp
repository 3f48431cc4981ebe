// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/datafiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace platform {

QString programFolder()
{
    QString folder = QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
    while (folder.size() > 1 && (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\'))))
        folder.chop(1);
    return folder;
}

// The installed data folder as seen from the executables' folder; the build sets it from
// the install layout (bin and share under one prefix unless configured otherwise).
#ifndef SUITE_DATA_FROM_BIN
#define SUITE_DATA_FROM_BIN "../share/celestial-navigation-suite"
#endif

QString installedDataFolder(const QString& folder, const QString& program)
{
    const QString path = QDir::cleanPath(QDir(QDir::fromNativeSeparators(folder)).filePath(QStringLiteral(SUITE_DATA_FROM_BIN)) + QLatin1Char('/') + program);
    return QDir::toNativeSeparators(path);
}

QString dataFilePathFrom(const QString& folder, const QString& program, const QString& name)
{
    const QString beside = folder + QDir::separator() + name;
    if (QFileInfo(beside).isFile())
        return beside;
    const QString installed = installedDataFolder(folder, program) + QDir::separator() + name;
    if (QFileInfo(installed).isFile())
        return installed;
    return beside;
}

QString dataFilePath(const QString& program, const QString& name)
{
    return dataFilePathFrom(programFolder(), program, name);
}

} // namespace platform
