// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/surface/paintersession.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <QPaintEngine>

namespace platform {

// Puts pens, brushes, fonts, composition and placement on a QPainter only where they differ from
// what was last set, and batches plain line segments into single drawLines calls. open() comes
// first; a setter then compares the wanted value with its cached copy, flushes the waiting
// segments while the old state still holds, and only then changes the painter. Changes of pen or
// composition end in updateGathering(), which decides whether the next segments may wait. close()
// draws the rest and returns the painter.
bool strokesAsSegments(const StrokeKey& key, double pixelRatio)
{
    return key.width == 1 && pixelRatio > 1.0 &&
           (key.style == DrawStyle::Solid || key.style == DrawStyle::InsideSolid);
}

QPen strokePen(const StrokeKey& key, double pixelRatio)
{
    QPen pen{QColor::fromRgb(key.ink)};
    pen.setWidth(key.width);
    pen.setCapStyle(strokesAsSegments(key, pixelRatio) ? Qt::SquareCap : Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    // Dash styles apply at width 1 alone: a Dash stroke 3 wide comes out solid, with round caps.
    if (key.width != 1)
        return pen;
    QList<qreal> pattern;
    switch (key.style) {
    case DrawStyle::Dash: pattern = {6, 3}; break;
    case DrawStyle::Dot: pattern = {1, 2}; break;
    case DrawStyle::DashDot: pattern = {6, 3, 1, 3}; break;
    case DrawStyle::DashDotDot: pattern = {6, 2, 1, 2, 1, 2}; break;
    default: return pen;
    }
    // Qt counts dash lengths in pen widths, here 1, so at dashScale 2 the pattern 6, 3 becomes 12
    // on, 6 off.
    for (qreal& v : pattern)
        v *= key.dashScale;
    pen.setDashPattern(pattern);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

double strokeOffset(int width, double pixelRatio)
{
    if (!(pixelRatio > 1.0))
        return 0.0;
    // Wanted: the stroke's middle half a logical pixel off for odd logical widths, as at
    // ratio 1. Qt puts it half an image pixel off for odd widths in image pixels.
    const double wanted = width % 2 ? pixelRatio / 2.0 : 0.0;
    const double imageWidth = std::round(width * pixelRatio);
    const double given = std::fmod(imageWidth, 2.0) == 1.0 ? 0.5 : 0.0;
    // Width 1 at ratio 3: wanted is 1.5, the image width 3 is odd so given is 0.5, and the offset
    // is 1/3. Width 1 at ratio 2: wanted 1, given 0, offset 0.5.
    return (wanted - given) / pixelRatio;
}

void PainterSession::open(QPainter* painter)
{
    // Resetting the whole object empties the cached state, so the first pen, brush, mode and font
    // asked for reach the painter; only the buffer's allocation is carried over.
    std::vector<QLineF> buffer = std::move(segments_);
    *this = PainterSession();
    segments_ = std::move(buffer);
    painter_ = painter;
    if (!painter_)
        return;
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->setBackgroundMode(Qt::TransparentMode);
    painter_->resetTransform();
    translation_ = 0.0;
    const QPaintEngine* engine = painter_->paintEngine();
    rasterOps_ = engine && engine->hasFeature(QPaintEngine::RasterOpModes);
    const QPaintDevice* device = painter_->device();
    ratio_ = device ? std::max(1.0, device->devicePixelRatio()) : 1.0;
    dpiX_ = device ? device->logicalDpiX() : 0;
    dpiY_ = device ? device->logicalDpiY() : 0;
    rasterImage_ = engine && engine->type() == QPaintEngine::Raster && device &&
                   device->devType() == QInternal::Image;
}

QPainter* PainterSession::close()
{
    // Must run before painter_ is cleared, since it draws through it; with no session open nothing
    // is waiting and the null painter is not touched.
    flushSegments();
    QPainter* p = painter_;
    // The gathering buffer keeps its room for the next session.
    std::vector<QLineF> buffer = std::move(segments_);
    *this = PainterSession();
    segments_ = std::move(buffer);
    return p;
}

// Called wherever the pen, its kind or the composition changes.
void PainterSession::updateGathering()
{
    // composition_ is empty after open(), so nothing is gathered until a mode has been set
    // explicitly.
    gathers_ = rasterImage_ && plainPen_ && penKind_ == PenKind::Stroke &&
               composition_ == QPainter::CompositionMode_SourceOver;
    if (gathers_ && segments_.size() < kMaxGathered)
        segments_.resize(kMaxGathered);
    gatherLimit_ = gathers_ ? kMaxGathered : 0;
}

void PainterSession::flushSegments() const
{
    if (gathered_ == 0)
        return;
    painter_->drawLines(segments_.data(), int(gathered_));
    gathered_ = 0;
}

// A segment that is not gathered, or the first after a full gathering.
void PainterSession::drawSegmentNow(const QLineF& segment)
{
    if (!gathers_) {
        painter_->drawLine(segment);
        return;
    }
    flushSegments();
    segments_[gathered_++] = segment;
}

void PainterSession::drawStroke(const QPolygonF& points, bool closed)
{
    const qsizetype n = points.size();
    if (!(segmentedPen_ && penKind_ == PenKind::Stroke && composition_ == QPainter::CompositionMode_SourceOver)) {
        // drawPolygon also fills with the brush on the painter, so a caller wanting the outline
        // alone empties the fill first, as strokeEllipse() does.
        if (closed)
            painter()->drawPolygon(points);
        else
            painter()->drawPolyline(points);
        return;
    }
    if (n < 2)
        return;
    for (qsizetype k = 1; k < n; ++k)
        drawSegment(QLineF(points[k - 1], points[k]));
    if (closed && n > 2)
        drawSegment(QLineF(points[n - 1], points[0]));
}

void PainterSession::drawRectStroke(const QRectF& rect)
{
    if (!(segmentedPen_ && penKind_ == PenKind::Stroke && composition_ == QPainter::CompositionMode_SourceOver)) {
        painter()->drawRect(rect);
        return;
    }
    // QPolygonF(rect) already repeats its first corner as a fifth point, so closing it again would
    // add a zero-length segment.
    drawStroke(QPolygonF(rect), false);
}

void PainterSession::setComposition(QPainter::CompositionMode mode)
{
    flushSegments();
    painter_->setCompositionMode(mode);
    composition_ = mode;
    updateGathering();
}

void PainterSession::useTranslation(double offset)
{
    // After transformChanged() the optional is empty and equals no offset, so the transform is set
    // anew, replacing the caller's.
    if (translation_ == offset)
        return;
    flushSegments();
    painter_->setTransform(QTransform::fromTranslate(offset, offset));
    translation_ = offset;
}

void PainterSession::placeForFill() { useTranslation(0.0); }

void PainterSession::setStroke(const StrokeKey& key)
{
    strokeTranslation_ = strokeOffset(key.width, ratio_);
    useTranslation(strokeTranslation_);
    // Reached with the same pen when only the placement moved, as after placeForFill().
    if (penKind_ == PenKind::Stroke && stroke_ == key)
        return;
    const QPen* pen = nullptr;
    for (const auto& b : built_)
        if (b && b->key == key)
            pen = &b->pen;
    if (!pen) {
        // Slots are reused in turn: a fifth distinct stroke overwrites the first one built,
        // however recently that was used.
        auto& slot = built_[nextBuilt_];
        nextBuilt_ = (nextBuilt_ + 1) % built_.size();
        slot = BuiltPen{key, strokePen(key, ratio_)};
        pen = &slot->pen;
    }
    flushSegments();
    painter_->setPen(*pen);
    plainPen_ = pen->style() == Qt::SolidLine;
    segmentedPen_ = strokesAsSegments(key, ratio_);
    penKind_ = PenKind::Stroke;
    stroke_ = key;
    updateGathering();
}

void PainterSession::useTextPen(QRgb ink)
{
    if (penKind_ == PenKind::Text && textInk_ == ink)
        return;
    flushSegments();
    painter_->setPen(QColor::fromRgb(ink));
    penKind_ = PenKind::Text;
    textInk_ = ink;
    updateGathering();
}

void PainterSession::useNoPen()
{
    if (penKind_ == PenKind::None)
        return;
    flushSegments();
    painter_->setPen(Qt::NoPen);
    penKind_ = PenKind::None;
    updateGathering();
}

void PainterSession::useFill(const FillKey& key)
{
    // Colour has no effect without a brush, so NoBrush keys are made equal and cause no needless
    // flush.
    const FillKey wanted = key.style == Qt::NoBrush ? FillKey{} : key;
    if (fill_ == wanted)
        return;
    flushSegments();
    if (wanted.style == Qt::NoBrush)
        painter_->setBrush(Qt::NoBrush);
    else
        painter_->setBrush(QBrush(QColor::fromRgb(wanted.color), wanted.style));
    fill_ = wanted;
}

void PainterSession::useFont(const QFont& font)
{
    if (font_ && *font_ == font)
        return;
    flushSegments();
    painter_->setFont(font);
    font_ = font;
}

} // namespace platform
