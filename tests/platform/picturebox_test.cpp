// SPDX-License-Identifier: GPL-3.0-or-later
// The picture box: inner area and border, mouse events in its scale, AutoRedraw and
// paint(), resizing, the shown bitmap and its units for child controls.

#include <vector>
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QSignalSpy>
#include <QTest>
#include "platform/surface/color.h"
#include "platform/picturebox.h"
#include "platform/controls/twips.h"
#include "surface_pixels.h"

using namespace platform;
using namespace surfacetest;

namespace {

struct MouseCall {
    Qt::MouseButtons buttons;
    Qt::KeyboardModifiers modifiers;
    double x, y;
};

// Reads the newest signal, so the spy must hold at least one. The arguments arrive in the order
// button, modifiers, x, y.
MouseCall lastCall(const QSignalSpy& spy)
{
    const QList<QVariant> args = spy.last();
    // A press or release carries one Qt::MouseButton, a move the Qt::MouseButtons held.
    const QVariant b = args.at(0);
    // The stored type decides how the value is read, and a single button is widened to a set, so
    // presses, releases and moves can be compared in the same way.
    const Qt::MouseButtons buttons = b.metaType() == QMetaType::fromType<Qt::MouseButton>()
                                         ? Qt::MouseButtons(b.value<Qt::MouseButton>())
                                         : b.value<Qt::MouseButtons>();
    return {buttons, args.at(1).value<Qt::KeyboardModifiers>(), args.at(2).toDouble(), args.at(3).toDouble()};
}

// Builds the event by hand, which lets a test combine any buttons and modifiers. sendEvent()
// delivers it before returning, so the signals are already recorded when the caller goes on.
void send(QWidget& w, QEvent::Type type, QPointF pos, Qt::MouseButton button,
          Qt::MouseButtons held, Qt::KeyboardModifiers mods)
{
    QMouseEvent e(type, pos, w.mapToGlobal(pos), button, held, mods);
    QCoreApplication::sendEvent(&w, &e);
}

// The regions of the paint events a widget receives.
struct PaintSpy : QObject {
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            painted.push_back(static_cast<QPaintEvent*>(e)->region());
        // False lets the event travel on, so the box still paints itself while being watched.
        return false;
    }
    // Oldest first; a test that wants only later paints has to clear it.
    std::vector<QRegion> painted;
};

// Runs the event loop until the box has been painted (or a second has passed).
void untilPainted(const PaintSpy& spy)
{
    for (int k = 0; k < 100 && spy.painted.empty(); ++k)
        QTest::qWait(10);
}

// What the screen shows of the box.
QImage shown(QWidget& w) { return w.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// A 16 x 12 bitmap in palette grey with one black pixel.
QImage symbolPicture(QPoint black)
{
    QImage picture(16, 12, QImage::Format_RGB32);
    picture.fill(QColor(192, 192, 192));
    // The position must lie within the 16 x 12 pixels.
    picture.setPixel(black, qRgb(0, 0, 0));
    return picture;
}

} // namespace

// The border takes 2 pixels on each side, so 104 x 54 leaves 100 x 50 inside, or 1500 x 750 twips
// at 15 to the pixel. Turning the border off keeps the outer size and gives those pixels to the
// image.
TEST(PictureBox, InnerAreaExcludesTheBorder)
{
    PictureBox box(nullptr, QStringLiteral("pic"));
    EXPECT_EQ(box.objectName(), QStringLiteral("pic"));
    box.resize(104, 54);
    EXPECT_TRUE(box.hasBorder());
    EXPECT_EQ(box.image().size(), QSize(100, 50));
    EXPECT_NEAR(box.surface().scaleWidth(), 1500, 1e-9) << "twips";
    EXPECT_NEAR(box.surface().scaleHeight(), 750, 1e-9);
    box.setBorder(false);
    EXPECT_EQ(box.image().size(), QSize(104, 54));
    // The background goes through QColor and back so that the comparison is between plain red,
    // green and blue values, as point() reads them from the image.
    EXPECT_EQ(box.surface().point(0, 0), std::int64_t(fromQColor(toQColor(box.backColor()))))
        << "a button-face background by default";
    QFont big = box.font();
    big.setPointSizeF(20);
    box.setFont(big);
    EXPECT_NEAR(box.surface().fontSize(), 20, 1e-9) << "text is printed in the box's font";
}

