// SPDX-License-Identifier: GPL-3.0-or-later
// Clipping in device pixels before figures reach the painter.

#include <cmath>
#include <gtest/gtest.h>
#include "platform/surface/deviceclip.h"

using namespace platform;

// Checks the clipping functions on bare geometry, with no surface or painter involved. clipSegment
// works in place: it moves the two end points it is given onto the cut and returns whether any of
// the segment is left. clipPolyline and clipPolygon leave their input alone and return new
// figures, a list of runs and a single polygon, so those results are checked by their ends and
// their bounding box.
TEST(SurfaceClip, SegmentsAreCutToTheRectangle)
{
    const DeviceRect r{0, 0, 100, 50};
    struct Row {
        const char* name;
        QPointF a, b;
        bool kept;
        QPointF wantA, wantB;
    };
    // In "misses the corner" the segment's bounding box overlaps the rectangle but the segment
    // does not: at x = 100 it is still at y = -10, and it reaches y = 0 only at x = 110.
    const Row rows[] = {
        {"inside", {10, 10}, {90, 40}, true, {10, 10}, {90, 40}},
        {"across", {-100, 25}, {200, 25}, true, {0, 25}, {100, 25}},
        {"diagonal from far away", {-1e12, -1e12}, {1e12, 1e12}, true, {0, 0}, {50, 50}},
        {"one end out", {50, 25}, {50, 1e9}, true, {50, 25}, {50, 50}},
        {"outside above", {-10, -5}, {200, -5}, false, {}, {}},
        {"misses the corner", {90, -20}, {120, 10}, false, {}, {}},
        {"a point inside", {5, 5}, {5, 5}, true, {5, 5}, {5, 5}},
        {"a point outside", {500, 5}, {500, 5}, false, {}, {}},
    };
    for (const Row& row : rows) {
        QPointF a = row.a;
        QPointF b = row.b;
        const bool kept = clipSegment(a, b, r);
        EXPECT_EQ(kept, row.kept) << row.name;
        // Ends are compared only when the segment was kept and should be; a mismatch has been
        // reported already, and dropped rows carry no wanted ends.
        if (!kept || !row.kept)
            continue;
        EXPECT_NEAR(a.x(), row.wantA.x(), 1e-6) << row.name;
        EXPECT_NEAR(a.y(), row.wantA.y(), 1e-6) << row.name;
        EXPECT_NEAR(b.x(), row.wantB.x(), 1e-6) << row.name;
        EXPECT_NEAR(b.y(), row.wantB.y(), 1e-6) << row.name;
    }
}

TEST(SurfaceClip, PolylinesSplitIntoRunsAndPolygonsStayClosed)
{
    const DeviceRect r{0, 0, 100, 100};
    // In, out and in again: two runs.
    const QPolygonF zigzag{{10, 50}, {50, 50}, {50, 200}, {80, 200}, {80, 50}, {90, 50}};
    const auto runs = clipPolyline(zigzag, r);
    // Must stop the test on failure, since both runs are indexed below.
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].first(), QPointF(10, 50));
    EXPECT_EQ(runs[0].last(), QPointF(50, 100));
    EXPECT_EQ(runs[1].first(), QPointF(80, 100));
    EXPECT_EQ(runs[1].last(), QPointF(90, 50));

    // A square far larger than the rectangle becomes the rectangle.
    const QPolygonF huge{{-1e9, -1e9}, {1e9, -1e9}, {1e9, 1e9}, {-1e9, 1e9}};
    const QPolygonF cut = clipPolygon(huge, r);
    // Comparing the bounding box leaves the starting corner and the direction of the result free.
    const QRectF box = cut.boundingRect();
    EXPECT_NEAR(box.left(), 0, 1e-6);
    EXPECT_NEAR(box.top(), 0, 1e-6);
    EXPECT_NEAR(box.right(), 100, 1e-6);
    EXPECT_NEAR(box.bottom(), 100, 1e-6);
    EXPECT_TRUE(clipPolygon(QPolygonF{{200, 200}, {300, 200}, {250, 300}}, r).isEmpty());
}
