#include "platform/programenv.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFileInfo>

namespace platform {

namespace {
bool waitShown = false;
}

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

QString commandLine()
{
    return QCoreApplication::arguments().mid(1).join(QLatin1Char(' '));
}

void beep()
{
    QApplication::beep();
}

void setWaitPointer(bool on)
{
    if (on == waitShown)
        return;
    waitShown = on;
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

bool waitPointerShown()
{
    return waitShown;
}

WaitPointer::WaitPointer()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitPointer::~WaitPointer()
{
    QApplication::restoreOverrideCursor();
}

} // namespace platform