TEST(PictureBox, SizeFollowsTheSettersNotTheGetters)
{
    QWidget form;   // never shown: Qt sends its children no resize events
    PictureBox box(&form, QStringLiteral("pic"));
    box.resize(104, 54);
    EXPECT_EQ(box.image().size(), QSize(100, 50)) << "sized while hidden";
    // 1500 x 900 twips are 100 x 60 pixels outside and 96 x 56 inside the border.
    place(&box, 0, 0, 1500, 900);
    EXPECT_EQ(box.image().size(), QSize(96, 56)) << "placed in twips while hidden";
    EXPECT_NEAR(box.surface().scaleWidth(), 96 * 15.0, 1e-9);

    // Through QWidget the box hears of the size only at its resize event; reading the
    // image, the surface or the units in between changes nothing.
    static_cast<QWidget&>(box).resize(50, 40);
    // The const reference selects the reading side of the interface. The resize before it went
    // through QWidget, whose resize() is not virtual, so the box has not noticed it and must still
    // report 96 x 56.
    const PictureBox& reader = box;
    EXPECT_EQ(reader.image().size(), QSize(96, 56));
    EXPECT_NEAR(reader.surface().scaleWidth(), 96 * 15.0, 1e-9);
    EXPECT_NEAR(reader.unitsToPixelsX(150), 10, 1e-9);
    EXPECT_EQ(reader.image().size(), QSize(96, 56));
    // Showing the form delivers the resize event that was held back, and the image becomes 50 - 4
    // by 40 - 4.
    form.show();
    EXPECT_EQ(box.image().size(), QSize(46, 36)) << "caught up when shown";
}

TEST(PictureBox, MouseEventsArriveInTheBoxScale)
{
    PictureBox box(nullptr, QStringLiteral("pic"));
    // Without the border this leaves 192 pixels each way, which is 2 inches at 96 to the inch.
    box.resize(196, 196);
    box.surface().setScaleMode(ScaleMode::Inches);
    QSignalSpy downs(&box, &PictureBox::mouseDown);
    QSignalSpy moves(&box, &PictureBox::mouseMove);
    QSignalSpy ups(&box, &PictureBox::mouseUp);

    struct Row {
        const char* name;
        QEvent::Type type;
        QPointF at;
        Qt::MouseButton button;
        Qt::MouseButtons held;
        Qt::KeyboardModifiers mods;
        Qt::MouseButtons wantButtons;
        Qt::KeyboardModifiers wantModifiers;
    };
    // Each row gives the event as sent and, in the last two columns, what the signal should carry.
    // Presses and releases report the button that changed; moves report the buttons held, which is
    // why the middle release still names a button while none is held.
    const Row rows[] = {
        {"left down with Shift", QEvent::MouseButtonPress, {98, 50}, Qt::LeftButton, Qt::LeftButton,
         Qt::ShiftModifier, Qt::LeftButton, Qt::ShiftModifier},
        {"right down with Ctrl", QEvent::MouseButtonPress, {2, 2}, Qt::RightButton, Qt::RightButton,
         Qt::ControlModifier, Qt::RightButton, Qt::ControlModifier},
        {"move holding left and middle, Alt and Shift", QEvent::MouseMove, {146, 194}, Qt::NoButton,
         Qt::LeftButton | Qt::MiddleButton, Qt::AltModifier | Qt::ShiftModifier, Qt::LeftButton | Qt::MiddleButton,
         Qt::AltModifier | Qt::ShiftModifier},
        {"move with no button", QEvent::MouseMove, {50, 50}, Qt::NoButton, Qt::NoButton,
         Qt::NoModifier, Qt::NoButton, Qt::NoModifier},
        {"middle up", QEvent::MouseButtonRelease, {26, 122}, Qt::MiddleButton, Qt::NoButton,
         Qt::NoModifier, Qt::MiddleButton, Qt::NoModifier},
        // Buttons and keys beyond the three of each are not reported.
        {"back down with Meta", QEvent::MouseButtonPress, {10, 10}, Qt::BackButton, Qt::BackButton,
         Qt::MetaModifier, Qt::NoButton, Qt::NoModifier},
        {"move holding left and back, Ctrl on the keypad", QEvent::MouseMove, {20, 30}, Qt::NoButton,
         Qt::LeftButton | Qt::BackButton, Qt::ControlModifier | Qt::KeypadModifier, Qt::LeftButton,
         Qt::ControlModifier},
    };
    for (const Row& row : rows) {
        send(box, row.type, row.at, row.button, row.held, row.mods);
        // The event type picks the spy that should have fired. All three branches are of one type,
        // so the reference binds to the spy itself and not to a copy.
        const QSignalSpy& spy = row.type == QEvent::MouseButtonPress ? downs
                                : row.type == QEvent::MouseMove      ? moves
                                                                     : ups;
        ASSERT_FALSE(spy.isEmpty()) << row.name;
        const MouseCall c = lastCall(spy);
        EXPECT_EQ(c.buttons, row.wantButtons) << row.name;
        EXPECT_EQ(c.modifiers, row.wantModifiers) << row.name;
        // Inches from the inner top-left corner, 96 pixels to the inch.
        EXPECT_NEAR(c.x, (row.at.x() - 2) / 96.0, 1e-9) << row.name;
        // For the first row, (98, 50) gives (98 - 2) / 96 = 1 and (50 - 2) / 96 = 0.5 inches.
        EXPECT_NEAR(c.y, (row.at.y() - 2) / 96.0, 1e-9) << row.name;
    }
    // The totals match the rows of each type, so every event raised exactly one signal. The back
    // button is included: its press is still signalled, only with no button named.
    EXPECT_EQ(downs.size(), 3);
    EXPECT_EQ(moves.size(), 3);
    EXPECT_EQ(ups.size(), 1);

    // A user scale maps the same way.
    box.surface().setUserScale(-1, 1, 2, -2);
    // The click is 96 pixels into an inner area of 192, so halfway: x is -1 + 0.5 * 2 = 0 and y is
    // 1 + 0.5 * -2 = 0. The negative height makes y grow upwards.
    QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(98, 98));
    EXPECT_NEAR(lastCall(ups).x, 0, 1e-9);
    EXPECT_NEAR(lastCall(ups).y, 0, 1e-9);
}

