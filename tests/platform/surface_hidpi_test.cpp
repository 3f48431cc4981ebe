// SPDX-License-Identifier: GPL-3.0-or-later
// At a pixel ratio of 2 the image surface draws at twice the resolution, while its
// scale, DrawWidth, dots and Point() stay in logical pixels: every figure covers the
// logical pixels it covers at ratio 1.
#include <gtest/gtest.h>
#include <QSignalSpy>
#include <QTest>
#include "platform/surface/color.h"
#include "platform/surface/imagesurface.h"
#include "platform/picturebox.h"
#include "surface_pixels.h"

using namespace platform;
using namespace surfacetest;

namespace {

// The logical pixel (x, y) of an image at ratio 2: its four image pixels.
int inkedOfFour(const QImage& img, int x, int y)
{
    int n = 0;
    for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx)
            n += isInk(img, 2 * x + dx, 2 * y + dy, kWhite);
    return n;
}

// Logical pixels of which some but not all four image pixels are inked: none in a
// picture drawn at ratio 1 and doubled.
int partlyInked(const QImage& img)
{
    int n = 0;
    for (int y = 0; y < img.height() / 2; ++y)
        for (int x = 0; x < img.width() / 2; ++x) {
            const int k = inkedOfFour(img, x, y);
            n += k > 0 && k < 4;
        }
    return n;
}

// 80 x 60 logical pixels, measured in pixels.
struct Surface : ImageSurface {
    explicit Surface(double ratio) : ImageSurface(80, 60)
    {
        setPixelRatio(ratio);
        setScaleMode(ScaleMode::Pixels);
    }
};

} // namespace

TEST(SurfaceHighDpi, DiagonalIsDrawnAtTheImageResolution)
{
    Surface s(2.0);
    EXPECT_EQ(s.image().size(), QSize(160, 120));
    EXPECT_EQ(s.image().devicePixelRatio(), 2.0);
    EXPECT_NEAR(s.scaleWidth(), 80, 1e-9) << "the scale stays logical";
    ASSERT_TRUE(s.setScaleMode(ScaleMode::Twips));
    EXPECT_NEAR(s.scaleWidth(), 80 * 15.0, 1e-9) << "15 twips a logical pixel";
    ASSERT_TRUE(s.line(150, 150, 150 + 15 * 60, 150 + 15 * 30));   // (10, 10) to (70, 40)

    const QImage& img = s.image();
    const QRect ink = inkBounds(img, kWhite);
    EXPECT_NEAR(ink.left(), 20, 1);
    EXPECT_NEAR(ink.right(), 141, 1);
    EXPECT_NEAR(ink.top(), 20, 1);
    EXPECT_NEAR(ink.bottom(), 81, 1);
    // Half-steps of the staircase fall inside logical pixels.
    EXPECT_GT(partlyInked(img), 20);
    // Point() reads logical pixels along the line.
    for (int x = 10; x <= 70; x += 10)
        EXPECT_EQ(s.point(15.0 * x, 15.0 * (10 + (x - 10) / 2)), 0) << "x " << x;
}

TEST(SurfaceHighDpi, PixelSizedRulesStayLogical)
{
    // Only at the rounded caps and the ends of dashes may the two differ or a logical
    // pixel be part-covered; the body of every figure covers whole logical pixels, the
    // same ones as at ratio 1.
    struct Case {
        const char* name;
        std::function<void(DrawingSurface&)> draw;
        int ends;   // logical pixels allowed to differ or be part-covered at the ends
    };
    const Case cases[] = {
        {"width-1 horizontal line", [](DrawingSurface& s) { s.line(5, 10, 60, 10); }, 0},
        {"width-1 vertical line", [](DrawingSurface& s) { s.line(30, 5, 30, 55); }, 0},
        {"width-2 vertical line", [](DrawingSurface& s) { s.setDrawWidth(2); s.line(20, 5, 20, 50); }, 4},
        {"width-3 horizontal line", [](DrawingSurface& s) { s.setDrawWidth(3); s.line(5, 30, 60, 30); }, 8},
        {"width-1 dot", [](DrawingSurface& s) { s.pset(40, 40); }, 0},
        {"width-3 dot", [](DrawingSurface& s) { s.setDrawWidth(3); s.pset(40, 40); }, 0},
        {"dashed line", [](DrawingSurface& s) { s.setDrawStyle(DrawStyle::Dash); s.line(2, 50, 78, 50); }, 18},
        {"outlined box", [](DrawingSurface& s) { s.line(10, 10, 50, 40, std::nullopt, BoxStyle::Outline); }, 0},
        {"filled box", [](DrawingSurface& s) { s.line(10, 10, 50, 40, std::nullopt, BoxStyle::Filled); }, 0},
    };
    for (const Case& c : cases) {
        Surface one(1.0);
        Surface two(2.0);
        c.draw(one);
        c.draw(two);
        const QImage& a = one.image();
        const QImage& b = two.image();
        int misplaced = 0, partial = 0, whole = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const bool atOne = isInk(a, x, y, kWhite);
                const int k = inkedOfFour(b, x, y);
                misplaced += (atOne && k == 0) || (!atOne && k == 4);
                partial += k > 0 && k < 4;
                if (atOne && k == 4) {
                    ++whole;
                    EXPECT_EQ(two.point(x, y), 0) << c.name << " at " << x << ", " << y;
                }
            }
        EXPECT_LE(misplaced + partial, c.ends) << c.name << ": " << misplaced << " misplaced, "
                                                << partial << " part-covered";
        EXPECT_GT(whole, 0) << c.name;
    }
}

