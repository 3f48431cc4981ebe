// SPDX-License-Identifier: GPL-3.0-or-later
// Text: the top-left corner at the pen, no background, the pen one line lower after
// it, and its extent in each unit.

#include <gtest/gtest.h>
#include <QFontMetricsF>
#include <QPainter>
#include "platform/surface/color.h"
#include "platform/surface/imagesurface.h"
#include "platform/surface/shapedtext.h"
#include "surface_pixels.h"

using namespace platform;
using namespace surfacetest;

TEST(SurfaceText, PrintPutsTheTopLeftAtThePenAndMovesThePenDown)
{
    ImageSurface s(200, 100);
    s.setScaleMode(ScaleMode::Pixels);
    s.setBackColor(rgb(255, 0, 0));
    s.cls();
    s.setForeColor(rgb(0, 0, 255));
    s.setFontSize(12);
    s.setCurrentX(50);
    s.setCurrentY(40);
    const QString text = QStringLiteral("Hg");
    const double w = s.textWidth(text);
    const double h = s.textHeight(text);
    ASSERT_TRUE(s.print(text));

    const QRect ink = inkBounds(s.image(), qRgb(255, 0, 0));
    ASSERT_FALSE(ink.isNull());
    EXPECT_GE(ink.left(), 50 - 1);
    EXPECT_LE(ink.left(), 50 + 3);
    EXPECT_GE(ink.top(), 40);
    EXPECT_LE(ink.top(), 40 + h / 3) << "capitals start near the top of the line";
    EXPECT_LE(ink.right(), 50 + w + 1);
    EXPECT_LE(ink.bottom(), 40 + h);
    EXPECT_GT(ink.bottom(), 40 + h / 2) << "the descender of g";
    // No background: inside the text's box red still shows, and nothing is white.
    EXPECT_GT(countColor(s.image(), qRgb(255, 0, 0), ink), ink.width() * ink.height() / 3);
    EXPECT_EQ(countColor(s.image(), qRgb(255, 255, 255)), 0);
    EXPECT_GT(countColor(s.image(), qRgb(0, 0, 255), ink), 0) << "the glyphs in ForeColor";

    EXPECT_EQ(s.currentX(), 0.0);
    EXPECT_NEAR(s.currentY(), 40 + h, 1e-9);
    ASSERT_TRUE(s.print(text));
    EXPECT_NEAR(s.currentY(), 40 + 2 * h, 1e-9);
}

TEST(SurfaceText, PenReturnsToScaleLeftInAUserScale)
{
    ImageSurface s(200, 100);
    ASSERT_TRUE(s.setUserScale(10, 20, 100, 50));
    s.setCurrentX(60);
    s.setCurrentY(30);
    const double h = s.textHeight(QStringLiteral("X"));
    ASSERT_TRUE(s.print(QStringLiteral("X")));
    EXPECT_EQ(s.currentX(), 10);
    EXPECT_NEAR(s.currentY(), 30 + h, 1e-9);
    // An empty text still moves the pen down a line.
    ASSERT_TRUE(s.print(QString()));
    EXPECT_NEAR(s.currentY(), 30 + 2 * h, 1e-9);
}

TEST(SurfaceText, ExtentInEachUnit)
{
    ImageSurface s(200, 100);
    s.setFontSize(10);
    const QString text = QStringLiteral("Ps 38N");
    ASSERT_TRUE(s.setScaleMode(ScaleMode::Pixels));
    const double wPx = s.textWidth(text);
    const double hPx = s.textHeight(text);
    ASSERT_GT(wPx, 10);
    ASSERT_GT(hPx, 5);
    struct Row {
        const char* name;
        int mode;
        double perPixelX, perPixelY;
    };
    const Row rows[] = {
        {"twips", 1, 15, 15},
        {"points", 2, 0.75, 0.75},
        {"inches", 5, 1.0 / 96, 1.0 / 96},
        {"user", 0, 0.5, 2.0},
    };
    for (const Row& row : rows) {
        if (row.mode == 0)
            ASSERT_TRUE(s.setUserScale(0, 0, 100, 200));
        else
            ASSERT_TRUE(s.setScaleMode(ScaleMode(row.mode)));
        const double w = s.textWidth(text);
        const double h = s.textHeight(text);
        EXPECT_NEAR(w, wPx * row.perPixelX, 1e-9 * w)
            << row.name << ": expected " << wPx * row.perPixelX << ", got " << w;
        EXPECT_NEAR(h, hPx * row.perPixelY, 1e-9 * h)
            << row.name << ": expected " << hPx * row.perPixelY << ", got " << h;
    }
    // Two lines are twice as high as one; the width is the wider line's.
    ASSERT_TRUE(s.setScaleMode(ScaleMode::Pixels));
    EXPECT_NEAR(s.textHeight(QStringLiteral("a\nb")), 2 * s.textHeight(QStringLiteral("a")), 1e-9);
    EXPECT_NEAR(s.textWidth(QStringLiteral("WWW\ni")), s.textWidth(QStringLiteral("WWW")), 1e-9);
    // A bigger font measures bigger.
    s.setFontSize(20);
    EXPECT_GT(s.textWidth(text), 1.6 * wPx);
    EXPECT_NEAR(s.fontSize(), 20, 1e-9);
}

