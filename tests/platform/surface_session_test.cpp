// SPDX-License-Identifier: GPL-3.0-or-later
// The painter a surface keeps open between drawing calls: it draws exactly what a
// painter begun afresh for each call draws, and a picture read from the surface is
// complete and stays as it was read.
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>
#include <gtest/gtest.h>
#include <QPainter>
#include <QRegion>
#include "platform/surface/color.h"
#include "platform/surface/imagesurface.h"
#include "platform/surface/recordingpage.h"
#include "surface_pixels.h"

using namespace platform;

namespace {

using Step = std::function<void(DrawingSurface&)>;

// Every setting changes between calls, back and forth, so a stale pen, brush, mode,
// font or transform left on the painter shows in the pixels.
std::vector<Step> mixedScript()
{
    constexpr double pi = std::numbers::pi;
    // The order is part of the script: a lineTo() starts at the pen left by earlier steps, and
    // settings stay until a later step changes them, so moving or dropping one step alters those
    // after it. The first step sets pixels, the unit for the rest.
    return {
        [](DrawingSurface& s) { s.setScaleMode(ScaleMode::Pixels); },
        [](DrawingSurface& s) { s.line(5, 5, 150, 90, rgb(255, 0, 0)); },
        [](DrawingSurface& s) { s.setDrawWidth(3); s.lineTo(20, 110); },
        [](DrawingSurface& s) { s.setDrawStyle(DrawStyle::Dash); s.setDrawWidth(1); s.lineTo(150, 110); },
        [](DrawingSurface& s) { s.setDrawMode(DrawMode::XorPen); s.line(0, 60, 160, 60, rgb(0, 255, 255)); },
        [](DrawingSurface& s) { s.setCurrentX(10); s.setCurrentY(20); s.print("Z 030"); },
        [](DrawingSurface& s) { s.setFillStyle(FillStyle::Solid); s.setFillColor(rgb(0, 128, 0)); s.circle(80, 60, 25); },
        [](DrawingSurface& s) { s.setDrawMode(DrawMode::CopyPen); s.setDrawStyle(DrawStyle::Solid); s.circle(80, 60, 30, rgb(0, 0, 255), -0.5, -2.0); },
        [](DrawingSurface& s) { s.setFillStyle(FillStyle::Cross); s.line(100, 10, 140, 40, rgb(128, 0, 128), BoxStyle::Outline); },
        [](DrawingSurface& s) { s.setFontSize(14); s.setCurrentX(90); s.setCurrentY(70); s.print("Pn\nQ"); },
        [](DrawingSurface& s) { s.setDrawWidth(5); s.pset(30, 80, rgb(255, 128, 0)); },
        [=](DrawingSurface& s) { s.setDrawWidth(2); s.circle(40, 40, 15, std::nullopt, 0.0, pi / 2, 0.5); },
        [](DrawingSurface& s) { s.setDrawMode(DrawMode::XorPen); s.line(50, 50, 70, 70, rgb(255, 255, 0), BoxStyle::Filled); },
        [](DrawingSurface& s) { s.setFontSize(8); s.setCurrentX(5); s.setCurrentY(95); s.print("t 060E"); },
        [](DrawingSurface& s) { s.setDrawMode(DrawMode::Black); s.setDrawStyle(DrawStyle::Dot); s.setDrawWidth(1); s.line(0, 119, 160, 0); },
        [](DrawingSurface& s) { s.setDrawMode(DrawMode::White); s.line(0, 0, 160, 119); },
        // A polyline whose stroke changes between two segments with nothing drawn between.
        [](DrawingSurface& s) { s.setDrawMode(DrawMode::CopyPen); s.setDrawStyle(DrawStyle::Solid); s.line(10, 10, 30, 100); s.lineTo(50, 15); },
        [](DrawingSurface& s) { s.setForeColor(rgb(0, 160, 0)); s.lineTo(70, 100); },
        [](DrawingSurface& s) { s.setDrawWidth(4); s.lineTo(90, 15); },
        [](DrawingSurface& s) { s.setDrawStyle(DrawStyle::Invisible); s.lineTo(110, 100); },
        [](DrawingSurface& s) { s.setDrawStyle(DrawStyle::DashDot); s.setDrawWidth(1); s.lineTo(130, 15); },
        [](DrawingSurface& s) { s.setDrawMode(DrawMode::XorPen); s.lineTo(150, 100); s.lineTo(10, 10); },
    };
}

// Runs the script on a new surface. With the flag set, flush() after a step closes the kept
// painter, so the next step has to begin another; that is the sole difference between the two
// runs.
QImage drawn(bool flushEachCall)
{
    ImageSurface s(160, 120);
    s.cls();
    for (const Step& step : mixedScript()) {
        step(s);
        if (flushEachCall)
            s.flush();
    }
    return s.image().copy();
}

} // namespace