TEST(PictureBox, AutoRedrawKeepsTheDrawingWithoutPaintRequests)
{
    PictureBox box(nullptr, QStringLiteral("pic"));
    // Set before the box is shown, so that even the first paint comes from the kept image and the
    // signal count can be required to stay at 0.
    box.setAutoRedraw(true);
    box.setBackColor(rgb(255, 255, 255));
    box.resize(104, 104);
    QSignalSpy paints(&box, &PictureBox::paint);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    box.surface().setScaleMode(ScaleMode::Pixels);
    box.surface().line(10, 20, 60, 20, rgb(255, 0, 0));
    box.refresh();
    QImage screen = shown(box);
    // The grab includes the border while the surface does not, hence the 2 added to each position.
    // The mask drops the alpha byte.
    EXPECT_EQ(screen.pixel(2 + 30, 2 + 20) & 0xFFFFFF, 0xFF0000u) << "inside the border";
    box.update();
    // update() only queues a repaint; this runs it.
    QCoreApplication::processEvents();
    screen = shown(box);
    EXPECT_EQ(screen.pixel(2 + 30, 2 + 20) & 0xFFFFFF, 0xFF0000u) << "after a repaint";
    EXPECT_EQ(paints.size(), 0);
}

TEST(PictureBox, WithoutAutoRedrawTheOwnerIsAskedToPaint)
{
    PictureBox box(nullptr, QStringLiteral("pic"));
    box.resize(104, 104);
    int paints = 0;
    // The owner draws its picture whenever asked.
    QObject::connect(&box, &PictureBox::paint, &box, [&] {
        ++paints;
        box.surface().cls();
        box.surface().setScaleMode(ScaleMode::Pixels);
        box.surface().line(0, 50, 99, 50, rgb(0, 0, 255));
        // The refresh comes from within a paint signal and must not raise another one, or the
        // handler would call itself without end.
        box.refresh();  // as a handler may, from inside the paint
    });
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    QCoreApplication::processEvents();
    // At least one, not exactly one, because the window system may ask for more than one paint
    // while showing. The number reached is the base for the exact checks that follow.
    EXPECT_GE(paints, 1) << "showing the box asks for its picture";
    const int afterShow = paints;

    // Drawing itself does not ask again.
    box.surface().pset(5, 5);
    // Gives a repaint queued by the drawing the chance to run, so an unwanted request to the owner
    // would show up in the count.
    QCoreApplication::processEvents();
    EXPECT_EQ(paints, afterShow);
    // No colour was given to pset(), and the point is drawn in black, which reads back as 0.
    EXPECT_EQ(box.surface().point(5, 5), 0) << "the drawing is there until the next paint";

    box.refresh();
    // The count is compared with no event loop in between, so refresh() has to raise the signal
    // before it returns.
    EXPECT_EQ(paints, afterShow + 1) << "refresh repaints through the owner";
    EXPECT_EQ(shown(box).pixel(2 + 70, 2 + 50) & 0xFFFFFF, 0x0000FFu);
}

