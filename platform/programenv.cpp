// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/programenv.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>

namespace platform {

namespace {
// Passes the command line, the beep and the wait pointer on to Qt; waitShown tracks only
// setWaitPointer(), not WaitPointer objects.
bool waitShown = false;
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
    // Qt stacks override cursors, so a second push would outlast the one restore.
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
