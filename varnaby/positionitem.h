// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Item lines for a position worked out by the program (a fix, an advanced assumed
// position): the entry fields as the pointer writes them (degrees "000", minutes
// "00.0", the letter), then the item text the Plot or Intercept button builds from
// such an entry, so that the line reads like any the user plots.

#include <QString>
#include "varnaby/plotitem.h"
#include "varnaby/sheetgeometry.h"

namespace varnaby {

EntryFields entryFieldsOf(const EntryTexts& e);

// "L 038 05.0 N, Lo 121 47.3 W ,  1" for a fix there.
QString positionItemText(const SheetPosition& p, PlotSymbol symbol);

} // namespace varnaby
