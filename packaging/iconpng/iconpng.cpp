// SPDX-License-Identifier: GPL-3.0-or-later
// Build tool: renders a program's SVG icon to PNG files at the sizes its windows use, so
// that the programs carry ready pixels and parse no SVG when they start.
//   iconpng ICON.svg OUTPUT_FOLDER NAME SIZE...   writes OUTPUT_FOLDER/NAME-SIZE.png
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
        std::fprintf(stderr, "usage: iconpng ICON.svg OUTPUT_FOLDER NAME SIZE...\n");
        return 2;
    }
    QSvgRenderer renderer(args[1]);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "iconpng: %s is not an SVG picture\n", qPrintable(args[1]));
        return 1;
    }
    const QDir folder(args[2]);
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "iconpng: cannot make the folder %s\n", qPrintable(args[2]));
        return 1;
    }
    for (qsizetype k = 4; k < args.size(); ++k) {
        bool ok = false;
        const int side = args[k].toInt(&ok);
        if (!ok || side < 1 || side > 1024) {
            std::fprintf(stderr, "iconpng: %s is no icon size\n", qPrintable(args[k]));
            return 2;
        }
        // Drawn as QIcon's SVG engine draws it: the whole picture on a transparent square.
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            renderer.render(&painter);
        }
        const QString file = folder.filePath(QStringLiteral("%1-%2.png").arg(args[3]).arg(side));
        if (const auto written = platform::writeImageFile(file, image, "png"); !written) {
            std::fprintf(stderr, "iconpng: cannot write %s: %s\n", qPrintable(file), qPrintable(written.error));
            return 1;
        }
    }
    return 0;
}
