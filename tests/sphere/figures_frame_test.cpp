// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures_canvas.h"

#include <gtest/gtest.h>

namespace {

using namespace figurestest;

// Predicts the place of each letter from the size of "X" and checks it both ways. The ink count
// finds a letter that is missing or moved; the stray-ink loop finds one drawn twice or in the
// wrong spot.
TEST(FiguresFrame, LettersStandBesideTheCircleWhereTheyBelong)
{
    Canvas cv;
    auto& s = cv.s();
    const auto& c = cv.circle;
    sphere::drawFrame(s, c, {});

    const double tw = s.textWidth(QStringLiteral("X")), th = s.textHeight(QStringLiteral("X"));
    struct Letter { QString text; double x, y; } letters[] = {
        {QStringLiteral("Z"), c.cx, c.cy - c.r - 1.5 * th},
        {QStringLiteral("Na"), c.cx, c.cy + c.r + th},
        {QStringLiteral("N"), c.cx - c.r - 1.5 * tw, c.cy},
        {QStringLiteral("S"), c.cx + c.r + tw, c.cy},
    };
    std::vector<QRectF> boxes;
    for (const Letter& l : letters) {
        boxes.push_back(textRect(s, l.x, l.y, l.text, 1.0));
        EXPECT_GE(countIn(cv.where(isBlack), textRect(s, l.x, l.y, l.text)), 5) << "no ink of \"" << l.text.toStdString() << "\" in its place";
    }
    // Every black pixel outside the disc's outline belongs to one of the letters.
    const QPointF centre = cv.centrePx();
    for (const QPoint& p : cv.where(isBlack)) {
        const QPointF q(p.x() + 0.5, p.y() + 0.5);
        // Pixels up to 1.5 beyond the radius count as outline, which leaves room for the pen's
        // width and for rounding.
        if (distance(q, centre) <= cv.radiusPx() + 1.5)
            continue;
        bool inLetter = false;
        for (const QRectF& b : boxes)
            inLetter = inLetter || b.contains(q);
        EXPECT_TRUE(inLetter) << "stray ink at pixel " << p.x() << "," << p.y();
    }
    // The horizon and the zenith-nadir line run across the disc.
    for (double f : {-0.9, -0.5, 0.5, 0.9}) {
        // The fractions leave out 0, where the two lines cross and the ink of one would hide the
        // absence of the other.
        EXPECT_TRUE(near(cv, Canvas::px(c.cx + f * c.r, c.cy), 1.0, isBlack)) << "horizon at " << f;
        EXPECT_TRUE(near(cv, Canvas::px(c.cx, c.cy + f * c.r), 1.0, isBlack)) << "zenith-nadir at " << f;
    }
}

TEST(FiguresFrame, HiddenHorizonLeavesTheWhiteDiscAlone)
{
    Canvas cv;
    // Something drawn before must be cleared.
    cv.s().line(0, 0, picTwips, picTwips, platform::rgb(255, 0, 0));
    sphere::MeridianOptions o;
    o.hideHorizon = true;
    sphere::drawFrame(cv.s(), cv.circle, o);

    const QPointF centre = cv.centrePx();
    const double r = cv.radiusPx();
    int outline = 0;
    for (int y = 0; y < picPx; ++y) {
        for (int x = 0; x < picPx; ++x) {
            const double d = distance(QPointF(x + 0.5, y + 0.5), centre);
            const Rgb c = cv.at(x, y);
            // This band includes the centre, so a single pixel left of the horizon, the
            // zenith-nadir line or the red diagonal fails the test. ASSERT stops at the first bad
            // pixel instead of reporting each one.
            if (d < r - 1.5)
                ASSERT_TRUE(isWhite(c)) << "inside the disc at " << x << "," << y;
            else if (d > r + 1.5)
                ASSERT_TRUE(isGround(c)) << "outside the disc at " << x << "," << y;
            else
                outline += isBlack(c);
        }
    }
    // A circle one pixel wide has about 5.66 r pixels, because diagonal steps cover more length,
    // and the bound is about 4.4 r. Small gaps pass, but a thin outline with a third missing does
    // not.
    EXPECT_GT(outline, int(2 * 3.14 * r * 0.7)) << "the outline is drawn all round";
}

TEST(FiguresFrame, PaperOutlinesWithTicksAndIgnoresHideHorizon)
{
    // A paper-like page: inches, transparent fill, black, a circle of radius 1 inch.
    Canvas cv;
    auto& s = cv.s();
    s.setScaleMode(platform::ScaleMode::Inches);
    s.setFillStyle(platform::FillStyle::Transparent);
    s.setForeColor(platform::qbColor(0));
    s.setFillStyle(platform::FillStyle::Solid);   // even a solid fill left set by someone else does not fill the disc
    const sphere::DiagramCircle c{1.5f, 1.5f, 1.0f};
    sphere::MeridianOptions o;
    o.hideHorizon = true;
    s.line(0.1, 0.1, 0.2, 0.2);   // paper is not cleared
    sphere::drawFrame(s, c, o, sphere::paperMedium());

    const auto inch = [](double x, double y) { return QPointF(x * 96, y * 96); };
    EXPECT_TRUE(near(cv, inch(0.15, 0.15), 1.0, isBlack)) << "earlier drawing kept";
    // A quarter inch left of and above the centre: inside the disc but 24 pixels from both lines,
    // so the ground must show through here.
    EXPECT_TRUE(isGround(cv.at(int(1.25 * 96), int(1.25 * 96)))) << "disc not filled";
    EXPECT_TRUE(near(cv, inch(1.0, 1.5), 1.0, isBlack)) << "horizon drawn although hidden on screen";
    EXPECT_TRUE(near(cv, inch(1.5, 1.0), 1.0, isBlack)) << "zenith-nadir line drawn";
    // Ticks: long (0.2 inch) at 30 deg from the zenith, short (0.1 inch) at 25; none beyond.
    const auto tickPoint = [&](double a, double depth) {
        const double rad = a * std::numbers::pi / 180;
        // The angle runs clockwise from the zenith and the depth inwards from the outline; y grows
        // downwards, hence the minus before the cosine.
        return inch(1.5 + (1.0 - depth) * std::sin(rad), 1.5 - (1.0 - depth) * std::cos(rad));
    };
    // Depth 0.17 is within a long tick but past the end of a short one, so this probe tells the
    // two lengths apart.
    EXPECT_TRUE(near(cv, tickPoint(30, 0.17), 0.8, isBlack)) << "long tick at 30";
    EXPECT_TRUE(near(cv, tickPoint(25, 0.07), 0.8, isBlack)) << "short tick at 25";
    EXPECT_FALSE(near(cv, tickPoint(25, 0.17), 0.8, isBlack)) << "short tick too long";
    // At this depth the marks at 25 and 30 are each about 3.9 pixels away, well beyond the 0.8
    // pixel search.
    EXPECT_FALSE(near(cv, tickPoint(27.5, 0.07), 0.8, isBlack)) << "tick between the 5 degree marks";
}

} // namespace
