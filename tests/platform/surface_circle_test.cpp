// SPDX-License-Identifier: GPL-3.0-or-later
// Circles, ellipses, arcs and pies on an image surface: extent, fill, direction of
// the arc (counter-clockwise from 3 o'clock), radii for negative ends, aspect.

#include <cmath>
#include <numbers>
#include <gtest/gtest.h>
#include "platform/surface/color.h"
#include "platform/surface/imagesurface.h"
#include "surface_pixels.h"

using namespace platform;
using namespace surfacetest;

namespace {

// Draws on in-memory surfaces and judges the figures by their pixels: bounding boxes of ink,
// single points, small windows, counts per quadrant and whole images compared. Most cases switch
// to pixel units first, so centres and radii are device pixels; the scale test sets a user scale
// instead. Angles are radians and rows count downwards, so the point at angle a is (cx + r cos a,
// cy - r sin a). Where one surface serves several figures, cls() clears the pixels between them
// while the fill settings carry over.
constexpr double pi = std::numbers::pi;
const Color green = rgb(0, 200, 0);

struct Quadrants {
    int upperRight = 0, upperLeft = 0, lowerLeft = 0, lowerRight = 0;
};

// Ink counted per quadrant about (cx, cy), leaving out a band of a pixel either side
// of the two axes, where rounding may put an end.
Quadrants inkByQuadrant(const QImage& img, int cx, int cy)
{
    Quadrants q;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            // About (100, 100) this skips columns and rows 99 to 101. A quarter arc of radius 50
            // from 0 to pi/2 ends on the axes, at (150, 100) and (100, 50), and a pixel of
            // rounding there must not count for the neighbouring quadrant.
            if (std::abs(x - cx) <= 1 || std::abs(y - cy) <= 1 || !isInk(img, x, y, kWhite))
                continue;
            // A smaller y is higher on the screen, hence the upper quadrants for y < cy.
            if (x > cx)
                (y < cy ? q.upperRight : q.lowerRight)++;
            else
                (y < cy ? q.upperLeft : q.lowerLeft)++;
        }
    return q;
}

} // namespace

TEST(SurfaceCircle, ExtentAndAspect)
{
    struct Row {
        const char* name;
        double r;
        std::optional<double> aspect;
        // The radius is the longer half axis: 40 at aspect 0.5 gives 40 by 20, and at aspect 2 it
        // gives 20 by 40, the width being divided instead of the height multiplied.
        int halfWidth, halfHeight;  // device pixels
    };
    const Row rows[] = {
        {"round", 40, std::nullopt, 40, 40},
        {"aspect 1", 25, 1.0, 25, 25},
        {"aspect 0.5: r horizontal", 40, 0.5, 40, 20},
        {"aspect 2: r vertical", 40, 2.0, 20, 40},
        {"aspect 0: a flat line", 30, 0.0, 30, 0},
        {"zero radius: one pixel", 0, std::nullopt, 0, 0},
    };
    for (const Row& row : rows) {
        ImageSurface s(200, 200);
        s.setScaleMode(ScaleMode::Pixels);
        ASSERT_TRUE(s.circle(100, 100, row.r, std::nullopt, std::nullopt, std::nullopt, row.aspect))
            << row.name;
        const QRect box = inkBounds(s.image(), kWhite);
        const QRect want(QPoint(100 - row.halfWidth, 100 - row.halfHeight),
                         QPoint(100 + row.halfWidth, 100 + row.halfHeight));
        // Each edge is compared on its own, so a figure of the right size in the wrong place fails
        // too.
        EXPECT_LE(std::abs(box.left() - want.left()), 1) << row.name;
        EXPECT_LE(std::abs(box.right() - want.right()), 1) << row.name;
        EXPECT_LE(std::abs(box.top() - want.top()), 1) << row.name;
        EXPECT_LE(std::abs(box.bottom() - want.bottom()), 1) << row.name;
    }
}

TEST(SurfaceCircle, RadiusIsPhysicalWhateverTheScale)
{
    // 100 units across 200 pixels and 50 down: a round circle stays round.
    ImageSurface s(200, 200);
    ASSERT_TRUE(s.setUserScale(0, 0, 100, 50));
    // The radius counts in horizontal units: 200 / 100 = 2 pixels a unit makes it 40 pixels, and
    // the box 80 plus the outline's pixel, 81. Taken at the vertical 4 pixels a unit, the height
    // would be about 161.
    ASSERT_TRUE(s.circle(50, 25, 20));
    const QRect box = inkBounds(s.image(), kWhite);
    EXPECT_NEAR(box.width(), 81, 1);
    EXPECT_NEAR(box.height(), 81, 1);
    EXPECT_NEAR(box.center().x(), 100, 1);
    EXPECT_NEAR(box.center().y(), 100, 1);
    // The current point ends at the circle's centre, in user units and not in pixels.
    EXPECT_DOUBLE_EQ(s.currentX(), 50);
    EXPECT_DOUBLE_EQ(s.currentY(), 25);
}

