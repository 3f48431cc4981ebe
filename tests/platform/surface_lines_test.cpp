// SPDX-License-Identifier: GPL-3.0-or-later
// Lines, boxes, dots, draw styles and draw modes on an image surface, checked on
// the pixels.

#include <gtest/gtest.h>
#include <QString>
#include "platform/surface/color.h"
#include "platform/surface/imagesurface.h"
#include "surface_pixels.h"

using namespace platform;
using namespace surfacetest;

namespace {

// Draws on small image surfaces and reads the pixels back, either with point() in scale units or
// with the ink helpers on the image itself. Most tests switch to pixel scale first, so coordinates
// equal pixel positions and expected counts can be worked out by hand. Where a line's last pixel
// falls is compared with a tolerance of one pixel, while fills, dots and clears are compared
// exactly. Settings such as fill, width and draw mode persist between calls, so the order of the
// steps within a test matters.
QString rectText(const QRect& r)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Each edge of the box may be one pixel off: where the last pixel of a line falls is
// the rasteriser's choice.
void expectNear(const QRect& got, const QRect& want, const char* what)
{
    // QRect::right() and bottom() are the last covered pixel, not one past it: a rectangle from
    // (10, 20) to (90, 20) has right() 90 and width 81. The wanted values can therefore be given
    // as end pixels.
    const bool near = std::abs(got.left() - want.left()) <= 1 &&
                      std::abs(got.top() - want.top()) <= 1 &&
                      std::abs(got.right() - want.right()) <= 1 &&
                      std::abs(got.bottom() - want.bottom()) <= 1;
    EXPECT_TRUE(near) << what << ": expected " << rectText(want).toStdString() << ", got "
                      << rectText(got).toStdString();
}

} // namespace

TEST(SurfaceLines, EndsLandWhereTheScalePutsThem)
{
    struct Row {
        const char* name;
        int mode;
        double x1, y1, x2, y2;
        QRect expected;  // device pixels, both ends included
    };
    // Each row works out to whole pixels at 96 per inch: 150 twips / 15 = 10, 7.5 points * 96 / 72
    // = 10, and 0.25 inch * 96 = 24.
    const Row rows[] = {
        {"twips horizontal", 1, 150, 300, 1350, 300, QRect(QPoint(10, 20), QPoint(90, 20))},
        {"twips vertical", 1, 600, 150, 600, 1200, QRect(QPoint(40, 10), QPoint(40, 80))},
        {"pixels diagonal", 3, 5, 5, 60, 60, QRect(QPoint(5, 5), QPoint(60, 60))},
        {"points", 2, 7.5, 15, 45, 15, QRect(QPoint(10, 20), QPoint(60, 20))},
        {"inches", 5, 0.25, 0.5, 0.75, 0.5, QRect(QPoint(24, 48), QPoint(72, 48))},
        {"pixels backwards", 3, 80, 30, 20, 30, QRect(QPoint(20, 30), QPoint(80, 30))},
    };
    for (const Row& row : rows) {
        ImageSurface s(100, 100);
        ASSERT_TRUE(s.setScaleMode(ScaleMode(row.mode)));
        EXPECT_TRUE(s.line(row.x1, row.y1, row.x2, row.y2)) << row.name;
        expectNear(inkBounds(s.image(), kWhite), row.expected, row.name);
        // The pen is reported in scale units, not pixels: 1350 twips, not 90. It stops at the
        // second point given, so the backwards row ends at x = 20 although its ink starts there.
        EXPECT_DOUBLE_EQ(s.currentX(), row.x2) << row.name;
        EXPECT_DOUBLE_EQ(s.currentY(), row.y2) << row.name;
    }
}

TEST(SurfaceLines, RelativePointsFollowThePen)
{
    ImageSurface s(100, 100);
    s.setScaleMode(ScaleMode::Pixels);
    s.setCurrentX(10);
    s.setCurrentY(10);
    // First point relative to the pen, second relative to the first.
    ASSERT_TRUE(s.line(5, 5, 20, 0, std::nullopt, BoxStyle::None, true, true));
    // From the pen at (10, 10) the first point is (15, 15), and adding (20, 0) to that gives (35,
    // 15).
    EXPECT_DOUBLE_EQ(s.currentX(), 35);
    EXPECT_DOUBLE_EQ(s.currentY(), 15);
    expectNear(inkBounds(s.image(), kWhite), QRect(QPoint(15, 15), QPoint(35, 15)), "relative");

    // Here the single point is relative to the pen left by the previous line: (35, 15) + (0, 30) =
    // (35, 45).
    ASSERT_TRUE(s.lineTo(0, 30, rgb(255, 0, 0), BoxStyle::None, true));
    EXPECT_DOUBLE_EQ(s.currentX(), 35);
    EXPECT_DOUBLE_EQ(s.currentY(), 45);
    EXPECT_EQ(s.point(35, 40), std::int64_t(rgb(255, 0, 0)));
    ASSERT_TRUE(s.lineTo(60, 45));
    // Black again: the red passed to the previous call applied to that call only.
    EXPECT_EQ(s.point(50, 45), std::int64_t(rgb(0, 0, 0)));
}

