// SPDX-License-Identifier: GPL-3.0-or-later
// The same figures on a printed page: recorded primitives in inches.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <gtest/gtest.h>
#include "sphere/meridianfigures.h"
#include "platform/surface/recordingpage.h"

namespace {

using platform::PagePrimitive;
using platform::PrimitiveKind;

constexpr double rad = std::numbers::pi / 180;
// Smaller than one dot on either axis of the test page (1/600 inch is about 0.0017), yet wide
// enough for the rounding of float input.
constexpr double tol = 1e-3;   // inches

// A letter-size page with unequal x and y resolution, in inches, with the printed
// circle of the diagram page: radius 2 inches.
struct Paper {
    Paper() : page(8.0, 10.5, 600, 300)
    {
        // The unit has to be set before anything is drawn or measured, since the expected points
        // and the text sizes are all taken in inches.
        page.setScaleMode(platform::ScaleMode::Inches);
        page.setForeColor(platform::qbColor(0));
    }
    std::vector<PagePrimitive> lines() const { return page.primitivesOfKind(PrimitiveKind::Line); }
    std::vector<PagePrimitive> texts() const { return page.primitivesOfKind(PrimitiveKind::Text); }

    platform::RecordingPage page;
    sphere::DiagramCircle c{4.0f, 4.0f, 2.0f};
    // Handing this to the drawing calls selects the paper rules: no colours, no compass arcs, and
    // the horizon kept whatever the options say.
    sphere::FigureMedium m = sphere::paperMedium();
};

bool same(QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()) < tol; }

// Returns the first exact match, or null if there is none. The pointer refers into the caller's
// vector, so keep the result of texts() in a variable; a temporary would leave it dangling.
const PagePrimitive* textOf(const std::vector<PagePrimitive>& texts, const QString& t)
{
    for (const PagePrimitive& p : texts)
        if (p.text == t)
            return &p;
    return nullptr;
}

sphere::MeridianOptions allOptionsOn()
{
    sphere::MeridianOptions o;
    o.hideHorizon = true;          // ignored on paper
    // The two construct flags ask for the dotted line that the ellipse test expects ahead of each
    // curve.
    o.verticalConstruct = true;
    o.hourConstruct = true;
    return o;                      // arc method asked for: paper draws ellipses anyway
}

TEST(FiguresPaper, EverythingInForeColorAndTheCircleUnfilled)
{
    Paper p;
    const auto o = allOptionsOn();
    sphere::drawFrame(p.page, p.c, o, p.m);
    sphere::drawVerticalCircle(p.page, p.c, 30, o, p.m);
    sphere::drawParallel(p.page, p.c, 20, 90, p.m);
    sphere::drawEquatorAndPoles(p.page, p.c, 38, p.m);
    sphere::drawHourCircle(p.page, p.c, 300, 38, o, p.m);
    sphere::drawParallel(p.page, p.c, -20, 38, p.m);

    // Without this check an empty page would pass the loop below without testing anything.
    ASSERT_FALSE(p.page.primitives().empty());
    for (const PagePrimitive& prim : p.page.primitives()) {
        EXPECT_EQ(prim.color, platform::qbColor(0)) << "a figure in colour, kind " << int(prim.kind);
        EXPECT_NE(prim.kind, PrimitiveKind::Arc) << "no compass arcs on paper";
    }
    // Exactly one circle, the outline from drawFrame; the other five calls must not add any.
    const auto circles = p.page.primitivesOfKind(PrimitiveKind::Circle);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0].fillStyle, platform::FillStyle::Transparent) << "outline only";
    EXPECT_NEAR(circles[0].radiusX, 2.0, tol);
    // Looking at the primitives alone would miss a figure that changes the page's colour after its
    // last stroke and so affects whatever is drawn next.
    EXPECT_EQ(p.page.foreColor(), platform::qbColor(0)) << "no colour set";
}

