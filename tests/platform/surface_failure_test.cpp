// SPDX-License-Identifier: GPL-3.0-or-later
// Calls that cannot be drawn are refused: false, nothing drawn, the pen where it was.
// Random input, including NaN, infinities and huge values, never crashes.

#include <cmath>
#include <functional>
#include <limits>
#include <cstring>
#include <random>
#include <gtest/gtest.h>
#include "platform/surface/color.h"
#include "platform/surface/imagesurface.h"
#include "platform/surface/recordingpage.h"
#include "surface_pixels.h"

using namespace platform;
using namespace surfacetest;

namespace {

// Drives surfaces through the DrawingSurface interface with input they must turn down, and checks
// that state survives. Fixed tables cover single refusals and ignored property values, each
// against a known pen, picture or setting. The fuzz loop then sends long random call sequences to
// an image surface and a recording page, checking after each round that a refused drawing call
// left the pen in place and that pen and user scale are still usable. These two constants feed
// both the tables and the random values.
const double nan_ = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();

} // namespace

TEST(SurfaceFailure, RefusedCallsLeavePixelsAndPenAlone)
{
    struct Row {
        const char* name;
        std::function<bool(DrawingSurface&)> call;
    };
    // The distances bracket the accepted range: 2^41 pixels is refused here, while the line tests
    // draw to 2^38 pixels and expect it to be clipped.
    const Row rows[] = {
        {"line NaN", [](DrawingSurface& s) { return s.line(nan_, 0, 10, 10); }},
        {"line infinite end", [](DrawingSurface& s) { return s.line(0, 0, 10, inf); }},
        {"line beyond the device range", [](DrawingSurface& s) { return s.line(0, 0, 1e300, 10); }},
        {"line 2^41 pixels away", [](DrawingSurface& s) { return s.line(0, 0, 0, 2199023255552.0); }},
        {"relative sum overflows",
         [](DrawingSurface& s) {
             // Both numbers are finite, but the second point is relative to the first, so its x is
             // 1e308 + 1e308, beyond the largest double (about 1.8e308). A check of the arguments
             // alone would miss it.
             return s.line(1e308, 0, 1e308, 0, std::nullopt, BoxStyle::None, false, true);
         }},
        {"lineTo NaN", [](DrawingSurface& s) { return s.lineTo(nan_, 5); }},
        {"box huge", [](DrawingSurface& s) { return s.line(0, 0, -1e200, 5, std::nullopt, BoxStyle::Filled); }},
        {"circle NaN centre", [](DrawingSurface& s) { return s.circle(nan_, 5, 5); }},
        {"circle infinite radius", [](DrawingSurface& s) { return s.circle(5, 5, inf); }},
        {"circle radius 1e300", [](DrawingSurface& s) { return s.circle(5, 5, 1e300); }},
        {"circle radius 2^25 pixels", [](DrawingSurface& s) { return s.circle(5, 5, 33554432.0); }},
        {"circle NaN start", [](DrawingSurface& s) { return s.circle(5, 5, 5, std::nullopt, nan_); }},
        {"circle infinite end", [](DrawingSurface& s) { return s.circle(5, 5, 5, std::nullopt, 0.0, -inf); }},
        {"circle NaN aspect",
         [](DrawingSurface& s) { return s.circle(5, 5, 5, std::nullopt, std::nullopt, std::nullopt, nan_); }},
        {"circle centre far away", [](DrawingSurface& s) { return s.circle(-1e250, 5, 5); }},
        {"pset NaN", [](DrawingSurface& s) { return s.pset(nan_, 1); }},
        {"pset 1e300", [](DrawingSurface& s) { return s.pset(1, -1e300); }},
        {"draw width 0", [](DrawingSurface& s) { return s.setDrawWidth(0); }},
        {"draw width negative", [](DrawingSurface& s) { return s.setDrawWidth(-3); }},
        {"draw style 7", [](DrawingSurface& s) { return s.setDrawStyle(DrawStyle(7)); }},
        {"draw mode 0", [](DrawingSurface& s) { return s.setDrawMode(DrawMode(0)); }},
        {"scale mode 4", [](DrawingSurface& s) { return s.setScaleMode(ScaleMode(4)); }},
        {"user scale zero", [](DrawingSurface& s) { return s.setUserScale(0, 0, 0, 0); }},
    };
    for (const Row& row : rows) {
        // A new surface for each row, so a call that wrongly takes effect cannot disturb the next
        // row.
        ImageSurface s(50, 50);
        s.setScaleMode(ScaleMode::Pixels);
        // Two different non-zero values, so a pen that was sent home or had its coordinates
        // swapped would show.
        s.setCurrentX(12);
        s.setCurrentY(34);
        // A deep copy, so the snapshot shares no pixel data with the surface being drawn on.
        const QImage before = s.image().copy();
        EXPECT_FALSE(row.call(s)) << row.name;
        EXPECT_EQ(s.image(), before) << row.name;
        EXPECT_EQ(s.currentX(), 12) << row.name;
        EXPECT_EQ(s.currentY(), 34) << row.name;
        // These defaults matter for the setter rows: a refused setDrawWidth(0) must leave 1 in
        // force, not store 0 or clamp it.
        EXPECT_EQ(s.drawWidth(), 1) << row.name;
        EXPECT_EQ(s.drawStyle(), DrawStyle::Solid) << row.name;
        EXPECT_EQ(s.drawMode(), DrawMode::CopyPen) << row.name;
        EXPECT_EQ(s.scaleMode(), ScaleMode::Pixels) << row.name;
    }
}

