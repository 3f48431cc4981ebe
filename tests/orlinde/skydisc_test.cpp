// SPDX-License-Identifier: GPL-3.0-or-later
// The sky disc as drawn on a printed page (recorded figures in inches, the page's x and
// y resolutions unequal): the rim, the altitude circles and azimuth lines, the letters
// with N up and E right, each body's symbol where its Hc and Zn put it, the best three
// ringed.
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include "orlinde/skydisc.h"
#include "platform/surface/recordingpage.h"

namespace {

using platform::PrimitiveKind;

// A disc of radius 3 inches centred at (4, 5) on a page of 600 by 300 dots an inch.
constexpr double cx = 4.0, cy = 5.0, r = 3.0;
const sphere::DiagramCircle disc{float(cx), float(cy), float(r)};

struct Page {
    platform::RecordingPage page{8.0, 10.5, 600, 300};
    Page() { page.setScaleMode(platform::ScaleMode::Inches); }
    void draw(const std::vector<orlinde::SkyDiscBody>& bodies)
    {
        orlinde::drawSkyDisc(page, disc, bodies, sphere::builtInSymbols(), sphere::paperTimeMedium());
    }
};

constexpr double tolerance = 1e-3; // inches; the page records to its dots (1/600 and 1/300)

TEST(SkyDisc, EachBodyStandsWhereItsAltitudeAndAzimuthPutIt)
{
    const struct {
        const char* name;
        double hc, zn;
        double x, y; // the symbol's centre, inches
    } rows[] = {
        {"Vega", 45, 90, cx + r / 2, cy},               // half-way to the rim, to the right (east)
        {"Kochab", 45, 0, cx, cy - r / 2},              // north is up
        {"Sun", 0, 180, cx, cy + r},                    // on the horizon, south at the bottom
        {"Jupiter", 60, 270, cx - r / 3, cy},           // a third of the way, to the left (west)
        {"Moon", 90, 123, cx, cy},                      // the zenith is the centre, whatever the azimuth
        {"Mars", 30, 225, cx - r * 2 / 3 * std::sqrt(0.5), cy + r * 2 / 3 * std::sqrt(0.5)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Page p;
        p.draw({{QString::fromLatin1(row.name), row.hc, row.zn, false}});
        const auto boxes = p.page.primitivesOfKind(PrimitiveKind::FilledBox);
        ASSERT_FALSE(boxes.empty());
        double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
        for (const auto& b : boxes)
            for (const QPointF& q : b.points) {
                minX = std::min(minX, q.x());
                maxX = std::max(maxX, q.x());
                minY = std::min(minY, q.y());
                maxY = std::max(maxY, q.y());
            }
        EXPECT_NEAR((minX + maxX) / 2, row.x, tolerance);
        EXPECT_NEAR((minY + maxY) / 2, row.y, tolerance);
        // Its name beside it, to the right, at its height.
        const auto texts = p.page.primitivesOfKind(PrimitiveKind::Text);
        const auto name = std::find_if(texts.begin(), texts.end(),
                                       [&](const auto& t) { return t.text == QLatin1String(row.name); });
        ASSERT_NE(name, texts.end());
        EXPECT_GT(name->points[0].x(), row.x);
        EXPECT_NEAR(name->points[0].y() + name->size.height() / 2, row.y, 0.02);
    }
}

TEST(SkyDisc, RimCirclesLinesAndLettersWithTheBestThreeRinged)
{
    Page p;
    p.draw({{"Vega", 45, 90, true}, {"Arcturus", 30, 200, false}, {"Capella", 20, 330, true}});
    std::vector<double> radii;
    std::vector<QPointF> ringCentres;
    for (const auto& c : p.page.primitivesOfKind(PrimitiveKind::Circle)) {
        EXPECT_NEAR(c.radiusX, c.radiusY, tolerance) << "round on unequal dots";
        if (std::hypot(c.points[0].x() - cx, c.points[0].y() - cy) < tolerance)
            radii.push_back(c.radiusX);
        else
            ringCentres.push_back(c.points[0]);
    }
    std::sort(radii.begin(), radii.end());
    const double expected[] = {r / 6, r / 3, r / 2, r * 2 / 3, r * 5 / 6, r}; // every 15° of altitude, the rim
    ASSERT_EQ(radii.size(), std::size(expected));
    for (std::size_t i = 0; i < radii.size(); ++i)
        EXPECT_NEAR(radii[i], expected[i], tolerance) << i;

    // Two rings, on Vega (45°, 090°) and on Capella (20°, 330°).
    ASSERT_EQ(ringCentres.size(), 2u);
    EXPECT_NEAR(ringCentres[0].x(), cx + r / 2, tolerance);
    EXPECT_NEAR(ringCentres[0].y(), cy, tolerance);
    EXPECT_NEAR(ringCentres[1].x(), cx - r * 7 / 9 * 0.5, tolerance);
    EXPECT_NEAR(ringCentres[1].y(), cy - r * 7 / 9 * std::sqrt(3.0) / 2, tolerance);

    // Twelve azimuth lines from the centre to the rim, every 30°: N straight up, 030 on
    // the right of it, E straight right.
    std::vector<QPointF> ends;
    for (const auto& l : p.page.primitivesOfKind(PrimitiveKind::Line)) {
        ASSERT_EQ(l.points.size(), 2u);
        if (std::hypot(l.points[0].x() - cx, l.points[0].y() - cy) < tolerance)
            ends.push_back(l.points[1]);
    }
    ASSERT_EQ(ends.size(), 12u);
    const auto hasEnd = [&](double x, double y) {
        return std::any_of(ends.begin(), ends.end(),
                           [&](const QPointF& e) { return std::hypot(e.x() - x, e.y() - y) < tolerance; });
    };
    EXPECT_TRUE(hasEnd(cx, cy - r));
    EXPECT_TRUE(hasEnd(cx + r / 2, cy - r * std::sqrt(3.0) / 2));
    EXPECT_TRUE(hasEnd(cx + r, cy));
    EXPECT_TRUE(hasEnd(cx, cy + r));

    // The letters outside the rim: N above, E right, S below, W left.
    const auto texts = p.page.primitivesOfKind(PrimitiveKind::Text);
    const auto centreOf = [&](const char* letter) {
        for (const auto& t : texts)
            if (t.text == QLatin1String(letter))
                return QPointF(t.points[0].x() + t.size.width() / 2, t.points[0].y() + t.size.height() / 2);
        return QPointF(-100, -100);
    };
    EXPECT_NEAR(centreOf("N").x(), cx, 0.01);
    EXPECT_LT(centreOf("N").y(), cy - r);
    EXPECT_GT(centreOf("E").x(), cx + r);
    EXPECT_NEAR(centreOf("E").y(), cy, 0.01);
    EXPECT_GT(centreOf("S").y(), cy + r);
    EXPECT_LT(centreOf("W").x(), cx - r);
}

} // namespace
