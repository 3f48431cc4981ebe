// SPDX-License-Identifier: GPL-3.0-or-later
// A picture box at a zoom: its logical size and units kept, its widget and border the
// zoom times larger, the mouse and its child controls in the same units, and the whole
// multiple a pixel picture is drawn at.

#include <gtest/gtest.h>
#include <QImage>
#include "platform/controls/formscale.h"
#include "platform/controls/twips.h"
#include "platform/picturebox.h"

using namespace platform;

TEST(PictureBoxZoom, WholeMultipleOfAPixelPicture)
{
    struct Row {
        double factor;
        int multiple;
    };
    const Row rows[] = {{1.0, 1}, {1.25, 1}, {1.5, 2}, {1.75, 2}, {2.0, 2}, {2.5, 3}, {3.0, 3},
                        {6.0, 6}, {0.5, 1}, {-2.0, 1}, {std::nan(""), 1}, {1e300, 64}};
    for (const Row& r : rows)
        EXPECT_EQ(wholeMultiple(r.factor), r.multiple) << r.factor;
}

// 104 x 84 designed (100 x 80 inside the 2-pixel border); at 150 % the form makes the
// widget 156 x 126 and the border 3 pixels.
TEST(PictureBoxZoom, KeepsItsLogicalSizeAndUnits)
{
    PictureBox box(nullptr, QStringLiteral("pic"));
    box.setZoom(1.5);
    box.resize(156, 126);
    EXPECT_EQ(box.surface().scaleWidth(), 1500.0);   // twips: 100 logical pixels
    EXPECT_EQ(box.image().size(), QSize(150, 120));
    EXPECT_EQ(box.borderWidth(), 3);
    EXPECT_EQ(box.pixelRatio(), 1.5);
    box.surface().setUserScale(0, 0, 100, 80);
    // The widget pixel at 3 + 1.5 * (40, 20) is the point (40, 20).
    const QPointF at = box.pixelsToUnits(QPointF(63, 33));
    EXPECT_DOUBLE_EQ(at.x(), 40.0);
    EXPECT_DOUBLE_EQ(at.y(), 20.0);
    EXPECT_EQ(box.unitsToPixels(40, 20), QPointF(63, 33));
    EXPECT_DOUBLE_EQ(box.unitsToPixelsX(10), 15.0);
    // A picture of 16 x 12 with AutoSize makes the widget (16 + 4) x (12 + 4) at 150 %.
    QImage pic(16, 12, QImage::Format_RGB32);
    pic.fill(Qt::white);
    box.setPicture(pic);
    box.setAutoSize(true);
    EXPECT_EQ(box.size(), QSize(30, 24));
    EXPECT_EQ(box.image().size(), QSize(24, 18));
    // Back at 100 % with the designed size, as it was.
    box.setAutoSize(false);
    box.setZoom(1.0);
    box.resize(104, 84);
    EXPECT_EQ(box.image().size(), QSize(100, 80));
    EXPECT_EQ(box.borderWidth(), 2);
    EXPECT_EQ(box.pixelRatio(), 1.0);
}

// A box placed on a zoomed form keeps its 100 % size even where the zoom's placing,
// which rounds each edge on its own, makes the widget a pixel more than zoom times it.
// -45, 0, 5895 x 6855 twips is -3 .. 390 x 0 .. 457 pixels at 100 %: 393 x 457, 389 x
// 453 inside the border. At 125 % the edges round to -4 .. 488: 492 pixels, which
// unzoomed would be 393.6 and round to 394.
TEST(PictureBoxZoom, APlacedBoxKeepsItsDesignedSizeAtEveryStep)
{
    QWidget form;
    form.resize(800, 600);
    auto* box = new PictureBox(&form, QStringLiteral("pic"));   // owned by form
    place(box, -45, 0, 5895, 6855);
    for (const double z : {1.25, 1.5, 1.75, 2.5, 1.0}) {
        setFormScale(&form, {z, QPoint()});
        placeAgain(box);
        box->setZoom(z);
        EXPECT_EQ(box->surface().scaleWidth(), 389 * 15.0) << z;
        EXPECT_EQ(box->surface().scaleHeight(), 453 * 15.0) << z;
    }
}
