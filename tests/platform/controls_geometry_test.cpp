// SPDX-License-Identifier: GPL-3.0-or-later
// Twips to pixels, placing in twips, and what line and shape controls draw.
#include <cmath>
#include <limits>
#include <QImage>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "platform/controls/frame.h"
#include "platform/controls/linecontrol.h"
#include "platform/controls/scrollbar.h"
#include "platform/controls/shapecontrol.h"
#include "platform/controls/twips.h"

using namespace platform;

// The expected values follow from 15 twips to the pixel, so 4455 / 15 gives 297. Halves round away
// from zero in both directions: 7.5 twips is half a pixel and gives 1, and -7.5 gives -1.
TEST(Twips, ToPixelsRoundsAndNeverOverflows)
{
    struct Case {
        double twips;
        int px;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // 22.4 twips is 1.49 pixels and rounds down to 1. Finite values too large for the range are
    // held at plus or minus 2^24, which still leaves room to add offsets in an int. Infinity and
    // NaN have no sensible position and give 0.
    const Case cases[] = {{0, 0},          {15, 1},        {7.5, 1},          {-7.5, -1},     {22.4, 1},
                          {4455, 297},     {-45, -3},      {1e300, 1 << 24},  {-1e300, -(1 << 24)},
                          {inf, 0},        {std::nan(""), 0}};
    for (const Case& c : cases)
        EXPECT_EQ(twipsToPixels(c.twips), c.px) << "twips " << c.twips;
    // The way back is exact multiplication, 297 * 15, without any rounding.
    EXPECT_DOUBLE_EQ(pixelsToTwips(297), 4455.0);
}

// Each number is divided by 15: 7080 gives 472, 2280 gives 152 and 2415 gives 161. The child's 120
// and 600 become (8, 40), counted from the frame's own corner, so on the form it lies at (472 + 8,
// 152 + 40) = (480, 192).
TEST(Twips, PlaceSetsGeometryRelativeToTheParent)
{
    QWidget form;
    Frame frame(&form, "Frame3D2", "Equator");
    place(&frame, 7080, 2280, 2415, 2415);
    QWidget child(&frame);
    place(&child, 120, 600, 735, 375);
    EXPECT_EQ(frame.geometry(), QRect(472, 152, 161, 161));
    EXPECT_EQ(child.geometry(), QRect(8, 40, 49, 25));
    EXPECT_EQ(child.mapTo(&form, QPoint(0, 0)), QPoint(480, 192));
}

namespace {

// A white container that counts the mouse presses that reach it.
class Container : public QWidget {
public:
    Container()
    {
        // Without this a child-less area would be drawn in the style's own background, and the
        // dark-pixel counts below rely on plain white behind the ink.
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::white);
        setPalette(p);
        resize(120, 120);
    }
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

// The threshold lies halfway up the grey scale, so faint smoothing at an edge counts as clear. The
// position must lie inside the image, because QImage::pixel() gives no useful value elsewhere.
bool isDark(const QImage& img, int x, int y)
{
    return qGray(img.pixel(x, y)) < 128;
}

int darkCount(const QImage& img)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += isDark(img, x, y);
    return n;
}

// grab() renders the widget with its children even when it was never shown. Pixel positions in the
// image match widget coordinates only at a device pixel ratio of 1.
QImage shot(QWidget& w)
{
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

TEST(LineControlDrawing, DrawsBetweenItsPointsInTwips)
{
    Container form;
    LineControl line(&form, "Line1");
    line.setPoints(150, 300, 1500, 300);   // pixels (10, 20) to (100, 20)
    const QImage img = shot(form);
    EXPECT_TRUE(isDark(img, 10, 20));
    EXPECT_TRUE(isDark(img, 55, 20));
    EXPECT_TRUE(isDark(img, 99, 20));
    // Clear rows directly above and below show that the line is one pixel thick.
    EXPECT_FALSE(isDark(img, 55, 19));
    EXPECT_FALSE(isDark(img, 55, 21));
    EXPECT_FALSE(isDark(img, 8, 20));
    EXPECT_FALSE(isDark(img, 103, 20));
    // From x = 10 to x = 100 inclusive is 91 pixels. The tolerance of 1 leaves open whether the
    // end pixel is drawn.
    EXPECT_NEAR(darkCount(img), 91, 1);
}

TEST(LineControlDrawing, HiddenNoneStyleAndBadPointsDrawNothingNew)
{
    Container form;
    LineControl line(&form, "Line1");
    line.setPoints(150, 300, 1500, 300);
    line.setBorderStyle(0);
    EXPECT_EQ(darkCount(shot(form)), 0) << "border style 0";
    // The style is put back first, so that hiding is the only reason left for an empty picture.
    line.setBorderStyle(1);
    line.setVisible(false);
    EXPECT_EQ(darkCount(shot(form)), 0) << "hidden";
    line.setVisible(true);
    // The NaN makes the whole call fail: x1 keeps its 150 and the earlier line is still drawn,
    // which the count above 80 confirms.
    line.setPoints(std::nan(""), 0, 1e308, 0);
    EXPECT_DOUBLE_EQ(line.x1(), 150) << "not finite points are refused";
    EXPECT_GT(darkCount(shot(form)), 80);
}

TEST(LineControlDrawing, DottedLineIsBrokenAndColoured)
{
    Container form;
    LineControl line(&form, "Line1");
    line.setPoints(0, 150, 1500, 150);
    line.setBorderStyle(3);
    line.setBorderColor(rgb(255, 0, 0));
    const QImage img = shot(form);
    int red = 0, white = 0;
    // The line runs along y = 150 / 15 = 10. Needing more than 20 red and more than 20 white
    // pixels out of 100 proves both marks and gaps; blended pixels count as neither.
    for (int x = 0; x < 100; ++x) {
        const QRgb p = img.pixel(x, 10);
        red += qRed(p) > 200 && qGreen(p) < 80;
        white += qGray(p) > 240;
    }
    EXPECT_GT(red, 20);
    EXPECT_GT(white, 20);
}

TEST(LineControlDrawing, FollowsContainerUnitsAndLetsTheMouseThrough)
{
    // A container in a scale of its own: one unit is two pixels.
    struct DoubleUnits : ContainerUnits {
        QPointF unitsToPixels(double x, double y) const override { return {2 * x, 2 * y}; }
        double unitsToPixelsX(double l) const override { return 2 * l; }
        double unitsToPixelsY(double l) const override { return 2 * l; }
    } units;
    // The units object is declared before the form and the line, so it is destroyed after them and
    // the pointer given to the line stays valid.
    Container form;
    LineControl line(&form, "Line1", &units);
    line.setPoints(5, 5, 5, 40);   // pixels (10, 10) to (10, 80)
    const QImage img = shot(form);
    EXPECT_TRUE(isDark(img, 10, 10));
    EXPECT_TRUE(isDark(img, 10, 79));
    EXPECT_FALSE(isDark(img, 10, 85));

    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // The point (10, 40) is on the line, which covers y from 10 to 80, and the form must still
    // receive the press.
    QTest::mouseClick(&form, Qt::LeftButton, {}, QPoint(10, 40));
    EXPECT_EQ(form.presses, 1);
}

TEST(ShapeControlDrawing, OutlinesLieInsideTheBounds)
{
    struct Case {
        int shape;
        double w, h;     // twips
        QPoint dark[2];  // on the outline (pixels)
        QPoint light[2]; // inside or outside
    };
    // The bounds are 100 x 50 pixels, so the last column is 99 and the last row 49; (100, 25) is
    // already outside. Circle and square take the shorter side, 50, and are centred: they span x
    // from 25 to 74, which leaves 24 and 20 clear. For the oval and the rounded rectangle the
    // clear corner shows that the curve cuts it off.
    const Case cases[] = {
        {ShapeControl::Rectangle, 1500, 750, {{0, 25}, {99, 49}}, {{50, 25}, {100, 25}}},
        {ShapeControl::Circle, 1500, 750, {{50, 0}, {50, 49}}, {{50, 25}, {24, 25}}},   // diameter 50, centred
        {ShapeControl::Oval, 1500, 750, {{0, 25}, {50, 0}}, {{1, 2}, {50, 25}}},
        {ShapeControl::Square, 1500, 750, {{25, 0}, {74, 49}}, {{20, 25}, {50, 25}}},
        {ShapeControl::RoundedRectangle, 1500, 750, {{50, 0}, {0, 25}}, {{0, 0}, {50, 25}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        Container form;
        ShapeControl s(&form, "Shape1", c.shape);
        s.setBounds(0, 0, c.w, c.h);
        const QImage img = shot(form);
        for (QPoint p : c.dark)
            EXPECT_TRUE(isDark(img, p.x(), p.y())) << "outline at " << p.x() << "," << p.y();
        for (QPoint p : c.light)
            EXPECT_FALSE(isDark(img, p.x(), p.y())) << "clear at " << p.x() << "," << p.y();
    }
}

namespace {

// Deriving from the bar gives access to initStyleOption(), which is protected in Qt. The style is
// thus asked for the thumb with the bar's own range and value.
struct ThumbProbe : ScrollBar {
    using ScrollBar::ScrollBar;
    QRect thumb()
    {
        QStyleOptionSlider option;
        initStyleOption(&option);
        return style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
    }
};

} // namespace

// Over 181 values a proportional thumb would be a sliver or fill the groove; the bar
// shows a square thumb that travels from one arrow to the other.
TEST(ScrollBarThumb, IsSquareAndTravelsTheGroove)
{
    struct Case {
        Qt::Orientation orientation;
        int widthTw, heightTw, max;
    };
    // In pixels the bars are 17 x 65 and 81 x 17.
    const Case cases[] = {{Qt::Vertical, 255, 975, 180}, {Qt::Horizontal, 1215, 255, 360}};
    for (const Case& c : cases) {
        QWidget form;
        ThumbProbe bar(&form, "bar", c.orientation, 0, c.max);
        place(&bar, 0, 0, c.widthTw, c.heightTw);
        const bool vertical = c.orientation == Qt::Vertical;
        const int thickness = vertical ? bar.width() : bar.height();
        auto along = [&](const QRect& r) { return vertical ? r.top() : r.left(); };
        auto length = [&](const QRect& r) { return vertical ? r.height() : r.width(); };

        bar.setValue(0);
        const QRect first = bar.thumb();
        bar.setValue(c.max);
        const QRect last = bar.thumb();
        EXPECT_NEAR(length(first), thickness, 1) << "orientation " << c.orientation;
        // The thumb has to move by more than 17 / 2 = 8 pixels between the two ends of the range,
        // so a thumb that fills the groove fails here.
        EXPECT_GT(along(last) - along(first), thickness / 2) << "orientation " << c.orientation;
    }
}