TEST(PictureBox, ResizingKeepsTheDrawing)
{
    PictureBox box(nullptr, QStringLiteral("pic"));
    box.setBackColor(rgb(192, 255, 255));
    box.resize(54, 34);
    box.surface().setScaleMode(ScaleMode::Pixels);
    box.surface().setDrawWidth(3);
    box.surface().pset(10, 10, rgb(255, 0, 0));
    box.resize(204, 204);
    EXPECT_EQ(box.image().size(), QSize(200, 200));
    EXPECT_EQ(box.surface().point(10, 10), std::int64_t(rgb(255, 0, 0)));
    // The area gained by growing from 50 x 30 to 200 x 200 inside is filled with the background
    // colour.
    EXPECT_EQ(box.surface().point(150, 150), std::int64_t(rgb(192, 255, 255)));
    EXPECT_NEAR(box.surface().scaleWidth(), 200, 1e-9);
    // This leaves 16 x 16 inside, and the dot at (10, 10) still fits.
    box.resize(20, 20);
    EXPECT_EQ(box.surface().point(10, 10), std::int64_t(rgb(255, 0, 0)));
    // There is no room left even for the border. Reading a point then gives -1 and drawing a line
    // reports false.
    box.resize(0, 0);
    EXPECT_EQ(box.surface().point(0, 0), -1);
    EXPECT_FALSE(box.surface().line(0, 0, 5, 5));
}

TEST(PictureBox, ShowsABitmapThatPointReadsAndClsKeeps)
{
    PictureBox box(nullptr, QStringLiteral("symbol_0"));
    // Without a border the box takes exactly the size of the picture, 16 x 12.
    box.setBorder(false);
    box.setAutoSize(true);
    box.setPicture(symbolPicture(QPoint(3, 4)));
    EXPECT_EQ(box.size(), QSize(16, 12));
    DrawingSurface& s = box.surface();
    s.setScaleMode(ScaleMode::Pixels);
    EXPECT_NEAR(s.scaleWidth(), 16, 1e-9);
    EXPECT_EQ(s.point(3, 4), std::int64_t(rgb(0, 0, 0)));
    EXPECT_EQ(s.point(0, 0), std::int64_t(qbColor(7)));
    // Columns run from 0 to 15, so 16 is the first one outside and gives -1 instead of a colour.
    EXPECT_EQ(s.point(16, 0), -1);
    s.line(0, 0, 15, 0, rgb(255, 0, 0));
    // The red line goes away but the picture stays, since clearing restores the picture and not
    // the bare background.
    s.cls();
    EXPECT_EQ(s.point(5, 0), std::int64_t(qbColor(7))) << "Cls goes back to the picture";
    EXPECT_EQ(s.point(3, 4), std::int64_t(rgb(0, 0, 0)));
}

TEST(PictureBox, GrowingShowsMoreOfThePictureUnderTheDrawing)
{
    // The picture is set while the box is too small for it; AutoSize then grows the
    // box, and the part of the picture that did not fit comes into view.
    PictureBox box(nullptr, QStringLiteral("symbol_1"));
    box.setBorder(false);
    // Only the top-left 8 x 8 pixels of the picture fit, so its black pixel at x = 13 is out of
    // view at first.
    box.resize(8, 8);
    box.setPicture(symbolPicture(QPoint(13, 4)));
    DrawingSurface& s = box.surface();
    s.setScaleMode(ScaleMode::Pixels);
    s.pset(2, 2, rgb(255, 0, 0));
    // The reference to the surface was taken before this call and is used after it, so the box
    // must keep the same surface object when its size changes.
    box.setAutoSize(true);
    ASSERT_EQ(box.image().size(), QSize(16, 12));
    EXPECT_EQ(s.point(13, 4), std::int64_t(rgb(0, 0, 0)));
    EXPECT_EQ(s.point(10, 10), std::int64_t(qbColor(7)));
    EXPECT_EQ(s.point(2, 2), std::int64_t(rgb(255, 0, 0))) << "the drawing stays on top";
}