TEST(SurfaceCircle, FullCirclesFillPerFillStyleInTheOutlineColour)
{
    ImageSurface s(200, 200);
    s.setScaleMode(ScaleMode::Pixels);
    s.setForeColor(rgb(0, 0, 255));
    ASSERT_TRUE(s.circle(100, 100, 40));
    EXPECT_EQ(s.point(100, 100), std::int64_t(rgb(255, 255, 255))) << "transparent by default";
    EXPECT_EQ(s.point(140, 100), std::int64_t(rgb(0, 0, 255))) << "outline in ForeColor";

    s.cls();
    s.setFillStyle(FillStyle::Solid);
    s.setFillColor(green);
    ASSERT_TRUE(s.circle(100, 100, 40, rgb(255, 0, 0)));
    EXPECT_EQ(s.point(100, 100), std::int64_t(green));
    // (125, 125) is 35.4 pixels from the centre and so inside the radius of 40. (135, 135) is 49.5
    // away, outside the disc though still inside its bounding square, so a filled square would
    // show.
    EXPECT_EQ(s.point(125, 125), std::int64_t(green));
    EXPECT_EQ(s.point(135, 135), std::int64_t(rgb(255, 255, 255))) << "outside the disc";
    EXPECT_EQ(s.point(60, 100), std::int64_t(rgb(255, 0, 0))) << "outline in the given colour";

    s.cls();
    // The solid green fill set before cls() still applies. The half axes are 40 and 20, which puts
    // (130, 100) inside and (100, 70), 30 pixels up, outside.
    ASSERT_TRUE(s.circle(100, 100, 40, std::nullopt, std::nullopt, std::nullopt, 0.5));
    EXPECT_EQ(s.point(130, 100), std::int64_t(green)) << "an ellipse is closed too";
    EXPECT_EQ(s.point(100, 70), std::int64_t(rgb(255, 255, 255)));

    s.cls();
    // This is the upper half circle. (100, 80) lies between the arc and its chord, so it would
    // turn green if the open arc were closed for filling.
    ASSERT_TRUE(s.circle(100, 100, 40, std::nullopt, 0.0, pi));
    EXPECT_EQ(s.point(100, 80), std::int64_t(rgb(255, 255, 255))) << "an open arc is not filled";
}

TEST(SurfaceCircle, ArcsRunCounterClockwiseFromThreeOClock)
{
    struct Row {
        const char* name;
        double start, end;
        bool ur, ul, ll, lr;  // quadrants on screen that hold ink
    };
    const Row rows[] = {
        {"0 to pi/2: upper right", 0.0, pi / 2, true, false, false, false},
        {"pi/2 to pi: upper left", pi / 2, pi, false, true, false, false},
        {"pi to 3pi/2: lower left", pi, 3 * pi / 2, false, false, true, false},
        {"3pi/2 to 2pi: lower right", 3 * pi / 2, 2 * pi, false, false, false, true},
        {"7pi/4 to pi/4 wraps past 0", 7 * pi / 4, pi / 4, true, false, false, true},
        {"0 to 55 degrees", 0.0, 55.0 * pi / 180, true, false, false, false},
        {"125 to 180 degrees", 125.0 * pi / 180, pi, false, true, false, false},
    };
    for (const Row& row : rows) {
        ImageSurface s(200, 200);
        s.setScaleMode(ScaleMode::Pixels);
        ASSERT_TRUE(s.circle(100, 100, 50, std::nullopt, row.start, row.end)) << row.name;
        const Quadrants q = inkByQuadrant(s.image(), 100, 100);
        // The quadrants expected empty matter as much as the inked ones: a quarter arc run
        // clockwise would ink the other three.
        EXPECT_EQ(q.upperRight > 0, row.ur) << row.name;
        EXPECT_EQ(q.upperLeft > 0, row.ul) << row.name;
        EXPECT_EQ(q.lowerLeft > 0, row.ll) << row.name;
        EXPECT_EQ(q.lowerRight > 0, row.lr) << row.name;
    }
    // The ends of the 0 to 55 degree arc.
    ImageSurface s(200, 200);
    s.setScaleMode(ScaleMode::Pixels);
    s.circle(100, 100, 50, std::nullopt, 0.0, 55.0 * pi / 180);
    const double a = 55.0 * pi / 180;
    EXPECT_TRUE(isInk(s.image(), 150, 100, kWhite) || isInk(s.image(), 149, 100, kWhite));
    // cos and sin of 55 degrees times 50 are 28.7 and 40.96, so the end falls on pixel (128, 59).
    // The window around it allows one pixel either way, and rows 0 to 56 must stay blank; an arc
    // running on to 90 degrees would reach row 50.
    const int ex = int(std::floor(100 + 50 * std::cos(a)));
    const int ey = int(std::floor(100 - 50 * std::sin(a)));
    EXPECT_EQ(inkBounds(s.image(), kWhite, QRect(ex - 1, ey - 1, 3, 3)).isNull(), false);
    EXPECT_TRUE(inkBounds(s.image(), kWhite, QRect(0, 0, 200, ey - 2)).isNull())
        << "nothing beyond 55 degrees";
}

