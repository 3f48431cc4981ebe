#include "platform/surface/drawingsurface.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>
#include <vector>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPolygonF>
#include <QStringList>
#include "platform/surface/color.h"
#include "platform/surface/deviceclip.h"
#include "platform/surface/pageprimitive.h"
#include "platform/surface/paintersession.h"
#include "platform/surface/textmeasure.h"

namespace platform {

namespace {

// Beyond these a call is refused; within them figures are clipped here in double
// precision before QPainter sees them.
constexpr double kMaxDeviceCoordinate = 1099511627776.0;  // 2^40 device pixels
constexpr double kMaxRadius = 16777216.0;                 // 2^24 device pixels
constexpr int kMaxDrawWidth = 32767;
constexpr double kMaxFontPoints = 1000.0;
constexpr int kMaxArcSegments = 32768;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

bool finite(double v) { return std::isfinite(v); }

bool inDeviceRange(double v) { return std::isfinite(v) && std::abs(v) <= kMaxDeviceCoordinate; }

bool inDeviceRange(const QPointF& p) { return inDeviceRange(p.x()) && inDeviceRange(p.y()); }

bool overlaps(const QRectF& r, const DeviceRect& clip)
{
    return r.right() >= clip.left && r.left() <= clip.right && r.bottom() >= clip.top &&
           r.top() <= clip.bottom;
}

// Callers pass values already range-checked or clamped to a device rectangle.
int floorToInt(double v)
{
    if (!(v > double(INT_MIN)))
        return INT_MIN;
    if (!(v < double(INT_MAX)))
        return INT_MAX;
    return int(std::floor(v));
}

// The colour a stroke of colour c takes under the draw mode.
Color inkColor(Color c, DrawMode drawMode)
{
    if (drawMode == DrawMode::Black)
        return rgb(0, 0, 0);
    if (drawMode == DrawMode::White)
        return rgb(255, 255, 255);
    return c;
}

QColor inkFor(Color c, DrawMode drawMode) { return toQColor(inkColor(c, drawMode)); }

// inkFor(c, drawMode).rgb() without a QColor on the way, as every stroke asks for it.
QRgb inkRgb(Color c, DrawMode drawMode)
{
    const Color ink = inkColor(c, drawMode);
    if (isSystemColor(ink))
        return toQColor(ink).rgb();
    return qRgb(int(ink & 0xFF), int((ink >> 8) & 0xFF), int((ink >> 16) & 0xFF));
}

// Exclusive-or needs raster operations; a device without them (a printer) draws as copy.
void useDrawMode(PainterSession& s, DrawMode drawMode)
{
    s.useComposition(drawMode == DrawMode::XorPen && s.hasRasterOps()
                         ? QPainter::RasterOp_SourceXorDestination
                         : QPainter::CompositionMode_SourceOver);
}

FillKey fillKey(FillStyle fillStyle, const QColor& c)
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
double reduceAngle(double a) { return std::fmod(std::abs(a), kTwoPi); }

// One line of text as drawn: carriage returns take no room.
QString lineText(QString part)
{
    if (part.contains(QLatin1Char('\r')))
        part.remove(QLatin1Char('\r'));
    return part;
}

} // namespace

// Everything that decides the pixels of a circle, arc or pie on a device.
struct FigureKey {
    double cx = 0, cy = 0, rx = 0, ry = 0;
    bool hasStart = false, hasEnd = false;
    double start = 0, end = 0;
    StrokeKey stroke;
    bool stroked = false;
    FillKey fill;
    int deviceWidth = 0, deviceHeight = 0;
    bool operator==(const FigureKey&) const = default;
};

struct KeptFigure {
    FigureKey key;
    QImage ink;   // the pixels the figure sets, the rest transparent
    QPoint at;    // device pixel of ink's top-left
};

namespace {

// Figures this large take longer to stroke than to copy.
constexpr double kKeptFigureRadius = 24.0;

// An image painted at one image pixel to a device pixel: there a kept figure's pixels
// are exactly the ones drawing it sets (a clip of the whole image changes none).
bool keepsFigures(const PainterSession& s)
{
    const QPainter* p = s.painter();
    const QPaintEngine* e = p ? p->paintEngine() : nullptr;
    return e && e->type() == QPaintEngine::Raster && p->device() &&
           p->device()->devType() == QInternal::Image && s.pixelRatio() == 1.0;
}

} // namespace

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
    // A large figure drawn twice alike is kept as the pixels it sets (see keptFigure).
    std::optional<FigureKey> lastLargeFigure;
    std::optional<KeptFigure> keptFigure;
};

