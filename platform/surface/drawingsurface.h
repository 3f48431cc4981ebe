// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One drawing API for the picture boxes on screen and for the printer page.
//
// Units: every coordinate and length is in the surface's current scale (ScaleMode):
// 1 twips (the default), 2 points, 3 device pixels, 5 inches, 0 a user scale with its
// own origin (scaleLeft, scaleTop) and extent (scaleWidth, scaleHeight). The origin of
// the fixed scales is the top-left corner (of the printable area on paper); y grows
// downwards. The x and y axes are converted with their own resolution, never one DPI.
//
// Angles of circle arcs are radians, counter-clockwise from 3 o'clock.
//
// Failure rule: a call whose coordinates are not finite or land outside the range a
// device can take does nothing and returns false, so that a caller that ignores errors
// simply goes on with its next statement. No input can crash or cause undefined
// behaviour. The range is ±2^40 device pixels for points (figures reaching far off the
// device are clipped to it in double precision) and 2^24 device pixels for radii.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <QFont>
#include <QString>
#include "platform/surface/colortype.h"
#include "platform/surface/drawstyles.h"
#include "platform/surface/pixelmultiple.h"

class QImage;
class QPainter;
class QPaintDevice;
class QPointF;
class QRectF;

class QImage;

namespace platform {

struct PagePrimitive;
struct DeviceRect;
struct DeviceFrame;
struct MeasuredLine;
struct StrokeKey;
struct FigureKey;
struct EllipseFigure;

// The sixteen palette colours 0 to 15; other indexes give black.
Color qbColor(int index);

enum class BoxStyle { None, Outline, Filled };

class DrawingSurface {
public:
    virtual ~DrawingSurface();

    // ---- scale ---------------------------------------------------------------
    ScaleMode scaleMode() const;
    // A value outside the enumeration is refused (false). The pen keeps its place on
    // the device and is re-expressed in the new unit. User starts from the scale in force.
    bool setScaleMode(ScaleMode mode);
    // Sets ScaleMode 0 with this origin and extent (extent may be negative to flip).
    bool setUserScale(double left, double top, double width, double height);
    double scaleLeft() const;
    double scaleTop() const;
    double scaleWidth() const;   // inner width in the current unit
    double scaleHeight() const;  // inner height in the current unit
    // Each sets ScaleMode 0, keeping the other three of the user scale.
    bool setScaleLeft(double left);
    bool setScaleTop(double top);
    bool setScaleWidth(double width);
    bool setScaleHeight(double height);

    // The current scale against device pixels (origin at the top-left of the inner
    // area); a length keeps its sign, which a flipped user scale makes negative.
    // Where the scale cannot be inverted (an empty device) the result is not finite.
    double toDeviceX(double x) const;
    double toDeviceY(double y) const;
    double fromDeviceX(double px) const;
    double fromDeviceY(double py) const;
    double lengthToDeviceX(double length) const;
    double lengthToDeviceY(double length) const;

    // ---- pen and properties ------------------------------------------------------
    double currentX() const;
    double currentY() const;
    void setCurrentX(double x);
    void setCurrentY(double y);

    Color foreColor() const;
    void setForeColor(Color c);
    Color backColor() const;
    void setBackColor(Color c);      // the colour Cls clears to
    FillStyle fillStyle() const;
    void setFillStyle(FillStyle style);   // a value outside the enumeration is ignored
    Color fillColor() const;
    void setFillColor(Color c);
    int drawWidth() const;           // device pixels, at least 1
    bool setDrawWidth(int pixels);
    DrawStyle drawStyle() const;
    bool setDrawStyle(DrawStyle style);   // false for a value outside the enumeration
    DrawMode drawMode() const;
    bool setDrawMode(DrawMode mode);      // false for a value outside the enumeration
    QFont font() const;
    void setFont(const QFont& f);
    double fontSize() const;         // points
    void setFontSize(double points);

    // ---- drawing -------------------------------------------------------------
    // Line (x1, y1)-(x2, y2). A relative point is an offset from the point before it
    // (for the first point: from the pen). The pen ends at the second point.
    bool line(double x1, double y1, double x2, double y2,
              std::optional<Color> color = std::nullopt, BoxStyle box = BoxStyle::None,
              bool firstRelative = false, bool secondRelative = false);
    // Line -(x2, y2): from the pen.
    bool lineTo(double x2, double y2, std::optional<Color> color = std::nullopt,
                BoxStyle box = BoxStyle::None, bool relative = false);
    // Circle (x, y), r [, colour, start, end, aspect]. A negative start or end also
    // draws the radius to that end. Aspect below 1: r is horizontal; above 1: r is
    // vertical. Closed figures fill per FillStyle and FillColor. Pen ends at (x, y).
    bool circle(double x, double y, double r,
                std::optional<Color> color = std::nullopt,
                std::optional<double> start = std::nullopt,
                std::optional<double> end = std::nullopt,
                std::optional<double> aspect = std::nullopt);
    // A dot of DrawWidth size; the pen moves there.
    bool pset(double x, double y, std::optional<Color> color = std::nullopt);
    // A pixel picture (a body symbol) with its top-left corner at (left, top) of the
    // current scale: each of its pixels one logical pixel, drawn on the device as a
    // square of wholeMultiple(pixel ratio) device pixels whose corners are device
    // pixels, so that no picture pixel is drawn wider than another at a ratio such as
    // 1.5; the picture stays centred where its logical pixels would be. Transparent
    // pixels are left out; the others are copied whatever the draw mode. The pen does
    // not move.
    bool pixelPicture(double left, double top, const QImage& picture);
    // The colour of the pixel at (x, y), −1 where there is none (or no pixels to read).
    std::int64_t point(double x, double y) const;
    // Text with its top-left at the pen, in ForeColor, no background; then the pen
    // goes to x = scaleLeft and one line down.
    bool print(const QString& text);
    double textWidth(const QString& text) const;
    double textHeight(const QString& text) const;
    // Clear to the background colour; pen to the origin.
    void cls();
    // Printer: end the document and send it; later drawing starts a new one.
    virtual bool endDoc();