TEST(SurfaceSession, KeptPainterDrawsWhatAFreshPainterPerCallDraws)
{
    const QImage kept = drawn(false);
    const QImage fresh = drawn(true);
    ASSERT_EQ(kept.size(), fresh.size());
    int differing = 0;
    for (int y = 0; y < kept.height(); ++y)
        for (int x = 0; x < kept.width(); ++x)
            differing += kept.pixel(x, y) != fresh.pixel(x, y);
    EXPECT_EQ(differing, 0);
    // Two blank pictures would also be equal; this rules out a script that drew nothing.
    EXPECT_GT(surfacetest::countColor(kept, qRgb(0, 128, 0)), 100) << "the fill was drawn";
}

TEST(SurfaceSession, PictureReadIsCompleteAndStaysAsRead)
{
    ImageSurface s(60, 40);
    ASSERT_TRUE(s.setScaleMode(ScaleMode::Pixels));
    ASSERT_TRUE(s.line(0, 10, 59, 10, rgb(255, 0, 0)));
    EXPECT_EQ(s.point(30, 10), std::int64_t(rgb(255, 0, 0))) << "a read between calls sees the line";
    const QImage before = s.image();   // a shallow copy, as a paint event takes it
    // The image shares its pixels with the copy until one is written, so this drawing has to
    // detach from the copy first; a painter kept open on the shared pixels would put the blue line
    // in both.
    ASSERT_TRUE(s.line(0, 20, 59, 20, rgb(0, 0, 255)));
    EXPECT_EQ(before.pixel(30, 20), qRgb(255, 255, 255)) << "later drawing leaves the copy alone";
    EXPECT_EQ(s.image().pixel(30, 20), qRgb(0, 0, 255));

    // Widens the image from 60 to 80, so column 70 did not exist before. The painter cannot go on
    // using the old image, and the red line must be carried over to the new one.
    s.resize(80, 40);
    ASSERT_TRUE(s.line(70, 0, 70, 39, rgb(0, 128, 0)));
    EXPECT_EQ(s.point(70, 30), std::int64_t(rgb(0, 128, 0))) << "drawing goes on after a resize";
    EXPECT_EQ(s.point(30, 10), std::int64_t(rgb(255, 0, 0)));
}

// A listener hears of the first figure after reportChanges() at once, and of the rest
// in one rectangle when reportChanges() is called again; between them they cover
// every pixel drawn.
TEST(SurfaceSession, ChangesAreToldAtOnceThenGatheredUntilAsked)
{
    ImageSurface s(120, 100);
    std::vector<QRect> told;
    s.setChangeListener([&](const QRect& r) { told.push_back(r); });
    ASSERT_TRUE(s.setScaleMode(ScaleMode::Pixels));
    s.cls();
    told.clear();
    // Puts the surface in the state where the next figure is told at once. The list was cleared
    // first because the setup calls may have been told too.
    s.reportChanges();

    ASSERT_TRUE(s.line(10, 10, 30, 12, rgb(255, 0, 0)));
    ASSERT_EQ(told.size(), 1u) << "the first figure is told at once";
    EXPECT_TRUE(told[0].contains(QRect(10, 10, 21, 3)));

    ASSERT_TRUE(s.lineTo(60, 80));
    ASSERT_TRUE(s.circle(90, 30, 12, rgb(0, 0, 255)));
    ASSERT_TRUE(s.lineTo(100, 90, rgb(0, 128, 0)));
    EXPECT_EQ(told.size(), 1u) << "the figures after it wait to be asked for";

    s.reportChanges();
    ASSERT_EQ(told.size(), 2u);
    const QImage& img = s.image();
    int untold = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            untold += surfacetest::isInk(img, x, y, qRgb(255, 255, 255)) && !told[0].contains(x, y) &&
                      !told[1].contains(x, y);
    EXPECT_EQ(untold, 0) << "together they cover the drawing";
    // The window starts at y = 13, below the first line's rows 10 to 12, so what is found belongs
    // to the three later figures. The margin of 4 gives back the row cut off here and allows for
    // pen width.
    const QRect later = surfacetest::inkBounds(img, qRgb(255, 255, 255), QRect(0, 13, 120, 87));
    // The upper bound is needed because a report of the whole surface would pass the cover check
    // above.
    EXPECT_TRUE(later.adjusted(-4, -4, 4, 4).contains(told[1])) << "no more than the figures touched";

    s.reportChanges();
    EXPECT_EQ(told.size(), 2u) << "nothing drawn, nothing told";
    ASSERT_TRUE(s.pset(5, 95, rgb(0, 0, 0)));
    ASSERT_EQ(told.size(), 3u) << "after the report the next figure is told at once again";
    EXPECT_TRUE(told[2].contains(QPoint(5, 95)));
}