DrawingSurface::DrawingSurface() : d(std::make_unique<State>()) {}

DrawingSurface::~DrawingSurface() = default;

// ---- scale ---------------------------------------------------------------------

ScaleMode DrawingSurface::scaleMode() const { return d->scaleMode; }

double DrawingSurface::pixelsPerUnitX() const
{
    switch (d->scaleMode) {
    case ScaleMode::User: return deviceWidthPx() / d->userWidth;
    case ScaleMode::Points: return dpiX() / 72.0;
    case ScaleMode::Pixels: return 1.0;
    case ScaleMode::Inches: return dpiX();
    default: return dpiX() / 1440.0;
    }
}

double DrawingSurface::pixelsPerUnitY() const
{
    switch (d->scaleMode) {
    case ScaleMode::User: return deviceHeightPx() / d->userHeight;
    case ScaleMode::Points: return dpiY() / 72.0;
    case ScaleMode::Pixels: return 1.0;
    case ScaleMode::Inches: return dpiY();
    default: return dpiY() / 1440.0;
    }
}

double DrawingSurface::originX() const { return d->scaleMode == ScaleMode::User ? d->userLeft : 0.0; }
double DrawingSurface::originY() const { return d->scaleMode == ScaleMode::User ? d->userTop : 0.0; }

double DrawingSurface::toDeviceX(double x) const { return (x - originX()) * pixelsPerUnitX(); }
double DrawingSurface::toDeviceY(double y) const { return (y - originY()) * pixelsPerUnitY(); }
double DrawingSurface::fromDeviceX(double px) const { return originX() + px / pixelsPerUnitX(); }
double DrawingSurface::fromDeviceY(double py) const { return originY() + py / pixelsPerUnitY(); }
double DrawingSurface::lengthToDeviceX(double length) const { return length * pixelsPerUnitX(); }
double DrawingSurface::lengthToDeviceY(double length) const { return length * pixelsPerUnitY(); }

// Moves to a new scale and re-expresses the pen there, so that it keeps its place on
// the device. Where the old or new scale cannot carry the pen, it keeps its numbers.
void DrawingSurface::switchScale(ScaleMode mode, double left, double top, double width, double height)
{
    const double devX = toDeviceX(d->penX);
    const double devY = toDeviceY(d->penY);
    d->scaleMode = mode;
    if (mode == ScaleMode::User) {
        d->userLeft = left;
        d->userTop = top;
        d->userWidth = width;
        d->userHeight = height;
    }
    const double x = fromDeviceX(devX);
    const double y = fromDeviceY(devY);
    if (finite(x) && finite(y)) {
        d->penX = x;
        d->penY = y;
    }
}

bool DrawingSurface::setScaleMode(ScaleMode mode)
{
    switch (mode) {
    case ScaleMode::User:
    case ScaleMode::Twips:
    case ScaleMode::Points:
    case ScaleMode::Pixels:
    case ScaleMode::Inches:
        break;
    default:
        return false;
    }
    if (mode == ScaleMode::User) {
        // The user scale starts as the scale in force.
        return setUserScale(scaleLeft(), scaleTop(), scaleWidth(), scaleHeight());
    }
    switchScale(mode, 0, 0, 0, 0);
    return true;
}

bool DrawingSurface::setUserScale(double left, double top, double width, double height)
{
    if (!finite(left) || !finite(top) || !finite(width) || !finite(height))
        return false;
    if (width == 0.0 || height == 0.0)
        return false;
    const double kx = deviceWidthPx() / width;
    const double ky = deviceHeightPx() / height;
    if (!finite(kx) || !finite(ky))
        return false;
    // An extent so small against the device that the scale underflows is no scale.
    if ((kx == 0.0 && deviceWidthPx() != 0.0) || (ky == 0.0 && deviceHeightPx() != 0.0))
        return false;
    switchScale(ScaleMode::User, left, top, width, height);
    return true;
}

bool DrawingSurface::setScaleLeft(double left)
{
    return setUserScale(left, scaleTop(), scaleWidth(), scaleHeight());
}

bool DrawingSurface::setScaleTop(double top)
{
    return setUserScale(scaleLeft(), top, scaleWidth(), scaleHeight());
}

bool DrawingSurface::setScaleWidth(double width)
{
    return setUserScale(scaleLeft(), scaleTop(), width, scaleHeight());
}

bool DrawingSurface::setScaleHeight(double height)
{
    return setUserScale(scaleLeft(), scaleTop(), scaleWidth(), height);
}

