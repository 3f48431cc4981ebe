#include "platform/picturebox.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <qdrawutil.h>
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
    setObjectName(name);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    surface_->setFont(font());
    surface_->setChangeListener([this](const QRect& r) { drawingChanged(r); });
    // The screen's ratio from the start, so a drawing made before the box is shown is
    // already at its resolution.
    surface_->setPixelRatio(devicePixelRatioF());
    followSize();
    setBackColor(buttonFace);
}

PictureBox::~PictureBox() = default;

// The backing image takes the size of the inner area.
void PictureBox::followSize()
{
    const QRect inner = innerRect();
    if (surface_->image().size() != inner.size())
        surface_->resize(inner.width(), inner.height());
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
    const double before = surface_->pixelRatio();
    surface_->setPixelRatio(ratio);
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
int PictureBox::borderWidth() const { return border_ ? kBorder : 0; }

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
    resize(pic.width() + 2 * borderWidth(), pic.height() + 2 * borderWidth());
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
    return {surface_->fromDeviceX(widgetPixel.x() - b), surface_->fromDeviceY(widgetPixel.y() - b)};
}

QPointF PictureBox::unitsToPixels(double x, double y) const
{
    const double b = borderWidth();
    return {b + surface_->toDeviceX(x), b + surface_->toDeviceY(y)};
}

double PictureBox::unitsToPixelsX(double length) const
{
    return surface_->lengthToDeviceX(length);
}

double PictureBox::unitsToPixelsY(double length) const
{
    return surface_->lengthToDeviceY(length);
}

void PictureBox::drawingChanged(const QRect& device)
{
    const QRect r = device.translated(borderWidth(), borderWidth());
    if (inPaintHandler_) {
        changedInHandler_ += r;
        return;
    }
    // Drawing after a Cls lands in an area already waiting for its paint: such calls
    // then cost a look at one rectangle, not an update of two regions.
    if (ownDirtyWhole_.contains(r))
        return;
    ownDirty_ += r;
    if (ownDirty_.rectCount() == 1)
        ownDirtyWhole_ = ownDirty_.boundingRect();
    update(r);
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    QRegion region = event->region();
    // A repaint that this box did not ask for (exposure, resize, refresh) is the
    // owner's cue to draw again when the drawing is not kept.
    if (!autoRedraw_ && !region.subtracted(ownDirty_).isEmpty()) {
        inPaintHandler_ = true;
        changedInHandler_ = QRegion();
        emit paint();
        inPaintHandler_ = false;
    }
    ownDirty_ = QRegion();
    ownDirtyWhole_ = QRect();
    const QRegion later = changedInHandler_.subtracted(region);
    changedInHandler_ = QRegion();
    if (!later.isEmpty()) {
        ownDirty_ = later;
        ownDirtyWhole_ = later.rectCount() == 1 ? later.boundingRect() : QRect();
        update(later);
    }

    QPainter p(this);
    const QRect inner = innerRect();
    const QImage& img = surface_->image();
    const double ratio = surface_->pixelRatio();
    const QRect shownArea(inner.topLeft(), QSize(surface_->logicalWidth(), surface_->logicalHeight()));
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
    if (border_ && !region.subtracted(inner).isEmpty())
        qDrawWinPanel(&p, rect(), palette(), true);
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
