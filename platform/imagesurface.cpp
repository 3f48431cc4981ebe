/*
 * Keeps a drawing in an RGB32 image and lends the base class a painter on it. The painter stays
 * open between drawing calls, so whatever reads, replaces or refills the image calls flush()
 * first. A picture is held apart from the drawing, so that clearing can lay it down again.
 */
#include "platform/imagesurface.h"

#include <algorithm>
#include <cmath>
#include <QPainter>
#include "platform/color.h"

namespace platform {

namespace {

// 96 dpi gives 3779.5 + 0.5, cut to 3780; the clamp comes before the cast, which keeps the value
// within int.
int dotsPerMeter(double dpi) { return int(std::clamp(dpi / 0.0254 + 0.5, 1.0, 1.0e7)); }

} // namespace

ImageSurface::ImageSurface(int widthPx, int heightPx) : ImageSurface(widthPx, heightPx, 96.0, 96.0) {}

ImageSurface::ImageSurface(int widthPx, int heightPx, double dpiX, double dpiY)
    : dpiX_(std::isfinite(dpiX) && dpiX > 0 ? dpiX : 96.0),
      dpiY_(std::isfinite(dpiY) && dpiY > 0 ? dpiY : 96.0)
{
    metrics_ = makeImage(1, 1);
    image_ = makeImage(widthPx, heightPx);
    image_.fill(toQColor(backColor()));
}

// Flushed here, while image_ and this class's endPaint still exist; the base destructor would come
// too late for both.
ImageSurface::~ImageSurface() { flush(); }

QImage ImageSurface::makeImage(int widthPx, int heightPx) const
{
    const int w = std::clamp(widthPx, 0, kMaxSide);
    const int h = std::clamp(heightPx, 0, kMaxSide);
    QImage img(w, h, QImage::Format_RGB32);
    if (!img.isNull()) {
        img.setDotsPerMeterX(dotsPerMeter(dpiX_));
        img.setDotsPerMeterY(dotsPerMeter(dpiY_));
    }
    return img;
}

const QImage& ImageSurface::image() const
{
    flush();
    return image_;
}

void ImageSurface::resize(int widthPx, int heightPx)
{
    flush();
    QImage next = makeImage(widthPx, heightPx);
    // Compares the clamped size, so asking for more than kMaxSide twice changes nothing the second
    // time.
    if (next.size() == image_.size())
        return;
    if (!next.isNull()) {
        next.fill(toQColor(backColor()));
        QPainter p(&next);
        // Area the old image did not cover shows the picture, as Cls would leave it.
        if (!picture_.isNull())
            p.drawImage(0, 0, picture_);
        if (!image_.isNull())
            p.drawImage(0, 0, image_);
    }
    image_ = next;
}

// Drawing made so far is lost, and the whole image is reported as changed. A null picture leaves
// the plain background.
void ImageSurface::setPicture(const QImage& picture)
{
    picture_ = picture;
    clearDevice(backColor());
    changed(0, 0, image_.width(), image_.height());
}

const QImage& ImageSurface::picture() const { return picture_; }

void ImageSurface::setChangeListener(std::function<void(const QRect&)> listener)
{
    listener_ = std::move(listener);
}

double ImageSurface::dpiX() const { return dpiX_; }
double ImageSurface::dpiY() const { return dpiY_; }
double ImageSurface::deviceWidthPx() const { return image_.width(); }
double ImageSurface::deviceHeightPx() const { return image_.height(); }

// The painter stays owned by painter_; the caller gets null when there is no image to draw on.
QPainter* ImageSurface::beginPaint()
{
    if (image_.isNull())
        return nullptr;
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(&image_)) {
        painter_.reset();
        return nullptr;
    }
    return painter_.get();
}

void ImageSurface::endPaint(QPainter* painter) const
{
    // A pointer other than the open painter is ignored.
    if (painter && painter == painter_.get()) {
        painter_->end();
        painter_.reset();
    }
}

std::int64_t ImageSurface::devicePixel(int x, int y) const
{
    // Pending drawing must reach the image before a pixel is read; outside it the answer is -1.
    flush();
    if (!image_.valid(x, y))
        return -1;
    const QRgb px = image_.pixel(x, y);
    return std::int64_t(rgb(qRed(px), qGreen(px), qBlue(px)));
}

void ImageSurface::changed(int left, int top, int width, int height)
{
    if (listener_)
        listener_(QRect(left, top, width, height));
}

void ImageSurface::clearDevice(Color background)
{
    flush();
    if (image_.isNull())
        return;
    image_.fill(toQColor(background));
    if (!picture_.isNull()) {
        QPainter p(&image_);
        p.drawImage(0, 0, picture_);
    }
}

// Unlike clearDevice, this leaves the picture out, but picture_ is kept and returns with the next
// clear.
void ImageSurface::resetImage(Color background)
{
    flush();
    image_ = makeImage(image_.width(), image_.height());
    if (!image_.isNull())
        image_.fill(toQColor(background));
}

QPaintDevice* ImageSurface::metricsDevice() const { return &metrics_; }

} // namespace platform
