// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/picturebox.h"

#include <algorithm>
#include <cmath>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <qdrawutil.h>
#include "platform/controls/formscale.h"
#include "platform/controls/twips.h"
#include "platform/surface/color.h"
#include "platform/surface/imagesurface.h"

namespace platform {

namespace {

constexpr int kBorder = 2;

// The box reports the three buttons and the three modifier keys its owners read;
// others (Back, Meta, the keypad flag) are left out, so a comparison such as
// `modifiers == Qt::NoModifier` means none of Shift, Ctrl and Alt.
constexpr Qt::MouseButtons reportedButtons = Qt::LeftButton | Qt::RightButton | Qt::MiddleButton;
constexpr Qt::KeyboardModifiers reportedModifiers = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;

Qt::MouseButton reported(Qt::MouseButton button)
{
    return reportedButtons.testFlag(button) ? button : Qt::NoButton;
}

} // namespace

PictureBox::PictureBox(QWidget* parent, const QString& name)
    : QWidget(parent), surface_(std::make_unique<ImageSurface>(0, 0))
{
    installAccessibleInterface();
    setObjectName(name);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    surface_->setFont(font());
    surface_->setChangeListener([this](const QRect& r) { drawingChanged(r); });
    // The screen's ratio from the start, so a drawing made before the box is shown is
    // already at its resolution.
    screenRatio_ = std::clamp(devicePixelRatioF(), 1.0, ImageSurface::kMaxPixelRatio);
    surface_->setPixelRatio(screenRatio_);
    followSize();
    setBackColor(buttonFace);
}

PictureBox::~PictureBox() = default;

// The backing image takes the logical size of the inner area: the widget's size
// unzoomed less the designed border, so a box placed at a zoom keeps its designed size.
void PictureBox::followSize()
{
    const QSize logical = logicalInnerSize();
    if (surface_->logicalWidth() != logical.width() || surface_->logicalHeight() != logical.height())
        surface_->resize(logical.width(), logical.height());
}

QSize PictureBox::logicalInnerSize() const
{
    if (zoom_ == 1.0)
        return innerRect().size();
    const int b = border_ ? kBorder : 0;
    QSize outer(int(std::lround(width() / zoom_)), int(std::lround(height() / zoom_)));
    // Placed as designed, the box keeps the size it has at 100 %: the zoom's placing
    // rounds each edge on its own, which unzoomed can be a pixel off that size.
    if (const std::optional<QRectF> d = designedTwips(this); d && !autoSize_) {
        const QSize designed(twipsToPixels(d->right()) - twipsToPixels(d->left()),
                             twipsToPixels(d->bottom()) - twipsToPixels(d->top()));
        if (std::abs(width() - designed.width() * zoom_) <= 1.0 && std::abs(height() - designed.height() * zoom_) <= 1.0)
            outer = designed;
    }
    return {std::max(0, outer.width() - 2 * b), std::max(0, outer.height() - 2 * b)};
}

void PictureBox::resize(int width, int height)
{
    QWidget::resize(width, height);
    followSize();
}

void PictureBox::resize(const QSize& size) { resize(size.width(), size.height()); }

void PictureBox::setGeometry(int left, int top, int width, int height)
{
    QWidget::setGeometry(left, top, width, height);
    followSize();
}

void PictureBox::setGeometry(const QRect& rect)
{
    setGeometry(rect.x(), rect.y(), rect.width(), rect.height());
}

DrawingSurface& PictureBox::surface() { return *surface_; }
const DrawingSurface& PictureBox::surface() const { return *surface_; }
const QImage& PictureBox::image() const { return surface_->image(); }

double PictureBox::pixelRatio() const { return surface_->pixelRatio(); }

void PictureBox::setPixelRatio(double ratio)
{
    screenRatio_ = std::isfinite(ratio) ? std::clamp(ratio, 1.0, ImageSurface::kMaxPixelRatio) : 1.0;
    applyRatio();
}

double PictureBox::zoom() const { return zoom_; }

void PictureBox::setZoom(double zoom)
{
    if (!std::isfinite(zoom) || zoom <= 0.0)
        return;
    const bool changed = zoom != zoom_;
    zoom_ = zoom;
    // A box sized to its picture stays so, in zoomed pixels, also after the form's
    // placing gave it its designed size.
    if (autoSize_)
        fitToPicture();
    if (!changed)
        return;
    followSize();
    applyRatio();
    update();
}

void PictureBox::applyRatio()
{
    const double before = surface_->pixelRatio();
    surface_->setPixelRatio(screenRatio_ * zoom_);
    if (surface_->pixelRatio() == before)
        return;
    update();
    emit pixelRatioChanged(surface_->pixelRatio());
}

void PictureBox::showEvent(QShowEvent* event)
{
    setPixelRatio(devicePixelRatioF());
    QWidget::showEvent(event);
}

bool PictureBox::event(QEvent* event)
{
    // The window went to a screen of another pixel ratio.
    if (event->type() == QEvent::ScreenChangeInternal)
        setPixelRatio(devicePixelRatioF());
    return QWidget::event(event);
}

void PictureBox::setAutoRedraw(bool on) { autoRedraw_ = on; }
bool PictureBox::autoRedraw() const { return autoRedraw_; }

void PictureBox::refresh()
{
    // Inside the paint() handler the paint under way shows the drawing.
    if (!inPaintHandler_)
        repaint();
}

void PictureBox::setBackColor(Color c)
{
    surface_->setBackColor(c);
    surface_->cls();
}

Color PictureBox::backColor() const { return surface_->backColor(); }

void PictureBox::setBorder(bool on)
{
    if (on == border_)
        return;
    border_ = on;
    followSize();
    update();
}

bool PictureBox::hasBorder() const { return border_; }
int PictureBox::borderWidth() const
{
    return border_ ? int(std::lround(kBorder * zoom_)) : 0;
}

void PictureBox::setPicture(const QImage& picture)
{
    surface_->setPicture(picture.convertToFormat(QImage::Format_RGB32));
    if (autoSize_)
        fitToPicture();
    update();
}

const QImage& PictureBox::picture() const { return surface_->picture(); }

void PictureBox::setAutoSize(bool on)
{
    autoSize_ = on;
    if (on)
        fitToPicture();
}

bool PictureBox::autoSize() const { return autoSize_; }

void PictureBox::fitToPicture()
{
    const QImage& pic = surface_->picture();
    if (pic.isNull())
        return;
    const int b = border_ ? kBorder : 0;
    resize(int(std::lround((pic.width() + 2 * b) * zoom_)), int(std::lround((pic.height() + 2 * b) * zoom_)));
}

void PictureBox::setPointer(Pointer p)
{
    pointer_ = p;
    switch (p) {
    case Pointer::Crosshair: setCursor(Qt::CrossCursor); break;
    case Pointer::Wait: setCursor(Qt::WaitCursor); break;
    default: unsetCursor(); break;
    }
}

PictureBox::Pointer PictureBox::pointer() const { return pointer_; }

QRect PictureBox::innerRect() const
{
    const int b = borderWidth();
    const QRect inner = rect().adjusted(b, b, -b, -b);
    return inner.isValid() ? inner : QRect(b, b, 0, 0);
}

QPointF PictureBox::pixelsToUnits(const QPointF& widgetPixel) const
{
    const double b = borderWidth();
    return {surface_->fromDeviceX((widgetPixel.x() - b) / zoom_), surface_->fromDeviceY((widgetPixel.y() - b) / zoom_)};
}

QPointF PictureBox::unitsToPixels(double x, double y) const
{
    const double b = borderWidth();
    return {b + surface_->toDeviceX(x) * zoom_, b + surface_->toDeviceY(y) * zoom_};
}

double PictureBox::unitsToPixelsX(double length) const
{
    return surface_->lengthToDeviceX(length) * zoom_;
}

double PictureBox::unitsToPixelsY(double length) const
{
    return surface_->lengthToDeviceY(length) * zoom_;
}

void PictureBox::setUpdateWatcher(std::function<void(const QRect&)> watcher)
{
    updateWatcher_ = std::move(watcher);
}

// The surface tells the first figure after a reportChanges() at once and the rest
// when asked; asking Qt for each would cost a region union and an update per figure,
// so a redraw's figures gather into one rectangle, asked for once when the event loop
// comes back.
void PictureBox::drawingChanged(const QRect& device)
{
    // At 100 % the designed border, without a rounding call per figure.
    const int b = zoom_ == 1.0 ? (border_ ? kBorder : 0) : borderWidth();
    const QRect r = zoom_ == 1.0 ? device.translated(b, b)
                                 : QRectF(device.x() * zoom_ + b, device.y() * zoom_ + b, device.width() * zoom_,
                                          device.height() * zoom_)
                                       .toAlignedRect();
    if (inPaintHandler_) {
        changedInHandler_ += r;
        return;
    }
    // A hidden box shows nothing; showing it paints all of it.
    if (!isVisible())
        return;
    pending_ |= r;
    if (requestPosted_)
        return;
    requestPosted_ = true;
    QMetaObject::invokeMethod(this, &PictureBox::requestPendingUpdate, Qt::QueuedConnection);
}

void PictureBox::requestPendingUpdate()
{
    // The figures drawn since the first join pending_ (no new request: one is running).
    surface_->reportChanges();
    requestPosted_ = false;
    if (pending_.isEmpty())
        return;
    const QRect r = pending_;
    pending_ = QRect();
    ownDirty_ += r;
    if (updateWatcher_)
        updateWatcher_(r);
    update(r);
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    // Whatever was drawn and not yet told is in pending_ before this paint decides.
    surface_->reportChanges();
    QRegion region = event->region();
    // A repaint that this box did not ask for (exposure, resize, refresh) is the
    // owner's cue to draw again when the drawing is not kept.
    if (!autoRedraw_ && !region.subtracted(ownDirty_).subtracted(pending_).isEmpty()) {
        inPaintHandler_ = true;
        changedInHandler_ = QRegion();
        emit paint();
        surface_->reportChanges();
        inPaintHandler_ = false;
    }
    ownDirty_ = QRegion();
    // This paint shows what waits to be asked for (a refresh() paints all).
    if (!pending_.isEmpty() && QRegion(pending_).subtracted(region).isEmpty())
        pending_ = QRect();
    const QRegion later = changedInHandler_.subtracted(region);
    changedInHandler_ = QRegion();
    if (!later.isEmpty()) {
        ownDirty_ = later;
        update(later);
    }

    QPainter p(this);
    const QRect inner = innerRect();
    const QImage& img = surface_->image();
    // Image pixels to a widget pixel: the screen's ratio (the zoom is in the widget's size).
    const double ratio = surface_->pixelRatio() / zoom_;
    const QRect shownArea(inner.topLeft(), QSize(int(std::lround(surface_->logicalWidth() * zoom_)),
                                                 int(std::lround(surface_->logicalHeight() * zoom_))));
    for (const QRect& r : region) {
        const QRect part = r & inner;
        if (part.isEmpty())
            continue;
        const QRect shown = part & shownArea;
        // Beyond the image (larger than it may grow) the background shows.
        if (shown != part)
            p.fillRect(part, toQColor(surface_->backColor()));
        if (!shown.isEmpty()) {
            const QRectF source = QRectF(shown.translated(-inner.topLeft()));
            p.drawImage(QRectF(shown), img,
                        QRectF(source.x() * ratio, source.y() * ratio, source.width() * ratio,
                               source.height() * ratio));
        }
    }
    if (border_ && !region.subtracted(inner).isEmpty()) {
        if (zoom_ == 1.0) {
            qDrawWinPanel(&p, rect(), palette(), true);
        } else {
            // The designed 2-pixel panel drawn at the zoom.
            p.setClipRegion(QRegion(rect()).subtracted(inner));
            p.scale(zoom_, zoom_);
            qDrawWinPanel(&p, QRect(0, 0, int(std::lround(width() / zoom_)), int(std::lround(height() / zoom_))),
                          palette(), true);
        }
    }
}

// The box's font is the font its text is printed in.
void PictureBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        surface_->setFont(font());
    QWidget::changeEvent(event);
}

void PictureBox::resizeEvent(QResizeEvent* event)
{
    followSize();
    QWidget::resizeEvent(event);
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    const QPointF at = pixelsToUnits(event->position());
    emit mouseDown(reported(event->button()), event->modifiers() & reportedModifiers, at.x(), at.y());
}

void PictureBox::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF at = pixelsToUnits(event->position());
    emit mouseMove(event->buttons() & reportedButtons, event->modifiers() & reportedModifiers, at.x(), at.y());
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF at = pixelsToUnits(event->position());
    emit mouseUp(reported(event->button()), event->modifiers() & reportedModifiers, at.x(), at.y());
}

} // namespace platform
