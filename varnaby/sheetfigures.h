// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plotting sheet and its items drawn on any surface: the picture box on screen
// (scale in inches, sheetScale 2.3), a printer page or an image for export. The
// surface must be in inches; lengths come from the SheetGeometry given.
//
// Screen and paper differ only as SheetMedium says. Item lines that cannot be drawn
// go to the message sink once per call ("Invalid Lat: ", "No comma: ", ...).

#include <functional>
#include <optional>
#include <vector>
#include <QString>
#include <QStringList>
#include "varnaby/plotitem.h"
#include "varnaby/sheetgeometry.h"

namespace platform {
class DrawingSurface;
}

namespace varnaby {

struct SheetMedium {
    int roseWidth = 1;            // the dashed compass circle
    int latTickWidth = 1;
    bool lonLabelsInside = false; // above the bottom of the upper square, else below the sheet
    // The pen width once a pair of arcs is done; none keeps the width of the arcs, so
    // that the 10-minute meridians are drawn in width 2 like their arcs.
    std::optional<int> widthAfterArcs;
    bool squareTicks = false;     // extra minute ticks along the bottom of the upper square
    int slantWidth = 1;           // the two slanted lines of the longitude construction
    int itemWidth = 1;            // positions and vectors; 0 keeps the surface's width
    bool paperDashes = false;     // intercepts in nine alternating black and white pieces
    bool reportBadPoint = false;  // a position that cannot be drawn says so
    double headerLeft = 0;        // where the header line starts, in the surface's unit

    static SheetMedium screen();
    static SheetMedium paper();
};

using MessageSink = std::function<void(const QString&)>;

// The empty sheet, the header line first (its pen at medium.headerLeft, one text
// height down).
void drawSheetFigure(platform::DrawingSurface& s, const SheetGeometry& g, const SheetMid& m,
                     const SheetMedium& medium, const QString& header);

// Symbol 0 (and any other value) a cross, 1 a circle, 2 an upper half circle, 3 a
// square, 4 an inverted V, 5 a dot; 1 to 4 with a centre dot. False when a stroke
// could not be drawn.
bool drawSymbol(platform::DrawingSurface& s, const SheetGeometry& g, double x, double y, int symbol);

using TypedItems = std::vector<TypedItem>;

// Parses one item line and draws it. False when the surface refused a stroke (a line
// too long for it); an item refused with its message is no such failure.
bool drawPlotItem(platform::DrawingSurface& s, const SheetGeometry& g, const SheetMid& m,
                  const SheetMedium& medium, const QString& text, const MessageSink& sink);
// Draws one item from its reading; false as drawPlotItem.
bool drawTypedItem(platform::DrawingSurface& s, const SheetGeometry& g, const SheetProjection& sheet,
                   const SheetMedium& medium, const TypedItem& item, const MessageSink& sink);
// Every item, first to last.
void drawTypedItems(platform::DrawingSurface& s, const SheetGeometry& g, const SheetMid& m,
                    const SheetMedium& medium, const TypedItems& items, const MessageSink& sink);
// Every line, first to last, each read as it is drawn.
void drawPlotItems(platform::DrawingSurface& s, const SheetGeometry& g, const SheetMid& m,
                   const SheetMedium& medium, const QStringList& items, const MessageSink& sink);

} // namespace varnaby
