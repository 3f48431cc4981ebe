#include "platform/programenv.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QDir>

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
