// SPDX-License-Identifier: GPL-3.0-or-later
// The SVG surface writes a file that parses as SVG, holds the drawn text and keeps the
// screen's 15 twips a pixel; a file that cannot be written is reported.
#include <QDir>
#include <QFile>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include "platform/surface/svgsurface.h"

using namespace platform;

namespace {

// A default-constructed value stands for a file that could not be read: valid stays false, the
// strings are null and paths is 0.
struct SvgContents {
    bool valid = false;
    QString width, height, viewBox;
    QStringList texts;
    int paths = 0;   // lines and curves arrive as <path> or <polyline> elements
};

// Walks the XML once from start to end and collects as it goes. A file that cannot be opened
// returns the defaults, so callers check valid before they trust the rest.
SvgContents readSvg(const QString& path)
{
    SvgContents out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return out;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (!xml.readNext() || !xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("svg")) {
            out.width = xml.attributes().value("width").toString();
            out.height = xml.attributes().value("height").toString();
            out.viewBox = xml.attributes().value("viewBox").toString();
        } else if (name == QLatin1String("text")) {
            // Reads on to the closing tag. IncludeChildElements takes in text nested in child
            // elements, which would otherwise raise a parse error and turn valid false.
            // simplified() trims the ends and folds runs of white space, so the text can be
            // compared as a plain string.
            out.texts << xml.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
        } else if (name == QLatin1String("path") || name == QLatin1String("polyline")) {
            ++out.paths;
        }
    }
    // Read after the loop because atEnd() is also true once an error stops the parser; only
    // hasError() tells a complete document from a broken one.
    out.valid = !xml.hasError();
    return out;
}

} // namespace

TEST(SvgSurface, WritesTheLineAndTextAsSvg)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("diagram.svg");
    {
        // The inner block destroys the surface before the file is read back below.
        SvgSurface svg(path, 400, 300, QStringLiteral("Meridian diagram"));
        EXPECT_NEAR(svg.scaleWidth(), 400 * 15.0, 1e-9) << "15 twips a pixel, as on screen";
        EXPECT_NEAR(svg.scaleHeight(), 300 * 15.0, 1e-9);
        EXPECT_EQ(svg.point(100, 100), -1);
        // Coordinates are twips: divided by 15, the line runs from pixel (20, 20) to (300, 200),
        // and the circle is centred at (200, 150) with a radius of 80.
        EXPECT_TRUE(svg.line(300, 300, 4500, 3000));
        EXPECT_TRUE(svg.circle(3000, 2250, 1200));
        svg.setCurrentX(600);
        svg.setCurrentY(3600);
        EXPECT_TRUE(svg.print(QStringLiteral("Z 030")));
        EXPECT_GT(svg.textWidth(QStringLiteral("Z 030")), 0.0);
        EXPECT_FALSE(QFile::exists(path)) << "written whole at the end";
        EXPECT_TRUE(svg.finish());
        EXPECT_TRUE(svg.finish()) << "a second finish reports the first";
        EXPECT_FALSE(svg.line(0, 0, 100, 100)) << "nothing more is drawn";
    }
    const SvgContents svg = readSvg(path);
    ASSERT_TRUE(svg.valid);
    EXPECT_TRUE(svg.texts.contains("Z 030")) << svg.texts.join('|').toStdString();
    // One element at least for the line and one for the circle; the text is counted apart, in
    // texts.
    EXPECT_GE(svg.paths, 2);
    // The view box is in pixels, although drawing used a scale of 6000 by 4500 twips.
    EXPECT_EQ(svg.viewBox, "0 0 400 300");
    QSvgRenderer renderer(path);
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.viewBox(), QRect(0, 0, 400, 300));
}

TEST(SvgSurface, UnwritablePathIsReported)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // QTemporaryDir makes only its own folder, so the parents named here do not exist and the
    // failure has to come out of finish().
    const QString path = dir.filePath("no/such/folder/diagram.svg");
    SvgSurface svg(path, 100, 100);
    EXPECT_TRUE(svg.line(0, 0, 1500, 1500)) << "drawing goes to memory first";
    EXPECT_FALSE(svg.finish());
    EXPECT_FALSE(QFile::exists(path));
}

TEST(SvgSurface, EmptyPictureIsStillAFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("empty.svg");
    // With no width or height and nothing drawn, finish() must still succeed and leave well-formed
    // XML.
    SvgSurface svg(path, 0, 0);
    EXPECT_TRUE(svg.finish());
    EXPECT_TRUE(readSvg(path).valid);
}
