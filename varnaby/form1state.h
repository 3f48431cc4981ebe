// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plotting window's own state; the plot items are its PlotDocument, the entry
// fields live in their controls. Lengths are inches of the surface in use.

#include <cstdint>
#include <QString>
#include "varnaby/plotitem.h"
#include "varnaby/sheetgeometry.h"

namespace varnaby {

struct Form1State {
    SheetGeometry sheet;     // layoutSheet: 2.3 on screen, the page's while printing
    SheetMid mid;            // applyMidLat, applyMidLon
    float rightExtent = 0;   // the sheet's right edge with its latitude labels, on paper
    QString refText;         // the reference point as shown after "Ref Pt: "; empty: the sheet centre
    // The reference point on the sheet, in the pointer's own precision: a point on the
    // same pixel column or row as a clicked reference is then due north, south, east or west.
    double refX = 0;
    double refY = 0;
    // The reference point as a position (signed degrees, north and west positive), so
    // that new mid values place it where it belongs.
    double refLat = 0;
    double refLon = 0;
    float refRange = 0;      // nautical miles from the reference point to the pointer
    std::int16_t refBearing = 0;   // degrees true
    PlotSymbol symbol = PlotSymbol::Cross;   // of the next plotted position
    // While Lat or Lon has the focus: drawSheet() leaves the sheet as it is (it shows the
    // values applied); changes of the plot and of the applied values still draw it.
    bool midEditing = false;
    std::int16_t testStep = 0;     // next step of the self-test
};

} // namespace varnaby
