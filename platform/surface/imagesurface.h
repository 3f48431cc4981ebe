// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A drawing surface over an in-memory image (QImage::Format_RGB32) at 96 pixels per
// inch on both axes, so 15 twips make a pixel. Twips by default, white background.
//
// Its pixels are logical pixels. With a pixel ratio above 1 (a high-DPI screen) the
// image holds that many image pixels to a logical one, so lines, curves and letters are
// drawn at the screen's resolution, while the scale, DrawWidth, dots, dash lengths and
// Point() stay in logical pixels: a figure covers the same logical pixels at any ratio.

#include <functional>
#include <QImage>
#include <QRect>
#include "platform/surface/drawingsurface.h"

namespace platform {

class ImageSurface : public DrawingSurface {
public:
    // Sizes in logical pixels are clamped to 0 … kMaxSide; an empty image draws nothing.
    ImageSurface(int widthPx, int heightPx);
    ~ImageSurface() override;

    static constexpr int kMaxSide = 16384;

    // The picture as drawn so far (this ends the painter drawing keeps open), at the
    // pixel ratio: its devicePixelRatio() is pixelRatio(), its size the logical size
    // times the ratio (each side at most kMaxSide image pixels).
    const QImage& image() const;
    // Image pixels to a logical pixel, 1 … kMaxPixelRatio. A new ratio keeps the drawing
    // (at the old resolution, until it is drawn again).
    double pixelRatio() const;
    void setPixelRatio(double ratio);
    // A 2x screen at a 300 % zoom needs 6; beyond 12 is no screen or zoom the programs have.
    static constexpr double kMaxPixelRatio = 12.0;
    int logicalWidth() const;
    int logicalHeight() const;
    // New size in logical pixels; the drawing stays at the top-left, new area in BackColor
    // under the picture.
    void resize(int widthPx, int heightPx);
    // A bitmap under the drawing, at the top-left; Cls clears back to it.
    void setPicture(const QImage& picture);
    const QImage& picture() const;
    // Told of every device rectangle that drawing changed, as DrawingSurface::changed()
    // is: at once for the first figure, the rest together at reportChanges().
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
    QImage makeImage(int widthPx, int heightPx, double ratio) const;

    double dpiX_;
    double dpiY_;
    double ratio_ = 1.0;
    int width_ = 0;    // logical pixels
    int height_ = 0;
    QImage image_;
    QImage picture_;
    mutable QImage metrics_;  // 1 × 1 at the same resolution, for fonts on an empty image
    mutable std::unique_ptr<QPainter> painter_;  // open on image_ between flushes
    std::function<void(const QRect&)> listener_;
};

} // namespace platform
