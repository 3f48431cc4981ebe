// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the drawing surface's implementation files share, and nothing else includes:
// the limits of a call, the ink of a draw mode, the surface's state record and the
// painting step every figure takes. Internal to platform/surface.

#include <algorithm>
#include <climits>
#include <limits>
#include <cstdint>
#include <cmath>
#include <numbers>
#include <optional>
#include <QFont>
#include <QPaintDevice>
#include <QPainter>
#include "platform/surface/arcsteps.h"
#include "platform/surface/color.h"
#include "platform/surface/deviceclip.h"
#include "platform/surface/drawingsurface.h"
#include "platform/surface/keptfigure.h"
#include "platform/surface/pageprimitive.h"
#include "platform/surface/paintersession.h"
#include "platform/surface/shapedtext.h"
#include "platform/surface/textmeasure.h"

namespace platform::surfaceimpl {

// Beyond these a call is refused; within them figures are clipped here in double
// precision before QPainter sees them.
constexpr double kMaxDeviceCoordinate = 1099511627776.0;  // 2^40 device pixels
constexpr double kMaxRadius = 16777216.0;                 // 2^24 device pixels
constexpr int kMaxDrawWidth = 32767;
constexpr double kMaxFontPoints = 1000.0;
constexpr int kMaxArcSegments = 32768;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

inline bool finite(double v) { return std::isfinite(v); }

inline bool inDeviceRange(double v) { return std::isfinite(v) && std::abs(v) <= kMaxDeviceCoordinate; }

inline bool inDeviceRange(const QPointF& p) { return inDeviceRange(p.x()) && inDeviceRange(p.y()); }

inline bool overlaps(const QRectF& r, const DeviceRect& clip)
{
    return r.right() >= clip.left && r.left() <= clip.right && r.bottom() >= clip.top &&
           r.top() <= clip.bottom;
}

// std::floor and std::ceil without a library call, for the device coordinates of
// figures (far below 2^52, where every double is a whole number anyway).
inline double floorDevice(double v)
{
    if (!(std::abs(v) < 4503599627370496.0))
        return std::floor(v);
    const double t = double(std::int64_t(v));
    return t > v ? t - 1.0 : t;
}

inline double ceilDevice(double v)
{
    if (!(std::abs(v) < 4503599627370496.0))
        return std::ceil(v);
    const double t = double(std::int64_t(v));
    return t < v ? t + 1.0 : t;
}

// Callers pass values already range-checked or clamped to a device rectangle.
inline int floorToInt(double v)
{
    if (!(v > double(INT_MIN)))
        return INT_MIN;
    if (!(v < double(INT_MAX)))
        return INT_MAX;
    return int(std::floor(v));
}

// The colour a stroke of colour c takes under the draw mode.
inline Color inkColor(Color c, DrawMode drawMode)
{
    if (drawMode == DrawMode::Black)
        return rgb(0, 0, 0);
    if (drawMode == DrawMode::White)
        return rgb(255, 255, 255);
    return c;
}

inline QColor inkFor(Color c, DrawMode drawMode) { return toQColor(inkColor(c, drawMode)); }

// inkFor(c, drawMode).rgb() without a QColor on the way, as every stroke asks for it.
inline QRgb inkRgb(Color c, DrawMode drawMode)
{
    const Color ink = inkColor(c, drawMode);
    if (isSystemColor(ink))
        return toQColor(ink).rgb();
    return qRgb(int(ink & 0xFF), int((ink >> 8) & 0xFF), int((ink >> 16) & 0xFF));
}

// Exclusive-or needs raster operations; a device without them (a printer) draws as copy.
inline void useDrawMode(PainterSession& s, DrawMode drawMode)
{
    s.useComposition(drawMode == DrawMode::XorPen && s.hasRasterOps()
                         ? QPainter::RasterOp_SourceXorDestination
                         : QPainter::CompositionMode_SourceOver);
}

inline FillKey fillKey(FillStyle fillStyle, const QColor& c)
{
    switch (fillStyle) {
    case FillStyle::Solid: return {c.rgb(), Qt::SolidPattern};
    case FillStyle::HorizontalLines: return {c.rgb(), Qt::HorPattern};
    case FillStyle::VerticalLines: return {c.rgb(), Qt::VerPattern};
    case FillStyle::UpwardDiagonal: return {c.rgb(), Qt::BDiagPattern};
    case FillStyle::DownwardDiagonal: return {c.rgb(), Qt::FDiagPattern};
    case FillStyle::Cross: return {c.rgb(), Qt::CrossPattern};
    case FillStyle::DiagonalCross: return {c.rgb(), Qt::DiagCrossPattern};
    case FillStyle::Transparent: break;
    }
    return {};
}

// Arc ends beyond a full turn are taken modulo one turn.
inline double reduceAngle(double a) { return std::fmod(std::abs(a), kTwoPi); }

// One line of text as drawn: carriage returns take no room.
inline QString lineText(QString part)
{
    if (part.contains(QLatin1Char('\r')))
        part.remove(QLatin1Char('\r'));
    return part;
}

// Whether the text is one line drawn as it stands (no line feed, no carriage return),
// the common case, looked at in one pass over labels of a few characters.
inline bool plainLine(const QString& text)
{
    for (const QChar c : text)
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            return false;
    return true;
}

} // namespace platform::surfaceimpl

