// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/floor.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <QFontMetricsF>
#include <QTextLayout>
#include <QStringList>
#include "platform/surface/arcsteps.h"
#include "platform/surface/color.h"
#include "platform/surface/paintersession.h"

namespace bench {

namespace {

using platform::DrawMode;
using platform::DrawStyle;
using platform::FillStyle;
using platform::PagePrimitive;
using platform::PrimitiveKind;

constexpr double kPixelsPerInch = 96.0;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

QPointF toPixels(const QPointF& inches) { return inches * kPixelsPerInch; }

// Black and White override the figure's own colour. The other modes, XorPen included, keep it and
// leave the difference to the composition mode.
QColor ink(platform::Color c, DrawMode mode)
{
    if (mode == DrawMode::Black)
        return Qt::black;
    if (mode == DrawMode::White)
        return Qt::white;
    return platform::toQColor(c);
}

// Under the xor operation a figure drawn twice restores what was below it. Black and White need no
// operation of their own, since ink() has already replaced the colour.
QPainter::CompositionMode composition(DrawMode mode)
{
    return mode == DrawMode::XorPen ? QPainter::RasterOp_SourceXorDestination : QPainter::CompositionMode_SourceOver;
}

// The pen a line of this figure is drawn with: the program's own pen for that stroke on
// an image of this pixel ratio (round ends, dashes on one-pixel pens, square ends on
// finer images), so that both set the same pixels.
std::optional<QPen> strokeOf(const PagePrimitive& f, double ratio)
{
    // No pen at all, rather than a transparent one: add() turns the empty result into pen index -1
    // and leaves the stroke out.
    if (f.drawStyle == DrawStyle::Invisible)
        return std::nullopt;
    platform::StrokeKey key;
    key.ink = ink(f.color, f.drawMode).rgb();
    key.width = f.drawWidth;
    key.style = f.drawStyle;
    return platform::strokePen(key, ratio);
}

// The hatched styles paint just their lines, so what lies between them stays visible. Transparent
// gives NoBrush, which brushIndex() maps to -1.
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

// ratio_ must be set before the first step is added, because strokeOf(), penIndex() and
// segmented() all depend on it. Steps become ops in their recorded order, which is the painting
// order. A Clear becomes a fill of the whole image and does not count as a figure.
Floor::Floor(const std::vector<RecordedStep>& steps, const QImage& device) : ratio_(device.devicePixelRatio())
{
    for (const RecordedStep& step : steps) {
        if (step.kind == RecordedStep::Kind::Clear)
            ops_.push_back({Fill{platform::toQColor(step.background)}});
        else
            add(step.figure, device);
    }
}

// Pens are shared by value together with their offset, so an equal pen used for both a stroke and
// text gets two entries if the offsets differ. Entries are only appended, so an index held by an
// op stays valid.
int Floor::penIndex(const QPen& pen, bool stroke)
{
    // Strokes are laid where the program lays a stroke of that width
    // (platform::strokeOffset); text on the image's own grid.
    const double offset = stroke ? platform::strokeOffset(pen.width(), ratio_) : 0.0;
    for (std::size_t k = 0; k < pens_.size(); ++k)
        if (pens_[k] == pen && penOffsets_[k] == offset)
            return int(k);
    pens_.push_back(pen);
    penOffsets_.push_back(offset);
    return int(pens_.size()) - 1;
}

// Segments drawn one by one share their end points. Under xor a pixel set twice goes back to its
// old colour, so such figures are kept as one call.
bool Floor::segmented(const PagePrimitive& f, QPainter::CompositionMode mode) const
{
    platform::StrokeKey key;
    key.width = f.drawWidth;
    key.style = f.drawStyle;
    return mode == QPainter::CompositionMode_SourceOver && platform::strokesAsSegments(key, ratio_);
}

// Returns -1 for "no brush", which draw() turns into an explicit NoBrush. Equal brushes share one
// entry.
int Floor::brushIndex(const QBrush& brush)
{
    if (brush.style() == Qt::NoBrush)
        return -1;
    const auto at = std::find(brushes_.begin(), brushes_.end(), brush);
    if (at != brushes_.end())
        return int(at - brushes_.begin());
    brushes_.push_back(brush);
    return int(brushes_.size()) - 1;
}

// Joins consecutive lines of one pen and mode into a single drawLines() call: the four edges of a
// segmented box become one op with a count of 4. Looking no further back than the last op keeps
// the painting order.
void Floor::addLine(const QLineF& line, int pen, QPainter::CompositionMode mode)
{
    if (!ops_.empty()) {
        Op& last = ops_.back();
        auto* run = std::get_if<Lines>(&last.call);
        // The run must also end where lines_ ends, since an op holds just a start and a count:
        // with first 3 and count 2, lines_ must hold 5 entries for the new line to extend it.
        if (run && last.pen == pen && last.mode == mode && run->first + run->count == int(lines_.size())) {
            lines_.push_back(line);
            ++run->count;
            return;
        }
    }
    // The size is read before the line is stored, so it is the new line's index; the two
    // statements cannot change places.
    ops_.push_back({Lines{int(lines_.size()), 1}, pen, -1, mode});
    lines_.push_back(line);
}

// Translates one figure into zero or more ops. The count goes up before the checks, so it counts
// recorded figures, not ops: a box with a fill and a border counts once, and an invisible line
// counts too.
void Floor::add(const PagePrimitive& f, const QImage& device)
{
    ++figures_;
    const std::optional<QPen> stroke = strokeOf(f, ratio_);
    const int pen = stroke ? penIndex(*stroke, true) : -1;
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
        // The corners may come in either order, and both corner cells belong to the box. Corners
        // (10.2, 20.7) and (5.9, 4.1) give columns 5 to 10 and rows 4 to 20, 6 by 17 cells.
        // floor() also rounds negative positions downwards, where a plain cast would round towards
        // zero.
        const QRect cells(QPoint(int(std::floor(std::min(a.x(), b.x()))), int(std::floor(std::min(a.y(), b.y())))),
                          QPoint(int(std::floor(std::max(a.x(), b.x()))), int(std::floor(std::max(a.y(), b.y())))));
        // A FilledBox takes the line colour and gets no border; a Box takes its fill style and
        // fill colour. The fill is added first so that the border lies over it.
        const QBrush inside = f.kind == PrimitiveKind::FilledBox ? QBrush(ink(f.color, f.drawMode))
                                                                 : fillOf(f.fillStyle, f.fillColor, f.drawMode);
        if (inside.style() != Qt::NoBrush)
            ops_.push_back({FillRect{cells, inside}, -1, -1, mode});
        if (f.kind == PrimitiveKind::Box && pen >= 0) {
            // One less than the cell count, because the stroke itself covers the last column and
            // row: 6 columns from 5 give an edge running from 5 to 10.
            const QRectF edge(cells.left(), cells.top(), cells.width() - 1, cells.height() - 1);
            if (segmented(f, mode)) {
                // A polygon made from a rectangle repeats its first corner at the end, so its five
                // points give all four edges.
                const QPolygonF corners(edge);
                for (int k = 1; k < corners.size(); ++k)
                    addLine(QLineF(corners[k - 1], corners[k]), pen, mode);
            } else {
                ops_.push_back({Rect{edge}, pen, -1, mode});
            }
        }
        return;
    }
    case PrimitiveKind::Circle:
    case PrimitiveKind::Arc:
    case PrimitiveKind::Pie: {
        const bool closed = f.kind != PrimitiveKind::Arc;
        // An open arc encloses no area, so its fill settings are ignored.
        const int brush = closed ? brushIndex(fillOf(f.fillStyle, f.fillColor, f.drawMode)) : -1;
        addEllipseFigure(f, pen, brush, mode);
        return;
    }
    case PrimitiveKind::Dot: {
        if (f.points.empty())
            return;
        const QPointF at = toPixels(f.points[0]);
        const int w = f.drawWidth;
        // Odd widths centre on the pixel holding the point: width 3 starts one pixel to the left
        // and above. Even widths reach further right and down: width 2 starts at the pixel itself.
        const QRect cell(int(std::floor(at.x())) - (w - 1) / 2, int(std::floor(at.y())) - (w - 1) / 2, w, w);
        // Dots up to three pixels wide are plain squares; wider ones are discs filled with the
        // line colour and drawn without a pen.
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
            // The position is rounded to the nearest pixel, and the target has the picture's own
            // size. The figure's draw mode is not applied.
            ops_.push_back({Picture{QRect(QPoint(int(std::lround(at.x())), int(std::lround(at.y()))), f.picture.size()),
                                    f.picture},
                            -1, -1, QPainter::CompositionMode_SourceOver});
        }
        return;
    }
}

