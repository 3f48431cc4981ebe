// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/programenv.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFile>

namespace platform {

namespace {
// Whether setWaitPointer() has its one cursor on Qt's override stack; WaitPointer objects push and
// pop without touching it.
bool waitShown = false;
}

bool useLargeOffscreenScreen(const QString& folder)
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    // An exact match: a value such as offscreen:configfile=x counts as another platform and is
    // kept, with true returned and no file written.
    if (!platform.isEmpty() && platform != "offscreen")
        return true;
    QFile screens(QDir(folder).filePath(QStringLiteral("offscreen-screens.json")));
    // flush() brings out a write error that buffering would hide; the variable is set only after
    // it succeeds.
    if (!screens.open(QIODevice::WriteOnly) ||
        screens.write(R"({"screens": [{"name": "large", "x": 0, "y": 0, "width": 4000, "height": 3000,)"
                      R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})") < 0 || !screens.flush())
        return false;
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens.fileName()));
    return true;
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
    // Qt stacks override cursors, so a second push would need a second restore.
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