// Segments of one pen joined end to end are drawn as one run: every one of them, the
// first told at once or not, lies inside what is told.
TEST(SurfaceSession, SegmentsOfOnePenAreAllInsideWhatIsTold)
{
    const struct {
        const char* what;
        bool figureFirst;   // another figure is told at once before the segments
    } rows[] = {{"the segments first", false}, {"after another figure", true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        ImageSurface s(120, 100);
        std::vector<QRect> told;
        s.setChangeListener([&](const QRect& r) { told.push_back(r); });
        ASSERT_TRUE(s.setScaleMode(ScaleMode::Pixels));
        s.cls();
        s.reportChanges();
        told.clear();
        if (row.figureFirst) {
            ASSERT_TRUE(s.pset(2, 2, rgb(0, 0, 0)));
        }
        // Three segments far apart from each other's boxes: down the left, across the
        // bottom, up the right.
        s.setForeColor(rgb(255, 0, 0));
        ASSERT_TRUE(s.line(10, 10, 12, 90));
        ASSERT_TRUE(s.lineTo(108, 92));
        ASSERT_TRUE(s.lineTo(110, 8));
        s.reportChanges();
        const QImage& img = s.image();
        int untold = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                bool inside = false;
                for (const QRect& r : told)
                    inside = inside || r.contains(x, y);
                untold += surfacetest::isInk(img, x, y, qRgb(255, 255, 255)) && !inside;
            }
        EXPECT_EQ(untold, 0) << "pixels drawn but never told";
        EXPECT_GT(surfacetest::countColor(img, qRgb(255, 0, 0)), 250) << "the three segments were drawn";
    }
}

TEST(SurfaceSession, EndedPagesKeepTheirPixels)
{
    RecordingPage page(1.0, 1.0, 50, 50);
    ASSERT_TRUE(page.setScaleMode(ScaleMode::Pixels));
    ASSERT_TRUE(page.line(0, 25, 49, 25));
    ASSERT_TRUE(page.newPage());
    ASSERT_TRUE(page.line(25, 0, 25, 49));
    ASSERT_TRUE(page.endDoc());
    // Begins another document after the first has ended. If the stored pages still shared the live
    // image, this diagonal would show at (10, 10), a pixel neither earlier line touches.
    ASSERT_TRUE(page.line(0, 0, 49, 49));
    ASSERT_EQ(page.documents().size(), 1u);
    const auto& pages = page.documents()[0].pages;
    ASSERT_EQ(pages.size(), 2u);
    // (10, 25) lies on the first page's horizontal line and (25, 10) on the second page's vertical
    // one, so both pictures are checked for their own line and for the absence of another.
    EXPECT_EQ(pages[0].pixel(10, 25), qRgb(0, 0, 0));
    EXPECT_EQ(pages[0].pixel(25, 10), qRgb(255, 255, 255)) << "the second page's line is not on the first";
    EXPECT_EQ(pages[1].pixel(25, 10), qRgb(0, 0, 0));
    EXPECT_EQ(pages[1].pixel(10, 10), qRgb(255, 255, 255)) << "the next document's line is not on it";
}

