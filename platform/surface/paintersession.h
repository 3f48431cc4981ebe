// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The painter a drawing surface keeps open across its drawing calls, and what it last
// set on it, so that a call drawing in the same pen, brush, mode and font as the one
// before sets nothing and builds nothing. A fresh session assumes nothing about the
// painter it is given: a printer's painter lives for a whole document and may come back
// with whatever the last session left on it.
//
// Segments drawn one after another in one pen are gathered and go to Qt in one
// drawLines call: before the pen, mode, brush, font or placement changes, before
// anything else is drawn or read (painter() hands the painter out only after them), and
// when the session closes. Only where that sets exactly the pixels the segments one by
// one set: on images, with a pen without dashes (a dash pattern runs on from segment to
// segment in one call), not under exclusive-or (overlaps of one call cancel otherwise).

#include <array>
#include <cstddef>
#include <optional>
#include <vector>
#include <QFont>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include "platform/surface/drawstyles.h"

namespace platform {

// A stroke as the surface asks for it; the pen is built from this only when it differs
// from the one on the painter.
struct StrokeKey {
    QRgb ink = 0;
    int width = 1;                        // device pixels
    DrawStyle style = DrawStyle::Solid;
    double dashScale = 1.0;               // device pixels to one screen pixel of a dash
    bool operator==(const StrokeKey&) const = default;
};

// Round caps and joins; at width 1 the dash styles get their patterns in screen pixels
// stretched by dashScale, and flat caps. A solid line one logical pixel wide on a finer
// device (pixel ratio above 1: a zoom, a high-DPI screen) gets square caps instead, whose
// two or three device pixels look alike at the ends and which Qt's raster engine fills
// as plain rectangles, where round caps take its general stroker.
QPen strokePen(const StrokeKey& key, double pixelRatio = 1.0);

// Whether strokes of this key on a device of this ratio are laid as separate segments
// (square caps that overlap at the joins): see strokePen.
bool strokesAsSegments(const StrokeKey& key, double pixelRatio);

// Where a stroke of this width (logical pixels) is laid, in logical pixels along x and
// y, so that on a device of this pixel ratio it covers the logical pixels it covers at
// ratio 1: Qt's aliased pens fall half a device pixel off the line for odd widths only.
double strokeOffset(int width, double pixelRatio);

struct FillKey {
    QRgb color = 0;
    Qt::BrushStyle style = Qt::NoBrush;
    bool operator==(const FillKey&) const = default;
};

class PainterSession {
public:
    bool isOpen() const { return painter_ != nullptr; }
    // The painter, with the segments gathered so far drawn on it.
    QPainter* painter() const
    {
        flushSegments();
        return painter_;
    }
    // Whether the device can combine by exclusive-or (a printer cannot).
    bool hasRasterOps() const { return rasterOps_; }
    double pixelRatio() const { return ratio_; }
    // Whether the device is an image painted by Qt's raster engine.
    bool drawsOnRasterImage() const { return rasterImage_; }
    // The device's logical resolution (dots per inch), as fonts are sized on it; read
    // once at open(), as a device keeps its resolution while a painter is on it.
    int deviceDpiX() const { return dpiX_; }
    int deviceDpiY() const { return dpiY_; }

    // Starts on this painter: no antialiasing, transparent background, nothing cached.
    void open(QPainter* painter);
    // Ends the session and hands its painter back (nullptr when none was open).
    QPainter* close();

    void useComposition(QPainter::CompositionMode mode)
    {
        if (composition_ != mode)
            setComposition(mode);
    }
    // The pen for this stroke, laid per strokeOffset().
    void useStroke(const StrokeKey& key)
    {
        // The same stroke as the last, laid where it was: nothing to do.
        if (penKind_ != PenKind::Stroke || !(stroke_ == key) || translation_ != strokeTranslation_)
            setStroke(key);
    }
    // Fills and dots are laid on the device's own pixel grid.
    void placeForFill();
    // The caller set a transform of its own on the painter.
    void transformChanged() { translation_.reset(); }
    // A plain one-pixel pen in this colour, as text is drawn.
    void useTextPen(QRgb ink);
    void useNoPen();
    void useFill(const FillKey& key);
    void useFont(const QFont& font);

    // A segment in the stroke of the last useStroke(), gathered where that is exact.
    void drawSegment(const QLineF& segment)
    {
        if (gathered_ < gatherLimit_)
            segments_[gathered_++] = segment;
        else
            drawSegmentNow(segment);
    }
    // A polyline (closed: back to its first point) or a rectangle's outline in the stroke
    // of the last useStroke(). Where the stroke is laid as segments (strokesAsSegments)
    // and nothing combines by exclusive-or (where the overlaps at the joins would
    // cancel), as segments; otherwise as one path with round joins.
    void drawStroke(const QPolygonF& points, bool closed);
    void drawRectStroke(const QRectF& rect);

private:
    enum class PenKind { Stroke, Text, None };
    static constexpr std::size_t kMaxGathered = 1024;

    void setComposition(QPainter::CompositionMode mode);
    void setStroke(const StrokeKey& key);
    void useTranslation(double offset);
    void flushSegments() const;
    void drawSegmentNow(const QLineF& segment);
    void updateGathering();

    QPainter* painter_ = nullptr;
    bool rasterOps_ = false;
    double ratio_ = 1.0;
    std::optional<double> translation_;   // along both axes, logical pixels
    std::optional<QPainter::CompositionMode> composition_;
    std::optional<PenKind> penKind_;
    StrokeKey stroke_;     // valid for PenKind::Stroke
    // Pens built lately: figures switch back and forth between a few (dashed, solid).
    struct BuiltPen {
        StrokeKey key;
        QPen pen;
    };
    std::array<std::optional<BuiltPen>, 4> built_;
    std::size_t nextBuilt_ = 0;
    QRgb textInk_ = 0;      // valid for PenKind::Text
    std::optional<FillKey> fill_;
    std::optional<QFont> font_;
    bool rasterImage_ = false;   // the device is an image painted by Qt's raster engine
    int dpiX_ = 0;               // the device's logical resolution, 0 without a device
    int dpiY_ = 0;
    bool plainPen_ = false;      // the pen on the painter has no dash pattern
    bool segmentedPen_ = false;  // strokes of the pen on the painter go as segments
    bool gathers_ = false;       // segments are gathered (see the top of this file)
    double strokeTranslation_ = 0;   // strokeOffset() of the stroke on the painter
    // Room for kMaxGathered segments once anything was gathered; the first gathered_
    // of them wait to be drawn. gatherLimit_ is the room while gathering, else 0.
    mutable std::vector<QLineF> segments_;
    mutable std::size_t gathered_ = 0;
    std::size_t gatherLimit_ = 0;
};

} // namespace platform
