// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures_canvas.h"

#include <cmath>
#include <limits>
#include <gtest/gtest.h>
#include "platform/surface/recordingpage.h"

namespace {

using namespace figurestest;
using sphere::MeridianOptions;

MeridianOptions arcs() { return {}; }
MeridianOptions ellipses()
{
    MeridianOptions o;
    o.ellipseMethod = true;
    return o;
}

PixelSet verticalCircle(float zn, const MeridianOptions& o)
{
    Canvas cv;
    sphere::drawVerticalCircle(cv.s(), cv.circle, zn, o);
    return cv.where(isRed);
}

PixelSet hourCircle(float lhaW, float lat, const MeridianOptions& o)
{
    Canvas cv;
    sphere::drawHourCircle(cv.s(), cv.circle, lhaW, lat, o);
    return cv.where(isBlack);
}

// How much of the stretch of the outline from angle a0 to a1 (from N towards Z,
// sampled every degree) has red within a pixel.
double redShareAlongOutline(float zn, double a0, double a1)
{
    Canvas cv;
    sphere::drawVerticalCircle(cv.s(), cv.circle, zn, arcs());
    int red = 0, n = 0;
    for (double a = a0; a <= a1; a += 1.0, ++n)
        red += near(cv, cv.onOutline(a), 1.0, isRed);
    return double(red) / n;
}

// A dashed figure against its solid twin (the same curve on the other half of the
// sphere): every dashed pixel lies on the twin, and about half of the twin is drawn.
void expectDashedTwin(const PixelSet& dashed, const PixelSet& solid, const char* what)
{
    ASSERT_FALSE(solid.empty()) << what;
    for (const QPoint& p : dashed)
        ASSERT_LE(nearest(solid, QPointF(p.x() + 0.5, p.y() + 0.5)), 1.5)
            << what << ": dashed pixel " << p.x() << "," << p.y() << " off the solid curve";
    const double share = double(dashed.size()) / double(solid.size());
    EXPECT_GT(share, 0.3) << what << ": dashed share " << share;
    EXPECT_LT(share, 0.7) << what << ": dashed share " << share;
}

TEST(FiguresCircles, VerticalCircleArcOnTheHalvesOfTheOutline)
{
    // North half of the outline: angles -88..88 from N; south half: 92..268.
    struct Row { float zn; double northLo, northHi, southLo, southHi; } rows[] = {
        {0, 0.3, 0.7, 0.0, 0.0},      // north half from Na to Z, dashed
        {180, 0.0, 0.0, 0.3, 0.7},    // south half, dashed
        {181, 0.0, 0.0, 0.95, 1.0},   // south half, solid (west of the meridian)
        {360, 0.95, 1.0, 0.0, 0.0},   // north half, solid
    };
    for (const Row& r : rows) {
        const double north = redShareAlongOutline(r.zn, -88, 88);
        const double south = redShareAlongOutline(r.zn, 92, 268);
        EXPECT_GE(north, r.northLo) << "Zn " << r.zn << " north half red share " << north;
        EXPECT_LE(north, r.northHi) << "Zn " << r.zn << " north half red share " << north;
        EXPECT_GE(south, r.southLo) << "Zn " << r.zn << " south half red share " << south;
        EXPECT_LE(south, r.southHi) << "Zn " << r.zn << " south half red share " << south;
    }
}

TEST(FiguresCircles, DashesStartWithTheFirstSegment)
{
    // Zn 0: samples every 4 degrees from -90 (Na) to 90 (Z) after a first point that
    // repeats -90. Segment 1 has no length, segment 2 (-90 to -86) is left out,
    // segment 3 (-86 to -82) drawn, and so on to the last (86 to 90), which is drawn.
    Canvas cv;
    sphere::drawVerticalCircle(cv.s(), cv.circle, 0, arcs());
    for (double mid = -88; mid <= 88; mid += 4) {
        const bool drawn = int(std::lround((mid + 88) / 4)) % 2 == 1;
        EXPECT_EQ(near(cv, cv.onOutline(mid), 0.8, isRed), drawn)
            << "segment about " << mid << " deg should be " << (drawn ? "drawn" : "left out");
    }
}

TEST(FiguresCircles, VerticalCircleThirtyWithItsConstructionLine)
{
    Canvas probe;
    const auto& c = probe.circle;
    const double x0 = (c.cx - 0.8660254 * c.r) / twipsPerPx;
    const double horizon = c.cy / twipsPerPx;
    const double top = (c.cy - 0.5 * c.r) / twipsPerPx;   // the outline point 30 deg above N

    const PixelSet arc = verticalCircle(30, arcs());
    // Near the horizon the arc runs straight up and down through cx - 0.866 R.
    for (const QPoint& p : arc)
        if (std::abs(p.y() + 0.5 - horizon) < 15) {
            EXPECT_LE(std::abs(p.x() + 0.5 - x0), 2.0) << "arc near the horizon at " << p.x() << "," << p.y();
        }
    EXPECT_LE(nearest(arc, QPointF(x0, horizon)), 4.0);
    expectDashedTwin(arc, verticalCircle(330, arcs()), "Zn 030 against 330");

    MeridianOptions o = arcs();
    o.verticalConstruct = true;
    Canvas cv;
    const int widthBefore = cv.s().drawWidth();
    sphere::drawVerticalCircle(cv.s(), cv.circle, 30, o);
    EXPECT_EQ(cv.s().drawStyle(), platform::DrawStyle::Solid) << "pen style solid again";
    EXPECT_EQ(cv.s().drawWidth(), widthBefore);
    // What the construction adds: a dotted red line straight down to the horizon.
    PixelSet added;
    for (const QPoint& p : cv.where(isRed))
        if (nearest(arc, QPointF(p.x() + 0.5, p.y() + 0.5)) > 0.8)
            added.push_back(p);
    ASSERT_FALSE(added.empty());
    int minY = picPx, maxY = 0;
    for (const QPoint& p : added) {
        EXPECT_LE(std::abs(p.x() + 0.5 - x0), 1.0) << "construction off its column at " << p.x() << "," << p.y();
        minY = std::min(minY, p.y());
        maxY = std::max(maxY, p.y());
    }
    EXPECT_NEAR(minY + 0.5, top, 2.0) << "construction starts at the outline point";
    EXPECT_LE(maxY + 0.5, horizon + 1.5) << "construction ends at the horizon";
    // Dotted: well under a pixel in every row of its length.
    const double length = horizon - top;
    EXPECT_LT(double(added.size()), 0.8 * length) << "not dotted";
}

TEST(FiguresCircles, EllipseMethodStartsAtNadirAndStopsShortOfZenith)
{
    Canvas probe;
    const auto& c = probe.circle;
    // Zn 210 (west, solid): semi-axis R cos 210 towards S.
    const double a = c.r * std::cos(210 * std::numbers::pi / 180);
    const PixelSet red = verticalCircle(210, ellipses());
    const auto at = [&](double g) {
        const double rad = g * std::numbers::pi / 180;
        return Canvas::px(c.cx - a * std::cos(rad), c.cy - c.r * std::sin(rad));
    };
    EXPECT_LE(nearest(red, Canvas::px(c.cx, c.cy + c.r)), 1.0) << "starts at Na";
    EXPECT_LE(nearest(red, at(0)), 1.0) << "crosses the horizon at R cos Zn";
    EXPECT_LE(nearest(red, at(86)), 1.0) << "last point at 86";
    const QPointF zenith = Canvas::px(c.cx, c.cy - c.r);
    const double gap = distance(at(86), zenith);
    EXPECT_GT(nearest(red, zenith), gap - 1.5) << "ends 4 deg short of Z";
    // Dashed east of the meridian, on the same curve.
    expectDashedTwin(verticalCircle(150, ellipses()), red, "ellipse Zn 150 against 210");
}

TEST(FiguresCircles, HourCircleSameCurveDashedEastSolidWest)
{
    Canvas probe;
    const auto& c = probe.circle;
    const PixelSet west = hourCircle(60, 38, arcs());
    const PixelSet east = hourCircle(300, 38, arcs());
    expectDashedTwin(east, west, "lhaW 300 against 60");
    // It bulges towards Q: it crosses the equator half way from the centre to Q,
    // 38 deg from Z towards S; it runs from Ps to Pn.
    EXPECT_LE(nearest(west, probe.onOutline(128, 0.5)), 1.5) << "crossing with the equator";
    const double twoDeg = 2 * c.r / twipsPerPx * std::numbers::pi / 180 + 1;
    EXPECT_LE(nearest(west, probe.onOutline(38)), twoDeg) << "reaches Pn";
    EXPECT_LE(nearest(west, probe.onOutline(218)), twoDeg) << "reaches Ps";
    // The hour circle of the other side of the sphere (lhaW 120) bulges towards Q'.
    EXPECT_GT(nearest(west, probe.onOutline(308, 0.5)), 10.0);
    EXPECT_LE(nearest(hourCircle(120, 38, arcs()), probe.onOutline(308, 0.5)), 1.5);

    Canvas cv;
    cv.s().setDrawWidth(3);
    MeridianOptions o = arcs();
    o.hourConstruct = true;
    sphere::drawHourCircle(cv.s(), cv.circle, 60, 38, o);
    EXPECT_EQ(cv.s().drawWidth(), 3) << "pen width restored";
    EXPECT_EQ(cv.s().drawStyle(), platform::DrawStyle::Solid);
}

TEST(FiguresCircles, ConstructionLinesKeepTheirPens)
{
    // Recorded with the pen of the moment: the vertical circle's construction in the
    // current width, the hour circle's in width 1; both dotted, the curves solid after.
    for (const bool ellipse : {false, true}) {
        platform::RecordingPage page(6.0, 6.0, 200, 100);
        page.setScaleMode(platform::ScaleMode::Inches);
        page.setForeColor(platform::qbColor(0));
        page.setDrawWidth(3);
        const sphere::DiagramCircle c{3.0f, 3.0f, 2.0f};
        MeridianOptions o;
        o.ellipseMethod = ellipse;
        o.verticalConstruct = o.hourConstruct = true;
        sphere::drawVerticalCircle(page, c, 210, o);
        const std::size_t verticalCount = page.primitives().size();
        sphere::drawHourCircle(page, c, 60, 38, o);

        const auto& all = page.primitives();
        ASSERT_GT(verticalCount, 2u);
        ASSERT_GT(all.size(), verticalCount + 2);
        const struct { const char* what; const platform::PagePrimitive& first; platform::Color color; int width; } rows[] = {
            {"vertical circle", all[0], platform::rgb(255, 0, 0), 3},
            {"hour circle", all[verticalCount], platform::qbColor(0), 1},
        };
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(row.what) + (ellipse ? ", ellipse" : ", arc"));
            EXPECT_EQ(row.first.drawStyle, platform::DrawStyle::Dot) << "construction dotted";
            EXPECT_EQ(row.first.drawWidth, row.width);
            EXPECT_EQ(row.first.color, row.color);
            // One segment, from the outline onto the horizon or the equator.
            ASSERT_EQ(row.first.points.size(), 2u);
        }
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (i == 0 || i == verticalCount)
                continue;
            EXPECT_EQ(all[i].drawStyle, platform::DrawStyle::Solid) << "curve segment " << i << " solid";
            EXPECT_EQ(all[i].drawWidth, 3) << "curve segment " << i << " in the caller's width";
        }
        EXPECT_EQ(page.drawWidth(), 3);
        EXPECT_EQ(page.drawStyle(), platform::DrawStyle::Solid);
    }
}