double DrawingSurface::scaleLeft() const { return originX(); }
double DrawingSurface::scaleTop() const { return originY(); }

double DrawingSurface::scaleWidth() const
{
    if (d->scaleMode == ScaleMode::User)
        return d->userWidth;
    const double k = pixelsPerUnitX();
    return k > 0.0 && finite(k) ? deviceWidthPx() / k : 0.0;
}

double DrawingSurface::scaleHeight() const
{
    if (d->scaleMode == ScaleMode::User)
        return d->userHeight;
    const double k = pixelsPerUnitY();
    return k > 0.0 && finite(k) ? deviceHeightPx() / k : 0.0;
}

// ---- pen and properties ------------------------------------------------------------

double DrawingSurface::currentX() const { return d->penX; }
double DrawingSurface::currentY() const { return d->penY; }

void DrawingSurface::setCurrentX(double x)
{
    if (finite(x))
        d->penX = x;
}

void DrawingSurface::setCurrentY(double y)
{
    if (finite(y))
        d->penY = y;
}

Color DrawingSurface::foreColor() const { return d->fore; }
void DrawingSurface::setForeColor(Color c) { d->fore = c; }
Color DrawingSurface::backColor() const { return d->back; }
void DrawingSurface::setBackColor(Color c) { d->back = c; }
FillStyle DrawingSurface::fillStyle() const { return d->fillStyle; }

void DrawingSurface::setFillStyle(FillStyle style)
{
    if (toInt(style) >= toInt(FillStyle::Solid) && toInt(style) <= toInt(FillStyle::DiagonalCross))
        d->fillStyle = style;
}

Color DrawingSurface::fillColor() const { return d->fill; }
void DrawingSurface::setFillColor(Color c) { d->fill = c; }
int DrawingSurface::drawWidth() const { return d->drawWidth; }

bool DrawingSurface::setDrawWidth(int pixels)
{
    if (pixels < 1 || pixels > kMaxDrawWidth)
        return false;
    d->drawWidth = pixels;
    return true;
}

DrawStyle DrawingSurface::drawStyle() const { return d->drawStyle; }

bool DrawingSurface::setDrawStyle(DrawStyle style)
{
    if (toInt(style) < toInt(DrawStyle::Solid) || toInt(style) > toInt(DrawStyle::InsideSolid))
        return false;
    d->drawStyle = style;
    return true;
}

DrawMode DrawingSurface::drawMode() const { return d->drawMode; }

bool DrawingSurface::setDrawMode(DrawMode mode)
{
    switch (mode) {
    case DrawMode::Black:
    case DrawMode::XorPen:
    case DrawMode::CopyPen:
    case DrawMode::White:
        break;
    default:
        return false;
    }
    d->drawMode = mode;
    return true;
}

QFont DrawingSurface::font() const { return d->font; }

void DrawingSurface::setFont(const QFont& f)
{
    if (f.pointSizeF() > kMaxFontPoints)
        return;
    d->font = f;
}

double DrawingSurface::fontSize() const
{
    const double pt = d->font.pointSizeF();
    return pt > 0.0 ? pt : 0.0;
}

void DrawingSurface::setFontSize(double points)
{
    if (!finite(points) || points <= 0.0 || points > kMaxFontPoints)
        return;
    d->font.setPointSizeF(points);
}

// ---- painting helpers -----------------------------------------------------------------

bool DrawingSurface::recordsPrimitives() const { return false; }
void DrawingSurface::record(const PagePrimitive&) {}
std::int64_t DrawingSurface::devicePixel(int, int) const { return -1; }
void DrawingSurface::changed(int, int, int, int) {}
bool DrawingSurface::endDoc() { return false; }

QPointF DrawingSurface::toInches(const QPointF& device) const
{
    return {device.x() / dpiX(), device.y() / dpiY()};
}

void DrawingSurface::flush() const
{
    // Pixel reads flush before each pixel: with nothing open there is nothing to end.
    if (!d->session.isOpen())
        return;
    if (QPainter* p = d->session.close())
        endPaint(p);
}

// Runs one drawing on the device, on the painter kept open since the last flush();
// bounds (device pixels) is what it may touch.
bool DrawingSurface::openSession()
{
    if (!d->session.isOpen()) {
        QPainter* p = beginPaint();
        if (!p)
            return false;
        d->session.open(p);
    }
    return true;
}

