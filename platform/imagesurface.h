#pragma once
// A drawing surface over an in-memory image (QImage::Format_RGB32) at 96 pixels per
// inch on both axes, so 15 twips make a pixel. Twips by default, white background.

#include <functional>
#include <QImage>
#include <QRect>
#include "platform/drawingsurface.h"

namespace platform {

class ImageSurface : public DrawingSurface {
public:
    // Sizes are clamped to 0 … kMaxSide pixels; an empty image draws nothing.
    ImageSurface(int widthPx, int heightPx);
    ~ImageSurface() override;

    static constexpr int kMaxSide = 16384;

    // The picture as drawn so far (this ends the painter drawing keeps open).
    const QImage& image() const;
    // New size in pixels; the drawing stays at the top-left, new area in BackColor
    // under the picture.
    void resize(int widthPx, int heightPx);
    // A bitmap under the drawing, at the top-left; Cls clears back to it.
    void setPicture(const QImage& picture);
    const QImage& picture() const;
    // Told of every device rectangle that drawing changed.
    void setChangeListener(std::function<void(const QRect&)> listener);

protected:
    // A realisation with its own resolution (pixels per inch along x and y).
    ImageSurface(int widthPx, int heightPx, double dpiX, double dpiY);

    double dpiX() const override;
    double dpiY() const override;
    double deviceWidthPx() const override;
    double deviceHeightPx() const override;
    QPainter* beginPaint() override;
    void endPaint(QPainter* painter) const override;
    std::int64_t devicePixel(int x, int y) const override;
    void changed(int left, int top, int width, int height) override;
    void clearDevice(Color background) override;
    QPaintDevice* metricsDevice() const override;

    // Starts the image afresh, blank in the given colour.
    void resetImage(Color background);

private:
    QImage makeImage(int widthPx, int heightPx) const;

    double dpiX_;
    double dpiY_;
    QImage image_;
    QImage picture_;
    mutable QImage metrics_;  // 1 × 1 at the same resolution, for fonts on an empty image
    mutable std::unique_ptr<QPainter> painter_;  // open on image_ between flushes
    std::function<void(const QRect&)> listener_;
};

} // namespace platform