TEST(FiguresPaper, FrameKeepsHorizonLettersAndTicks)
{
    Paper p;
    sphere::drawFrame(p.page, p.c, allOptionsOn(), p.m);
    const auto lines = p.lines();
    // Horizon, zenith-nadir line, and 4 ticks at each of 0, 5, ... 90.
    ASSERT_EQ(lines.size(), 2u + 4u * 19u);
    EXPECT_TRUE(same(lines[0].points[0], {2, 4}) && same(lines[0].points[1], {6, 4})) << "horizon";
    EXPECT_TRUE(same(lines[1].points[0], {4, 2}) && same(lines[1].points[1], {4, 6})) << "zenith-nadir";
    int longTicks = 0, shortTicks = 0;
    for (std::size_t i = 2; i < lines.size(); ++i) {
        const QPointF a = lines[i].points[0], b = lines[i].points[1];
        const double outer = std::hypot(a.x() - 4, a.y() - 4), inner = std::hypot(b.x() - 4, b.y() - 4);
        EXPECT_NEAR(outer, 2.0, tol) << "tick " << i << " starts on the circle";
        // How far the tick reaches towards the centre, which is its length as long as it is
        // radial.
        const double len = outer - inner;
        // A tick of any other length is added to neither counter, so the totals below would fall
        // short.
        longTicks += std::abs(len - 0.2) < tol;
        shortTicks += std::abs(len - 0.1) < tol;
    }
    // Ten multiples of 10 from 0 to 90 get long ticks, and the nine angles 5, 15, ... 85 between
    // them short ones.
    EXPECT_EQ(longTicks, 4 * 10);
    EXPECT_EQ(shortTicks, 4 * 9);

    const double wX = p.page.textWidth(QStringLiteral("X")), hX = p.page.textHeight(QStringLiteral("X"));
    const struct { const char* t; double x, y; } letters[] = {
        {"Z", 4, 2 - 1.5 * hX}, {"Na", 4, 6 + hX}, {"N", 2 - 1.5 * wX, 4}, {"S", 6 + wX, 4}};
    const auto texts = p.texts();
    for (const auto& l : letters) {
        const PagePrimitive* t = textOf(texts, QString::fromLatin1(l.t));
        ASSERT_NE(t, nullptr) << l.t;
        EXPECT_TRUE(same(t->points[0], {l.x, l.y})) << l.t << " at " << t->points[0].x() << "," << t->points[0].y();
    }
}

TEST(FiguresPaper, PoleAndEquatorLabelsTwoLettersBeyondTheirEnds)
{
    // At 90 N the axis lies on the zenith-nadir line and the equator on the horizon:
    // Q beside S, Q' beside N.
    for (const float lat : {38.0f, 90.0f, -30.0f}) {
        // A fresh page for each latitude keeps the axis at index 0 and the equator at index 1.
        Paper p;
        sphere::drawEquatorAndPoles(p.page, p.c, lat, p.m);
        const double wX = p.page.textWidth(QStringLiteral("X")), hX = p.page.textHeight(QStringLiteral("X"));
        const double cl = std::cos(lat * rad), sl = std::sin(lat * rad);
        // y grows downwards and N is on the left. At 38 N, Pn is at about (2.42, 2.77), left of
        // the centre and above the horizon; at 30 S the sine is negative and Pn drops to y = 5,
        // below it.
        const QPointF pn(4 - 2 * cl, 4 - 2 * sl), ps(4 + 2 * cl, 4 + 2 * sl);
        const QPointF q(4 + 2 * sl, 4 - 2 * cl), q2(4 - 2 * sl, 4 + 2 * cl);
        const auto lines = p.lines();
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_TRUE(same(lines[0].points[0], pn) && same(lines[0].points[1], ps)) << "polar axis, lat " << lat;
        EXPECT_TRUE(same(lines[1].points[0], q) && same(lines[1].points[1], q2)) << "equator, lat " << lat;
        // Each label moves on from its end along the same radius, by two widths of "X" times the
        // horizontal part and two heights times the vertical part. The size of "X" serves for the
        // two-character labels as well.
        const struct { const char* t; QPointF at; } labels[] = {
            {"Pn", {pn.x() - 2 * wX * cl, pn.y() - 2 * hX * sl}},
            {"Ps", {ps.x() + 2 * wX * cl, ps.y() + 2 * hX * sl}},
            {"Q", {q.x() + 2 * wX * sl, q.y() - 2 * hX * cl}},
            {"Q'", {q2.x() - 2 * wX * sl, q2.y() + 2 * hX * cl}},
        };
        const auto texts = p.texts();
        for (const auto& l : labels) {
            const PagePrimitive* t = textOf(texts, QString::fromLatin1(l.t));
            ASSERT_NE(t, nullptr) << l.t;
            EXPECT_TRUE(same(t->points[0], l.at)) << l.t << ", lat " << lat << ": at " << t->points[0].x()
                                                  << "," << t->points[0].y() << " expected " << l.at.x() << ","
                                                  << l.at.y();
        }
    }
}