namespace {

// The image surface as it was before it clipped its painter to the image.
class UnclippedImageSurface : public ImageSurface {
public:
    using ImageSurface::ImageSurface;

protected:
    QPainter* beginPaint() override
    {
        QPainter* p = ImageSurface::beginPaint();
        if (p)
            p->setClipping(false);
        return p;
    }
};

// Thin lines in every direction and style, in and across the edges, as the sheet's and
// the diagram's items are drawn, then the mixed script over them.
void fanScript(DrawingSurface& s)
{
    constexpr double pi = std::numbers::pi;
    s.setScaleMode(ScaleMode::Pixels);
    const DrawStyle styles[] = {DrawStyle::Solid, DrawStyle::Dash, DrawStyle::Dot, DrawStyle::DashDot,
                                DrawStyle::DashDotDot};
    const DrawMode modes[] = {DrawMode::CopyPen, DrawMode::XorPen, DrawMode::Black, DrawMode::White};
    // One full turn in steps of 3 degrees. The extra 0.013 radians keeps the lines off the exact
    // axes, and the multiplications modulo 110, 90 and 170 scatter starts and lengths: x within 30
    // to 139, y within 20 to 109, length within 5 to 174, so many lines cross an edge of the 160
    // by 120 image.
    for (int k = 0; k < 120; ++k) {
        const double a = k * 2 * pi / 120 + 0.013;
        const double cx = 30 + (k * 37) % 110;
        const double cy = 20 + (k * 53) % 90;
        const double len = 5 + (k * 29) % 170;
        s.setDrawStyle(styles[k % 5]);
        // The mode changes after 5 lines while the style changes with each line, so 20 lines go
        // through all 20 pairs of style and mode.
        s.setDrawMode(modes[(k / 5) % 4]);
        s.setDrawWidth(k % 7 == 6 ? 2 : 1);
        s.line(cx + 0.25 * (k % 4), cy + 0.5 * (k % 3), cx + len * std::cos(a), cy - len * std::sin(a),
               rgb(k * 2, 255 - k * 2, (k * 40) % 256));
    }
    // The mixed script does not set mode, style and width before its first line, so they are put
    // back to the defaults here.
    s.setDrawMode(DrawMode::CopyPen);
    s.setDrawStyle(DrawStyle::Solid);
    s.setDrawWidth(1);
    for (const Step& step : mixedScript())
        step(s);
}

} // namespace

TEST(SurfaceSession, ClippingToTheImageChangesNoPixel)
{
    // Ratio 2 is tried as well because a clip rectangle in the wrong units can look right at ratio
    // 1.
    for (const double ratio : {1.0, 2.0}) {
        ImageSurface clipped(160, 120);
        UnclippedImageSurface unclipped(160, 120);
        clipped.setPixelRatio(ratio);
        unclipped.setPixelRatio(ratio);
        fanScript(clipped);
        fanScript(unclipped);
        const QImage a = clipped.image();
        const QImage b = unclipped.image();
        ASSERT_EQ(a.size(), b.size());
        int differing = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                differing += a.pixel(x, y) != b.pixel(x, y);
        EXPECT_EQ(differing, 0) << "pixel ratio " << ratio;
        EXPECT_GT(surfacetest::countColor(a, qRgb(0, 128, 0)), 100) << "the script was drawn";
    }
}

