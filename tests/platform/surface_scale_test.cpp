// SPDX-License-Identifier: GPL-3.0-or-later
// Scale modes, the user scale and the pen across a change of scale.

#include <cmath>
#include <gtest/gtest.h>
#include "platform/surface/imagesurface.h"
#include "surface_pixels.h"

using namespace platform;
using namespace surfacetest;

TEST(SurfaceScale, ScaleSizeInEachUnit)
{
    // A 300 x 150 pixel image at 96 pixels per inch.
    struct Row {
        int mode;
        double width, height;
    };
    // Worked for the width: 300 / 96 = 3.125 inches, times 1440 is 4500 twips, times 72 is 225
    // points.
    const Row rows[] = {
        {1, 4500, 2250},        // twips, 15 to a pixel
        {2, 225, 112.5},        // points
        {3, 300, 150},          // pixels
        {5, 3.125, 1.5625},     // inches
    };
    ImageSurface s(300, 150);
    EXPECT_EQ(s.scaleMode(), ScaleMode::Twips) << "twips by default";
    for (const Row& row : rows) {
        ASSERT_TRUE(s.setScaleMode(ScaleMode(row.mode)));
        EXPECT_EQ(toInt(s.scaleMode()), row.mode);
        EXPECT_NEAR(s.scaleWidth(), row.width, 1e-9) << "mode " << row.mode;
        EXPECT_NEAR(s.scaleHeight(), row.height, 1e-9) << "mode " << row.mode;
        EXPECT_EQ(s.scaleLeft(), 0.0);
        EXPECT_EQ(s.scaleTop(), 0.0);
    }
    // The refused numbers include gaps in the accepted set; after them the mode must still be that
    // of the table's last row.
    for (int bad : {-1, 4, 6, 7, 100})
        EXPECT_FALSE(s.setScaleMode(ScaleMode(bad))) << bad;
    EXPECT_EQ(s.scaleMode(), ScaleMode::Inches);
}

TEST(SurfaceScale, PenKeepsItsPlaceAcrossScaleChanges)
{
    ImageSurface s(300, 300);
    s.setCurrentX(1500);  // twips: 100 px
    s.setCurrentY(750);   // 50 px
    struct Row {
        int mode;
        double x, y;
    };
    // The last row goes back to twips, so any loss along the way would show against the starting
    // values.
    const Row rows[] = {{3, 100, 50}, {5, 100.0 / 96, 50.0 / 96}, {2, 75, 37.5}, {1, 1500, 750}};
    for (const Row& row : rows) {
        ASSERT_TRUE(s.setScaleMode(ScaleMode(row.mode)));
        EXPECT_NEAR(s.currentX(), row.x, 1e-9) << "mode " << row.mode;
        EXPECT_NEAR(s.currentY(), row.y, 1e-9) << "mode " << row.mode;
    }
    // Into a user scale and out again.
    ASSERT_TRUE(s.setUserScale(-10, 10, 20, -20));
    // The image's 300 pixels span 20 units from -10, so pixel 100 is at -3.33; on y the extent is
    // negative and pixel 50 is at 6.67.
    EXPECT_NEAR(s.currentX(), -10 + 100.0 / 300 * 20, 1e-9);
    EXPECT_NEAR(s.currentY(), 10 - 50.0 / 300 * 20, 1e-9);
    ASSERT_TRUE(s.setScaleMode(ScaleMode::Pixels));
    EXPECT_NEAR(s.currentX(), 100, 1e-9);
    EXPECT_NEAR(s.currentY(), 50, 1e-9);
    // A drawing from the pen lands where the pen was put.
    ASSERT_TRUE(s.lineTo(100, 60));
    // Both end pixels are drawn, so rows 50 to 60 make 11.
    EXPECT_EQ(inkBounds(s.image(), kWhite), QRect(100, 50, 1, 11));
}

