// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One figure as a page realisation records it, for tests of printed geometry.
// Points are inches from the top-left corner of the printable area, x to the right,
// y downwards, whatever ScaleMode the program drew in.

#include <vector>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include "platform/surface/colortype.h"
#include "platform/surface/drawstyles.h"

namespace platform {

enum class PrimitiveKind {
    Line,       // points: the two ends
    Box,        // points: two opposite corners; filled per fillStyle/fillColor
    FilledBox,  // points: two opposite corners; filled in `color`
    Circle,     // points: the centre; a full circle or ellipse, filled per fillStyle
    Arc,        // points: the centre; an open arc from startAngle to endAngle
    Pie,        // points: the centre; an arc closed by both radii, filled per fillStyle
    Dot,        // points: the dot's centre, drawWidth device pixels across
    Text,       // points: the top-left corner of the text; size its extent
    Picture     // points: the top-left corner of a pixel picture, one pixel to a pixel
};

struct PagePrimitive {
    PrimitiveKind kind = PrimitiveKind::Line;
    std::vector<QPointF> points;
    Color color = 0;       // as asked, before DrawMode
    int drawWidth = 1;     // device pixels
    DrawStyle drawStyle = DrawStyle::Solid;
    DrawMode drawMode = DrawMode::CopyPen;
    FillStyle fillStyle = FillStyle::Transparent;
    Color fillColor = 0;
    // Circles: radii in inches along x and y; angles in radians as given (a negative
    // one drew its radius), counter-clockwise from 3 o'clock.
    double radiusX = 0;
    double radiusY = 0;
    double startAngle = 0;
    double endAngle = 0;
    QString text;
    QFont font;
    QSizeF size;           // text extent in inches
    QImage picture;        // Picture: its pixels, the transparent ones left out
    int page = 0;          // page of the document, from 0
};

} // namespace platform
