// SPDX-License-Identifier: GPL-3.0-or-later
// Reading angles off the diagram with the pointer.
#include <gtest/gtest.h>
#include "sphere/pointerreading.h"

namespace {

// Pins down how a pointer position becomes an angle and how angles become the text shown.
// pointerAngle reads 0 to the left of the centre and grows clockwise through 90 above, while
// timeDiagramAngle reads 0 straight up and is positive to the left. Each test walks a table and
// has no state to share.
TEST(PointerReading, QuadrantsOfTheSlope)
{
    // About (100, 100); y grows downwards.
    const struct {
        const char* where;
        // The steep row is 10 left and 50 up, so its angle is atan(50/10), about 78.69.
        float x, y, a;
    } rows[] = {
        {"left and above, 45", 50, 50, 45},      {"right and above, 45", 150, 50, 135},
        {"right and below, 45", 150, 150, 225},  {"left and below, 45", 50, 150, 315},
        {"left and above, steep", 90, 50, 78.69f}, {"straight above", 100, 0, 90},
        {"straight below", 100, 200, 270},       {"level left", 0, 100, 0},
        {"level right", 200, 100, 180},          {"on the start", 100, 100, 90},
    };
    for (const auto& row : rows)
        EXPECT_NEAR(sphere::pointerAngle(100, 100, row.x, row.y), row.a, 0.01) << row.where;
}

TEST(PointerReading, ReadOutTexts)
{
    EXPECT_EQ(sphere::azimuthReading(45), QStringLiteral("045"));
    EXPECT_EQ(sphere::azimuthReading(44.5), QStringLiteral("045"));
    EXPECT_EQ(sphere::azimuthReading(0), QStringLiteral("000"));
    EXPECT_EQ(sphere::azimuthReading(359.4), QStringLiteral("359"));

    const struct {
        // Whole turns are taken off first: -222 becomes 138 W and 222 becomes -138, read as E. The
        // sign decides the letter before rounding, so -0.4 reads 000E.
        double p;
        const char* text;
    } rows[] = {{60, "060W"}, {-60, "060E"}, {-222, "138W"}, {222, "138E"}, {180, "180W"},
                {-180, "180W"}, {0, "000W"}, {-0.4, "000E"}, {540, "180W"}, {-400, "040E"}};
    for (const auto& row : rows)
        EXPECT_EQ(sphere::meridianAngleReading(row.p).toStdString(), row.text) << row.p;
}

TEST(PointerReading, TimeDiagramDirections)
{
    const struct {
        double x, y, a;
    } rows[] = {{100, 0, 0}, {0, 100, 90}, {200, 100, -90}, {100, 200, 180},
                {100 + 86.6, 50, -60}, {100, 100, 0}};
    for (const auto& row : rows)
        EXPECT_NEAR(sphere::timeDiagramAngle(100, 100, row.x, row.y), row.a, 0.01) << row.x << "," << row.y;
}

} // namespace