TEST(SurfaceLines, BoxOutlinesAndFilledBoxTakesTheLineColour)
{
    const Color red = rgb(255, 0, 0);
    const Color green = rgb(0, 255, 0);
    ImageSurface s(100, 100);
    s.setScaleMode(ScaleMode::Pixels);

    ASSERT_TRUE(s.line(10, 10, 50, 40, red, BoxStyle::Outline));
    expectNear(inkBounds(s.image(), kWhite), QRect(QPoint(10, 10), QPoint(50, 40)), "outline");
    EXPECT_EQ(s.point(30, 25), std::int64_t(rgb(255, 255, 255))) << "transparent fill by default";
    EXPECT_EQ(s.point(30, 10), std::int64_t(red));
    EXPECT_EQ(s.point(10, 25), std::int64_t(red));
    EXPECT_DOUBLE_EQ(s.currentX(), 50);

    s.cls();
    s.setFillStyle(FillStyle::Solid);
    s.setFillColor(green);
    ASSERT_TRUE(s.line(10, 10, 50, 40, red, BoxStyle::Outline));
    EXPECT_EQ(s.point(30, 25), std::int64_t(green)) << "an outlined box fills per FillStyle";
    // The corner is red although the fill is green, so the outline must end up on top of the fill.
    EXPECT_EQ(s.point(50, 40), std::int64_t(red));

    s.cls();
    // The corners are given in reverse order. Solid green fill is still set from the step above,
    // as cls() does not reset it, which gives the check for no green its meaning. Both ends count:
    // x 20 to 60 is 41 pixels and y 20 to 50 is 31.
    ASSERT_TRUE(s.line(60, 50, 20, 20, red, BoxStyle::Filled));
    EXPECT_EQ(countColor(s.image(), qrgbOf(red)), 41 * 31) << "filled box, corners included";
    EXPECT_EQ(countColor(s.image(), qrgbOf(green)), 0) << "a filled box ignores FillColor";
}

TEST(SurfaceLines, DashedStylesAreDashedOnlyAtWidthOne)
{
    struct Row {
        int style;
        int width;
        bool dashed;
    };
    // Styles 1 to 4 break the line at width 1 and fall back to an unbroken one when wider; 0 and 6
    // are unbroken even at width 1.
    const Row rows[] = {{1, 1, true},  {2, 1, true},  {3, 1, true},  {4, 1, true},
                        {1, 2, false}, {2, 2, false}, {3, 3, false}, {4, 2, false},
                        {0, 1, false}, {6, 1, false}};
    for (const Row& row : rows) {
        ImageSurface s(120, 20);
        s.setScaleMode(ScaleMode::Pixels);
        ASSERT_TRUE(s.setDrawStyle(DrawStyle(row.style)));
        ASSERT_TRUE(s.setDrawWidth(row.width));
        ASSERT_TRUE(s.line(10, 10, 110, 10));
        // Counts separate stretches of ink along row 10 from x = 10 to 110. A lower bound of 8
        // suits the dashed styles without fixing any one pattern; an unbroken line gives exactly
        // 1.
        const int runs = inkRuns(s.image(), 10, 10, 110, kWhite);
        if (row.dashed)
            EXPECT_GE(runs, 8) << "style " << row.style << " width " << row.width;
        else
            EXPECT_EQ(runs, 1) << "style " << row.style << " width " << row.width;
    }
}

TEST(SurfaceLines, InvisibleStyleDrawsNothingButMovesThePen)
{
    ImageSurface s(50, 50);
    s.setScaleMode(ScaleMode::Pixels);
    s.setDrawStyle(DrawStyle::Invisible);
    // An invisible figure counts as drawn, so the call returns true, unlike a refused one.
    ASSERT_TRUE(s.line(5, 5, 40, 40));
    ASSERT_TRUE(s.circle(25, 25, 10));
    ASSERT_TRUE(s.line(5, 5, 40, 40, std::nullopt, BoxStyle::Outline));
    EXPECT_TRUE(inkBounds(s.image(), kWhite).isNull());
    EXPECT_DOUBLE_EQ(s.currentX(), 40);
    // A filled box is fill, not outline: it still shows.
    ASSERT_TRUE(s.line(5, 5, 9, 9, std::nullopt, BoxStyle::Filled));
    // x and y both run from 5 to 9, so 5 * 5 pixels.
    EXPECT_EQ(countColor(s.image(), qRgb(0, 0, 0)), 25);
}

