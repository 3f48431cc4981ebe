// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures_canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <gtest/gtest.h>

namespace {

using namespace figurestest;

constexpr double rad = std::numbers::pi / 180;

// Where two figures, each drawn alone on its own blank picture, cross: the mean of
// the pixels of the first that touch the second.
std::optional<QPointF> crossing(const PixelSet& a, const PixelSet& b)
{
    double sx = 0, sy = 0;
    int n = 0;
    for (const QPoint& p : a) {
        const QPointF q(p.x() + 0.5, p.y() + 0.5);
        if (nearest(b, q) <= 1.0) {
            sx += q.x();
            sy += q.y();
            ++n;
        }
    }
    if (n == 0)
        return std::nullopt;
    return QPointF(sx / n, sy / n);
}

template <typename Draw>
PixelSet drawn(Draw draw, bool (*pred)(Rgb))
{
    Canvas cv;
    draw(cv);
    return cv.where(pred);
}

// The body from latitude, declination and meridian angle (t east or west), and its
// azimuth and altitude by the spherical triangle.
struct Body {
    const char* name;
    double lat, dec, t;
    bool tWest;
};

// Draws both pairs of circles for each body; `tolerance` in pixels bounds
// the distance of the two crossings, and with the ellipse method both must also
// stand where the body projects.
void checkCrossings(bool ellipse, double tolerance)
{
    const Body bodies[] = {
        {"lat 38N dec 20S t 60E", 38, -20, 60, false},
        {"lat 38N dec 20N t 30W", 38, 20, 30, true},
        {"lat 30S dec 10N t 45E", -30, 10, 45, false},
        {"lat 50N dec 15N t 100W", 50, 15, 100, true},
    };
    sphere::MeridianOptions o;
    o.ellipseMethod = ellipse;
    for (const Body& b : bodies) {
        const double sinHo = std::sin(b.lat * rad) * std::sin(b.dec * rad)
            + std::cos(b.lat * rad) * std::cos(b.dec * rad) * std::cos(b.t * rad);
        const double ho = std::asin(sinHo) / rad;
        ASSERT_GT(ho, 5) << b.name << ": keep the body above the horizon";
        const double cosZ = (std::sin(b.dec * rad) - std::sin(b.lat * rad) * sinHo)
            / (std::cos(b.lat * rad) * std::cos(ho * rad));
        const double z = std::acos(std::clamp(cosZ, -1.0, 1.0)) / rad;
        const float zn = float(b.tWest ? 360 - z : z);
        const float lhaW = float(b.tWest ? b.t : 360 - b.t);
        const float lat = float(b.lat), dec = float(b.dec);

        // A body east of the meridian gets dashed circles whose gaps may hide the
        // crossing; its twin west of the meridian projects onto the same curve, solid.
        const float znSolid = zn > 180 ? zn : 360 - zn;
        const float lhaSolid = lhaW < 180 ? lhaW : 360 - lhaW;

        const PixelSet altitude = drawn([&](Canvas& cv) { sphere::drawParallel(cv.s(), cv.circle, float(ho), 90); }, isRed);
        const PixelSet vertical = drawn([&](Canvas& cv) { sphere::drawVerticalCircle(cv.s(), cv.circle, znSolid, o); }, isRed);
        const PixelSet declination = drawn([&](Canvas& cv) { sphere::drawParallel(cv.s(), cv.circle, dec, lat); }, isRed);
        const PixelSet hour = drawn([&](Canvas& cv) { sphere::drawHourCircle(cv.s(), cv.circle, lhaSolid, lat, o); }, isBlack);

        const auto horizonCrossing = crossing(altitude, vertical);
        const auto equatorCrossing = crossing(declination, hour);
        ASSERT_TRUE(horizonCrossing) << b.name << ": altitude parallel and vertical circle do not meet";
        ASSERT_TRUE(equatorCrossing) << b.name << ": declination parallel and hour circle do not meet";
        const double err = distance(*horizonCrossing, *equatorCrossing);
        EXPECT_LE(err, tolerance) << (ellipse ? "ellipses, " : "arcs, ") << b.name << " (Zn " << zn << ", Ho " << ho << "): crossings at "
                            << horizonCrossing->x() << "," << horizonCrossing->y() << " and "
                            << equatorCrossing->x() << "," << equatorCrossing->y() << ", apart " << err;

        if (!ellipse)
            continue;
        // And both stand where the body projects onto the meridian plane.
        Canvas probe;
        const auto& c = probe.circle;
        const QPointF body = Canvas::px(c.cx - c.r * std::cos(ho * rad) * std::cos(zn * rad),
                                        c.cy - c.r * std::sin(ho * rad));
        EXPECT_LE(distance(*horizonCrossing, body), 2.0) << b.name << ": horizon pair off the body";

        // The figures as the user sees them (dashed east) still lie on these curves.
        const PixelSet asDrawn = drawn([&](Canvas& cv) { sphere::drawVerticalCircle(cv.s(), cv.circle, zn, o); }, isRed);
        for (const QPoint& p : asDrawn)
            ASSERT_LE(nearest(vertical, QPointF(p.x() + 0.5, p.y() + 0.5)), 1.5) << b.name;
    }
}

TEST(FiguresCrossing, BothPairsOfCirclesMeetAtTheBody)
{
    checkCrossings(true, 2.0);
}

TEST(FiguresCrossing, CompassArcsMeetRoughlyNearTheBody)
{
    // A circle through the poles and the crossing point is only near the true
    // half-ellipse: about 11 pixels apart at worst among these bodies.
    Canvas probe;
    checkCrossings(false, 0.1 * probe.radiusPx());
}

} // namespace