// The chords the program draws for this figure (platform/surface/arcsteps.h), so that
// both set the same pixels.
void Floor::addEllipseFigure(const PagePrimitive& f, int pen, int brush, QPainter::CompositionMode mode)
{
    if (f.points.empty() || (pen < 0 && brush < 0))
        return;
    const QPointF c = toPixels(f.points[0]);
    const double rx = f.radiusX * kPixelsPerInch;
    const double ry = f.radiusY * kPixelsPerInch;
    const bool full = f.kind == PrimitiveKind::Circle;
    // The sign of an angle is a flag asking for a radius line at that end; its magnitude is the
    // angle, folded into one turn. A start of -π/2 means an arc from π/2 with a line to the
    // centre.
    const double a0 = full ? 0.0 : std::fmod(std::abs(f.startAngle), kTwoPi);
    const double a1 = full ? kTwoPi : std::fmod(std::abs(f.endAngle), kTwoPi);
    double sweep = a1 - a0;
    // An arc passing angle zero has its end below its start: from 3π/2 to π/2 the difference is
    // -π, which becomes a sweep of π. Equal angles give a full turn.
    if (sweep <= 0.0)
        sweep += kTwoPi;
    std::optional<platform::surfaceimpl::ArcSteps> last;
    const auto& steps = platform::surfaceimpl::arcStepsFor(last, std::max(rx, ry), a0, sweep, 32768);
    QPolygonF outline = platform::surfaceimpl::arcPoints(steps, c, rx, ry);
    const bool startRadius = !full && f.startAngle < 0.0;
    const bool endRadius = !full && f.endAngle < 0.0;
    if (full)
        outline.removeLast();   // closed below
    if (startRadius)
        outline.prepend(c);
    if (endRadius)
        outline << c;
    if (f.kind == PrimitiveKind::Pie)
        outline.removeLast();
    const bool closed = f.kind != PrimitiveKind::Arc;
    // Fill and outline are separate ops: the fill has no pen and so no stroke offset, while the
    // outline is shifted by its pen's offset and may be split into segments.
    if (closed && brush >= 0) {
        QPolygonF area = outline;
        const int first = int(points_.size());
        points_.insert(points_.end(), area.begin(), area.end());
        ops_.push_back({Curve{first, int(area.size()), true}, -1, brush, mode});
    }
    if (pen < 0)
        return;
    if (segmented(f, mode)) {
        for (qsizetype k = 1; k < outline.size(); ++k)
            addLine(QLineF(outline[k - 1], outline[k]), pen, mode);
        // The closing chord is needed because single lines do not close themselves. With just two
        // points it would retrace the one line already added.
        if (closed && outline.size() > 2)
            addLine(QLineF(outline.last(), outline.first()), pen, mode);
        return;
    }
    // Ops keep an index and a count rather than a pointer, since points_ may move its storage as
    // it grows.
    const int first = int(points_.size());
    points_.insert(points_.end(), outline.begin(), outline.end());
    ops_.push_back({Curve{first, int(outline.size()), closed}, pen, -1, mode});
}