TEST(SurfaceLines, InsideSolidKeepsWideOutlinesWithinTheFigure)
{
    ImageSurface s(100, 100);
    s.setScaleMode(ScaleMode::Pixels);
    s.setDrawWidth(7);
    s.setDrawStyle(DrawStyle::InsideSolid);
    ASSERT_TRUE(s.line(20, 20, 80, 70, std::nullopt, BoxStyle::Outline));
    const QRect box = inkBounds(s.image(), kWhite);
    // A pen 7 wide centred on the edge at x = 20 would reach about 3 pixels outside, to x = 17.
    // These bounds fail if the outline is not moved inwards.
    EXPECT_GE(box.left(), 20);
    EXPECT_GE(box.top(), 20);
    EXPECT_LE(box.right(), 80);
    EXPECT_LE(box.bottom(), 70);
    EXPECT_EQ(s.point(22, 45), std::int64_t(0)) << "the width grows inwards";

    s.cls();
    s.setDrawStyle(DrawStyle::Solid);
    // The width of 7 survives cls(), so only the style differs from the box above.
    ASSERT_TRUE(s.line(20, 20, 80, 70, std::nullopt, BoxStyle::Outline));
    EXPECT_LT(inkBounds(s.image(), kWhite).left(), 20) << "solid is centred on the edge";
}

TEST(SurfaceLines, ExclusiveOrTwiceRestoresEveryPixel)
{
    ImageSurface s(120, 120);
    s.setScaleMode(ScaleMode::Pixels);
    // A varied ground to draw over.
    s.setFillStyle(FillStyle::Solid);
    s.setFillColor(rgb(30, 200, 90));
    s.circle(60, 60, 40, rgb(200, 10, 10));
    s.line(0, 0, 119, 119, rgb(12, 34, 56));
    s.line(10, 70, 50, 110, rgb(250, 250, 0), BoxStyle::Filled);
    // Taken while the mode is still the default; everything after this point is drawn with
    // exclusive-or.
    const QImage before = s.image().copy();

    ASSERT_TRUE(s.setDrawMode(DrawMode::XorPen));
    s.setForeColor(rgb(255, 128, 7));
    s.setFillColor(rgb(3, 90, 255));
    // Figures may overlap, and so may the two widths: exclusive-or does not depend on order, and
    // each pixel gets the same set of values in both passes, which cancel. This holds only if both
    // passes draw exactly the same.
    const auto figures = [&] {
        for (int w : {1, 3}) {
            s.setDrawWidth(w);
            s.line(5, 100, 115, 20);
            s.line(20, 20, 100, 40, std::nullopt, BoxStyle::Outline);
            s.line(30, 50, 45, 65, std::nullopt, BoxStyle::Filled);
            s.circle(60, 60, 30);
            s.circle(60, 60, 50, std::nullopt, 0.3, 2.5);
            s.circle(60, 60, 20, std::nullopt, -1.0, -4.0);
            s.pset(7, 7);
        }
        s.setDrawStyle(DrawStyle::Dash);
        s.setDrawWidth(1);
        s.line(0, 60, 119, 60);
        // Needed for the second pass. If Dash stayed set, the width-1 figures would be dashed the
        // second time and would not cancel the solid ones of the first.
        s.setDrawStyle(DrawStyle::Solid);
    };
    figures();
    // Without this, a surface that drew nothing at all would pass the check below.
    EXPECT_NE(s.image(), before) << "exclusive-or changed the picture";
    figures();
    EXPECT_EQ(s.image(), before) << "drawn twice, the picture is back";
}