template <class Draw>
bool DrawingSurface::paintWith(const QRectF& bounds, Draw&& draw)
{
    if (!openSession())
        return false;
    draw(d->session);
    const double w = deviceWidthPx();
    const double h = deviceHeightPx();
    const double left = std::clamp(std::floor(bounds.left()), 0.0, w);
    const double top = std::clamp(std::floor(bounds.top()), 0.0, h);
    const double right = std::clamp(std::ceil(bounds.right()) + 1.0, 0.0, w);
    const double bottom = std::clamp(std::ceil(bounds.bottom()) + 1.0, 0.0, h);
    if (right > left && bottom > top)
        changed(int(left), int(top), int(right - left), int(bottom - top));
    return true;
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

DeviceRect DrawingSurface::clipRect() const
{
    // Wide enough that a clipped end and its cap stay off the device.
    const double m = double(d->drawWidth) + 4.0;
    return {-m, -m, deviceWidthPx() + m, deviceHeightPx() + m};
}

StrokeKey DrawingSurface::strokeKey(Color color) const
{
    StrokeKey key;
    key.ink = inkRgb(color, d->drawMode);
    key.width = d->drawWidth;
    key.style = d->drawStyle;
    // Dash patterns in screen pixels, stretched on finer devices so that paper shows
    // the dashes too (the pen stays one device pixel thin).
    key.dashScale = std::max(1.0, std::min(dpiX(), dpiY()) / 96.0);
    return key;
}

void DrawingSurface::fillRecord(PagePrimitive& p, Color color) const
{
    p.color = color;
    p.drawWidth = d->drawWidth;
    p.drawStyle = d->drawStyle;
    p.drawMode = d->drawMode;
    p.fillStyle = d->fillStyle;
    p.fillColor = d->fill;
}

// ---- drawing ---------------------------------------------------------------------

bool DrawingSurface::line(double x1, double y1, double x2, double y2, std::optional<Color> color,
                          BoxStyle box, bool firstRelative, bool secondRelative)
{
    if (!finite(x1) || !finite(y1) || !finite(x2) || !finite(y2))
        return false;
    const double ax = firstRelative ? d->penX + x1 : x1;
    const double ay = firstRelative ? d->penY + y1 : y1;
    const double bx = secondRelative ? ax + x2 : x2;
    const double by = secondRelative ? ay + y2 : y2;
    if (!finite(ax) || !finite(ay) || !finite(bx) || !finite(by))
        return false;
    const QPointF a(toDeviceX(ax), toDeviceY(ay));
    const QPointF b(toDeviceX(bx), toDeviceY(by));
    if (!inDeviceRange(a) || !inDeviceRange(b))
        return false;
    const Color c = color ? *color : d->fore;
    const bool ok = box == BoxStyle::None ? drawSegment(a, b, c) : drawBox(a, b, c, box);
    if (!ok)
        return false;
    d->penX = bx;
    d->penY = by;
    return true;
}

bool DrawingSurface::lineTo(double x2, double y2, std::optional<Color> color, BoxStyle box,
                            bool relative)
{
    return line(d->penX, d->penY, x2, y2, color, box, false, relative);
}

bool DrawingSurface::drawSegment(const QPointF& a, const QPointF& b, Color color)
{
    if (d->drawStyle == DrawStyle::Invisible)
        return true;
    QPointF ca = a;
    QPointF cb = b;
    if (clipSegment(ca, cb, clipRect())) {
        const double m = d->drawWidth;
        const QRectF bounds = QRectF(ca, cb).normalized().adjusted(-m, -m, m, m);
        const bool ok = paintWith(bounds, [&](PainterSession& s) {
            useDrawMode(s, d->drawMode);
            s.useStroke(strokeKey(color));
            s.painter()->drawLine(ca, cb);
        });
        if (!ok)
            return false;
    }
    if (recordsPrimitives()) {
        PagePrimitive rec;
        rec.kind = PrimitiveKind::Line;
        rec.points = {toInches(a), toInches(b)};
        fillRecord(rec, color);
        record(rec);
    }
    return true;
}

bool DrawingSurface::drawBox(const QPointF& a, const QPointF& b, Color color, BoxStyle box)
{
    const DeviceRect r = clipRect();
    const auto clampX = [&](double v) { return std::clamp(v, r.left, r.right); };
    const auto clampY = [&](double v) { return std::clamp(v, r.top, r.bottom); };
    // Whole device pixels, both corners included.
    const int x1 = floorToInt(clampX(std::min(a.x(), b.x())));
    const int x2 = floorToInt(clampX(std::max(a.x(), b.x())));
    const int y1 = floorToInt(clampY(std::min(a.y(), b.y())));
    const int y2 = floorToInt(clampY(std::max(a.y(), b.y())));
    const QRect cells(QPoint(x1, y1), QPoint(x2, y2));
    const DrawMode mode = d->drawMode;
    const int w = d->drawWidth;
    const bool outline = box == BoxStyle::Outline && d->drawStyle != DrawStyle::Invisible;
    const FillKey interior = box == BoxStyle::Filled
                                  ? FillKey{inkRgb(color, mode), Qt::SolidPattern}
                                  : fillKey(d->fillStyle, inkFor(d->fill, mode));
    // Inside solid keeps a wide outline within the corners.
    const double inset = d->drawStyle == DrawStyle::InsideSolid ? std::floor(w / 2.0) : 0.0;
    const bool ok = paintWith(QRectF(cells).adjusted(-w, -w, w, w), [&](PainterSession& s) {
        useDrawMode(s, mode);
        QPainter& p = *s.painter();
        s.placeForFill();
        if (interior.style != Qt::NoBrush)
            p.fillRect(cells, QBrush(QColor::fromRgb(interior.color), interior.style));
        if (outline) {
            s.useStroke(strokeKey(color));
            s.useFill({});
            const QRectF edge = QRectF(x1 + inset, y1 + inset, (x2 - x1) - 2 * inset,
                                       (y2 - y1) - 2 * inset);
            p.drawRect(edge.width() >= 0 && edge.height() >= 0 ? edge
                                                                : QRectF(x1, y1, x2 - x1, y2 - y1));
        }
    });
    if (!ok)
        return false;
    if (recordsPrimitives()) {
        PagePrimitive rec;
        rec.kind = box == BoxStyle::Filled ? PrimitiveKind::FilledBox : PrimitiveKind::Box;
        rec.points = {toInches(a), toInches(b)};
        fillRecord(rec, color);
        record(rec);
    }
    return true;
}

bool DrawingSurface::circle(double x, double y, double r, std::optional<Color> color,
                            std::optional<double> start, std::optional<double> end,
                            std::optional<double> aspect)
{
    if (!finite(x) || !finite(y) || !finite(r))
        return false;
    if ((start && !finite(*start)) || (end && !finite(*end)) || (aspect && !finite(*aspect)))
        return false;
    const QPointF centre(toDeviceX(x), toDeviceY(y));
    if (!inDeviceRange(centre))
        return false;
    // The radius is measured along x; aspect 1 is round on the device, whatever the
    // scale, so the vertical radius goes through inches.
    const double inches = std::abs(lengthToDeviceX(r)) / dpiX();
    const double a = aspect ? std::abs(*aspect) : 1.0;
    double rxIn = inches;
    double ryIn = inches * a;
    if (a > 1.0) {
        rxIn = inches / a;
        ryIn = inches;
    }
    const double rx = rxIn * dpiX();
    const double ry = ryIn * dpiY();
    if (!finite(rx) || !finite(ry) || rx > kMaxRadius || ry > kMaxRadius)
        return false;
    if (!drawEllipseFigure(centre, rx, ry, color ? *color : d->fore, start, end))
        return false;
    d->penX = x;
    d->penY = y;
    return true;
}

bool DrawingSurface::drawEllipseFigure(const QPointF& centre, double rx, double ry, Color color,
                                       std::optional<double> start, std::optional<double> end)
{
    const bool startRadius = start && *start < 0.0;
    const bool endRadius = end && *end < 0.0;
    const double a0 = start ? reduceAngle(*start) : 0.0;
    const double a1 = end ? reduceAngle(*end) : kTwoPi;
    double sweep = a1 - a0;
    if (sweep <= 0.0)
        sweep += kTwoPi;
    const bool fullCircle = !start && !end;
    const bool pie = startRadius && endRadius;
    const bool closed = fullCircle || pie;

    const int w = d->drawWidth;
    double orx = rx;
    double ory = ry;
    if (d->drawStyle == DrawStyle::InsideSolid && w > 1) {
        orx = std::max(0.0, rx - w / 2.0);
        ory = std::max(0.0, ry - w / 2.0);
    }
    // Chords within a fifth of a pixel of the true curve.
    const double rmax = std::max(orx, ory);
    const double tol = 0.2;
    const double step = rmax > tol ? 2.0 * std::acos(1.0 - tol / rmax) : kTwoPi;
    const double wanted = std::ceil(sweep / std::max(step, 1e-9));
    const int n = int(std::clamp(wanted, 8.0, double(kMaxArcSegments)));

    // Equal steps by rotation, one cosine and sine for the whole arc; the drift over
    // kMaxArcSegments steps stays far below a pixel, and the last point is exact.
    const double stepCos = std::cos(sweep / n);
    const double stepSin = std::sin(sweep / n);
    const double startCos = std::cos(a0);
    const double startSin = std::sin(a0);
    const double endCos = std::cos(a0 + sweep);
    const double endSin = std::sin(a0 + sweep);
    const auto arcPoints = [&](double sx, double sy) {
        QPolygonF pts(n + 1);
        QPointF* out = pts.data();
        double c = startCos;
        double sn = startSin;
        for (int k = 0; k < n; ++k) {
            out[k] = QPointF(centre.x() + sx * c, centre.y() - sy * sn);
            const double next = c * stepCos - sn * stepSin;
            sn = sn * stepCos + c * stepSin;
            c = next;
        }
        out[n] = QPointF(centre.x() + sx * endCos, centre.y() - sy * endSin);
        pts.reserve(n + 3);
        return pts;
    };
    const DeviceRect clip = clipRect();
    const double m = w + 1.0;
    const QRectF bounds(centre.x() - rx - m, centre.y() - ry - m, 2 * (rx + m), 2 * (ry + m));
    const bool visible = overlaps(bounds, clip);
    const DrawMode mode = d->drawMode;
    const FillKey brush = closed ? fillKey(d->fillStyle, inkFor(d->fill, mode)) : FillKey{};
    const bool stroke = d->drawStyle != DrawStyle::Invisible;
    if (rmax < 0.5) {
        // Too small for a curve: one dot.
        if (stroke && !paintDot(centre, color))
            return false;
    } else if (visible && (stroke || brush.style != Qt::NoBrush)) {
        // A large figure drawn alike a second time is kept as its pixels and copied from
        // then on (the time diagram's disc at every redraw); never under exclusive-or.
        std::optional<FigureKey> key;
        if (rmax >= kKeptFigureRadius && mode != DrawMode::XorPen && openSession() && keepsFigures(d->session)) {
            const QPaintDevice* dev = d->session.painter()->device();
            key = FigureKey{centre.x(), centre.y(), rx, ry, bool(start), bool(end), start ? *start : 0.0,
                            end ? *end : 0.0, strokeKey(color), stroke, brush, dev->width(), dev->height()};
        }
        if (key && d->keptFigure && d->keptFigure->key == *key) {
            const KeptFigure& kept = *d->keptFigure;
            const bool ok = paintWith(bounds, [&](PainterSession& s) {
                s.useComposition(QPainter::CompositionMode_SourceOver);
                s.placeForFill();
                s.painter()->drawImage(kept.at, kept.ink);
            });
            if (!ok)
                return false;
        } else {
            QPolygonF outline = arcPoints(orx, ory);
            if (fullCircle)
                outline.removeLast();  // closed below
            if (startRadius)
                outline.prepend(centre);
            if (endRadius)
                outline << centre;
            if (pie)
                outline.removeLast();
            const bool inside = insideRect(outline, clip);
            QPolygonF fillArea;
            if (brush.style != Qt::NoBrush) {
                QPolygonF area = d->drawStyle == DrawStyle::InsideSolid ? outline : arcPoints(rx, ry);
                if (fullCircle && d->drawStyle != DrawStyle::InsideSolid)
                    area.removeLast();
                if (pie && d->drawStyle != DrawStyle::InsideSolid) {
                    area.prepend(centre);
                }
                fillArea = inside ? area : clipPolygon(area, clip);
            }
            std::vector<QPolygonF> runs;
            bool closedRun = closed && inside;
            if (stroke) {
                if (inside) {
                    runs.push_back(outline);
                } else {
                    QPolygonF open = outline;
                    if (closed)
                        open << outline.first();
                    runs = clipPolyline(open, clip);
                    // The run that comes back to the closing point goes on into the first
                    // one: two ends laid on one spot would cancel under exclusive-or.
                    if (closed && runs.size() >= 2 && runs.front().first() == open.first() &&
                        runs.back().last() == open.last()) {
                        runs.back() += runs.front().mid(1);
                        runs.erase(runs.begin());
                    }
                }
            }
            const StrokeKey pen = strokeKey(color);
            const auto paint = [&](PainterSession& s) {
                useDrawMode(s, mode);
                QPainter& p = *s.painter();
                if (!fillArea.isEmpty()) {
                    s.placeForFill();
                    s.useNoPen();
                    s.useFill(brush);
                    p.drawPolygon(fillArea);
                }
                if (runs.empty())
                    return;
                s.useFill({});
                s.useStroke(pen);
                for (const QPolygonF& run : runs) {
                    if (closedRun)
                        p.drawPolygon(run);
                    else
                        p.drawPolyline(run);
                }
            };
            if (!paintWith(bounds, paint))
                return false;
            if (key && d->lastLargeFigure == *key)
                keepFigure(*key, bounds, paint);
            else if (key)
                d->lastLargeFigure = *key;
        }
    }
    if (recordsPrimitives()) {
        PagePrimitive rec;
        rec.kind = fullCircle ? PrimitiveKind::Circle : pie ? PrimitiveKind::Pie : PrimitiveKind::Arc;
        rec.points = {toInches(centre)};
        rec.radiusX = rx / dpiX();
        rec.radiusY = ry / dpiY();
        rec.startAngle = start ? *start : 0.0;
        rec.endAngle = end ? *end : kTwoPi;
        fillRecord(rec, color);
        record(rec);
    }
    return true;
}

// A square of DrawWidth pixels (a disc when wider) centred on the pixel under the
// point; nothing when the point is off the device.
bool DrawingSurface::paintDot(const QPointF& at, Color color)
{
    const int w = d->drawWidth;
    const DeviceRect clip = clipRect();
    const bool visible = at.x() >= clip.left && at.x() <= clip.right && at.y() >= clip.top &&
                         at.y() <= clip.bottom;
    if (visible) {
        const QRect cell(floorToInt(at.x()) - (w - 1) / 2, floorToInt(at.y()) - (w - 1) / 2, w, w);
        const QColor ink = inkFor(color, d->drawMode);
        const DrawMode mode = d->drawMode;
        const bool ok = paintWith(QRectF(cell), [&](PainterSession& s) {
            useDrawMode(s, mode);
            s.placeForFill();
            QPainter& p = *s.painter();
            if (w <= 3) {
                p.fillRect(cell, ink);
                return;
            }
            // Row by row: the pixels whose centres lie in the disc, and only the rows
            // on the device.
            const double r = w / 2.0;
            const int first = std::max(0, -(cell.top() + 1));
            const int last = std::min(w - 1, int(deviceHeightPx()) - cell.top() + 1);
            for (int j = first; j <= last; ++j) {
                const double dy = j + 0.5 - r;
                const double half = std::sqrt(std::max(0.0, r * r - dy * dy));
                const int x0 = int(std::ceil(r - half - 0.5));
                const int x1 = int(std::floor(r + half - 0.5));
                if (x1 >= x0)
                    p.fillRect(QRect(cell.left() + x0, cell.top() + j, x1 - x0 + 1, 1), ink);
            }
        });
        if (!ok)
            return false;
    }
    return true;
}

bool DrawingSurface::pset(double x, double y, std::optional<Color> color)
{
    if (!finite(x) || !finite(y))
        return false;
    const QPointF at(toDeviceX(x), toDeviceY(y));
    if (!inDeviceRange(at))
        return false;
    const Color c = color ? *color : d->fore;
    if (!paintDot(at, c))
        return false;
    if (recordsPrimitives()) {
        PagePrimitive rec;
        rec.kind = PrimitiveKind::Dot;
        rec.points = {toInches(at)};
        fillRecord(rec, c);
        record(rec);
    }
    d->penX = x;
    d->penY = y;
    return true;
}

std::int64_t DrawingSurface::point(double x, double y) const
{
    if (!finite(x) || !finite(y))
        return -1;
    const double px = toDeviceX(x);
    const double py = toDeviceY(y);
    if (!inDeviceRange(px) || !inDeviceRange(py))
        return -1;
    return devicePixel(floorToInt(px), floorToInt(py));
}

// Text extent in device pixels. Fonts are sized by the metrics device's vertical
// resolution; the width is carried to this device's x resolution through inches.
bool DrawingSurface::textExtentDevice(const QString& text, double& width, double& height,
                                      double& ascent, int& lines) const
{
    QPaintDevice* dev = metricsDevice();
    const double fontDpi = dev ? dev->logicalDpiY() : 0.0;
    if (!dev || !(fontDpi > 0.0))
        return false;
    const QFontMetricsF& fm = d->measure.metrics(d->font, dev);
    const QStringList parts = text.split(QLatin1Char('\n'));
    double widest = 0.0;
    for (const QString& part : parts)
        widest = std::max(widest, d->measure.advance(lineText(part)));
    lines = int(parts.size());
    width = widest / fontDpi * dpiX();
    height = fm.height() / fontDpi * dpiY();
    ascent = fm.ascent() / fontDpi * dpiY();
    return true;
}

double DrawingSurface::textWidth(const QString& text) const
{
    double w = 0, h = 0, asc = 0;
    int lines = 0;
    if (!textExtentDevice(text, w, h, asc, lines))
        return 0.0;
    const double units = w / pixelsPerUnitX();
    return finite(units) ? units : 0.0;
}

double DrawingSurface::textHeight(const QString& text) const
{
    double w = 0, h = 0, asc = 0;
    int lines = 0;
    if (!textExtentDevice(text, w, h, asc, lines))
        return 0.0;
    const double units = h * lines / pixelsPerUnitY();
    return finite(units) ? units : 0.0;
}

bool DrawingSurface::print(const QString& text)
{
    const QPointF at(toDeviceX(d->penX), toDeviceY(d->penY));
    if (!inDeviceRange(at))
        return false;
    double w = 0, lineHeight = 0, ascent = 0;
    int lines = 0;
    if (!textExtentDevice(text, w, lineHeight, ascent, lines))
        return false;
    const double kx = pixelsPerUnitX();
    const double ky = pixelsPerUnitY();
    const double nextY = d->penY + lineHeight * lines / ky;
    if (!finite(nextY) || !finite(kx) || kx == 0.0)
        return false;
    // The first line starts at the pen, later ones at the left edge; only the lines
    // that reach the device are painted, so one far off it cannot hide the others.
    const QStringList parts = text.split(QLatin1Char('\n'));
    const auto lineBox = [&](int k) {
        return QRectF(k == 0 ? at.x() : 0.0, at.y() + k * lineHeight, w + 2.0, lineHeight + 2.0);
    };
    const DeviceRect clip = clipRect();
    std::vector<int> shownLines;
    QRectF bounds;
    for (int k = 0; k < parts.size(); ++k) {
        if (overlaps(lineBox(k), clip)) {
            shownLines.push_back(k);
            bounds |= lineBox(k);
        }
    }
    if (!shownLines.empty() && !text.isEmpty()) {
        const QColor ink = toQColor(d->fore);
        const QFont font = d->font;
        const double sx = dpiX();
        const double sy = dpiY();
        const bool ok = paintWith(bounds.adjusted(-lineHeight, -lineHeight, lineHeight, lineHeight),
                                  [&](PainterSession& s) {
            // Text ignores DrawMode, as it always has on these surfaces.
            s.useComposition(QPainter::CompositionMode_SourceOver);
            s.useFont(font);
            s.useTextPen(ink.rgb());
            QPainter& p = *s.painter();
            const double fontDpi = p.device()->logicalDpiY();
            const double scaleX = fontDpi > 0 ? sx / fontDpi : 1.0;
            const double scaleY = fontDpi > 0 ? sy / fontDpi : 1.0;
            const double fontAscent = ascent / (scaleY > 0 ? scaleY : 1.0);
            if (scaleX == 1.0 && scaleY == 1.0) {
                // Measured on a device of this resolution: no transform needed.
                s.placeForFill();
                for (const int k : shownLines)
                    p.drawText(QPointF(lineBox(k).left(), at.y() + k * lineHeight + fontAscent),
                               lineText(parts[k]));
                return;
            }
            for (const int k : shownLines) {
                p.setTransform(QTransform(scaleX, 0, 0, scaleY, lineBox(k).left(), at.y() + k * lineHeight));
                p.drawText(QPointF(0.0, fontAscent), lineText(parts[k]));
            }
            s.transformChanged();
        });
        if (!ok)
            return false;
    }
    if (recordsPrimitives() && !text.isEmpty()) {
        PagePrimitive rec;
        rec.kind = PrimitiveKind::Text;
        rec.points = {toInches(at)};
        fillRecord(rec, d->fore);
        rec.text = text;
        rec.font = d->font;
        rec.size = QSizeF(w / dpiX(), lineHeight * lines / dpiY());
        record(rec);
    }
    d->penX = scaleLeft();
    d->penY = nextY;
    return true;
}

void DrawingSurface::cls()
{
    clearDevice(d->back);
    changed(0, 0, int(std::clamp(deviceWidthPx(), 0.0, double(INT_MAX))),
            int(std::clamp(deviceHeightPx(), 0.0, double(INT_MAX))));
    d->penX = 0.0;
    d->penY = 0.0;
}

} // namespace platform