TEST(FiguresCircles, HourCircleOnTheMeridianStopsShortOfThePoles)
{
    // lhaW 0 is the half of the outline on Q's side (solid), 180 the half on Q' side
    // (dashed); the arc spans -89 to 89 degrees about the centre.
    Canvas probe;
    const QPointF pn = probe.onOutline(38), ps = probe.onOutline(218);
    const double oneDeg = probe.radiusPx() * std::numbers::pi / 180;
    struct Row { float lhaW; double side; } rows[] = {{0, 128}, {180, 308}};
    for (const Row& r : rows) {
        const PixelSet curve = hourCircle(r.lhaW, 38, arcs());
        ASSERT_FALSE(curve.empty()) << "lhaW " << r.lhaW;
        for (const QPoint& p : curve) {
            const QPointF q(p.x() + 0.5, p.y() + 0.5);
            ASSERT_NEAR(distance(q, probe.centrePx()), probe.radiusPx(), 1.5)
                << "lhaW " << r.lhaW << ": off the outline at " << p.x() << "," << p.y();
            ASSERT_LT(distance(q, probe.onOutline(r.side)), distance(q, probe.onOutline(r.side + 180)))
                << "lhaW " << r.lhaW << ": on the wrong side at " << p.x() << "," << p.y();
        }
        EXPECT_GT(nearest(curve, pn), 0.5 * oneDeg) << "lhaW " << r.lhaW << " stops short of Pn";
        EXPECT_GT(nearest(curve, ps), 0.5 * oneDeg) << "lhaW " << r.lhaW << " stops short of Ps";
        if (r.lhaW < 180) {
            EXPECT_LT(nearest(curve, pn), 1.5 * oneDeg + 1) << "lhaW " << r.lhaW << " ends 1 deg short of Pn";
            EXPECT_LT(nearest(curve, ps), 1.5 * oneDeg + 1) << "lhaW " << r.lhaW << " ends 1 deg short of Ps";
        }
    }
}

