// SPDX-License-Identifier: GPL-3.0-or-later
// Build tool: renders a program's SVG icon at the sizes its windows use, so that the
// programs carry ready pixels and neither parse SVG nor decode PNG when they start.
//   iconpixels ICON.svg OUTPUT_FOLDER NAME SIZE...   writes OUTPUT_FOLDER/NAME-SIZE.argb
// Each file is the square's pixels as they lie in a QImage of the format
// ARGB32_Premultiplied, rows top to bottom, no header (the name gives the side).
#include <cstdio>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include "platform/files/checkedfile.h"

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 5) {
        std::fprintf(stderr, "usage: iconpixels ICON.svg OUTPUT_FOLDER NAME SIZE...\n");
        return 2;
    }
    QSvgRenderer renderer(args[1]);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "iconpixels: %s is not an SVG picture\n", qPrintable(args[1]));
        return 1;
    }
    const QDir folder(args[2]);
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "iconpixels: cannot make the folder %s\n", qPrintable(args[2]));
        return 1;
    }
    for (qsizetype k = 4; k < args.size(); ++k) {
        bool ok = false;
        const int side = args[k].toInt(&ok);
        if (!ok || side < 1 || side > 1024) {
            std::fprintf(stderr, "iconpixels: %s is no icon size\n", qPrintable(args[k]));
            return 2;
        }
        // Drawn as QIcon's SVG engine draws it: the whole picture on a transparent square.
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            renderer.render(&painter);
        }
        const QString file = folder.filePath(QStringLiteral("%1-%2.argb").arg(args[3]).arg(side));
        const QByteArray pixels(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
        if (const auto written = platform::writeFileWhole(file, pixels); !written) {
            std::fprintf(stderr, "iconpixels: cannot write %s: %s\n", qPrintable(file), qPrintable(written.error));
            return 1;
        }
    }
    return 0;
}