TEST(SurfaceText, LaterLinesShowWhenThePenIsOffTheSurface)
{
    // The pen far left of the picture: the first line is out of sight, the second
    // starts at the left edge and shows.
    ImageSurface s(200, 100);
    s.setScaleMode(ScaleMode::Pixels);
    s.setCurrentX(-5000);
    s.setCurrentY(10);
    const double h = s.textHeight(QStringLiteral("X"));
    ASSERT_TRUE(s.print(QStringLiteral("ab\nWWW")));
    const QRect ink = inkBounds(s.image(), kWhite);
    ASSERT_FALSE(ink.isNull()) << "the second line is missing";
    EXPECT_LE(ink.left(), 3);
    EXPECT_GE(ink.top(), 10 + h - 1);
    EXPECT_LE(ink.right(), s.textWidth(QStringLiteral("WWW")) + 1);
    EXPECT_NEAR(s.currentY(), 10 + 2 * h, 1e-9);
}

// A label printed again is drawn from its kept glyphs: each time, in each font, it sets
// exactly the pixels Qt's own drawText sets with the baseline one ascent below the pen.
TEST(SurfaceText, KeptLabelsSetWhatDrawTextSets)
{
    struct Label {
        const char* family;
        double points;
        bool bold;
        const char* text;
        double x, y;
    };
    const Label labels[] = {
        {"Liberation Sans", 8.25, false, "Pn", 10.4, 3.7},
        {"Liberation Sans", 8.25, false, "Z 030", 60, 20},
        {"Liberation Serif", 13.5, true, "NORTH  Q", 5.5, 40.25},
        {"DejaVu Sans", 10, false, "Version: 15 July 2014", 20.75, 70.5},
        {"Liberation Sans", 8.25, false, "a\tb", 150, 5},
        {"Liberation Sans", 8.25, false, "Pn", 120.1, 90.9},
    };
    ImageSurface s(240, 120);
    s.setScaleMode(ScaleMode::Pixels);
    s.setBackColor(rgb(255, 255, 255));
    s.setForeColor(rgb(0, 0, 128));
    for (int time = 1; time <= 3; ++time) {
        s.cls();
        QImage expected(240, 120, QImage::Format_RGB32);
        expected.setDotsPerMeterX(s.image().dotsPerMeterX());
        expected.setDotsPerMeterY(s.image().dotsPerMeterY());
        expected.fill(Qt::white);
        QPainter p(&expected);
        p.setPen(QColor(0, 0, 128));
        for (const Label& l : labels) {
            QFont f{QString::fromLatin1(l.family)};
            f.setPointSizeF(l.points);
            f.setBold(l.bold);
            s.setFont(f);
            s.setCurrentX(l.x);
            s.setCurrentY(l.y);
            ASSERT_TRUE(s.print(QString::fromLatin1(l.text)));
            p.setFont(f);
            p.drawText(QPointF(l.x, l.y + QFontMetricsF(f, &expected).ascent()), QString::fromLatin1(l.text));
        }
        p.end();
        EXPECT_EQ(s.image(), expected) << "printing " << time;
    }
}

// The kept glyphs are there to be used: a plain label is shaped once and kept, and only a
// line Qt would break in two (a line separator in it) is left to drawText.
TEST(SurfaceText, PlainLabelsAreKeptShapedAndSeparatedOnesAreNot)
{
    QImage device(4, 4, QImage::Format_RGB32);
    device.setDotsPerMeterX(3780);
    device.setDotsPerMeterY(3780);
    QFont f{QStringLiteral("Liberation Sans")};
    f.setPointSizeF(8.25);
    struct Row {
        const char* name;
        QString text;
        bool kept;
    };
    const Row rows[] = {
        {"one letter", QStringLiteral("Z"), true},
        {"label with blank", QStringLiteral("Z 030"), true},
        {"tab", QStringLiteral("a\tb"), true},
        {"line separator", QStringLiteral("a") + QChar(0x2028) + QStringLiteral("b"), false},
    };
    ShapedText shaped;
    for (const Row& r : rows) {
        const ShapedLine* first = shaped.line(f, r.text, &device);
        EXPECT_EQ(first != nullptr, r.kept) << r.name;
        if (!first)
            continue;
        EXPECT_FALSE(first->runs.isEmpty()) << r.name;
        EXPECT_GT(first->ascent, 0.0) << r.name;
        EXPECT_EQ(shaped.line(f, r.text, &device), first) << r.name << ": shaped again";
    }
}