TEST(FiguresCircles, DegenerateInputsDrawNothingVisible)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    enum Which { Vertical = 1, Hour = 2, Both = 3 };
    struct Row { const char* what; Which which; float r; float zn, lhaW, lat; bool ellipse; } rows[] = {
        {"radius 0, arcs", Both, 0, 30, 300, 38, false},
        {"not a number", Both, -1, nan, nan, 38, false},
        {"not a number, ellipses", Both, -1, nan, nan, 38, true},
        {"infinite azimuth and hour angle", Both, -1, inf, -inf, 38, false},
        {"infinite azimuth and hour angle, ellipses", Both, -1, inf, -inf, 38, true},
        {"latitude not a number", Hour, -1, 30, 300, nan, false},
        {"latitude not a number, ellipses", Hour, -1, 30, 300, nan, true},
    };
    for (const Row& row : rows) {
        for (const bool construct : {false, true}) {
            Canvas cv;
            sphere::DiagramCircle c = cv.circle;
            if (row.r >= 0)
                c.r = row.r;
            MeridianOptions o;
            o.ellipseMethod = row.ellipse;
            o.verticalConstruct = o.hourConstruct = construct;
            if (row.which & Vertical)
                sphere::drawVerticalCircle(cv.s(), c, row.zn, o);
            if (row.which & Hour)
                sphere::drawHourCircle(cv.s(), c, row.lhaW, row.lat, o);
            const size_t drawn = size_t(picPx) * picPx - cv.where(isGround).size();
            // The one exception: a construction line of no length still marks its dot.
            const size_t allowed = construct && row.r == 0 ? 1 : 0;
            EXPECT_LE(drawn, allowed) << row.what << (construct ? " with construction" : "")
                                      << ": " << drawn << " pixels drawn";
        }
    }
}

