// SPDX-License-Identifier: GPL-3.0-or-later
// How frames, the controls in them and scroll bars look, checked on the pixels drawn.
#include <QImage>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWidget>
#include <gtest/gtest.h>

#include "platform/controls/checkbox.h"
#include "platform/controls/formscale.h"
#include "platform/controls/frame.h"
#include "platform/controls/label.h"
#include "platform/controls/scrollbar.h"
#include "platform/controls/widgetcolors.h"

using namespace platform;

namespace {

QImage shot(QWidget& w) { return w.grab().toImage().convertToFormat(QImage::Format_RGB32); }

bool isDark(QRgb c) { return qGray(c) < 160; }

int darkInRow(const QImage& img, int y, int x0, int x1)
{
    int n = 0;
    for (int x = x0; x <= x1; ++x)
        n += isDark(img.pixel(x, y));
    return n;
}

} // namespace

TEST(FrameLook, CaptionInterruptsTheTopBorderLine)
{
    QWidget form;
    Frame frame(&form, "Frame1", "Horizon");
    frame.setGeometry(0, 0, 200, 120);
    const QImage img = shot(frame);
    const int line = frame.borderTop();
    const QRect caption = frame.captionRect();
    ASSERT_GT(line, 2) << "the line runs through the caption, not above it";
    ASSERT_FALSE(caption.isEmpty());
    EXPECT_LT(caption.top(), line);
    EXPECT_GT(caption.bottom(), line);

    // The top line: dark either side of the caption; nothing but the caption's letters
    // above it; the caption's gap carries no line of its own.
    EXPECT_EQ(darkInRow(img, line, 1, caption.left() - 1), caption.left() - 1);
    EXPECT_EQ(darkInRow(img, line, caption.right() + 1, 198), 198 - caption.right());
    for (int y = 0; y < line; ++y)
        EXPECT_EQ(darkInRow(img, y, caption.right() + 1, 199), 0) << "row " << y << ": no band above";
    // The sides and bottom are etched too, and the inside is the frame's own colour.
    EXPECT_TRUE(isDark(img.pixel(0, 60)));
    EXPECT_TRUE(isDark(img.pixel(10, 118)));
    EXPECT_EQ(img.pixel(100, 60), toQColor(systemColor(15)).rgb());

    Frame bare(&form, "Frame3D3");
    bare.setGeometry(0, 0, 100, 50);
    EXPECT_EQ(bare.borderTop(), 0);
    EXPECT_TRUE(bare.captionRect().isEmpty());
    EXPECT_EQ(darkInRow(shot(bare), 0, 0, 98), 99) << "without a caption the line is whole";
}

TEST(FrameLook, LabelsAndCheckBoxesShowTheFramesBackground)
{
    QWidget form;
    Frame frame(&form, "Frame2", "Equator");
    frame.setGeometry(0, 0, 240, 120);
    Label label(&frame, "Label3", "t");
    label.setGeometry(10, 20, 100, 20);
    CheckBox check(&frame, "hideEquator", "Hide");
    check.setGeometry(10, 50, 150, 24);
    Label coloured(&frame, "Label4", "");
    coloured.setGeometry(120, 20, 100, 20);

    for (const QColor back : {toQColor(systemColor(15)), QColor(200, 220, 240)}) {
        setBackColor(&frame, fromQColor(back));
        setBackColor(&coloured, rgb(255, 255, 128));
        const QImage img = shot(frame);
        // Right of the text, where only a background of their own could show.
        EXPECT_EQ(QColor(img.pixel(95, 30)), back) << "label";
        EXPECT_EQ(QColor(img.pixel(150, 70)), back) << "check box";
        EXPECT_EQ(QColor(img.pixel(200, 30)), QColor(255, 255, 128)) << "a colour given is kept";
    }
}

TEST(ScrollBarLook, ThumbIsARaisedBlockUnlikeTheArrowButtons)
{
    QWidget form;
    ScrollBar bar(&form, "latScroll", Qt::Horizontal, 0, 180);
    bar.setGeometry(0, 0, 160, 17);
    bar.setValue(90);
    const QImage img = shot(bar);
    QStyleOptionSlider opt;
    opt.initFrom(&bar);
    opt.orientation = Qt::Horizontal;
    opt.minimum = bar.minimum();
    opt.maximum = bar.maximum();
    opt.sliderPosition = opt.sliderValue = bar.value();
    opt.pageStep = bar.pageStep();
    opt.singleStep = bar.singleStep();
    opt.subControls = QStyle::SC_All;
    const QRect thumb = bar.style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, &bar);
    const QRect arrow = bar.style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSubLine, &bar);
    ASSERT_EQ(thumb.width(), thumb.height()) << "square";
    ASSERT_FALSE(arrow.isEmpty());
    // A dark shadow along the thumb's bottom and right, a light edge at its top.
    EXPECT_EQ(darkInRow(img, thumb.bottom(), thumb.left() + 1, thumb.right()), thumb.width() - 1);
    EXPECT_GT(qGray(img.pixel(thumb.center().x(), thumb.top() + 1)), 230);
    // The arrow buttons have no such shadow.
    EXPECT_LT(darkInRow(img, arrow.bottom(), arrow.left() + 1, arrow.right()), arrow.width() / 2);
}

// On a zoomed form the tick box grows with the caption: drawn at 200 % its box is twice
// as wide and as high as at 100 %, not the style's 100 % box beside a doubled caption.
TEST(CheckBoxLook, TheTickBoxGrowsWithTheFormsZoom)
{
    const auto drawnBox = [](double zoom) {
        QWidget form;
        setFormScale(&form, {zoom, QPoint()});
        CheckBox box(&form, "Check1", QString());
        box.setChecked(true);
        box.setGeometry(0, 0, int(60 * zoom), int(30 * zoom));
        const QImage img = shot(box);
        QRect ink;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (qGray(img.pixel(x, y)) < 200)
                    ink |= QRect(x, y, 1, 1);
        return ink;
    };
    const QRect designed = drawnBox(1.0);
    const QRect zoomed = drawnBox(2.0);
    ASSERT_FALSE(designed.isEmpty());
    EXPECT_NEAR(zoomed.width(), 2 * designed.width(), 2) << designed.width() << " wide at 100 %";
    EXPECT_NEAR(zoomed.height(), 2 * designed.height(), 2) << designed.height() << " high at 100 %";
}
