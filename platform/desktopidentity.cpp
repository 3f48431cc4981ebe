// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktopidentity.h"

#include <QDir>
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
    // Ready pixels at each size a window asks for: an SVG would load Qt's SVG icon
    // engine and be parsed and drawn at start-up.
    QIcon icon;
    const QDir compiledIn(QStringLiteral(":/icons"));
    for (const QString& png : compiledIn.entryList({program + QStringLiteral("-*.png")}, QDir::Files)) {
        // "<program>-<side>.png": the size given, so that no file is opened to learn it.
        const int side = png.mid(program.size() + 1).chopped(4).toInt();
        icon.addFile(compiledIn.filePath(png), side > 0 ? QSize(side, side) : QSize());
    }
    if (icon.isNull())
        icon = QIcon::fromTheme(id);
    if (!icon.isNull())
        QGuiApplication::setWindowIcon(icon);
}

} // namespace platform