namespace platform {

using namespace surfaceimpl;

// The device's geometry and the current scale against it, as every figure converts and
// clips with them. Kept from call to call only while a painter is open: realisations end
// it (flush()) before the device changes size or resolution, and a scale change drops it.
struct DeviceFrame {
    double dpiX = 96;     // device pixels per inch along x
    double dpiY = 96;     // and along y, never taken for x
    double width = 0;     // device pixels
    double height = 0;
    double kx = 1;        // device pixels per unit along x
    double ky = 1;
    double ox = 0;        // the scale's origin, in units
    double oy = 0;
    // The device text is measured on and its logical resolution (dots per inch), as
    // fonts are sized on it; 0 without a device.
    QPaintDevice* metrics = nullptr;
    int metricsDpiX = 0;
    int metricsDpiY = 0;
};

// The stroke key last built, and what it was built from.
struct KeptStroke {
    Color color = 0;
    DrawMode mode = DrawMode::CopyPen;
    StrokeKey key;
    bool reusable = false;
};

// A circle, arc or pie as it is to be drawn on the device: its shape, the radii of its
// fill (rx, ry) and of its stroke (orx, ory: inside a wide InsideSolid pen), what it may
// touch, and its ink.
struct EllipseFigure {
    QPointF centre;
    double rx = 0, ry = 0, orx = 0, ory = 0, rmax = 0;
    std::optional<double> start, end;   // as given: a negative end draws its radius
    bool fullCircle = false, pie = false, startRadius = false, endRadius = false;
    const ArcSteps* steps = nullptr;    // of the stroke's radii
    QRectF bounds;                      // device pixels
    bool visible = false;               // bounds meet the clip
    FillKey brush;                      // none unless closed
    bool stroke = false;
    Color color = 0;
    bool closed() const { return fullCircle || pie; }
};

// A rectangle that widens to whatever is added to it.
inline DeviceRect noDeviceArea()
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    return {inf, inf, -inf, -inf};
}

// The stroke of the segment last drawn, and where a segment needs no cutting.
struct SegmentRun {
    Color color = 0;
    DrawMode mode = DrawMode::CopyPen;
    int width = 1;
    DrawStyle style = DrawStyle::Solid;
    DeviceRect clip;
};

struct DrawingSurface::State {
    ScaleMode scaleMode = ScaleMode::Twips;
    // The user scale of ScaleMode 0; the extent is never zero.
    double userLeft = 0;
    double userTop = 0;
    double userWidth = 1;
    double userHeight = 1;
    // The pen in the current unit.
    double penX = 0;
    double penY = 0;
    Color fore = rgb(0, 0, 0);
    Color back = rgb(255, 255, 255);
    Color fill = rgb(0, 0, 0);
    FillStyle fillStyle = FillStyle::Transparent;
    int drawWidth = 1;
    DrawStyle drawStyle = DrawStyle::Solid;
    DrawMode drawMode = DrawMode::CopyPen;
    QFont font;
    // Open from the first drawing until the device must hold the complete picture.
    PainterSession session;
    TextMeasure measure;
    ShapedText shaped;
    // A large figure drawn twice alike is kept as the pixels it sets (see keptFigure).
    std::optional<FigureKey> lastLargeFigure;
    std::optional<KeptFigure> keptFigure;
    // See DeviceFrame; scratchFrame serves while no painter is open.
    std::optional<DeviceFrame> frame;
    DeviceFrame scratchFrame;
    // Valid with frame (its dash scale comes from the frame's resolution).
    std::optional<KeptStroke> stroke;
    std::optional<ArcSteps> arcSteps;   // the last arc's
    // Set after a segment while the painter stays as that segment left it: the next
    // segment in the same stroke goes straight to the painter session (drawSegment).
    std::optional<SegmentRun> run;
    // The device area drawn on since changed() was last called, not yet told it (see
    // reportChanges()), and whether a figure was told since the last reportChanges().
    // Empty (left beyond right) when there is none.
    DeviceRect untold = noDeviceArea();
    bool toldSinceReport = false;
};