    // Ends the painter that drawing keeps open from call to call, so that the device
    // holds everything drawn so far. Realisations call it wherever the device must be
    // complete: before its pixels or image are read, before it is resized or cleared,
    // at the end of a page or document, and before they are destroyed. The drawing is
    // unchanged, so a const reader may call it.
    void flush() const;
    // Drawing tells changed() of the first figure after this call at once and gathers
    // the area of the figures after it; this tells changed() of that area. A listener
    // that waits for more calls this when it acts (a window before it repaints).
    void reportChanges();

protected:
    DrawingSurface();
    // The device geometry the scales are built on.
    virtual double dpiX() const = 0;            // device pixels per inch along x
    virtual double dpiY() const = 0;
    virtual double deviceWidthPx() const = 0;   // inner size in device pixels
    virtual double deviceHeightPx() const = 0;
    // A painter on the device, or nullptr when nothing can be drawn. The surface keeps it
    // for the drawing calls that follow, setting its own pen, brush, mode and font on it,
    // and hands it back to endPaint() at flush().
    virtual QPainter* beginPaint() = 0;
    virtual void endPaint(QPainter* painter) const = 0;
    // The pixel at device coordinates, −1 where there is none.
    virtual std::int64_t devicePixel(int x, int y) const;
    // Called after something was drawn, with the device-pixel rectangle it touched: at
    // once for the first figure after reportChanges(), and for the rest, as one
    // rectangle, at the next reportChanges().
    virtual void changed(int left, int top, int width, int height);
    // Clears the whole device to the background colour.
    virtual void clearDevice(Color background) = 0;
    // The paint device text metrics are measured on.
    virtual QPaintDevice* metricsDevice() const = 0;
    // A realisation that keeps a list of what was drawn says so and receives each
    // figure that put ink on the device.
    virtual bool recordsPrimitives() const;
    virtual void record(const PagePrimitive& primitive);

private:
    struct State;
    std::unique_ptr<State> d;

    double pixelsPerUnitX() const;   // device pixels per unit of the current scale
    double pixelsPerUnitY() const;
    double originX() const;
    double originY() const;
    void switchScale(ScaleMode mode, double left, double top, double width, double height);
    const DeviceFrame& frame() const;
    DeviceRect clipRect() const;
    // Valid until the next call.
    const StrokeKey& strokeKey(Color color) const;
    const StrokeKey& buildStrokeKey(Color color) const;
    bool openSession();
    void noteChange(const DeviceRect& bounds);
    void tellChange(const DeviceRect& bounds);
    template <class Draw>
    bool paintWith(const QRectF& bounds, Draw&& draw);
    template <class Paint>
    void keepFigure(const FigureKey& key, const QRectF& bounds, Paint&& paint);
    template <class Paint>
    void noteLargeFigure(const std::optional<FigureKey>& key, const QRectF& bounds, Paint&& paint);
    void fillRecord(PagePrimitive& p, Color color) const;
    QPointF toInches(const QPointF& device) const;
    bool paintDot(const QPointF& at, Color color);
    bool continueRun(const QPointF& a, const QPointF& b, Color color);
    bool drawSegment(const QPointF& a, const QPointF& b, Color color);
    bool drawBox(const QPointF& a, const QPointF& b, Color color, BoxStyle box);
    bool drawEllipseFigure(const QPointF& centre, double rx, double ry, Color color,
                           std::optional<double> start, std::optional<double> end);
    EllipseFigure ellipseFigure(const QPointF& centre, double rx, double ry, Color color,
                                             std::optional<double> start, std::optional<double> end);
    bool strokeEllipse(const EllipseFigure& f, const std::optional<FigureKey>& key);
    void recordEllipse(const EllipseFigure& f);
    // The kept-figure copy (keptfigure.h): the key of a figure that may be kept, and
    // the kept pixels painted for it (none when none is kept for that key).
    std::optional<FigureKey> keptFigureKey(const EllipseFigure& f);
    std::optional<bool> paintKeptFigure(const FigureKey& key, const QRectF& bounds);
    // In the device and metrics resolutions of f, this surface's frame(). For a plain
    // one-line text, `line` is its measured entry, valid until text is measured again.
    bool textExtentDevice(const DeviceFrame& f, const QString& text, double& width, double& height,
                          double& ascent, int& lines, MeasuredLine** line = nullptr) const;
};

} // namespace platform