TEST(SurfaceLines, BlackAndWhiteModesIgnoreTheColour)
{
    ImageSurface s(60, 20);
    s.setScaleMode(ScaleMode::Pixels);
    // On a blue ground both the black and the white line stand out; cls() is what paints the new
    // colour over the whole surface.
    s.setBackColor(rgb(0, 0, 255));
    s.cls();
    ASSERT_TRUE(s.setDrawMode(DrawMode::Black));
    s.line(5, 5, 25, 5, rgb(255, 0, 0));
    ASSERT_TRUE(s.setDrawMode(DrawMode::White));
    s.line(30, 5, 50, 5, rgb(255, 0, 0));
    s.pset(40, 12, rgb(0, 255, 0));
    EXPECT_EQ(s.point(15, 5), std::int64_t(rgb(0, 0, 0)));
    EXPECT_EQ(s.point(40, 5), std::int64_t(rgb(255, 255, 255)));
    EXPECT_EQ(s.point(40, 12), std::int64_t(rgb(255, 255, 255)));
    EXPECT_EQ(countColor(s.image(), qRgb(255, 0, 0)), 0);
    // A refused mode leaves the previous one in force.
    EXPECT_FALSE(s.setDrawMode(DrawMode(2)));
    EXPECT_EQ(s.drawMode(), DrawMode::White);
}

TEST(SurfaceLines, PsetDotsAreDrawWidthAcrossAndPointReadsThem)
{
    for (int w : {1, 2, 3, 6}) {
        ImageSurface s(40, 40);
        s.setScaleMode(ScaleMode::Pixels);
        s.setDrawWidth(w);
        ASSERT_TRUE(s.pset(20, 20, rgb(0, 0, 255)));
        const QRect box = inkBounds(s.image(), kWhite);
        EXPECT_EQ(box.width(), w) << "width " << w;
        EXPECT_EQ(box.height(), w) << "width " << w;
        // An even width has no middle pixel, so only the size and the presence of (20, 20) are
        // required, not symmetry around it.
        EXPECT_TRUE(box.contains(20, 20)) << "width " << w;
        EXPECT_EQ(s.point(20, 20), std::int64_t(rgb(0, 0, 255)));
        EXPECT_DOUBLE_EQ(s.currentX(), 20);
    }
    ImageSurface s(40, 40);
    s.setScaleMode(ScaleMode::Pixels);
    s.pset(3.7, 9.2);
    // Coordinates are cut down, not rounded: 3.7 falls in column 3, where rounding would give 4.
    EXPECT_EQ(s.point(3, 9), 0) << "the pixel under the point";
    // Outside the surface the answer is -1, which is distinct from 0, a black pixel. Column 40 is
    // the first one past the edge, as the last is 39.
    EXPECT_EQ(s.point(-1, 5), -1);
    EXPECT_EQ(s.point(40, 5), -1);
    EXPECT_EQ(s.point(5, 1e300), -1);
}

TEST(SurfaceLines, ClsClearsToTheBackColourAndSendsThePenHome)
{
    ImageSurface s(30, 30);
    s.setScaleMode(ScaleMode::Pixels);
    s.line(0, 0, 29, 29);
    s.setBackColor(rgb(192, 255, 255));
    s.cls();
    // All 30 * 30 pixels, so the diagonal drawn before is gone as well.
    EXPECT_EQ(countColor(s.image(), qRgb(192, 255, 255)), 900);
    EXPECT_EQ(s.currentX(), 0.0);
    EXPECT_EQ(s.currentY(), 0.0);
    EXPECT_EQ(s.point(3, 3), std::int64_t(rgb(192, 255, 255)));
}

TEST(SurfaceLines, HugeCoordinatesAreClippedNotRefused)
{
    ImageSurface s(100, 100);
    s.setScaleMode(ScaleMode::Pixels);
    const double far = 1073741824.0;  // 2^30 pixels
    ASSERT_TRUE(s.line(-far, 50, far, 50));
    EXPECT_EQ(inkRuns(s.image(), 50, 0, 99, kWhite), 1);
    // Exact, without the one-pixel tolerance: the clipped line must reach both edges of the
    // surface, columns 0 to 99, and stay one pixel thick.
    EXPECT_EQ(inkBounds(s.image(), kWhite), QRect(0, 50, 100, 1));
    s.cls();
    // The ends are 2^38 pixels out. Clipping has to keep the slope, or the line would miss (0, 0),
    // the centre or (99, 99).
    ASSERT_TRUE(s.line(-far * 256, -far * 256, far * 256, far * 256));
    EXPECT_EQ(s.point(50, 50), 0);
    EXPECT_EQ(s.point(0, 0), 0);
    EXPECT_EQ(s.point(99, 99), 0);
    s.cls();
    // Only the bottom edge, y = 40, crosses the surface; the other three lie 2^30 pixels away. The
    // surface is inside the box and stays white because the default fill is transparent.
    ASSERT_TRUE(s.line(-far, -far, far, 40, std::nullopt, BoxStyle::Outline));
    EXPECT_EQ(s.point(50, 40), 0) << "the box's bottom edge";
    EXPECT_EQ(s.point(50, 20), std::int64_t(rgb(255, 255, 255)));
}