void Floor::addText(const PagePrimitive& f, const QImage& device)
{
    if (f.points.empty() || f.text.isEmpty())
        return;
    auto font = std::find(fonts_.begin(), fonts_.end(), f.font);
    if (font == fonts_.end())
        font = fonts_.insert(fonts_.end(), f.font);
    const int fontIndex = int(font - fonts_.begin());
    const QFontMetricsF fm(f.font, &device);
    const QPointF at = toPixels(f.points[0]);
    // Text takes the figure's colour directly, not through ink(), and is painted with plain
    // source-over, so the draw mode has no effect on it.
    const int pen = penIndex(QPen(platform::toQColor(f.color)), false);
    const QStringList parts = f.text.split(QLatin1Char('\n'));
    for (int k = 0; k < parts.size(); ++k) {
        QString line = parts[k];
        line.remove(QLatin1Char('\r'));
        // The first line starts at the figure's point and later ones at the left edge of the
        // image. The y value is the baseline: from (96, 48) with height 16 and ascent 13, the
        // lines go to (96, 61) and (0, 77).
        const QPointF origin(k == 0 ? at.x() : 0.0, at.y() + k * fm.height() + fm.ascent());
        // Shaped once, here, as the program keeps its lines shaped on images.
        Text text{origin, line, fontIndex, {}};
        {
            QTextLayout layout(line, f.font, const_cast<QImage*>(&device));
            layout.beginLayout();
            QTextLine laid = layout.createLine();
            if (laid.isValid()) {
                laid.setLeadingIncluded(false);
                layout.endLayout();
                text.runs = layout.glyphRuns();
                // Glyph positions count from the top of the layout, so the baseline is moved up by
                // the ascent. Without glyph runs, draw() uses drawText(), which wants the
                // baseline.
                text.at = QPointF(origin.x(), origin.y() - laid.ascent());
            } else {
                layout.endLayout();
            }
        }
        ops_.push_back({std::move(text), pen, -1, QPainter::CompositionMode_SourceOver});
    }
}

