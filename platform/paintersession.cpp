/*
 * Remembers what pen, brush, font and composition mode a painter has, so that repeated requests
 * skip the QPainter call. open() takes a painter and forgets the old state, the use functions
 * change it on demand, and close() hands it back. They need an open painter, whose state must not
 * be changed behind the session's back.
 */
#include "platform/paintersession.h"

#include <utility>
#include <QPaintEngine>

namespace platform {

QPen strokePen(const StrokeSpec& spec)
{
    QPen pen{QColor::fromRgb(spec.ink)};
    pen.setWidth(spec.width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    // Patterns apply to width 1 only; other widths are drawn solid.
    if (spec.width != 1)
        return pen;
    QList<qreal> pattern;
    switch (spec.style) {
    case DrawStyle::Dash: pattern = {6, 3}; break;
    case DrawStyle::Dot: pattern = {1, 2}; break;
    case DrawStyle::DashDot: pattern = {6, 3, 1, 3}; break;
    case DrawStyle::DashDotDot: pattern = {6, 2, 1, 2, 1, 2}; break;
    default: return pen;
    }
    // Qt counts dashes in pen widths, here one unit: a dashScale of 2 makes {6, 3} into {12, 6}.
    for (qreal& v : pattern)
        v *= spec.dashScale;
    pen.setDashPattern(pattern);
    // Round caps would lengthen each dash and eat into the gaps.
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

void PainterSession::open(QPainter* painter)
{
    *this = PainterSession();
    painter_ = painter;
    if (!painter_)
        return;
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->setBackgroundMode(Qt::TransparentMode);
    painter_->resetTransform();
    const QPaintEngine* engine = painter_->paintEngine();
    rasterOps_ = engine && engine->hasFeature(QPaintEngine::RasterOpModes);
}

// The painter is not ended here; that is left to the caller.
QPainter* PainterSession::close()
{
    QPainter* p = painter_;
    *this = PainterSession();
    return p;
}

void PainterSession::useComposition(QPainter::CompositionMode mode)
{
    if (composition_ == mode)
        return;
    painter_->setCompositionMode(mode);
    composition_ = mode;
}

void PainterSession::useStroke(const StrokeSpec& spec)
{
    // Strokes and text share the painter's one pen, so an equal stroke_ counts only if no other
    // kind was set since.
    if (penKind_ == PenKind::Stroke && stroke_ == spec)
        return;
    painter_->setPen(strokePen(spec));
    penKind_ = PenKind::Stroke;
    stroke_ = spec;
}

void PainterSession::useTextPen(QRgb ink)
{
    if (penKind_ == PenKind::Text && textInk_ == ink)
        return;
    painter_->setPen(QColor::fromRgb(ink));
    penKind_ = PenKind::Text;
    textInk_ = ink;
}

void PainterSession::useNoPen()
{
    if (penKind_ == PenKind::None)
        return;
    painter_->setPen(Qt::NoPen);
    penKind_ = PenKind::None;
}

void PainterSession::useFill(const FillSpec& spec)
{
    // Without a brush the colour is irrelevant, so such specs are made equal and do not set the
    // brush again.
    const FillSpec wanted = spec.style == Qt::NoBrush ? FillSpec{} : spec;
    if (fill_ == wanted)
        return;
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
    painter_->setFont(font);
    font_ = font;
}

} // namespace platform
