// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture box: a drawing surface on screen, a container for child controls, and a
// source of mouse events in its own scale. The drawing lives in a backing image the
// size of the inner area (inside the optional 2-pixel sunken border).
//
// With AutoRedraw the backing image is the picture: drawing marks what changed, the
// marks of a whole redraw gather into one rectangle, and one update of it is asked for
// when the event loop comes back, whose paint copies just that (refresh() shows all of
// the drawing at once). Without
// it the box raises paint() whenever the window system needs it repainted, and the
// owner draws again; the drawing between such paints still shows.
//
// The backing image follows the inner area where the size changes: resize events, the
// geometry setters below and the border. Qt tells a hidden widget nothing of its new
// size until it is shown, so a box that is drawn on or read while hidden (a symbol
// picture, a form not yet shown) must be sized through these setters, or through
// platform::place(), which tells hidden widgets at once.

#include <functional>
#include <memory>
#include <QImage>
#include <QRegion>
#include <QWidget>
#include "platform/controls/containerunits.h"
#include "platform/surface/drawingsurface.h"
#include "platform/surface/pixelmultiple.h"

namespace platform {

class ImageSurface;

class PictureBox : public QWidget, public ContainerUnits {
    Q_OBJECT
public:
    enum class Pointer { Default, Crosshair, Wait };

    PictureBox(QWidget* parent, const QString& name);
    ~PictureBox() override;

    // Geometry in widget pixels, as QWidget's; the backing image follows at once even
    // while the box is hidden. (They hide QWidget's setters of the same names: a call
    // through a QWidget pointer on a hidden box is caught up at its next resize event.)
    void resize(int width, int height);
    void resize(const QSize& size);
    void setGeometry(int left, int top, int width, int height);
    void setGeometry(const QRect& rect);

    DrawingSurface& surface();
    const DrawingSurface& surface() const;
    // The backing image of the inner area, at the pixel ratio (see ImageSurface): on a
    // high-DPI screen it holds the screen's pixels, while the surface, the mouse and
    // Point() measure in logical pixels.
    const QImage& image() const;
    // Image pixels to a logical pixel: the screen's ratio times the zoom. The box takes
    // its screen's ratio when made, when shown and when it moves to another screen;
    // setting it directly (the screen's part) serves tests and exports. The drawing is
    // kept at the old resolution until it is drawn again: an AutoRedraw owner redraws on
    // pixelRatioChanged().
    double pixelRatio() const;
    void setPixelRatio(double ratio);
    // The zoom of the form the box is on (1 designed). The box keeps its logical size
    // and units: its widget is the zoom times larger (placed so by the form), and its
    // image holds the zoom times more pixels, so a drawing made again is a drawing at
    // that size. Pixel pictures are best drawn at wholeMultiple(zoom()) of their pixels.
    double zoom() const;
    void setZoom(double zoom);

    void setAutoRedraw(bool on);
    bool autoRedraw() const;
    // Shows the drawing now (without AutoRedraw, through paint()).
    void refresh();

    // Sets the background and clears to it.
    void setBackColor(Color c);
    Color backColor() const;

    void setBorder(bool on);
    bool hasBorder() const;
    int borderWidth() const;  // widget pixels on each side (2 at 100 %, scaled by the zoom)

    // A bitmap shown under the drawing; Point() reads it and Cls keeps it.
    void setPicture(const QImage& picture);
    const QImage& picture() const;
    // With AutoSize the box takes the size of its picture.
    void setAutoSize(bool on);
    bool autoSize() const;

    void setPointer(Pointer p);
    Pointer pointer() const;

    // Widget pixels to the box's current scale, and back (ContainerUnits).
    QPointF pixelsToUnits(const QPointF& widgetPixel) const;

    // Tests: told of each rectangle (widget pixels) the box asks Qt to repaint for what
    // was drawn on it, as it asks.
    void setUpdateWatcher(std::function<void(const QRect&)> watcher);

    // A description made when it is asked for rather than on every change of what it
    // describes: through the box's accessibility interface, which is how an assistive
    // technology reads it, or at once while one is listening (which then hears of the
    // change). The property holds the last description made; setting the describer
    // makes one. An empty describer leaves the property as it is.
    void setAccessibleDescriber(std::function<QString()> describe);
    // What the describer reads has changed.
    void descriptionChanged();
    // Makes the description again if it may have changed since it was last made.
    void refreshAccessibleDescription();
    QPointF unitsToPixels(double x, double y) const override;
    double unitsToPixelsX(double length) const override;
    double unitsToPixelsY(double length) const override;

signals:
    // button: the left, right or middle button pressed or released (Qt::NoButton for
    // any other); for a move, buttons: those of the three held. modifiers: Shift, Ctrl
    // and Alt held, no other. x, y in the current scale.
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, double x, double y);
    void mouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, double x, double y);
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, double x, double y);
    // Without AutoRedraw: the box needs its drawing again.
    void paint();
    void pixelRatioChanged(double ratio);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QRect innerRect() const;
    void followSize();
    void drawingChanged(const QRect& device);
    void requestPendingUpdate();
    void fitToPicture();
    void applyRatio();
    QSize logicalInnerSize() const;
    static void installAccessibleInterface();

    std::unique_ptr<ImageSurface> surface_;
    bool autoRedraw_ = false;
    double screenRatio_ = 1.0;
    double zoom_ = 1.0;
    bool border_ = true;
    bool autoSize_ = false;
    Pointer pointer_ = Pointer::Default;
    QRegion ownDirty_;            // widget pixels this box asked to repaint
    QRect pending_;               // drawn on since the last request, not yet asked for
    bool requestPosted_ = false;  // a call of requestPendingUpdate() waits in the queue
    std::function<void(const QRect&)> updateWatcher_;
    bool inPaintHandler_ = false;
    std::function<QString()> describer_;
    bool descriptionStale_ = false;   // what the describer reads changed since it was last asked
    QRegion changedInHandler_;
};


} // namespace platform
