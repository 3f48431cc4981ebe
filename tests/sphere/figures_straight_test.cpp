// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures_canvas.h"

#include <algorithm>
#include <numbers>
#include <gtest/gtest.h>

namespace {

using namespace figurestest;

// Distance from p to the segment a-b.
double toSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const double len2 = QPointF::dotProduct(ab, ab);
    const double t = len2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / len2, 0.0, 1.0) : 0.0;
    return distance(p, a + t * ab);
}

// Ends given as angles on the outline from N towards Z (0 N, 90 Z, 180 S, 270 Na).
TEST(FiguresStraight, PolarAxisAndEquatorForLatitudes)
{
    struct Row { float lat; double pn, ps, q, q2; } rows[] = {
        {90, 90, 270, 180, 0},      // Pn on Z, Ps on Na, equator on the horizon
        {0, 0, 180, 90, 270},       // Pn on N, Q on Z
        {38, 38, 218, 128, 308},    // Pn 38 above N, Q 38 from Z towards S
        {-30, -30, 150, 60, 240},   // Pn below the horizon on the N side
    };
    for (const Row& row : rows) {
        Canvas cv;
        auto& s = cv.s();
        sphere::drawEquatorAndPoles(s, cv.circle, row.lat);
        EXPECT_EQ(s.foreColor(), platform::rgb(0, 0, 255)) << "drawing colour left blue";
        const struct { const char* name; double angle; } ends[] = {
            {"Pn", row.pn}, {"Ps", row.ps}, {"Q", row.q}, {"Q'", row.q2}};
        const PixelSet blue = cv.where(isBlue);
        for (const auto& e : ends) {
            for (double f : {0.3, 0.7, 0.98}) {
                const QPointF p = cv.onOutline(e.angle, f);
                EXPECT_LE(nearest(blue, p), 1.0)
                    << "lat " << row.lat << ": " << e.name << " line at " << f << " of R, angle " << e.angle;
            }
        }
        // Each label with its top-left set off beyond its end, by 1.25 of its own size
        // for Pn, 2 of "X" for Q, once its own size for Ps and Q'.
        const auto& c = cv.circle;
        const double sinA = std::sin((90 - row.lat) * std::numbers::pi / 180);
        const double cosA = std::cos((90 - row.lat) * std::numbers::pi / 180);
        const double sinL = std::sin(row.lat * std::numbers::pi / 180);
        const double cosL = std::cos(row.lat * std::numbers::pi / 180);
        const double wX = s.textWidth(QStringLiteral("X")), hX = s.textHeight(QStringLiteral("X"));
        const auto w = [&](const char* t) { return s.textWidth(QString::fromLatin1(t)); };
        const auto h = [&](const char* t) { return s.textHeight(QString::fromLatin1(t)); };
        const struct { const char* text; double x, y; } labels[] = {
            {"Pn", c.cx - c.r * sinA - 1.25 * sinA * w("Pn"), c.cy - c.r * cosA - 1.25 * cosA * h("Pn")},
            {"Ps", c.cx + c.r * sinA + sinA * w("Ps"), c.cy + c.r * cosA + cosA * h("Ps")},
            {"Q", c.cx + c.r * sinL + 2 * sinL * wX, c.cy - c.r * cosL - 2 * cosL * hX},
            {"Q'", c.cx - c.r * sinL - sinL * w("Q'"), c.cy + c.r * cosL + cosL * h("Q'")},
        };
        // Outside the disc all blue ink is label ink, and each label has its share.
        PixelSet outside;
        for (const QPoint& p : blue)
            if (distance(QPointF(p.x() + 0.5, p.y() + 0.5), cv.centrePx()) > c.r / twipsPerPx + 1.5)
                outside.push_back(p);
        int inLabels = 0;
        for (const auto& l : labels) {
            const int n = countIn(outside, textRect(s, l.x, l.y, QString::fromLatin1(l.text), 1.0));
            EXPECT_GE(countIn(blue, textRect(s, l.x, l.y, QString::fromLatin1(l.text))), 5)
                << "lat " << row.lat << ": no ink of " << l.text << " in its place";
            inLabels += n;
        }
        EXPECT_LE(int(outside.size()), inLabels) << "lat " << row.lat << ": blue ink outside the labels";
    }
}

TEST(FiguresStraight, ParallelsAreRedChordsTurnedForTheirFrame)
{
    // Ends before turning at angles p and 180 - p; the frame turns by q - 90.
    struct Row { float p, q; double left, right; } rows[] = {
        {20, 90, 20, 160},      // altitude 20
        {0, 90, 0, 180},        // the horizon itself
        {-20, 38, -72, 148},    // declination 20 S at 38 N
        {10, -30, -110, 50},    // declination 10 N at 30 S
        {90, 90, 90, 90},       // altitude 90: a point at Z
        {90, 38, 38, 38},       // declination 90 N: a point at Pn
        {-90, 38, 218, 218},    // declination 90 S: a point at Ps
    };
    for (const Row& row : rows) {
        Canvas cv;
        cv.s().setForeColor(platform::rgb(0, 0, 255));
        sphere::drawParallel(cv.s(), cv.circle, row.p, row.q);
        const QPointF a = cv.onOutline(row.left), b = cv.onOutline(row.right);
        const PixelSet red = cv.where(isRed);
        EXPECT_TRUE(cv.where(isBlue).empty()) << "red whatever the drawing colour";
        for (const QPoint& p : red)
            ASSERT_LE(toSegment(QPointF(p.x() + 0.5, p.y() + 0.5), a, b), 1.5)
                << "p " << row.p << " q " << row.q << ": red off the chord at " << p.x() << "," << p.y();
        if (distance(a, b) > 3) {
            for (double t : {0.02, 0.5, 0.98})
                EXPECT_LE(nearest(red, a + t * (b - a)), 1.0) << "p " << row.p << " q " << row.q << " chord at " << t;
        }
    }
}

} // namespace