TEST(PictureBox, BackColorClearsAndUnitsFollowTheScale)
{
    PictureBox box(nullptr, QStringLiteral("pic"));
    box.resize(196, 100);
    box.surface().setScaleMode(ScaleMode::Pixels);
    box.surface().line(0, 0, 50, 50);
    box.setBackColor(rgb(0, 128, 0));
    // The count covers the whole inner area, 196 - 4 by 100 - 4, so nothing of the line drawn
    // before is left.
    EXPECT_EQ(countColor(box.image(), qRgb(0, 128, 0)), 192 * 96);

    // The box is used through the interface that child controls are given for their units.
    const ContainerUnits& units = box;
    box.surface().setScaleMode(ScaleMode::Inches);
    // Positions include the 2 pixels of the border, while the lengths below do not: a quarter inch
    // is 24 pixels.
    const QPointF p = units.unitsToPixels(1, 0.5);
    EXPECT_NEAR(p.x(), 2 + 96, 1e-9);
    EXPECT_NEAR(p.y(), 2 + 48, 1e-9);
    EXPECT_NEAR(units.unitsToPixelsX(0.25), 24, 1e-9);
    box.surface().setScaleMode(ScaleMode::Twips);
    EXPECT_NEAR(units.unitsToPixelsY(150), 10, 1e-9);
    // The way back takes the border off first: (17 - 2) * 15 = 225 twips.
    EXPECT_NEAR(box.pixelsToUnits(QPointF(17, 2)).x(), 225, 1e-9);

    box.setPointer(PictureBox::Pointer::Crosshair);
    EXPECT_EQ(box.cursor().shape(), Qt::CrossCursor);
    box.setPointer(PictureBox::Pointer::Wait);
    EXPECT_EQ(box.cursor().shape(), Qt::WaitCursor);
    box.setPointer(PictureBox::Pointer::Default);
    EXPECT_EQ(box.pointer(), PictureBox::Pointer::Default);
}

TEST(PictureBox, ARedrawAsksOnceForOneRectangleOfWhatItChanged)
{
    PictureBox box(nullptr, QStringLiteral("pic"));
    box.setAutoRedraw(true);
    box.setBackColor(rgb(255, 255, 255));
    box.resize(204, 204);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    // The paints caused by showing the box have to be finished before the watcher and the filter
    // are in place, or they would be counted with the drawing.
    QCoreApplication::processEvents();
    std::vector<QRect> asked;
    box.setUpdateWatcher([&](const QRect& r) { asked.push_back(r); });
    PaintSpy spy;
    box.installEventFilter(&spy);

    // Sixty figures, each reporting what it touched.
    DrawingSurface& s = box.surface();
    s.setScaleMode(ScaleMode::Pixels);
    for (int k = 0; k < 50; ++k)
        s.line(20 + k, 30, 20 + 2 * k, 100, rgb(0, 0, 0));
    for (int k = 0; k < 10; ++k)
        s.pset(150, 40 + k, rgb(255, 0, 0));
    EXPECT_TRUE(spy.painted.empty()) << "nothing is painted while the drawing goes on";
    EXPECT_TRUE(asked.empty()) << "the update is asked for when the event loop comes back";

    untilPainted(spy);
    ASSERT_EQ(asked.size(), 1u) << "one update for the whole drawing";
    // The ink is found in image coordinates and moved by the border into those of the widget,
    // which the requested rectangles use.
    const QRect ink = inkBounds(box.image(), qRgb(255, 255, 255)).translated(2, 2);
    ASSERT_FALSE(ink.isNull());
    EXPECT_TRUE(asked[0].contains(ink));
    // The request may exceed the ink by up to 4 pixels on each side, which leaves room for a pen
    // margin but not for a repaint of the whole box.
    EXPECT_TRUE(ink.adjusted(-4, -4, 4, 4).contains(asked[0])) << "no more than the figures touched";
    ASSERT_FALSE(spy.painted.empty());
    // Nothing of the ink may remain once the painted region is taken away from it.
    EXPECT_TRUE(QRegion(ink).subtracted(spy.painted.front()).isEmpty()) << "the paint shows the figures";

    // The next drawing asks for its own area only.
    spy.painted.clear();
    s.line(180, 180, 190, 185, rgb(0, 0, 255));
    untilPainted(spy);
    ASSERT_EQ(asked.size(), 2u);
    // The line from (180, 180) to (190, 185) moved by the 2 pixels of the border; a QRect made of
    // two points includes both corners.
    EXPECT_TRUE(asked[1].contains(QRect(QPoint(182, 182), QPoint(192, 187))));
    // The area collected for the first update must have been reset, or this request would reach
    // back over the earlier figures.
    EXPECT_FALSE(asked[1].intersects(ink)) << "the first drawing is not asked for again";
}
