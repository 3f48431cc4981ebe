// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The floor of a drawing benchmark: the figures a program drew (recordingsurface.h)
// drawn again through one bare QPainter with a clip, on an image of the same size.
// Everything Qt does not need at drawing time (device coordinates, the chords of curves,
// pens, brushes, text positions) is worked out once, in the constructor; runs of lines
// with one pen go to Qt in one drawLines call, and each curve in one polyline or polygon
// (Qt's own arcs and ellipses cost more than their chords for these thin pens). What is left is what the pixels themselves cost, so the
// program's time over the floor's is the program's overhead.

#include <variant>
#include <vector>
#include <QBrush>
#include <QFont>
#include <QGlyphRun>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include "support/recordingsurface.h"

namespace bench {

class Floor {
public:
    // Steps recorded on a surface of `device`'s size and resolution (96 pixels per inch).
    Floor(const std::vector<RecordedStep>& steps, const QImage& device);

    // The whole drawing, on an image of the recorded size.
    void draw(QImage& image) const;
    int figures() const { return figures_; }

private:
    // What one Qt call needs besides the painter's pen, brush and mode.
    struct Fill { QColor color; };
    struct Lines { int first; int count; };
    struct Ellipse { QPointF centre; double rx; double ry; };
    struct Curve { int first; int count; bool closed; };   // into points_
    struct Rect { QRectF box; };
    struct FillRect { QRect cells; QBrush brush; };
    // at: the baseline's start for drawText, the line's top-left for runs.
    struct Text { QPointF at; QString line; int font; QList<QGlyphRun> runs; };
    struct Picture { QRect target; QImage pixels; };   // one image pixel to a picture pixel
    using Call = std::variant<Fill, Lines, Ellipse, Curve, Rect, FillRect, Text, Picture>;
    struct Op {
        Call call;
        int pen = -1;     // index into pens_, -1 none
        int brush = -1;   // index into brushes_, -1 none
        QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
    };

    void add(const platform::PagePrimitive& f, const QImage& device);
    void addLine(const QLineF& line, int pen, QPainter::CompositionMode mode);
    void addText(const platform::PagePrimitive& f, const QImage& device);
    void addEllipseFigure(const platform::PagePrimitive& f, int pen, int brush, QPainter::CompositionMode mode);
    int penIndex(const QPen& pen, bool stroke);
    // Whether the program lays this figure's stroke as separate segments here.
    bool segmented(const platform::PagePrimitive& f, QPainter::CompositionMode mode) const;
    int brushIndex(const QBrush& brush);

    std::vector<Op> ops_;
    std::vector<QLineF> lines_;
    std::vector<QPointF> points_;
    double ratio_ = 1.0;   // the image's pixel ratio
    std::vector<QPen> pens_;
    std::vector<double> penOffsets_;   // per pen, logical pixels along x and y
    std::vector<QBrush> brushes_;
    std::vector<QFont> fonts_;
    int figures_ = 0;
};

// Pixels that differ between two images of one size (all of them when the sizes differ).
long long differingPixels(const QImage& a, const QImage& b);

} // namespace bench
