// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/surface/imagesurface.h"

#include <algorithm>
#include <cmath>
#include <QPainter>
#include "platform/surface/color.h"

namespace platform {

namespace {

int dotsPerMeter(double dpi) { return int(std::clamp(dpi / 0.0254 + 0.5, 1.0, 1.0e7)); }

int clampSide(int px) { return std::clamp(px, 0, ImageSurface::kMaxSide); }

// Image pixels for a logical length; callers pass lengths and ratios already clamped.
int imageSide(int logical, double ratio)
{
    return int(std::min(std::ceil(logical * ratio - 1e-9), double(ImageSurface::kMaxSide)));
}

} // namespace

ImageSurface::ImageSurface(int widthPx, int heightPx) : ImageSurface(widthPx, heightPx, 96.0, 96.0) {}

ImageSurface::ImageSurface(int widthPx, int heightPx, double dpiX, double dpiY)
    : dpiX_(std::isfinite(dpiX) && dpiX > 0 ? dpiX : 96.0),
      dpiY_(std::isfinite(dpiY) && dpiY > 0 ? dpiY : 96.0)
{
    // Text is measured in logical pixels, at ratio 1.
    metrics_ = makeImage(1, 1, 1.0);
    width_ = clampSide(widthPx);
    height_ = clampSide(heightPx);
    image_ = makeImage(width_, height_, ratio_);
    image_.fill(toQColor(backColor()));
}

ImageSurface::~ImageSurface() { flush(); }

// The resolution stays the logical one, so fonts are sized alike at every ratio and the
// painter's own scaling by the ratio makes them sharper, not larger.
QImage ImageSurface::makeImage(int widthPx, int heightPx, double ratio) const
{
    QImage img(imageSide(widthPx, ratio), imageSide(heightPx, ratio), QImage::Format_RGB32);
    if (!img.isNull()) {
        img.setDevicePixelRatio(ratio);
        img.setDotsPerMeterX(dotsPerMeter(dpiX_));
        img.setDotsPerMeterY(dotsPerMeter(dpiY_));
    }
    return img;
}

double ImageSurface::pixelRatio() const { return ratio_; }
int ImageSurface::logicalWidth() const { return width_; }
int ImageSurface::logicalHeight() const { return height_; }

void ImageSurface::setPixelRatio(double ratio)
{
    const double r = std::isfinite(ratio) ? std::clamp(ratio, 1.0, kMaxPixelRatio) : 1.0;
    if (r == ratio_)
        return;
    flush();
    ratio_ = r;
    QImage next = makeImage(width_, height_, ratio_);
    if (!next.isNull()) {
        next.fill(toQColor(backColor()));
        QPainter p(&next);
        // Both images measure in logical pixels, so the old one lands on the same place.
        if (!image_.isNull())
            p.drawImage(QRectF(0, 0, width_, height_), image_);
    }
    image_ = next;
}

const QImage& ImageSurface::image() const
{
    flush();
    return image_;
}

void ImageSurface::resize(int widthPx, int heightPx)
{
    flush();
    const int w = clampSide(widthPx);
    const int h = clampSide(heightPx);
    if (w == width_ && h == height_)
        return;
    width_ = w;
    height_ = h;
    QImage next = makeImage(w, h, ratio_);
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

void ImageSurface::setPicture(const QImage& picture)
{
    picture_ = picture;
    clearDevice(backColor());
    changed(0, 0, width_, height_);
}

const QImage& ImageSurface::picture() const { return picture_; }

void ImageSurface::setChangeListener(std::function<void(const QRect&)> listener)
{
    listener_ = std::move(listener);
}

double ImageSurface::dpiX() const { return dpiX_; }
double ImageSurface::dpiY() const { return dpiY_; }
double ImageSurface::deviceWidthPx() const { return width_; }
double ImageSurface::deviceHeightPx() const { return height_; }

QPainter* ImageSurface::beginPaint()
{
    if (image_.isNull())
        return nullptr;
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(&image_)) {
        painter_.reset();
        return nullptr;
    }
    // A clip of the whole image changes no pixel, but with it Qt's raster engine writes
    // thin solid lines straight into the image instead of span by span.
    painter_->setClipRect(QRect(0, 0, width_, height_));
    return painter_.get();
}

void ImageSurface::endPaint(QPainter* painter) const
{
    if (painter && painter == painter_.get()) {
        painter_->end();
        painter_.reset();
    }
}

// The image pixel at the centre of the logical one.
std::int64_t ImageSurface::devicePixel(int x, int y) const
{
    flush();
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return -1;
    if (ratio_ == 1.0 && x < image_.width() && y < image_.height() && image_.format() == QImage::Format_RGB32) {
        // The image is RGB32 throughout: the pixel straight from its row.
        const QRgb px = reinterpret_cast<const QRgb*>(image_.constScanLine(y))[x];
        return std::int64_t(rgb(qRed(px), qGreen(px), qBlue(px)));
    }
    const int ix = std::min(int(std::floor((x + 0.5) * ratio_)), image_.width() - 1);
    const int iy = std::min(int(std::floor((y + 0.5) * ratio_)), image_.height() - 1);
    if (!image_.valid(ix, iy))
        return -1;
    const QRgb px = image_.pixel(ix, iy);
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

void ImageSurface::resetImage(Color background)
{
    flush();
    image_ = makeImage(width_, height_, ratio_);
    if (!image_.isNull())
        image_.fill(toQColor(background));
}

QPaintDevice* ImageSurface::metricsDevice() const { return &metrics_; }

} // namespace platform
