// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/floor.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <QFontMetricsF>
#include <QStringList>
#include "platform/surface/color.h"

namespace bench {

namespace {

using platform::DrawMode;
using platform::DrawStyle;
using platform::FillStyle;
using platform::PagePrimitive;
using platform::PrimitiveKind;

// Turns recorded steps into a flat list of ready-made Qt calls, then replays that list through one
// painter. The constructor sends each figure through add(), which converts inches to pixels and
// appends ops; these refer to the shared pens, brushes, fonts, lines and points by index, so the
// vectors may grow and move while the list is built. List order is paint order. draw() walks the
// ops and touches painter state only where it changes, so equal pens and brushes must share one
// index. differingPixels() compares two finished images.
constexpr double kPixelsPerInch = 96.0;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

QPointF toPixels(const QPointF& inches) { return inches * kPixelsPerInch; }

// The Black and White modes override the figure's own colour, for outlines and fills alike; the
// other modes keep it.
QColor ink(platform::Color c, DrawMode mode)
{
    if (mode == DrawMode::Black)
        return Qt::black;
    if (mode == DrawMode::White)
        return Qt::white;
    return platform::toQColor(c);
}

QPainter::CompositionMode composition(DrawMode mode)
{
    // Only XorPen combines with the pixels beneath, so drawing the same shape twice restores them;
    // Black and White act through ink() instead.
    return mode == DrawMode::XorPen ? QPainter::RasterOp_SourceXorDestination : QPainter::CompositionMode_SourceOver;
}

// The pen a line of this figure is drawn with: round ends, dashes on one-pixel pens.
std::optional<QPen> strokeOf(const PagePrimitive& f)
{
    if (f.drawStyle == DrawStyle::Invisible)
        return std::nullopt;
    QPen pen(ink(f.color, f.drawMode));
    pen.setWidth(f.drawWidth);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    // Pens of another width stay solid whatever the draw style says.
    if (f.drawWidth != 1)
        return pen;
    // Qt counts dash lengths in pen widths, which at width 1 are pixels: Dash is 6 on, 3 off.
    QList<qreal> pattern;
    switch (f.drawStyle) {
    case DrawStyle::Dash: pattern = {6, 3}; break;
    case DrawStyle::Dot: pattern = {1, 2}; break;
    case DrawStyle::DashDot: pattern = {6, 3, 1, 3}; break;
    case DrawStyle::DashDotDot: pattern = {6, 2, 1, 2, 1, 2}; break;
    default: return pen;
    }
    pen.setDashPattern(pattern);
    // Round caps would lengthen each dash by half a pixel at both ends, shrinking Dot's gap of 2
    // to 1.
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

QBrush fillOf(FillStyle style, platform::Color c, DrawMode mode)
{
    const QColor colour = ink(c, mode);
    switch (style) {
    case FillStyle::Solid: return QBrush(colour, Qt::SolidPattern);
    case FillStyle::HorizontalLines: return QBrush(colour, Qt::HorPattern);
    case FillStyle::VerticalLines: return QBrush(colour, Qt::VerPattern);
    case FillStyle::UpwardDiagonal: return QBrush(colour, Qt::BDiagPattern);
    case FillStyle::DownwardDiagonal: return QBrush(colour, Qt::FDiagPattern);
    case FillStyle::Cross: return QBrush(colour, Qt::CrossPattern);
    case FillStyle::DiagonalCross: return QBrush(colour, Qt::DiagCrossPattern);
    case FillStyle::Transparent: break;
    }
    return Qt::NoBrush;
}

} // namespace

Floor::Floor(const std::vector<RecordedStep>& steps, const QImage& device)
{
    for (const RecordedStep& step : steps) {
        // A clear becomes a Fill with the default SourceOver mode, so an XorPen figure before it
        // cannot affect it. Clears are not counted in figures_.
        if (step.kind == RecordedStep::Kind::Clear)
            ops_.push_back({Fill{platform::toQColor(step.background)}});
        else
            add(step.figure, device);
    }
}

int Floor::penIndex(const QPen& pen)
{
    // Equal pens get the same index, which lets addLine() extend a run and draw() skip setPen by
    // comparing integers. Entries are never removed, so an index handed out stays valid.
    const auto at = std::find(pens_.begin(), pens_.end(), pen);
    if (at != pens_.end())
        return int(at - pens_.begin());
    pens_.push_back(pen);
    return int(pens_.size()) - 1;
}

int Floor::brushIndex(const QBrush& brush)
{
    // No fill is stored as -1, the value draw() turns back into an empty brush.
    if (brush.style() == Qt::NoBrush)
        return -1;
    const auto at = std::find(brushes_.begin(), brushes_.end(), brush);
    if (at != brushes_.end())
        return int(at - brushes_.begin());
    brushes_.push_back(brush);
    return int(brushes_.size()) - 1;
}

void Floor::addLine(const QLineF& line, int pen, QPainter::CompositionMode mode)
{
    // Only the last op may be extended; joining an earlier run would move the line beneath
    // whatever was drawn since. Three lines with one pen and mode give Lines{0, 3}; after a box,
    // the next line starts Lines{3, 1}.
    if (!ops_.empty()) {
        Op& last = ops_.back();
        auto* run = std::get_if<Lines>(&last.call);
        if (run && last.pen == pen && last.mode == mode && run->first + run->count == int(lines_.size())) {
            lines_.push_back(line);
            ++run->count;
            return;
        }
    }
    ops_.push_back({Lines{int(lines_.size()), 1}, pen, -1, mode});
    lines_.push_back(line);
}

void Floor::add(const PagePrimitive& f, const QImage& device)
{
    // Counts figures received, including those that turn out to need no Qt call.
    ++figures_;
    const std::optional<QPen> stroke = strokeOf(f);
    const int pen = stroke ? penIndex(*stroke) : -1;
    const QPainter::CompositionMode mode = composition(f.drawMode);
    switch (f.kind) {
    case PrimitiveKind::Line:
        if (pen >= 0 && f.points.size() == 2)
            addLine(QLineF(toPixels(f.points[0]), toPixels(f.points[1])), pen, mode);
        return;
    case PrimitiveKind::Box:
    case PrimitiveKind::FilledBox: {
        if (f.points.size() != 2)
            return;
        const QPointF a = toPixels(f.points[0]);
        const QPointF b = toPixels(f.points[1]);
        // Both corners are floored and QRect includes them both: x from 10.4 to 20.7 covers cells
        // 10 to 20, a width of 11. Taking min and max first lets the corners arrive in any order.
        const QRect cells(QPoint(int(std::floor(std::min(a.x(), b.x()))), int(std::floor(std::min(a.y(), b.y())))),
                          QPoint(int(std::floor(std::max(a.x(), b.x()))), int(std::floor(std::max(a.y(), b.y())))));
        // A FilledBox is filled solid in its line colour and gets no outline; a Box uses its fill
        // style and fill colour.
        const QBrush inside = f.kind == PrimitiveKind::FilledBox ? QBrush(ink(f.color, f.drawMode))
                                                                 : fillOf(f.fillStyle, f.fillColor, f.drawMode);
        // The inside goes first so that the outline lies on top of it.
        if (inside.style() != Qt::NoBrush)
            ops_.push_back({FillRect{cells, inside}, -1, -1, mode});
        if (f.kind == PrimitiveKind::Box && pen >= 0)
            ops_.push_back({Rect{QRectF(cells.left(), cells.top(), cells.width() - 1, cells.height() - 1)}, pen, -1, mode});
        return;
    }
    case PrimitiveKind::Circle:
    case PrimitiveKind::Arc:
    case PrimitiveKind::Pie: {
        const bool closed = f.kind != PrimitiveKind::Arc;
        // An open arc has no inside, so its fill settings are ignored.
        const int brush = closed ? brushIndex(fillOf(f.fillStyle, f.fillColor, f.drawMode)) : -1;
        addEllipseFigure(f, pen, brush, mode);
        return;
    }
    case PrimitiveKind::Dot: {
        if (f.points.empty())
            return;
        const QPointF at = toPixels(f.points[0]);
        const int w = f.drawWidth;
        // Centres a w by w square on the pixel holding the point; an even width has its extra cell
        // to the right and below. At pixel 10, width 3 covers 9 to 11 and width 4 covers 9 to 12.
        const QRect cell(int(std::floor(at.x())) - (w - 1) / 2, int(std::floor(at.y())) - (w - 1) / 2, w, w);
        // Up to three pixels wide a dot is a plain square; wider ones are pen-less ellipses, so
        // the width is not enlarged by a stroke.
        if (w <= 3)
            ops_.push_back({FillRect{cell, QBrush(ink(f.color, f.drawMode))}, -1, -1, mode});
        else
            ops_.push_back({Ellipse{QRectF(cell).center(), w / 2.0, w / 2.0}, -1,
                            brushIndex(QBrush(ink(f.color, f.drawMode))), mode});
        return;
    }
    case PrimitiveKind::Text:
        addText(f, device);
        return;
    case PrimitiveKind::Picture:
        if (!f.points.empty() && !f.picture.isNull()) {
            const QPointF at = toPixels(f.points[0]);
            // Pictures snap to the nearest pixel, where boxes and dots round down, and ignore the
            // figure's draw mode.
            ops_.push_back({Picture{QRect(QPoint(int(std::lround(at.x())), int(std::lround(at.y()))), f.picture.size()),
                                    f.picture},
                            -1, -1, QPainter::CompositionMode_SourceOver});
        }
        return;
    }
}

void Floor::addEllipseFigure(const PagePrimitive& f, int pen, int brush, QPainter::CompositionMode mode)
{
    if (f.points.empty() || (pen < 0 && brush < 0))
        return;
    const QPointF c = toPixels(f.points[0]);
    const double rx = f.radiusX * kPixelsPerInch;
    const double ry = f.radiusY * kPixelsPerInch;
    const bool full = f.kind == PrimitiveKind::Circle;
    // The sign of an angle is a flag, read further down, so only its size sets the position on the
    // curve.
    const double a0 = full ? 0.0 : std::fmod(std::abs(f.startAngle), kTwoPi);
    const double a1 = full ? 0.0 : std::fmod(std::abs(f.endAngle), kTwoPi);
    double sweep = a1 - a0;
    // Makes the sweep positive. From 270 to 90 degrees gives -180, which becomes 180; equal
    // angles, and a circle's two zeros, become a full turn.
    if (sweep <= 0.0)
        sweep += kTwoPi;
    // Chords within a fifth of a pixel of the curve.
    const double rmax = std::max(rx, ry);
    // A chord spanning angle s strays r(1 - cos(s/2)) from the curve; solving for 0.2 gives this
    // step. Radius 100 gives about 0.1265 radians, so a full circle takes 50 chords. Tiny radii
    // are kept away from acos, whose argument would drop below -1, and from division by zero.
    const double step = rmax > 0.2 ? 2.0 * std::acos(1.0 - 0.2 / rmax) : kTwoPi;
    const int n = int(std::clamp(std::ceil(sweep / std::max(step, 1e-9)), 8.0, 32768.0));
    // Image y grows downwards, so subtracting the sine makes angles run counter-clockwise on
    // screen.
    const auto at = [&](double a) { return QPointF(c.x() + rx * std::cos(a), c.y() - ry * std::sin(a)); };
    const int first = int(points_.size());
    if (f.kind == PrimitiveKind::Pie)
        points_.push_back(c);
    // A circle leaves out the end point because the polygon closes itself; arcs and pies need it.
    // With n = 50 a circle stores 50 points, an arc 51 and a pie 52, its centre included.
    for (int k = 0; k < (full ? n : n + 1); ++k)
        points_.push_back(at(a0 + sweep * k / n));
    const int count = int(points_.size()) - first;
    if (f.kind != PrimitiveKind::Arc) {
        ops_.push_back({Curve{first, count, true}, pen, brush, mode});
        return;
    }
    if (pen < 0)
        return;
    ops_.push_back({Curve{first, count, false}, pen, -1, mode});
    // A negative end also drew its radius.
    if (f.startAngle < 0.0)
        addLine(QLineF(c, at(a0)), pen, mode);
    if (f.endAngle < 0.0)
        addLine(QLineF(c, at(a0 + sweep)), pen, mode);
}

void Floor::addText(const PagePrimitive& f, const QImage& device)
{
    if (f.points.empty() || f.text.isEmpty())
        return;
    auto font = std::find(fonts_.begin(), fonts_.end(), f.font);
    if (font == fonts_.end())
        font = fonts_.insert(fonts_.end(), f.font);
    const int fontIndex = int(font - fonts_.begin());
    // Measuring against the device applies its resolution to point-sized fonts, so line spacing
    // fits the image drawn on.
    const QFontMetricsF fm(f.font, &device);
    const QPointF at = toPixels(f.points[0]);
    const int pen = penIndex(QPen(platform::toQColor(f.color)));
    const QStringList parts = f.text.split(QLatin1Char('\n'));
    for (int k = 0; k < parts.size(); ++k) {
        QString line = parts[k];
        line.remove(QLatin1Char('\r'));
        // drawText takes the baseline, hence the ascent. Only the first line starts at the
        // figure's x; later ones start at the left edge. With y 30, height 15 and ascent 12, the
        // baselines are 42, 57 and 72.
        const QPointF origin(k == 0 ? at.x() : 0.0, at.y() + k * fm.height() + fm.ascent());
        ops_.push_back({Text{origin, line, fontIndex}, pen, -1, QPainter::CompositionMode_SourceOver});
    }
}

void Floor::draw(QImage& image) const
{
    QPainter p(&image);
    p.setClipRect(image.rect());
    // -2 is neither an index nor the -1 for none, so the first op that needs a pen or brush sets
    // it even when it is none; a new painter would otherwise keep its default black pen.
    int pen = -2;
    int brush = -2;
    int font = -1;
    QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
    for (const Op& op : ops_) {
        if (op.mode != mode) {
            p.setCompositionMode(op.mode);
            mode = op.mode;
        }
        // fillRect uses neither pen nor brush of the painter, so these ops skip that state and
        // leave the remembered indices true. The composition mode does apply to it, and is
        // therefore set above.
        if (std::holds_alternative<Fill>(op.call) || std::holds_alternative<FillRect>(op.call)) {
            if (const auto* fill = std::get_if<Fill>(&op.call))
                p.fillRect(image.rect(), fill->color);
            else
                p.fillRect(std::get<FillRect>(op.call).cells, std::get<FillRect>(op.call).brush);
            continue;
        }
        if (op.pen != pen) {
            p.setPen(op.pen >= 0 ? pens_[op.pen] : QPen(Qt::NoPen));
            pen = op.pen;
        }
        if (op.brush != brush) {
            p.setBrush(op.brush >= 0 ? brushes_[op.brush] : QBrush(Qt::NoBrush));
            brush = op.brush;
        }
        std::visit(
            [&](const auto& call) {
                using T = std::decay_t<decltype(call)>;
                if constexpr (std::is_same_v<T, Lines>) {
                    p.drawLines(lines_.data() + call.first, call.count);
                } else if constexpr (std::is_same_v<T, Ellipse>) {
                    p.drawEllipse(call.centre, call.rx, call.ry);
                } else if constexpr (std::is_same_v<T, Curve>) {
                    if (call.closed)
                        p.drawPolygon(points_.data() + call.first, call.count);
                    else
                        p.drawPolyline(points_.data() + call.first, call.count);
                } else if constexpr (std::is_same_v<T, Rect>) {
                    p.drawRect(call.box);
                } else if constexpr (std::is_same_v<T, Picture>) {
                    p.drawImage(call.target, call.pixels);
                } else if constexpr (std::is_same_v<T, Text>) {
                    // Font is tracked here because only Text ops carry one.
                    if (call.font != font) {
                        p.setFont(fonts_[call.font]);
                        font = call.font;
                    }
                    p.drawText(call.at, call.line);
                }
            },
            op.call);
    }
}

long long differingPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return (long long)std::max(a.width(), b.width()) * std::max(a.height(), b.height());
    // One common format lets both rows be read as QRgb, whatever the images were stored in.
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    long long n = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* px = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* py = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            n += (px[col] & 0xFFFFFF) != (py[col] & 0xFFFFFF);
    }
    return n;
}

} // namespace bench
