// SPDX-License-Identifier: GPL-3.0-or-later
// The order round a picture: clockwise from nine o'clock, worked out by hand.
#include <gtest/gtest.h>
#include "tallowin/taborder.h"

using tallowin::clockwiseOrder;

TEST(ClockwiseOrder, FromNineOClockRoundTheCentre)
{
    // Screen coordinates, y down: (-1, -1) is up and to the left.
    const std::vector<QPointF> points = {
        {0, 1},     // 0: six o'clock, 270 degrees on
        {1, 0},     // 1: three o'clock, 180
        {-1, -1},   // 2: half past ten, 45
        {-1, 1},    // 3: half past seven, 315
        {-1, 0},    // 4: nine o'clock, 0
        {0, -1},    // 5: twelve o'clock, 90
        {1, -1},    // 6: half past one, 135
    };
    EXPECT_EQ(clockwiseOrder(points, {0, 0}), (std::vector<int>{4, 2, 5, 6, 1, 0, 3}));
    // The same round a centre elsewhere.
    std::vector<QPointF> moved;
    for (const QPointF& p : points)
        moved.push_back(p * 100 + QPointF(250, 40));
    EXPECT_EQ(clockwiseOrder(moved, {250, 40}), (std::vector<int>{4, 2, 5, 6, 1, 0, 3}));
}

TEST(ClockwiseOrder, TiesGoNearerFirstAndTheCentreComesFirst)
{
    const std::vector<QPointF> points = {{0, -3}, {5, 5}, {0, -1}, {2, 2}};
    EXPECT_EQ(clockwiseOrder(points, {0, 0}), (std::vector<int>{2, 0, 3, 1}));
    EXPECT_EQ(clockwiseOrder({{1, 1}, {0, 0}}, {0, 0}), (std::vector<int>{1, 0}));
    EXPECT_TRUE(clockwiseOrder({}, {0, 0}).empty());
}