TEST(FiguresPaper, CirclesAreEllipsePolylinesWithDottedConstructions)
{
    // A full curve has 23 segments; leaving out every second one, starting with the second, keeps
    // 12, including the first and the last. That is why dashed and solid rows have the same ends.
    // Stopping at 86 degrees puts the end at y = 2.0049 instead of 2, about five times the
    // tolerance, so a curve that ran on to Z would fail.
    struct Row { const char* what; bool hour; float angle; std::size_t segments; QPointF first, last; } rows[] = {
        // Vertical circles: from Na; the last sample at 86 degrees, 4 short of Z.
        {"Zn 90 dashed on the zenith-nadir line", false, 90, 12, {4, 6}, {4, 4 - 2 * std::sin(86 * rad)}},
        {"Zn 270 solid on the same line", false, 270, 23, {4, 6}, {4, 4 - 2 * std::sin(86 * rad)}},
        {"Zn 0 north half dashed", false, 0, 12, {4, 6},
         {4 - 2 * std::cos(86 * rad), 4 - 2 * std::sin(86 * rad)}},
        // Hour circle h 0 at 38 N: solid on Z's side of the axis, from Ps to 4 short of Pn.
        {"h 0 at 38 N", true, 0, 23, {4 + 2 * std::cos(38 * rad), 4 + 2 * std::sin(38 * rad)},
         {4 - 2 * std::cos(42 * rad), 4 - 2 * std::sin(42 * rad)}},   // 4 deg from Pn, on Z's side
    };
    for (const Row& r : rows) {
        Paper p;
        const auto o = allOptionsOn();
        if (r.hour)
            sphere::drawHourCircle(p.page, p.c, r.angle, 38, o, p.m);
        else
            sphere::drawVerticalCircle(p.page, p.c, r.angle, o, p.m);
        const auto lines = p.lines();
        // ASSERT rather than EXPECT, because the lines below index the first two entries and would
        // read past the end of a shorter list.
        ASSERT_EQ(lines.size(), r.segments + 1) << r.what;   // construction line first
        EXPECT_EQ(lines[0].drawStyle, platform::DrawStyle::Dot) << r.what << ": dotted construction";
        // Dashed rows must be solid here too: their gaps come from segments that are not drawn,
        // not from the pen style.
        for (std::size_t i = 1; i < lines.size(); ++i)
            EXPECT_EQ(lines[i].drawStyle, platform::DrawStyle::Solid) << r.what;
        EXPECT_TRUE(same(lines[1].points[0], r.first)) << r.what << ": starts at " << lines[1].points[0].x()
                                                       << "," << lines[1].points[0].y();
        // Checking the last point as well as the count catches a curve with the right number of
        // segments but the wrong spacing or direction.
        EXPECT_TRUE(same(lines.back().points[1], r.last)) << r.what << ": ends at " << lines.back().points[1].x()
                                                          << "," << lines.back().points[1].y();
    }
}

} // namespace
