// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktopidentity.h"

#include <QFile>
#include <QGuiApplication>
#include <QIcon>

// The build sets the prefix from packaging/; a file compiled outside it uses the default.
#ifndef SUITE_APP_ID_PREFIX
#define SUITE_APP_ID_PREFIX "io.github.celestialnavsuite"
#endif

namespace platform {

QString applicationId(const QString& program)
{
    return QStringLiteral(SUITE_APP_ID_PREFIX) + QLatin1Char('.') + program;
}

void announceToDesktop(const QString& program)
{
    const QString id = applicationId(program);
    QGuiApplication::setDesktopFileName(id);
    const QString compiledIn = QStringLiteral(":/icons/%1.svg").arg(program);
    const QIcon icon = QFile::exists(compiledIn) ? QIcon(compiledIn) : QIcon::fromTheme(id);
    if (!icon.isNull())
        QGuiApplication::setWindowIcon(icon);
}

} // namespace platform
