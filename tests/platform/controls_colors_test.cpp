// SPDX-License-Identifier: GPL-3.0-or-later
// Back and fore colours as the forms give them, label transparency and image controls,
// checked on the pixels drawn.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <gtest/gtest.h>

#include "platform/controls/imagecontrol.h"
#include "platform/controls/label.h"
#include "platform/controls/textbox.h"
#include "platform/controls/twips.h"
#include "platform/controls/widgetcolors.h"

using namespace platform;

namespace {

// A container that paints a drawing of its own: solid blue.
class Drawing : public QWidget {
public:
    // The size leaves room for both labels of the first test side by side, one from x = 0 and one
    // from x = 50.
    Drawing() { resize(100, 60); }

protected:
    // The painter is a temporary that ends with this statement, so painting is finished before the
    // handler returns.
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(0, 0, 255)); }
};

QRgb pixelAt(QWidget& w, QPoint p)
{
    // QWidget::grab draws the widget with its children into a pixmap, so nothing has to be shown
    // on the screen first.
    return w.grab().toImage().pixel(p);
}

} // namespace

TEST(ControlColours, OpaqueLabelFillsTransparentLabelShowsTheDrawing)
{
    Drawing pic;
    Label opaque(&pic, "lblA", "");
    opaque.setGeometry(0, 0, 40, 20);
    setBackColor(&opaque, rgb(255, 255, 128));
    Label clear(&pic, "lblTheta", "");
    clear.setGeometry(50, 0, 40, 20);
    clear.setTransparent(true);
    setBackColor(&clear, rgb(255, 255, 128));   // kept, but not painted while transparent

    // The point (10, 10) lies in the opaque label and (60, 10) in the transparent one. Both were
    // given the same back colour, so only the transparency can make the difference.
    EXPECT_EQ(QColor(pixelAt(pic, {10, 10})), QColor(255, 255, 128));
    EXPECT_EQ(QColor(pixelAt(pic, {60, 10})), QColor(0, 0, 255));
}

TEST(ControlColours, ForeColourDrawsTheText)
{
    QWidget form;
    Label label(&form, "lblRefPoint", "MMMM");
    label.setGeometry(0, 0, 80, 30);
    setBackColor(&label, rgb(255, 255, 255));
    setForeColor(&label, rgb(255, 0, 0));
    const QImage img = label.grab().toImage();
    int red = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c(img.pixel(x, y));
            // The limits let in strokes softened at their edges. The white background has full
            // green and blue and never counts.
            red += c.red() > 200 && c.green() < 100 && c.blue() < 100;
        }
    EXPECT_GT(red, 10);
}

TEST(ControlColours, TextBoxBackColourIsItsFace)
{
    QWidget form;
    TextBox t(&form, "Lat");
    t.setGeometry(0, 0, 80, 20);
    setBackColor(&t, systemColor(15));
    EXPECT_EQ(t.palette().color(QPalette::Base), toQColor(systemColor(15)));
    setBackColor(&t, rgb(192, 192, 192));
    // The middle of the 80 by 20 box is read, well away from any frame at its edges.
    EXPECT_EQ(QColor(t.grab().toImage().pixel(40, 10)), QColor(192, 192, 192));
}

TEST(ImageControlPicture, ShowsThePictureAtItsTopLeft)
{
    QWidget form;
    ImageControl image(&form, "Image1_0");
    place(&image, 0, 0, 480, 480);
    QImage picture(32, 32, QImage::Format_RGB32);
    picture.fill(QColor(255, 0, 0));
    // A single green pixel in the far corner shows up any shift, scaling or cropping, which a
    // plain red picture would hide.
    picture.setPixel(31, 31, qRgb(0, 255, 0));
    image.setPicture(picture);
    const QImage shown = image.grab().toImage();
    EXPECT_EQ(QColor(shown.pixel(0, 0)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(shown.pixel(31, 31)), QColor(0, 255, 0));
}

// The palette's colours follow the desktop's palette when it changes while the controls
// are shown; colours given fixed stay; a palette text on a fixed face stays readable.
TEST(ControlColours, PaletteColoursFollowAPaletteChange)
{
    QWidget form;
    setBackColor(&form, rgb(128, 255, 255));
    Label onFixedFace(&form, "onFixedFace", "Text");
    onFixedFace.setTransparent(true);
    Label onPaletteFace(&form, "onPaletteFace", "Text");
    const QPalette before = QApplication::palette();
    QPalette dark = before;
    dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::Text, QColor(0xe6, 0xe6, 0xe6));
    QApplication::setPalette(dark);
    const QColor face = onPaletteFace.palette().color(QPalette::Window);
    const QColor text = onPaletteFace.palette().color(QPalette::WindowText);
    const QColor textOnFixed = onFixedFace.palette().color(QPalette::WindowText);
    const QColor formFace = form.palette().color(QPalette::Window);
    QApplication::setPalette(before);
    EXPECT_EQ(face, QColor(0x35, 0x35, 0x35));
    EXPECT_EQ(text, QColor(0xe6, 0xe6, 0xe6));
    EXPECT_EQ(textOnFixed, QColor(Qt::black));   // the palette's light text would not read on cyan
    EXPECT_EQ(formFace, QColor(128, 255, 255));
}