// Lines one logical pixel wide are two or three image pixels wide on finer images, laid
// as segments with square ends: next to every logical pixel such a figure inks at ratio
// 1 there is ink at ratio 2 and 3 (no gap at the joins of a curve's chords), and a box's
// corners are whole, also under exclusive-or, where overlapping ends would cancel.
TEST(SurfaceHighDpi, ThinStrokesOnFinerImagesKeepTheirJoins)
{
    const auto draw = [](ImageSurface& s, DrawMode mode) {
        s.setDrawMode(mode);
        // White on white under exclusive-or gives black, as black does under copy.
        s.setForeColor(mode == DrawMode::XorPen ? rgb(255, 255, 255) : rgb(0, 0, 0));
        s.circle(40, 30, 20);
        s.circle(40, 30, 12, std::nullopt, 0.3, 2.5);
        s.line(5, 5, 75, 55, std::nullopt, BoxStyle::Outline);
    };
    for (const DrawMode mode : {DrawMode::CopyPen, DrawMode::XorPen}) {
        Surface plain(1.0);
        draw(plain, mode);
        for (const int ratio : {2, 3}) {
            Surface fine(ratio);
            draw(fine, mode);
            const QImage& img = fine.image();
            int missing = 0;
            for (int y = 0; y < 60; ++y)
                for (int x = 0; x < 80; ++x) {
                    if (!isInk(plain.image(), x, y, kWhite))
                        continue;
                    // Where a curve crosses between pixels, the wider stroke may fall on the
                    // neighbour of the pixel the one-pixel stroke takes.
                    bool inked = false;
                    for (int k = 0; k < 9 * ratio * ratio; ++k)
                        inked = inked || isInk(img, ratio * (x - 1) + k % (3 * ratio), ratio * (y - 1) + k / (3 * ratio), kWhite);
                    missing += !inked;
                }
            EXPECT_EQ(missing, 0) << "ratio " << ratio << (mode == DrawMode::XorPen ? " exclusive-or" : "");
            // Under exclusive-or the round join may leave the outermost image pixel out,
            // as it always has; the middle of the corner must not cancel.
            for (const QPoint corner : {QPoint(5, 5), QPoint(75, 5), QPoint(75, 55), QPoint(5, 55)})
                for (int k = 0; k < ratio * ratio; ++k) {
                    const QPoint at(ratio * corner.x() + k % ratio, ratio * corner.y() + k / ratio);
                    if (mode == DrawMode::XorPen && at != ratio * corner + QPoint(ratio / 2, ratio / 2))
                        continue;
                    EXPECT_TRUE(isInk(img, at.x(), at.y(), kWhite))
                        << "corner " << corner.x() << "," << corner.y() << " ratio " << ratio
                        << (mode == DrawMode::XorPen ? " exclusive-or" : "");
                }
        }
    }
}

TEST(SurfaceHighDpi, TextIsSharperNotLarger)
{
    Surface one(1.0);
    Surface two(2.0);
    for (Surface* s : {&one, &two}) {
        s->setCurrentX(4);
        s->setCurrentY(4);
        ASSERT_TRUE(s->print(QStringLiteral("Pn 38N")));
    }
    EXPECT_NEAR(two.textWidth("Pn 38N"), one.textWidth("Pn 38N"), 1e-9);
    EXPECT_NEAR(two.currentY(), one.currentY(), 1e-9);
    const QRect a = inkBounds(one.image(), kWhite);
    const QRect b = inkBounds(two.image(), kWhite);
    ASSERT_FALSE(a.isNull());
    EXPECT_NEAR(b.width(), 2 * a.width(), 4) << "the same extent in logical pixels";
    EXPECT_NEAR(b.height(), 2 * a.height(), 4);
    EXPECT_GT(partlyInked(two.image()), 10) << "letters at the image resolution";
}