// Replays the ops, touching the painter's state only where it changes. The starting values -2
// match neither an index nor -1, so the first op that needs a pen or brush sets it.
void Floor::draw(QImage& image) const
{
    QPainter p(&image);
    p.setClipRect(image.rect());
    int pen = -2;
    int brush = -2;
    int font = -1;
    QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
    for (const Op& op : ops_) {
        if (op.mode != mode) {
            p.setCompositionMode(op.mode);
            mode = op.mode;
        }
        if (std::holds_alternative<Fill>(op.call) || std::holds_alternative<FillRect>(op.call)) {
            // Fills on the image's own grid.
            if (pen >= 0 && penOffsets_[pen] != 0.0) {
                p.resetTransform();
                // Forgetting the pen makes the next stroke set its offset again; otherwise a
                // stroke with the same pen would be drawn unshifted.
                pen = -2;
            }
            if (const auto* fill = std::get_if<Fill>(&op.call))
                p.fillRect(image.rect(), fill->color);
            else
                p.fillRect(std::get<FillRect>(op.call).cells, std::get<FillRect>(op.call).brush);
            continue;
        }
        if (op.pen != pen) {
            p.setPen(op.pen >= 0 ? pens_[op.pen] : QPen(Qt::NoPen));
            const double offset = op.pen >= 0 ? penOffsets_[op.pen] : 0.0;
            // This replaces the transform rather than adding to it, so offsets do not pile up from
            // pen to pen.
            p.setTransform(QTransform::fromTranslate(offset, offset));
            pen = op.pen;
        }
        if (op.brush != brush) {
            // NoBrush has to be set explicitly, or an outline after a filled shape would be filled
            // as well.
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
                    if (call.font != font) {
                        p.setFont(fonts_[call.font]);
                        font = call.font;
                    }
                    if (call.runs.isEmpty()) {
                        p.drawText(call.at, call.line);
                        // Leaves only the visitor for this op; the loop goes on with the next one.
                        return;
                    }
                    // One line can hold several runs, for instance when some characters come from
                    // a fallback font. All are placed from the same origin.
                    for (const QGlyphRun& run : call.runs)
                        p.drawGlyphRun(call.at, run);
                }
            },
            op.call);
    }
}

// Images of different sizes count as the area covering both: 10 by 4 against 8 by 6 gives 60. A
// pixel counts once however many of its channels differ.
long long differingPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return (long long)std::max(a.width(), b.width()) * std::max(a.height(), b.height());
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    long long n = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* px = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* py = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        // The top byte carries no colour in this format, so it is masked out of the comparison.
        for (int col = 0; col < x.width(); ++col)
            n += (px[col] & 0xFFFFFF) != (py[col] & 0xFFFFFF);
    }
    return n;
}

} // namespace bench