TEST(SurfaceFailure, PrintFromAnUnreachablePenIsRefused)
{
    ImageSurface s(50, 50);
    s.setScaleMode(ScaleMode::Pixels);
    // The setter accepts 1e300 because it is finite; the refusal comes only when print() has to
    // draw there, and the pen then keeps the value.
    s.setCurrentX(1e300);
    const QImage before = s.image().copy();
    EXPECT_FALSE(s.print(QStringLiteral("X")));
    EXPECT_EQ(s.image(), before);
    EXPECT_EQ(s.currentX(), 1e300);
}

TEST(SurfaceFailure, BadPropertyValuesAreIgnored)
{
    ImageSurface s(50, 50);
    s.setCurrentX(5);
    // The bad value follows a good one, so the check tells "ignored" from "reset to 0".
    s.setCurrentX(nan_);
    s.setCurrentY(7);
    s.setCurrentY(-inf);
    EXPECT_EQ(s.currentX(), 5);
    EXPECT_EQ(s.currentY(), 7);
    s.setFontSize(9);
    // One check after the loop is enough: a bad size that was accepted would stay in force while
    // the later ones were ignored. 1e9 shows that there is an upper limit too.
    for (double bad : {nan_, inf, -1.0, 0.0, 1e9})
        s.setFontSize(bad);
    EXPECT_NEAR(s.fontSize(), 9, 1e-9);
    // Solid is not the default, so falling back to the default on a bad style would also fail the
    // check.
    s.setFillStyle(FillStyle::Solid);
    s.setFillStyle(FillStyle(8));
    s.setFillStyle(FillStyle(-1));
    EXPECT_EQ(s.fillStyle(), FillStyle::Solid);
}