TEST(SurfaceHighDpi, ChangingTheRatioKeepsTheDrawingAndResizeFollowsIt)
{
    Surface s(1.0);
    ASSERT_TRUE(s.line(0, 20, 79, 20, rgb(255, 0, 0)));
    s.setPixelRatio(2.0);
    EXPECT_EQ(s.image().size(), QSize(160, 120));
    EXPECT_EQ(s.point(40, 20), std::int64_t(rgb(255, 0, 0)));
    s.resize(100, 70);
    EXPECT_EQ(s.image().size(), QSize(200, 140));
    EXPECT_EQ(s.point(40, 20), std::int64_t(rgb(255, 0, 0)));
    EXPECT_EQ(s.point(99, 69), std::int64_t(rgb(255, 255, 255)));
    EXPECT_EQ(s.point(100, 10), -1);
    s.setPixelRatio(1e9);
    EXPECT_EQ(s.pixelRatio(), ImageSurface::kMaxPixelRatio);
    s.setPixelRatio(std::nan(""));
    EXPECT_EQ(s.pixelRatio(), 1.0);
}

TEST(SurfaceHighDpi, PictureBoxAtRatioTwoMeasuresInLogicalPixels)
{
    PictureBox box(nullptr, QStringLiteral("pic"));
    box.resize(104, 84);
    box.setPixelRatio(2.0);
    box.setBackColor(rgb(255, 255, 255));
    EXPECT_EQ(box.image().size(), QSize(200, 160));
    EXPECT_NEAR(box.surface().scaleWidth(), 1500, 1e-9);
    DrawingSurface& s = box.surface();
    ASSERT_TRUE(s.line(0, 0, 1500, 1200, rgb(0, 0, 255)));
    EXPECT_GT(partlyInked(box.image()), 20);
    EXPECT_EQ(s.point(750, 600), std::int64_t(rgb(0, 0, 255)));

    QSignalSpy downs(&box, &PictureBox::mouseDown);
    QTest::mousePress(&box, Qt::LeftButton, Qt::NoModifier, QPoint(52, 42));
    ASSERT_EQ(downs.size(), 1);
    EXPECT_NEAR(downs.last().at(2).toDouble(), 50 * 15.0, 1e-9);
    EXPECT_NEAR(downs.last().at(3).toDouble(), 40 * 15.0, 1e-9);
}

// A pixel picture at each ratio: every picture pixel a square of wholeMultiple(ratio)
// image pixels (1 at 1 and 1.25, 2 at 1.5, 3 at 2.5), none wider than another, centred
// where its logical pixels are, its transparent pixels left as they were.
TEST(PixelPicture, EachPicturePixelIsASquareOfWholeImagePixels)
{
    QImage picture(3, 2, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    const QRgb inks[] = {qRgb(255, 0, 0), qRgb(0, 160, 0), qRgb(0, 0, 255), qRgb(200, 200, 0), qRgb(0, 0, 0)};
    int k = 0;
    for (const QPoint at : {QPoint(0, 0), QPoint(1, 0), QPoint(2, 0), QPoint(0, 1), QPoint(2, 1)})
        picture.setPixel(at, inks[k++]);   // (1, 1) stays transparent
    const struct {
        double ratio;
        int side;   // image pixels of one picture pixel
    } cases[] = {{1.0, 1}, {1.25, 1}, {1.5, 2}, {2.0, 2}, {2.5, 3}, {3.0, 3}};
    for (const auto& c : cases) {
        ImageSurface s(40, 40);
        s.setPixelRatio(c.ratio);
        s.setScaleMode(ScaleMode::Pixels);
        ASSERT_TRUE(s.pixelPicture(10, 20, picture));
        const QImage img = s.image().convertToFormat(QImage::Format_RGB32);
        QRect all;
        for (const QRgb ink : inks) {
            QRect box;
            int count = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    if (img.pixel(x, y) == ink) {
                        box |= QRect(x, y, 1, 1);
                        ++count;
                    }
            EXPECT_EQ(box.size(), QSize(c.side, c.side)) << c.ratio;
            EXPECT_EQ(count, c.side * c.side) << c.ratio << ": the square is not whole";
            all |= box;
        }
        EXPECT_EQ(all.size(), QSize(3 * c.side, 2 * c.side)) << c.ratio;
        // The picture's centre, (11.5, 21) logical, within half an image pixel.
        EXPECT_NEAR(all.left() + all.width() / 2.0, 11.5 * c.ratio, 0.5 + 1e-9) << c.ratio;
        EXPECT_NEAR(all.top() + all.height() / 2.0, 21 * c.ratio, 0.5 + 1e-9) << c.ratio;
        // The transparent pixel's square is the background still.
        const QPoint hole(all.left() + c.side, all.top() + c.side);
        EXPECT_EQ(img.pixel(hole), qRgb(255, 255, 255)) << c.ratio;
    }
}
