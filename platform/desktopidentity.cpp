// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktopidentity.h"

#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QResource>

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
    // Ready pixels at each size a window asks for, read where they lie in the program:
    // an SVG would load Qt's SVG icon engine and be parsed and drawn, a PNG decoded.
    QIcon icon;
    const QDir compiledIn(QStringLiteral(":/icons"));
    for (const QString& name : compiledIn.entryList({program + QStringLiteral("-*.argb")}, QDir::Files)) {
        // "<program>-<side>.argb": side x side premultiplied ARGB32 pixels.
        const int side = name.mid(program.size() + 1).chopped(5).toInt();
        const QResource pixels(compiledIn.filePath(name));
        if (side <= 0 || side > 1024 || pixels.compressionAlgorithm() != QResource::NoCompression
            || pixels.size() != qint64(side) * side * 4)
            continue;
        const QImage image(pixels.data(), side, side, side * 4, QImage::Format_ARGB32_Premultiplied);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    if (icon.isNull())
        icon = QIcon::fromTheme(id);
    if (!icon.isNull())
        QGuiApplication::setWindowIcon(icon);
}

} // namespace platform