// A large circle, arc or pie drawn alike again is copied from the pixels it set the
// time before: on any background it sets what drawing it afresh sets.
TEST(SurfaceSession, ARepeatedLargeFigureSetsWhatDrawingItAfreshSets)
{
    constexpr double pi = std::numbers::pi;
    struct Figure {
        const char* name;
        std::function<void(DrawingSurface&)> draw;
    };
    // The fill is white, the same as the cleared background; a copy that took white for untouched
    // pixels would let the lines under the disc show through.
    const auto disc = [](DrawingSurface& s) {
        s.setFillStyle(FillStyle::Solid);
        s.setFillColor(rgb(255, 255, 255));
        s.setDrawWidth(2);
        s.circle(80, 60, 50);
    };
    const std::vector<Figure> figures = {
        {"white disc, 2 pixels wide", disc},
        {"dashed outline", [](DrawingSurface& s) { s.setDrawStyle(DrawStyle::Dash); s.circle(70, 55, 40, rgb(0, 0, 255)); }},
        {"hatched pie", [=](DrawingSurface& s) {
             // Negative angles ask for the radii that close a pie; the arc below passes positive
             // ones and stays open.
             s.setFillStyle(FillStyle::DiagonalCross);
             s.setFillColor(rgb(128, 0, 0));
             s.circle(90, 70, 45, rgb(0, 128, 0), -0.3, -(pi + 0.2));
         }},
        {"arc across the edge", [=](DrawingSurface& s) { s.setDrawWidth(3); s.circle(150, 20, 60, std::nullopt, 0.5, 4.0, 0.6); }},
        {"inside solid, black pen", [](DrawingSurface& s) {
             s.setDrawMode(DrawMode::Black);
             s.setDrawStyle(DrawStyle::InsideSolid);
             s.setDrawWidth(5);
             s.setFillStyle(FillStyle::HorizontalLines);
             s.circle(60, 60, 35, rgb(255, 0, 0), std::nullopt, std::nullopt, 1.7);
         }},
    };
    // What lies under the figure differs from one drawing to the next.
    const auto under = [](DrawingSurface& s, int k) {
        // k shifts the lines and the box and changes their colours, so a copy that brought the old
        // background along would differ from the fresh drawing.
        s.setScaleMode(ScaleMode::Pixels);
        for (int i = 0; i < 12; ++i)
            s.line(0, 10 * i + k, 160, 120 - 10 * i, rgb(40 * k, 200, 20 * i), BoxStyle::None);
        s.line(20 + k, 30, 120, 90 + k, rgb(0, 0, 128 + k), BoxStyle::Filled);
    };
    // Puts back the settings the previous round's figure left, to match the defaults of a new
    // surface. The fill colour needs no reset: the fill is transparent until the figure sets its
    // own style, and a figure that sets a colour sets the same one in every round.
    const auto afresh = [](DrawingSurface& s) { s.setDrawWidth(1); s.setDrawMode(DrawMode::CopyPen);
        s.setDrawStyle(DrawStyle::Solid); s.setFillStyle(FillStyle::Transparent); };
    for (const Figure& f : figures) {
        // Made anew for each figure, so settings and remembered pixels of one figure cannot reach
        // the next.
        ImageSurface repeated(160, 120);
        // The first round has nothing to copy from; the three after it can use the stored pixels,
        // over a background that differs each time.
        for (int k = 0; k < 4; ++k) {
            repeated.cls();
            afresh(repeated);
            under(repeated, k);
            f.draw(repeated);
            ImageSurface once(160, 120);
            once.cls();
            under(once, k);
            f.draw(once);
            const QImage a = repeated.image();
            const QImage b = once.image();
            int differing = 0;
            for (int y = 0; y < a.height(); ++y)
                for (int x = 0; x < a.width(); ++x)
                    differing += a.pixel(x, y) != b.pixel(x, y);
            EXPECT_EQ(differing, 0) << f.name << ", drawing " << k + 1;
        }
    }
}

// Equal large circles at different places are different figures: each sets what a
// fresh drawing of it sets, whichever was drawn, and kept, before it.
TEST(SurfaceSession, EqualLargeCirclesAtDifferentPlacesEachEqualAFreshDrawing)
{
    const QPointF places[] = {{50, 60}, {150, 60}, {250, 55}};
    const auto disc = [](DrawingSurface& s, QPointF at) {
        s.setScaleMode(ScaleMode::Pixels);
        s.setFillStyle(FillStyle::Solid);
        s.setFillColor(rgb(255, 255, 0));
        s.setDrawWidth(2);
        s.circle(at.x(), at.y(), 40, rgb(0, 0, 255));
    };
    const auto differing = [](const QImage& a, const QImage& b) {
        int n = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                n += a.pixel(x, y) != b.pixel(x, y);
        return n;
    };
    // One at a time, as a window redraws: each place drawn twice, so that it is kept, and
    // the first again after the others.
    ImageSurface redrawn(300, 120);
    for (const int k : {0, 0, 1, 1, 2, 2, 0}) {
        redrawn.cls();
        disc(redrawn, places[k]);
        ImageSurface fresh(300, 120);
        fresh.cls();
        disc(fresh, places[k]);
        EXPECT_EQ(differing(redrawn.image(), fresh.image()), 0) << "circle " << k;
    }
    // All three on one picture, twice over.
    ImageSurface three(300, 120);
    three.cls();
    // The picture of fresh drawings: each circle drawn alone, its square laid on.
    QImage each = three.image().copy();
    for (const QPointF& at : places) {
        ImageSurface alone(300, 120);
        alone.cls();
        disc(alone, at);
        QPainter p(&each);
        p.setClipRect(QRectF(at.x() - 45, at.y() - 45, 90, 90));
        p.drawImage(0, 0, alone.image());
    }
    for (int round = 0; round < 2; ++round) {
        three.cls();
        for (const QPointF& at : places)
            disc(three, at);
        EXPECT_EQ(differing(three.image(), each), 0) << "round " << round + 1;
    }
}