namespace {

// Values a careless caller can produce.
double wildValue(std::mt19937_64& rng)
{
    // Includes both zeros, the smallest subnormal (4.9e-324) and the neighbours of the 32-bit
    // integer range: 2147483648 is one above the largest int and -2147483649 one below the
    // smallest. Converting such a double to a 32-bit int is undefined behaviour, so the range has
    // to be checked first.
    static const double specials[] = {0.0, -0.0, 1.0, -1.0, nan_, inf, -inf, 1e300, -1e300,
                                      1e-300, 4.9e-324, 1073741824.0, -1073741824.0,
                                      1e12, 2147483648.0, -2147483649.0, 1e18};
    std::uniform_int_distribution<int> pick(0, 3);
    switch (pick(rng)) {
    case 0: return specials[std::uniform_int_distribution<std::size_t>(0, std::size(specials) - 1)(rng)];
    // Near the size of the surfaces under test, so that some calls really draw instead of being
    // refused.
    case 1: return std::uniform_real_distribution<double>(-200.0, 200.0)(rng);
    case 2: return std::uniform_real_distribution<double>(-1e7, 1e7)(rng);
    default: {
        // Any bit pattern at all.
        const std::uint64_t bits = rng();
        double v;
        // Copying the bytes is the well-defined way to reinterpret the bits; a pointer cast would
        // break the aliasing rules.
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }
    }
}

// Returns void because the ASSERT macros leave the function with a plain return; a failure ends
// this run but not the calling test. A seed replays the same calls within one build, but the
// distributions and the order in which arguments are evaluated may differ between toolchains.
void fuzz(DrawingSurface& s, std::uint64_t seed, int rounds)
{
    std::mt19937_64 rng(seed);
    auto v = [&] { return wildValue(rng); };
    auto maybe = [&]() -> std::optional<double> {
        if (rng() % 2)
            return std::nullopt;
        return v();
    };
    for (int k = 0; k < rounds; ++k) {
        const double penX = s.currentX();
        const double penY = s.currentY();
        // Stays true for the cases that do not store a result, such as moving the pen or changing
        // the scale, so the pen comparison below is skipped for them.
        bool ok = true;
        switch (rng() % 12) {
        case 0: ok = s.line(v(), v(), v(), v(), std::nullopt, BoxStyle(rng() % 3), rng() % 2, rng() % 2); break;
        case 1: ok = s.lineTo(v(), v()); break;
        case 2: ok = s.circle(v(), v(), v(), std::nullopt, maybe(), maybe(), maybe()); break;
        case 3: ok = s.pset(v(), v()); break;
        case 4: s.point(v(), v()); break;
        case 5: s.setCurrentX(v()); s.setCurrentY(v()); break;
        case 6: ok = s.print(QStringLiteral("Xy\nz")); break;
        case 7: s.setScaleMode(ScaleMode(int(rng() % 7))); break;
        case 8: s.setUserScale(v(), v(), v(), v()); break;
        // The widest pen comes up in about 1 of 50 of these rounds; the ordinary widths run from 0
        // to 11, and 0 must be refused. State set here carries over into later rounds.
        case 9: s.setDrawWidth(rng() % 50 == 0 ? 32767 : int(rng() % 12)); s.setDrawStyle(DrawStyle(int(rng() % 8))); break;
        case 10: s.setDrawMode(DrawMode(int(rng() % 17))); s.setFillStyle(FillStyle(int(rng() % 9))); break;
        default: s.textWidth(QStringLiteral("abc")); s.textHeight(QString()); s.setFontSize(v()); break;
        }
        if (!ok) {
            ASSERT_EQ(s.currentX(), penX) << "round " << k;
            ASSERT_EQ(s.currentY(), penY) << "round " << k;
        }
        ASSERT_TRUE(std::isfinite(s.currentX()) && std::isfinite(s.currentY())) << "round " << k;
        // A user scale is divided into pixels by its width, so random calls to setUserScale() must
        // never leave it zero or non-finite.
        ASSERT_TRUE(s.scaleMode() != ScaleMode::User || (std::isfinite(s.scaleWidth()) && s.scaleWidth() != 0))
            << "round " << k;
    }
}

} // namespace

TEST(SurfaceFailure, RandomInputNeverCrashes)
{
    ImageSurface image(64, 48);
    fuzz(image, 20261220, 3000);
    RecordingPage page(2, 1.5, 40, 20);
    fuzz(page, 4242, 3000);
    page.endDoc();
    // One endDoc() call may end at most one document; the bound also accepts none.
    EXPECT_LE(page.documentsEnded(), 1);
}