namespace {

using namespace figurestest;

// The great-circle sailing view: pole, departure and destination make the same
// triangle as pole, zenith and body. L1 60N, L2 60N, DLo 90W: by spherical trigonometry
// the distance is 41.41 degrees (co-D 48.59, 2484 nm) and the initial course 310.9.
TEST(FiguresCrossing, GreatCircleSailingMeetsAtTheDestination)
{
    const double l1 = 60, l2 = 60, dlo = 90;
    const double cosD = std::sin(l1 * rad) * std::sin(l2 * rad) + std::cos(l1 * rad) * std::cos(l2 * rad) * std::cos(dlo * rad);
    const double d = std::acos(cosD) / rad;
    const double cosC = (std::sin(l2 * rad) - std::sin(l1 * rad) * cosD) / (std::cos(l1 * rad) * std::sin(d * rad));
    const double cn = 360 - std::acos(cosC) / rad;   // westward
    ASSERT_NEAR(90 - d, 48.6, 0.05);
    ASSERT_NEAR(cn, 310.9, 0.05);
    ASSERT_NEAR(d * 60, 2484, 1);

    sphere::MeridianOptions o;
    o.ellipseMethod = true;
    const PixelSet coD = drawn([&](Canvas& cv) { sphere::drawParallel(cv.s(), cv.circle, 48.6f, 90); }, isRed);
    const PixelSet course = drawn([&](Canvas& cv) { sphere::drawVerticalCircle(cv.s(), cv.circle, 310.9f, o); }, isRed);
    const PixelSet l2Parallel = drawn([&](Canvas& cv) { sphere::drawParallel(cv.s(), cv.circle, 60, 60); }, isRed);
    const PixelSet dloCircle = drawn([&](Canvas& cv) { sphere::drawHourCircle(cv.s(), cv.circle, 90, 60, o); }, isBlack);
    const auto a = crossing(coD, course);
    const auto b = crossing(l2Parallel, dloCircle);
    ASSERT_TRUE(a);
    ASSERT_TRUE(b);
    EXPECT_LE(distance(*a, *b), 1.5) << a->x() << "," << a->y() << " and " << b->x() << "," << b->y();
}

} // namespace