TEST(FiguresCircles, ArcsNearTheMeridianOfTheHorizonFinish)
{
    // Near 90 and 270 the compass arc's radius is huge and its whole-degree sampling
    // lets it fall short of Z and Na or run past them, off the picture. A hang would
    // show as the test timing out.
    const float azimuths[] = {89, 90, 91, 269.9f, 270, 90.0001f, 89.99f};
    for (const float zn : azimuths) {
        Canvas cv;
        const auto& c = cv.circle;
        sphere::drawVerticalCircle(cv.s(), c, zn, arcs());
        sphere::drawHourCircle(cv.s(), c, zn, 38, arcs());
        const PixelSet red = cv.where(isRed);
        // What is drawn stays on the picture near the zenith-nadir line or the horizon.
        for (const QPoint& p : red) {
            const double dx = std::abs(p.x() + 0.5 - c.cx / twipsPerPx);
            const double dy = std::abs(p.y() + 0.5 - c.cy / twipsPerPx);
            EXPECT_TRUE(dx < 0.05 * cv.radiusPx() || dy < 1.5) << "Zn " << zn << " red at " << p.x() << "," << p.y();
        }
        if (zn == 89.0f || zn == 91.0f) {
            EXPECT_GT(red.size(), 50u) << "Zn " << zn << ": the nearly straight arc from Na to Z";
        }
        // At 90 and 270 h and m are 0 but for rounding: nothing at all, not a dot that
        // rounding puts anywhere on the picture.
        if (zn == 90.0f || zn == 270.0f) {
            const size_t drawn = size_t(picPx) * picPx - cv.where(isGround).size();
            EXPECT_EQ(drawn, 0u) << "Zn and lhaW " << zn << ": " << drawn << " pixels drawn";
        }
    }
}

} // namespace