TEST(SurfaceScale, UserScaleWithOriginAndFlippedAxis)
{
    ImageSurface s(200, 100);
    // x from -1 to 1 across, y from 1 at the top to -1 at the bottom.
    ASSERT_TRUE(s.setUserScale(-1, 1, 2, -2));
    EXPECT_EQ(s.scaleMode(), ScaleMode::User);
    EXPECT_EQ(s.scaleLeft(), -1);
    EXPECT_EQ(s.scaleTop(), 1);
    EXPECT_EQ(s.scaleWidth(), 2);
    EXPECT_EQ(s.scaleHeight(), -2);
    ASSERT_TRUE(s.pset(0, 0));
    EXPECT_EQ(s.point(0, 0), 0);
    // Device x is (0 + 1) / 2 * 200 = 100 and y is (0 - 1) / -2 * 100 = 50.
    EXPECT_EQ(s.image().pixel(100, 50) & 0xFFFFFF, 0u) << "the origin at the centre";
    ASSERT_TRUE(s.pset(-0.5, 0.5));
    EXPECT_EQ(s.image().pixel(50, 25) & 0xFFFFFF, 0u) << "up is positive y";

    // Changing one extent leaves the other alone and turns y downward again: 4 units over 100
    // pixels are 25 pixels each.
    ASSERT_TRUE(s.setScaleHeight(4));
    EXPECT_EQ(s.scaleHeight(), 4);
    EXPECT_EQ(s.scaleWidth(), 2);
    ASSERT_TRUE(s.setScaleLeft(0));
    ASSERT_TRUE(s.setScaleTop(0));
    EXPECT_NEAR(s.toDeviceX(1), 100, 1e-9);
    EXPECT_NEAR(s.toDeviceY(1), 25, 1e-9);
    EXPECT_NEAR(s.fromDeviceX(50), 0.5, 1e-12);
    // A length leaves the origin out and keeps the sign of the extent, so the mirrored width below
    // gives -50 for one unit.
    EXPECT_NEAR(s.lengthToDeviceY(2), 50, 1e-9);
    ASSERT_TRUE(s.setScaleWidth(-4));
    EXPECT_NEAR(s.lengthToDeviceX(1), -50, 1e-9);

    // Switching to mode 0 keeps the scale in force as the user scale.
    ASSERT_TRUE(s.setScaleMode(ScaleMode::Inches));
    ASSERT_TRUE(s.setScaleMode(ScaleMode::User));
    EXPECT_NEAR(s.scaleWidth(), 200.0 / 96, 1e-12);
    EXPECT_NEAR(s.scaleHeight(), 100.0 / 96, 1e-12);
}

TEST(SurfaceScale, ScalesThatCannotMapAreRefused)
{
    ImageSurface s(100, 100);
    // Distinct values show whether a refused call stored part of its arguments.
    ASSERT_TRUE(s.setUserScale(5, 6, 7, 8));
    struct Row {
        const char* name;
        double left, top, width, height;
    };
    // A zero extent cannot be divided by, and 100 pixels over 1e-320 overflow a double to
    // infinity, so a non-zero test alone would not be enough.
    const Row rows[] = {
        {"zero width", 0, 0, 0, 1},
        {"zero height", 0, 0, 1, 0},
        {"NaN origin", std::nan(""), 0, 1, 1},
        {"infinite extent", 0, 0, INFINITY, 1},
        {"denormal extent", 0, 0, 1e-320, 1},
        {"negative infinity", 0, -INFINITY, 1, 1},
    };
    for (const Row& row : rows) {
        EXPECT_FALSE(s.setUserScale(row.left, row.top, row.width, row.height)) << row.name;
        EXPECT_EQ(s.scaleLeft(), 5) << row.name;
        EXPECT_EQ(s.scaleWidth(), 7) << row.name;
    }
    EXPECT_FALSE(s.setScaleWidth(0));
    EXPECT_FALSE(s.setScaleHeight(std::nan("")));
    EXPECT_FALSE(s.setScaleLeft(INFINITY));
    EXPECT_EQ(s.scaleHeight(), 8);
}

TEST(SurfaceScale, EmptySurfaceDrawsNothingAndStaysSound)
{
    ImageSurface s(0, 0);
    EXPECT_EQ(s.scaleWidth(), 0);
    EXPECT_FALSE(s.line(0, 0, 10, 10));
    EXPECT_FALSE(s.circle(5, 5, 5));
    EXPECT_EQ(s.point(0, 0), -1);
    EXPECT_FALSE(s.setScaleMode(ScaleMode::User)) << "an empty extent is no scale";
    // Accepted because its own numbers are valid; the pset() after it still fails, as there is no
    // pixel to set.
    EXPECT_TRUE(s.setUserScale(0, 0, 10, 10));
    EXPECT_FALSE(s.pset(1, 1));
    s.cls();
    EXPECT_EQ(s.textHeight(QStringLiteral("X")), 0.0) << "nothing to measure against";
}