TEST(SurfaceCircle, NegativeEndsDrawTheirRadius)
{
    struct Row {
        const char* name;
        // The minus sign only asks for the radius to that end; the angle itself is the magnitude,
        // so -pi / 4 still means 45 degrees.
        double start, end;
        bool radiusAt45, radiusAt135;
    };
    const Row rows[] = {
        {"no radius", pi / 4, 3 * pi / 4, false, false},
        {"start radius", -pi / 4, 3 * pi / 4, true, false},
        {"end radius", pi / 4, -3 * pi / 4, false, true},
        {"pie", -pi / 4, -3 * pi / 4, true, true},
    };
    for (const Row& row : rows) {
        ImageSurface s(200, 200);
        s.setScaleMode(ScaleMode::Pixels);
        ASSERT_TRUE(s.circle(100, 100, 60, std::nullopt, row.start, row.end)) << row.name;
        // Halfway along each radius; a 3x3 window allows for the rasteriser's step.
        const QRect at45(100 + 21 - 1, 100 - 21 - 1, 3, 3);
        // 21 across and 21 up is 29.7 pixels out, about half the radius of 60, so the arc itself
        // cannot ink the window. It spans 78 to 80 in both directions.
        const QRect at135(100 - 21 - 1, 100 - 21 - 1, 3, 3);
        EXPECT_EQ(!inkBounds(s.image(), kWhite, at45).isNull(), row.radiusAt45) << row.name;
        EXPECT_EQ(!inkBounds(s.image(), kWhite, at135).isNull(), row.radiusAt135) << row.name;
    }
}

TEST(SurfaceCircle, OnlyPiesWithBothEndsNegativeAreFilled)
{
    ImageSurface s(200, 200);
    s.setScaleMode(ScaleMode::Pixels);
    s.setFillStyle(FillStyle::Solid);
    s.setFillColor(green);
    // The pie spans 45 to 135 degrees and opens upwards, so a point 30 pixels above the centre is
    // inside and one 30 below is outside.
    ASSERT_TRUE(s.circle(100, 100, 60, std::nullopt, -pi / 4, -3 * pi / 4));
    EXPECT_EQ(s.point(100, 70), std::int64_t(green)) << "inside the pie";
    EXPECT_EQ(s.point(100, 130), std::int64_t(rgb(255, 255, 255))) << "outside the pie";

    s.cls();
    ASSERT_TRUE(s.circle(100, 100, 60, std::nullopt, -pi / 4, 3 * pi / 4));
    // Counting over the whole image catches fill that has leaked anywhere, not just at one sampled
    // point.
    EXPECT_EQ(countColor(s.image(), qrgbOf(green)), 0) << "one radius does not close it";
}

