// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/surface/svgsurface.h"

#include <QCoreApplication>
#include <algorithm>
#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>
#include "platform/surface/color.h"
#include "platform/files/checkedfile.h"

namespace platform {

namespace {

constexpr double kDpi = 96.0;

} // namespace

SvgSurface::SvgSurface(const QString& path, int widthPx, int heightPx, const QString& title)
    : path_(path),
      width_(std::clamp(widthPx, 0, kMaxSide)),
      height_(std::clamp(heightPx, 0, kMaxSide)),
      buffer_(std::make_unique<QBuffer>()),
      generator_(std::make_unique<QSvgGenerator>())
{
    generator_->setOutputDevice(buffer_.get());
    generator_->setSize(QSize(width_, height_));
    generator_->setViewBox(QRect(0, 0, width_, height_));
    generator_->setResolution(int(kDpi));
    if (!title.isEmpty())
        generator_->setTitle(title);
    // Paper-white, as a fresh picture box is cleared before its figures.
    clearDevice(backColor());
}

SvgSurface::~SvgSurface()
{
    finish();
}

bool SvgSurface::finish()
{
    if (finished_)
        return written_;
    flush();
    // A drawing with nothing on it is still a picture of its size.
    QPainter* p = beginPaint();
    const bool ended = p && painter_->end();
    painter_.reset();
    finished_ = true;
    if (!ended)
    {
        error_ = QCoreApplication::translate("platform::SvgSurface", "the drawing could not be finished");
        return written_ = false;
    }
    const WriteResult wrote = writeFileWhole(path_, buffer_->data());
    error_ = wrote.error;
    return written_ = wrote.ok();
}

bool SvgSurface::finished() const { return finished_; }
const QString& SvgSurface::path() const { return path_; }
const QString& SvgSurface::error() const { return error_; }

double SvgSurface::dpiX() const { return kDpi; }
double SvgSurface::dpiY() const { return kDpi; }
double SvgSurface::deviceWidthPx() const { return width_; }
double SvgSurface::deviceHeightPx() const { return height_; }

// One painter for the whole file: the generator writes its document from begin to end.
QPainter* SvgSurface::beginPaint()
{
    if (finished_)
        return nullptr;
    if (painter_)
        return painter_.get();
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(generator_.get()))
        return nullptr;
    painter_ = std::move(painter);
    return painter_.get();
}

// The generator's painter lives until finish(); the surface only lets go of it.
void SvgSurface::endPaint(QPainter*) const {}

// The file has no pixels to clear: the background is a rectangle over everything before it.
void SvgSurface::clearDevice(Color background)
{
    if (width_ == 0 || height_ == 0)
        return;
    // Drawn past the surface's cached settings, which then no longer hold.
    flush();
    if (QPainter* p = beginPaint()) {
        p->save();
        p->setCompositionMode(QPainter::CompositionMode_SourceOver);
        p->fillRect(QRect(0, 0, width_, height_), toQColor(background));
        p->restore();
    }
}

QPaintDevice* SvgSurface::metricsDevice() const { return generator_.get(); }

} // namespace platform