inline const DeviceFrame& DrawingSurface::frame() const
{
    if (d->frame)
        return *d->frame;
    DeviceFrame& f = d->session.isOpen() ? d->frame.emplace() : d->scratchFrame;
    f.dpiX = dpiX();
    f.dpiY = dpiY();
    f.width = deviceWidthPx();
    f.height = deviceHeightPx();
    f.kx = pixelsPerUnitX();
    f.ky = pixelsPerUnitY();
    f.ox = originX();
    f.oy = originY();
    f.metrics = metricsDevice();
    f.metricsDpiX = f.metrics ? f.metrics->logicalDpiX() : 0;
    f.metricsDpiY = f.metrics ? f.metrics->logicalDpiY() : 0;
    return f;
}

// Wide enough that a clipped end and its cap stay off the device.
inline DeviceRect DrawingSurface::clipRect() const
{
    const DeviceFrame& f = frame();
    const double m = double(d->drawWidth) + 4.0;
    return {-m, -m, f.width + m, f.height + m};
}

inline const StrokeKey& DrawingSurface::strokeKey(Color color) const
{
    if (d->stroke) {
        const KeptStroke& k = *d->stroke;
        if (k.reusable && k.color == color && k.mode == d->drawMode && k.key.width == d->drawWidth &&
            k.key.style == d->drawStyle)
            return k.key;
    }
    return buildStrokeKey(color);
}

// Runs one drawing on the device, on the painter kept open since the last flush();
// bounds (device pixels) is what it may touch.
template <class Draw>
bool DrawingSurface::paintWith(const QRectF& bounds, Draw&& draw)
{
    if (!openSession())
        return false;
    // This figure may set another pen, mode or placement on the painter.
    d->run.reset();
    draw(d->session);
    noteChange({bounds.left(), bounds.top(), bounds.right(), bounds.bottom()});
    return true;
}

// The first figure after a reportChanges() is told to changed() at once, so that a
// listener learns that drawing has begun; the figures after it only widen the untold
// area, which the next reportChanges() tells in one call.
inline void DrawingSurface::noteChange(const DeviceRect& bounds)
{
    if (!d->toldSinceReport) {
        d->toldSinceReport = true;
        tellChange(bounds);
        return;
    }
    DeviceRect& u = d->untold;
    u.left = std::min(u.left, bounds.left);
    u.top = std::min(u.top, bounds.top);
    u.right = std::max(u.right, bounds.right);
    u.bottom = std::max(u.bottom, bounds.bottom);
}

// Draws the figure once more on a transparent image like the device, painted as the
// device is, and keeps the part within its bounds.
template <class Paint>
void DrawingSurface::keepFigure(const FigureKey& key, const QRectF& bounds, Paint&& paint)
{
    d->lastLargeFigure.reset();
    d->keptFigure.reset();
    QImage layer(key.deviceWidth, key.deviceHeight, QImage::Format_ARGB32_Premultiplied);
    if (layer.isNull())
        return;
    layer.fill(Qt::transparent);
    {
        QPainter lp(&layer);
        lp.setClipRect(layer.rect());
        PainterSession layerSession;
        layerSession.open(&lp);
        paint(layerSession);
        layerSession.close();
    }
    const QRect area = QRect(QPoint(floorToInt(std::floor(bounds.left())), floorToInt(std::floor(bounds.top()))),
                             QPoint(floorToInt(std::ceil(bounds.right())), floorToInt(std::ceil(bounds.bottom()))))
                           .intersected(layer.rect());
    if (area.isEmpty())
        return;
    d->keptFigure = KeptFigure{key, layer.copy(area), area.topLeft()};
}

// A large figure drawn alike twice in a row is kept from the second drawing on; `paint`
// draws it, as for keepFigure.
template <class Paint>
void DrawingSurface::noteLargeFigure(const std::optional<FigureKey>& key, const QRectF& bounds, Paint&& paint)
{
    if (!key)
        return;
    if (d->lastLargeFigure == *key)
        keepFigure(*key, bounds, paint);
    else
        d->lastLargeFigure = *key;
}

} // namespace platform
