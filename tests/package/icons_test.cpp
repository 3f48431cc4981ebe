// SPDX-License-Identifier: GPL-3.0-or-later
// The programs' icons: each is a valid square SVG that draws a figure at menu size, and
// no two are alike.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <gtest/gtest.h>

namespace {

const char* const programs[] = {"orlinde", "tallowin", "varnaby"};

QString iconPath(const char* program)
{
    return QDir(QStringLiteral(SUITE_PACKAGING_DIR)).filePath(QStringLiteral("icons/%1.svg").arg(QLatin1String(program)));
}

// The icon drawn on a transparent square of `side` pixels.
QImage drawn(const char* program, int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(iconPath(program));
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

double coveredShare(const QImage& image)
{
    int covered = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            covered += qAlpha(image.pixel(x, y)) > 0;
    return double(covered) / (image.width() * image.height());
}

} // namespace

TEST(ProgramIcons, EachIsASquareSvgThatFillsMostOfItsSquare)
{
    for (const char* program : programs) {
        QSvgRenderer renderer(iconPath(program));
        ASSERT_TRUE(renderer.isValid()) << program << ": " << iconPath(program).toStdString();
        EXPECT_EQ(renderer.viewBoxF().width(), renderer.viewBoxF().height()) << program;
        // Drawn at a menu's size, a figure rather than a speck or a blank square.
        const double share = coveredShare(drawn(program, 48));
        EXPECT_GT(share, 0.5) << program << " covers " << share;
    }
}

TEST(ProgramIcons, NoTwoAreAlike)
{
    for (int i = 0; i < 3; ++i)
        for (int j = i + 1; j < 3; ++j)
            EXPECT_NE(drawn(programs[i], 48), drawn(programs[j], 48)) << programs[i] << " and " << programs[j];
}