// Segments in one pen go to Qt together; together they set exactly what they set one
// call at a time, in every pen and mode, with dots and pixel reads between them.
TEST(SurfaceSession, RunsOfSegmentsDrawWhatSegmentsOneByOneDraw)
{
    struct Pen {
        const char* what;
        int width;
        DrawStyle style;
        DrawMode mode;
    };
    // The rows rule out shortcuts. Joined into one path, dashes would run on across a joint
    // instead of starting again, and a crossing under exclusive-or would be set once instead of
    // cancelling.
    const Pen pens[] = {
        {"solid", 1, DrawStyle::Solid, DrawMode::CopyPen},
        {"wide", 3, DrawStyle::Solid, DrawMode::CopyPen},
        {"dashed: the pattern starts again at each segment", 1, DrawStyle::Dash, DrawMode::CopyPen},
        {"dotted", 1, DrawStyle::Dot, DrawMode::CopyPen},
        {"exclusive-or: overlaps cancel segment by segment", 1, DrawStyle::Solid, DrawMode::XorPen},
        {"wide exclusive-or", 3, DrawStyle::Solid, DrawMode::XorPen},
        {"black", 2, DrawStyle::Dash, DrawMode::Black},
    };
    for (const double ratio : {1.0, 2.0}) {
        for (const Pen& pen : pens) {
            const auto draw = [&](bool flushEachCall) {
                ImageSurface s(160, 120);
                s.setPixelRatio(ratio);
                s.cls();
                s.setScaleMode(ScaleMode::Pixels);
                s.setDrawWidth(pen.width);
                s.setDrawStyle(pen.style);
                s.setDrawMode(pen.mode);
                s.setCurrentX(80);
                s.setCurrentY(60);
                std::int64_t reads = 0;
                // The radius grows from about 5 to 74.5 pixels, then falls back to 5 at k = 150
                // and grows again. Around the centre (80, 60) that stays inside the width of 160
                // but passes the top and bottom of a 120-high image, so runs also cross the edges.
                for (int k = 1; k <= 300; ++k) {
                    // A spiral that crosses itself, then back over its own segments.
                    const double a = k * 0.3;
                    const double r = 5 + 70.0 * (k % 150) / 150;
                    s.lineTo(80 + r * std::cos(a), 60 - r * std::sin(a), rgb(200, 30, 60));
                    // At k = 40, 80 and so on to 280 a blue dot interrupts the run and point()
                    // reads the centre; the segments waiting at that moment must be drawn first,
                    // or the read could return an older colour.
                    if (k % 40 == 0) {
                        s.pset(10 + k / 4.0, 10, rgb(0, 0, 255));
                        // The sum of the reads is returned with the picture, so a stale read can
                        // show even when the final pixels agree.
                        reads += s.point(80, 60);
                    }
                    if (flushEachCall)
                        s.flush();
                }
                return std::make_pair(s.image().copy(), reads);
            };
            const auto together = draw(false);
            const auto oneByOne = draw(true);
            EXPECT_EQ(together.first, oneByOne.first) << pen.what << " at ratio " << ratio;
            EXPECT_EQ(together.second, oneByOne.second) << pen.what << ": a read sees every segment drawn before it";
        }
    }
}
