// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A drawing surface that writes an SVG file: the handout form of a screen diagram.
// Its device is a logical picture of the given size in pixels at 96 pixels per inch on
// both axes, so 15 twips make a pixel as on screen and a figure drawn for a picture box
// of that size lands at the same places. Twips by default, white background; Point()
// has no pixels to read (−1). Vector figures and text stay vectors in the file.
//
// The drawing is kept in memory; finish() ends it and writes the file whole through the
// checked file path, so a failed write leaves the old file and no half-written one.

#include <memory>
#include <QString>
#include "platform/surface/drawingsurface.h"

class QBuffer;
class QSvgGenerator;

namespace platform {

class SvgSurface : public DrawingSurface {
public:
    // Sizes are clamped to 0 … kMaxSide pixels. The title goes into the file's <title>.
    SvgSurface(const QString& path, int widthPx, int heightPx, const QString& title = {});
    // An unfinished surface is finished (and its result lost).
    ~SvgSurface() override;

    static constexpr int kMaxSide = 16384;

    // Ends the drawing and writes the file; true when the whole file was written. Later
    // calls report the first result and draw nothing more.
    bool finish();
    bool finished() const;
    const QString& path() const;
    // Why finish() could not write the file; empty when it could (or has not been asked).
    const QString& error() const;

protected:
    double dpiX() const override;
    double dpiY() const override;
    double deviceWidthPx() const override;
    double deviceHeightPx() const override;
    QPainter* beginPaint() override;
    void endPaint(QPainter* painter) const override;
    void clearDevice(Color background) override;
    QPaintDevice* metricsDevice() const override;

private:
    QString path_;
    int width_;
    int height_;
    std::unique_ptr<QBuffer> buffer_;
    std::unique_ptr<QSvgGenerator> generator_;
    std::unique_ptr<QPainter> painter_;
    bool finished_ = false;
    bool written_ = false;
    QString error_;
};

} // namespace platform
