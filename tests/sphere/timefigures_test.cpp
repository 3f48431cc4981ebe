// SPDX-License-Identifier: GPL-3.0-or-later
// The building blocks of the time diagram on a picture and on a printed page.
#include <cmath>
#include <numbers>
#include <optional>
#include <gtest/gtest.h>
#include "figures_canvas.h"
#include "sphere/bodysymbols.h"
#include "sphere/timefigures.h"
#include "platform/surface/recordingpage.h"

namespace {

using namespace figurestest;
using platform::PrimitiveKind;

// The point at `f` radii in the direction of angle a of the time diagram (0 up,
// counter-clockwise positive), in pixels.
QPointF along(const Canvas& cv, double a, double f)
{
    // Both terms are subtracted because y grows downwards and positive angles go left: a = 90
    // gives sin 1 and cos 0, a point f radii to the left of the centre.
    const double r = a * std::numbers::pi / 180.0;
    return Canvas::px(cv.circle.cx - f * cv.circle.r * std::sin(r), cv.circle.cy - f * cv.circle.r * std::cos(r));
}

TEST(TimeFigures, LongTicksAtEveryFifteenDegrees)
{
    Canvas cv;
    // With a length of a tenth of the radius, a long tick ends at 0.925 radii from the centre and
    // a short one at 0.95. The probe at 0.99 therefore meets both kinds, and the probe at 0.925
    // meets long ones alone.
    const float len = cv.circle.r / 10;
    sphere::drawDialTicks(cv.s(), cv.circle, len);
    // A long tick reaches three quarters of its length in; a short one only half.
    for (int a = -180; a < 180; a += 5) {
        // The remainder of a negative number is negative or zero in C++, so comparing with 0 works
        // on both sides of the dial: -165 % 15 is 0 and -175 % 15 is -10.
        const bool hour = a % 15 == 0;
        SCOPED_TRACE("tick at " + std::to_string(a));
        EXPECT_TRUE(near(cv, along(cv, a, 0.99), 0.8, isBlack));
        EXPECT_EQ(near(cv, along(cv, a, 0.925), 0.6, isBlack), hour);
    }
}

TEST(TimeFigures, RadiusLabelStraightUpAndLeft)
{
    const struct {
        float p;
        QPointF dir;   // unit direction on the screen
    } rows[] = {{0, {0, -1}}, {90, {-1, 0}}, {-90, {1, 0}}, {180, {0, 1}}};
    for (const auto& row : rows) {
        Canvas cv;
        SCOPED_TRACE(row.p);
        sphere::drawRadiusLabel(cv.s(), cv.circle, row.p, QStringLiteral("G"), QStringLiteral("g"), 1.5f,
                                sphere::builtInSymbols());
        const QPointF c = cv.centrePx();
        const double r = cv.radiusPx();
        EXPECT_TRUE(near(cv, c + 0.5 * r * row.dir, 0.8, isBlack)) << "the solid hand";
        // The letter stands 1.5 X beyond the end, its top-left at the pen.
        const double wX = cv.s().textWidth(QStringLiteral("X")) / twipsPerPx;
        const double hX = cv.s().textHeight(QStringLiteral("X")) / twipsPerPx;
        // The letter's box runs right and down from this pen. For p = 90 the pen is r + 1.5 wX
        // left of the centre and the box is wX wide, which leaves half an X between the letter and
        // the circle.
        const QPointF pen = c + QPointF(row.dir.x() * (r + 1.5 * wX), row.dir.y() * (r + 1.5 * hX));
        const PixelSet ink = cv.where(isBlack);
        EXPECT_GT(countIn(ink, QRectF(pen, QSizeF(wX, hX))), 5) << "G beyond the end";
        const QPointF opposite = c - QPointF(row.dir.x() * (r + 1.5 * wX), row.dir.y() * (r + 1.5 * hX));
        EXPECT_GT(countIn(ink, QRectF(opposite, QSizeF(wX, hX))), 3) << "g beyond the dotted end";
    }
}

TEST(TimeFigures, ScreenSymbolCopiedPixelForPixelCentredOnThePen)
{
    // The names stand in the order of the picture indexes. Rigel fills place 3, the picture used
    // for a name that has none of its own.
    for (int k = 0; k < sphere::bodySymbolCount; ++k) {
        Canvas cv;
        const QImage pic = sphere::bodySymbolPicture(k);
        const QString names[] = {"Sun", "Moon", "Aries", "Rigel", "Jupiter", "Mars", "Venus", "Saturn"};
        cv.s().setCurrentX(1500);   // 100 pixels
        cv.s().setCurrentY(1500);
        sphere::drawBodySymbol(cv.s(), names[k], sphere::builtInSymbols());
        EXPECT_EQ(cv.s().scaleMode(), platform::ScaleMode::Twips) << "the scale mode comes back";
        // Top-left at the pen less half the size, rounded halves to even.
        const int x0 = int(std::nearbyint(100 - pic.width() / 2.0));
        const int y0 = int(std::nearbyint(100 - pic.height() / 2.0));
        const QImage got = cv.surface->image().copy(x0, y0, pic.width(), pic.height());
        // Both sides go to one pixel format first, so a difference in storage or alpha does not
        // count as a difference in the picture.
        EXPECT_EQ(got.convertToFormat(QImage::Format_RGB32), pic.convertToFormat(QImage::Format_RGB32))
            << names[k].toStdString();
    }
}

// A symbol that an edge would cut moves in just enough to show whole; moved onto the
// label it is given, it goes beside the label on the pen's side.
TEST(TimeFigures, ASymbolAnEdgeWouldCutMovesInJustEnough)
{
    const QImage sun = sphere::bodySymbolPicture(0);   // 16 x 16, no light grey
    const int far = picPx - sun.width();               // the last place it fits
    const struct {
        const char* what;
        QPointF pen;                 // pixels
        std::optional<QRectF> label; // pixels
        QPoint at;                   // the symbol's top-left, worked out by hand
    } rows[] = {
        {"over the left edge", {3, 100}, std::nullopt, {0, 92}},
        {"over the top", {100, -3}, std::nullopt, {92, 0}},
        {"over the right edge", {picPx + 2.0, 100}, std::nullopt, {far, 92}},
        {"over the bottom", {100, picPx - 1.0}, std::nullopt, {92, far}},
        {"over the top onto a label right of the pen", {100, 2}, QRectF(100, 4, 10, 12), {100 - 16 - 1, 0}},
        {"over the top onto a label left of the pen", {100, 2}, QRectF(85, 4, 10, 12), {96, 0}},
        {"inside, on a label: as designed", {100, 100}, QRectF(95, 95, 10, 12), {92, 92}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Canvas cv;
        cv.s().setCurrentX(row.pen.x() * twipsPerPx);
        cv.s().setCurrentY(row.pen.y() * twipsPerPx);
        std::optional<QRectF> label;
        if (row.label)
            label = QRectF(row.label->topLeft() * twipsPerPx, row.label->size() * twipsPerPx);
        sphere::drawBodySymbol(cv.s(), QStringLiteral("Sun"), sphere::builtInSymbols(), sphere::screenTimeMedium(),
                               label);
        const QImage got = cv.surface->image().copy(QRect(row.at, sun.size()));
        EXPECT_EQ(got.convertToFormat(QImage::Format_RGB32), sun.convertToFormat(QImage::Format_RGB32));
    }
}

TEST(TimeFigures, PrintedSymbolIsSolidPointBoxesCentredOnThePen)
{
    // Unequal resolutions: a point is 8.33 by 4.17 device pixels.
    platform::RecordingPage page(8.0, 10.5, 600, 300);
    // The mode is set before the pen, so 2.0 and 3.0 are inches, the unit in which the boxes are
    // compared below.
    page.setScaleMode(platform::ScaleMode::Inches);
    page.setCurrentX(2.0);
    page.setCurrentY(3.0);
    sphere::drawBodySymbol(page, QStringLiteral("Venus"), sphere::builtInSymbols(), sphere::paperTimeMedium());
    EXPECT_EQ(page.scaleMode(), platform::ScaleMode::Inches);

    const QImage pic = sphere::bodySymbolPicture(6);
    const auto boxes = page.primitivesOfKind(PrimitiveKind::FilledBox);
    ASSERT_EQ(int(boxes.size()), pic.width() * pic.height()) << "every pixel; no light grey in the picture";
    double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
    int black = 0;
    for (const auto& b : boxes) {
        // The loop reads two corners of each box, so their number is checked first. The corners
        // may come in either order, hence the absolute differences and the minimum and maximum
        // over both.
        ASSERT_EQ(b.points.size(), 2u);
        EXPECT_NEAR(std::abs(b.points[1].x() - b.points[0].x()), 1 / 72.0, 1e-6);
        EXPECT_NEAR(std::abs(b.points[1].y() - b.points[0].y()), 1 / 72.0, 1e-6);
        minX = std::min({minX, b.points[0].x(), b.points[1].x()});
        minY = std::min({minY, b.points[0].y(), b.points[1].y()});
        maxX = std::max({maxX, b.points[0].x(), b.points[1].x()});
        maxY = std::max({maxY, b.points[0].y(), b.points[1].y()});
        black += b.color == platform::rgb(0, 0, 0);
    }
    EXPECT_NEAR((minX + maxX) / 2, 2.0, 1e-6) << "centred on the pen";
    EXPECT_NEAR((minY + maxY) / 2, 3.0, 1e-6);
    // Sixteen pixels of one point each make 16/72 inch, about 0.222, on both axes despite the
    // unequal resolutions.
    EXPECT_NEAR(maxX - minX, 16 / 72.0, 1e-6);
    EXPECT_GT(black, 20);

    // Upright: the picture's top row (the circle's top) prints at the top.
    const auto topLeftBlack = [&] {
        // Half a point below the top edge still falls inside the first row, since the second
        // starts a full 1/72 inch down. A black box in any column counts.
        for (const auto& b : boxes)
            if (b.color == 0 && std::min(b.points[0].y(), b.points[1].y()) < minY + 0.5 / 72)
                return true;
        return false;
    }();
    EXPECT_TRUE(topLeftBlack);

    // A pen the device cannot hold: the symbol is skipped, nothing breaks.
    platform::RecordingPage far(8.0, 10.5, 600, 300);
    far.setScaleMode(platform::ScaleMode::Inches);
    far.setCurrentX(1e12);
    far.setCurrentY(3.0);
    sphere::drawBodySymbol(far, QStringLiteral("Venus"), sphere::builtInSymbols(), sphere::paperTimeMedium());
    EXPECT_TRUE(far.primitives().empty());
    EXPECT_EQ(far.scaleMode(), platform::ScaleMode::Inches);
}

TEST(TimeFigures, LightGreyAndUnreadablePixelsAreLeftOut)
{
    // A 4 by 4 picture that is light grey but for one red pixel, so whatever else reaches the
    // canvas from it would show.
    platform::ImageSurface grey(4, 4);
    QImage pic(4, 4, QImage::Format_RGB32);
    pic.fill(QColor(192, 192, 192));
    pic.setPixel(1, 2, qRgb(255, 0, 0));
    grey.setPicture(pic);
    Canvas cv;
    cv.s().setCurrentX(1500);
    cv.s().setCurrentY(1500);
    // The same surface is returned for whatever index is asked. It is captured by reference and
    // must outlive the call.
    sphere::drawBodySymbol(cv.s(), QStringLiteral("Sun"), [&](int) { return &grey; });
    const PixelSet red = cv.where(isRed);
    ASSERT_EQ(red.size(), 1u);
    // The picture's top-left is at 100 - 4/2 = 98, so its pixel (1, 2) lands at (99, 100).
    EXPECT_EQ(red[0], QPoint(100 - 2 + 1, 100 - 2 + 2));
    EXPECT_EQ(cv.where([](Rgb c) { return c.r == 192 && c.g == 192; }).size(), 0u);
}

} // namespace
