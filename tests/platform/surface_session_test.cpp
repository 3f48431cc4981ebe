// The painter a surface keeps open between drawing calls: it draws exactly what a
// painter begun afresh for each call draws, and a picture read from the surface is
// complete and stays as it was read.
#include <functional>
#include <numbers>
#include <vector>
#include <gtest/gtest.h>
#include "platform/color.h"
#include "platform/imagesurface.h"
#include "platform/recordingpage.h"
#include "surface_pixels.h"

using namespace platform;

namespace {

using Step = std::function<void(DrawingSurface&)>;

// Every setting changes between calls, back and forth, so a stale pen, brush, mode,
// font or transform left on the painter shows in the pixels.
std::vector<Step> mixedScript()
{
    constexpr double pi = std::numbers::pi;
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
    };
}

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
    EXPECT_GT(surfacetest::countColor(kept, qRgb(0, 128, 0)), 100) << "the fill was drawn";
}

TEST(SurfaceSession, PictureReadIsCompleteAndStaysAsRead)
{
    ImageSurface s(60, 40);
    ASSERT_TRUE(s.setScaleMode(ScaleMode::Pixels));
    ASSERT_TRUE(s.line(0, 10, 59, 10, rgb(255, 0, 0)));
    EXPECT_EQ(s.point(30, 10), std::int64_t(rgb(255, 0, 0))) << "a read between calls sees the line";
    const QImage before = s.image();   // a shallow copy, as a paint event takes it
    ASSERT_TRUE(s.line(0, 20, 59, 20, rgb(0, 0, 255)));
    EXPECT_EQ(before.pixel(30, 20), qRgb(255, 255, 255)) << "later drawing leaves the copy alone";
    EXPECT_EQ(s.image().pixel(30, 20), qRgb(0, 0, 255));

    s.resize(80, 40);
    ASSERT_TRUE(s.line(70, 0, 70, 39, rgb(0, 128, 0)));
    EXPECT_EQ(s.point(70, 30), std::int64_t(rgb(0, 128, 0))) << "drawing goes on after a resize";
    EXPECT_EQ(s.point(30, 10), std::int64_t(rgb(255, 0, 0)));
}

TEST(SurfaceSession, EndedPagesKeepTheirPixels)
{
    RecordingPage page(1.0, 1.0, 50, 50);
    ASSERT_TRUE(page.setScaleMode(ScaleMode::Pixels));
    ASSERT_TRUE(page.line(0, 25, 49, 25));
    ASSERT_TRUE(page.newPage());
    ASSERT_TRUE(page.line(25, 0, 25, 49));
    ASSERT_TRUE(page.endDoc());
    ASSERT_TRUE(page.line(0, 0, 49, 49));
    ASSERT_EQ(page.documents().size(), 1u);
    const auto& pages = page.documents()[0].pages;
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].pixel(10, 25), qRgb(0, 0, 0));
    EXPECT_EQ(pages[0].pixel(25, 10), qRgb(255, 255, 255)) << "the second page's line is not on the first";
    EXPECT_EQ(pages[1].pixel(25, 10), qRgb(0, 0, 0));
    EXPECT_EQ(pages[1].pixel(10, 10), qRgb(255, 255, 255)) << "the next document's line is not on it";
}
