// SPDX-License-Identifier: GPL-3.0-or-later
#include "sphere/geometry.h"

#include <cmath>
#include <limits>
#include <gtest/gtest.h>

namespace {

using sphere::arcCos;
using sphere::rotatePoint;
using sphere::slopeAngle;

// Checks the sphere geometry helpers (unit conversion, arc cosine, rotation about a centre, slope
// of a line) against numbers written out here or computed with the standard maths functions. The
// tests keep no state between them and share just this constant. Points are in screen coordinates
// with y growing downwards. rotatePoint changes the x and y it is given, so the table tests hand
// it copies and compare those with the row afterwards.
constexpr float pi = 3.14159265f;

TEST(Geometry, DegreesAndRadiansConvertBothWays)
{
    EXPECT_NEAR(sphere::degToRad(180.0f), pi, 1e-6f);
    EXPECT_NEAR(sphere::degToRad(-90.0f), -pi / 2, 1e-6f);
    EXPECT_NEAR(sphere::radToDeg(pi / 4), 45.0f, 1e-5f);
    EXPECT_NEAR(sphere::radToDeg(sphere::degToRad(37.5f)), 37.5f, 1e-5f);
    // Beyond the float range the result is an infinity, not undefined behaviour.
    EXPECT_TRUE(std::isinf(sphere::radToDeg(std::numeric_limits<float>::max())));
}

TEST(Geometry, ArcCosTable)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Just inside the ends the answers are about 0.0447 for 0.999 and 3.0969 for -0.999. At -1 the
    // expected value drops to 0, where std::acos would give pi.
    struct Row { float x; float expected; } rows[] = {
        {0.0f, pi / 2},
        {0.5f, std::acos(0.5f)},
        {-0.5f, std::acos(-0.5f)},
        {0.999f, std::acos(0.999f)},
        {-0.999f, std::acos(-0.999f)},
        // Failures read 0: the ends themselves (the root is 0), outside, not a number.
        {1.0f, 0.0f},
        {-1.0f, 0.0f},
        {1.5f, 0.0f},
        {-7.0f, 0.0f},
        {inf, 0.0f},
        {nan, 0.0f},
    };
    for (const Row& row : rows) {
        const float got = arcCos(row.x);
        // A NaN result fails here as well, because no comparison with NaN is true, so the nan row
        // does prove that the answer is 0.
        EXPECT_NEAR(got, row.expected, 1e-5f)
            << "arcCos(" << row.x << ") expected " << row.expected << " got " << got
            << " error " << got - row.expected;
    }
}

TEST(Geometry, RotateWithNinetyLeavesPointsInPlace)
{
    const float cx = 2227.5f, cy = 2227.5f;
    const float pts[][2] = {{4400, 2227.5f}, {2227.5f, 50}, {10, 4000}, {2227.5f, 2227.5f}, {-300, -900}};
    for (const auto& p : pts) {
        float x = p[0], y = p[1];
        rotatePoint(cx, cy, x, y, 90.0f);
        EXPECT_NEAR(x, p[0], 0.01f) << "point " << p[0] << "," << p[1];
        EXPECT_NEAR(y, p[1], 0.01f) << "point " << p[0] << "," << p[1];
    }
}

// The turn is the angle less 90 degrees, counter-clockwise on the screen. For 180 - 38 = 142 that
// makes 52 degrees, so the right end, 2000 from the centre, lands about 1231 to the right of it
// and 1576 above.
TEST(Geometry, RotateForLatitudeTurnsEquatorialFrameIntoPlace)
{
    const float cx = 2227.5f, cy = 2227.5f, R = 2000.0f;
    const float c52 = std::cos(52.0f * pi / 180), s52 = std::sin(52.0f * pi / 180);
    struct Row { const char* what; float x, y, ex, ey; } rows[] = {
        {"right end (Q) goes 38 deg from Z towards S", cx + R, cy, cx + R * c52, cy - R * s52},
        {"top (Pn) goes 38 deg above N", cx, cy - R, cx - R * s52, cy - R * c52},
        {"bottom (Ps) goes 38 deg below S", cx, cy + R, cx + R * s52, cy + R * c52},
        {"left end (Q') goes 38 deg from Na towards N", cx - R, cy, cx - R * c52, cy + R * s52},
        {"centre stays", cx, cy, cx, cy},
    };
    for (const Row& row : rows) {
        float x = row.x, y = row.y;
        rotatePoint(cx, cy, x, y, 180.0f - 38.0f);
        EXPECT_NEAR(x, row.ex, 0.05f) << row.what << ": x expected " << row.ex << " got " << x;
        EXPECT_NEAR(y, row.ey, 0.05f) << row.what << ": y expected " << row.ey << " got " << y;
    }
}

TEST(Geometry, RotateNonFiniteInputDoesNotTrap)
{
    float x = std::numeric_limits<float>::quiet_NaN(), y = 5.0f;
    rotatePoint(0, 0, x, y, 10.0f);
    // NaN in x may surface in either coordinate, so one of the two is enough.
    EXPECT_TRUE(std::isnan(x) || std::isnan(y));
}

// The slope lies above -90 and reaches up to 90, positive when x and y grow together, whichever
// end comes first. From (10,10) to (12,9) it is atan(-1/2), about -26.565 degrees.
TEST(Geometry, SlopeAngleTable)
{
    struct Row { float x1, y1, x2, y2, expected; } rows[] = {
        {3, 1, 3, 9, 90.0f},     // vertical, downwards
        {3, 9, 3, 1, 90.0f},     // vertical, upwards: still 90
        {0, 0, 0, 0, 90.0f},     // no length: counted as vertical
        {1, 5, 9, 5, 0.0f},      // horizontal
        {0, 0, 1, 1, 45.0f},
        {0, 0, -1, -1, 45.0f},   // opposite direction, same slope
        {0, 0, 1, -1, -45.0f},
        {0, 0, -1, 1, -45.0f},
        {0, 0, 1, 1.7320508f, 60.0f},
        {10, 10, 12, 9, -26.565051f},
    };
    for (const Row& r : rows) {
        const float got = slopeAngle(r.x1, r.y1, r.x2, r.y2);
        EXPECT_NEAR(got, r.expected, 1e-4f)
            << "(" << r.x1 << "," << r.y1 << ")-(" << r.x2 << "," << r.y2 << ") expected "
            << r.expected << " got " << got << " error " << got - r.expected;
    }
}

} // namespace