TEST(SurfaceCircle, DashedAndInsideSolidCircles)
{
    ImageSurface s(200, 200);
    s.setScaleMode(ScaleMode::Pixels);
    s.setDrawStyle(DrawStyle::Dash);
    ASSERT_TRUE(s.circle(100, 100, 60));
    // Along the top of the circle the dashes leave gaps.
    int gaps = 0;
    // Steps of 3 degrees are about 3.1 pixels along this circle, so the 3x3 windows nearly adjoin.
    // A gap counts only where a whole window is blank, and asking for more than five leaves the
    // exact dash pattern open.
    for (int k = 0; k < 360; k += 3) {
        const double a = k * pi / 180;
        const QRect w(int(std::floor(100 + 60 * std::cos(a))) - 1,
                      int(std::floor(100 - 60 * std::sin(a))) - 1, 3, 3);
        if (inkBounds(s.image(), kWhite, w).isNull())
            ++gaps;
    }
    EXPECT_GT(gaps, 5);

    s.cls();
    s.setDrawStyle(DrawStyle::InsideSolid);
    s.setDrawWidth(9);
    ASSERT_TRUE(s.circle(100, 100, 60));
    const QRect box = inkBounds(s.image(), kWhite);
    // The outer edge stays at the radius, columns 40 to 160 give or take one. A 9-pixel pen
    // centred on the outline would reach some 4 pixels further out.
    EXPECT_GE(box.left(), 39);
    EXPECT_LE(box.right(), 161);
    EXPECT_EQ(s.point(45, 100), std::int64_t(0)) << "the width grows inwards";
}

TEST(SurfaceCircle, LargeRadiiAreClippedAndHugeOnesRefused)
{
    ImageSurface s(100, 100);
    s.setScaleMode(ScaleMode::Pixels);
    // Radius 2^23 pixels about a centre far below: the arc crosses the image as a
    // nearly straight line at y 50.
    const double r = 8388608.0;
    ASSERT_TRUE(s.circle(50, 50 + r, r));
    EXPECT_EQ(s.point(50, 50), 0);
    // Fifty pixels to the side the arc has dropped by only 50 * 50 / (2 * 8388608), about 0.00015
    // of a pixel, so it is still on row 50 at the image's edge.
    EXPECT_EQ(s.point(0, 50), 0);
    EXPECT_EQ(s.point(50, 60), std::int64_t(rgb(255, 255, 255)));

    s.setFillStyle(FillStyle::Solid);
    s.setFillColor(green);
    s.cls();
    ASSERT_TRUE(s.circle(50, 50 + r, r));
    EXPECT_EQ(s.point(50, 80), std::int64_t(green)) << "the clipped disc is filled";
    EXPECT_EQ(s.point(50, 20), std::int64_t(rgb(255, 255, 255)));

    s.cls();
    // The values differ from the centre (50, 50) used below, so a refused circle that still moved
    // the current point would be noticed. The solid fill is still set as well, and any of it drawn
    // would lower the white count.
    s.setCurrentX(7);
    s.setCurrentY(8);
    EXPECT_FALSE(s.circle(50, 50, 1e9));
    EXPECT_FALSE(s.circle(50, 50, 1e300));
    EXPECT_EQ(countColor(s.image(), qRgb(255, 255, 255)), 100 * 100);
    EXPECT_EQ(s.currentX(), 7);
    EXPECT_EQ(s.currentY(), 8);
}

TEST(SurfaceCircle, ExclusiveOrFiguresCutByTheEdgeAreWhole)
{
    // White on white: exclusive-or inks each pixel drawn once and clears one drawn
    // twice, so it must ink exactly what a copy in black inks.
    struct Row {
        const char* name;
        int width;
        std::optional<double> start, end;
    };
    const Row rows[] = {
        {"circle, width 1", 1, std::nullopt, std::nullopt},
        {"circle, width 3", 3, std::nullopt, std::nullopt},
        {"circle, width 5", 5, std::nullopt, std::nullopt},
        {"pie, width 3", 3, -0.5, -5.5},
    };
    for (const Row& row : rows) {
        const auto draw = [&](DrawMode mode, Color ink) {
            ImageSurface s(100, 100);
            s.setScaleMode(ScaleMode::Pixels);
            s.setDrawWidth(row.width);
            s.setDrawMode(mode);
            // Centre near the left edge: the figure leaves the image and comes back,
            // and its closing point (3 o'clock, or the pie's centre) lies on the image.
            s.circle(20, 50, 40, ink, row.start, row.end);
            // copy() gives the result pixels of its own, which outlast the surface destroyed on
            // return.
            return s.image().copy();
        };
        const QImage copied = draw(DrawMode::CopyPen, rgb(0, 0, 0));
        const QImage xored = draw(DrawMode::XorPen, rgb(255, 255, 255));
        // Without ink in the black copy, two blank images would compare equal and prove nothing.
        ASSERT_GT(countColor(copied, qRgb(0, 0, 0)), 100) << row.name;
        // A difference in count shows by how many pixels the figures differ; the comparison after
        // it also requires the same positions.
        EXPECT_EQ(countColor(xored, qRgb(0, 0, 0)), countColor(copied, qRgb(0, 0, 0))) << row.name;
        EXPECT_EQ(xored, copied) << row.name;
    }
}
