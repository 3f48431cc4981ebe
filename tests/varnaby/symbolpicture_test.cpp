// SPDX-License-Identifier: GPL-3.0-or-later
// The symbol box's pixel pictures at each zoom: each pixel a whole block, the picture
// centred in the zoomed box, no ink cut off.
#include <gtest/gtest.h>
#include <QImage>
#include "varnaby/symbolpicture.h"

namespace {

int inkPixels(const QImage& img)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += qGray(img.pixel(x, y)) < 128 ? 1 : 0;
    return n;
}

QImage nearest(const QImage& img, int side)
{
    return img.scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation).convertToFormat(QImage::Format_RGB32);
}

constexpr varnaby::PlotSymbol allSymbols[] = {
    varnaby::PlotSymbol::Cross, varnaby::PlotSymbol::Fix,   varnaby::PlotSymbol::DeadReckoning,
    varnaby::PlotSymbol::Estimated, varnaby::PlotSymbol::Known, varnaby::PlotSymbol::Dot,
};

TEST(SymbolPicture, DesignedPictureIsThirtyTwoPixelsWithInk)
{
    for (const varnaby::PlotSymbol s : allSymbols) {
        const QImage p = varnaby::symbolPicture(s);
        EXPECT_EQ(p.size(), QSize(32, 32)) << int(s);
        EXPECT_GT(inkPixels(p), 0) << int(s);
        EXPECT_TRUE(p == varnaby::symbolPictureAt(s, 1.0)) << int(s);
    }
}

// Sides and crops by hand: the box is round(32 x zoom) pixels; the picture is
// 32 x multiple, centred, so (box - 32 x multiple) / 2 pixels of it lie beyond each side
// (negative: white rim).
TEST(SymbolPicture, AtEachZoomEveryPixelIsAWholeBlockCentredInTheBox)
{
    const struct {
        double zoom;
        int side, multiple, cropEachSide;
    } rows[] = {
        {1.25, 40, 1, -4}, {1.5, 48, 2, 8}, {1.75, 56, 2, 4}, {2.0, 64, 2, 0}, {2.5, 80, 3, 8}, {3.0, 96, 3, 0},
    };
    for (const auto& row : rows) {
        for (const varnaby::PlotSymbol s : allSymbols) {
            SCOPED_TRACE(testing::Message() << row.zoom << " symbol " << int(s));
            const QImage designed = varnaby::symbolPicture(s);
            const QImage shown = varnaby::symbolPictureAt(s, row.zoom).convertToFormat(QImage::Format_RGB32);
            ASSERT_EQ(shown.size(), QSize(row.side, row.side));
            const QImage enlarged = nearest(designed, 32 * row.multiple);
            if (row.cropEachSide >= 0) {
                EXPECT_TRUE(shown == enlarged.copy(row.cropEachSide, row.cropEachSide, row.side, row.side));
            } else {
                const int rim = -row.cropEachSide;
                EXPECT_TRUE(shown.copy(rim, rim, 32, 32) == enlarged);
                EXPECT_EQ(inkPixels(shown), inkPixels(designed)) << "the rim is white";
            }
            // The crop takes only white: every pixel of ink is there, multiple^2 times.
            EXPECT_EQ(inkPixels(shown), inkPixels(designed) * row.multiple * row.multiple);
        }
    }
}

TEST(SymbolPicture, ZoomAndScreenRatioCombine)
{
    // 150 % on a screen of 2 device pixels a pixel: 3 times, 96 device pixels, shown at
    // 48 pixels.
    const QImage p = varnaby::symbolPictureAt(varnaby::PlotSymbol::Fix, 1.5, 2.0);
    EXPECT_EQ(p.size(), QSize(96, 96));
    EXPECT_EQ(p.devicePixelRatio(), 2.0);
    QImage plain = p.convertToFormat(QImage::Format_RGB32);
    plain.setDevicePixelRatio(1.0);
    EXPECT_TRUE(plain == nearest(varnaby::symbolPicture(varnaby::PlotSymbol::Fix), 96));
    // Nonsense factors draw the designed picture.
    for (const double bad : {0.0, -1.0, std::nan("")})
        EXPECT_EQ(varnaby::symbolPictureAt(varnaby::PlotSymbol::Fix, bad, bad).size(), QSize(32, 32)) << bad;
}

} // namespace
