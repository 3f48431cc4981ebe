// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two pages of a daily opening as grids of printed cells, for the page printer
// (orlinde/print/dailypageprinter.h).
//   left   UT; GHA of Aries; GHA and Dec of Venus, Mars, Jupiter and Saturn, hour by hour
//          for each day; under them each planet's v and d, magnitude, SHA and meridian
//          passage and Aries' meridian passage (the middle day); beside them the stars'
//          names, SHA and Dec (the middle day)
//   right  UT; the Sun's GHA and Dec; the Moon's GHA, v, Dec, d and HP, hour by hour for
//          each day, and each day's SD and d; beside them, for each latitude, the middle
//          day's twilights, sunrise and sunset and each day's moonrise and moonset; under
//          those each day's equation of time (00 h, 12 h), the Sun's meridian passage,
//          the Moon's upper and lower passages, age and illuminated per cent
// Every cell is the figure the text form writes, in the page's forms
// (orlinde/dailypagecells.h).

#include <vector>
#include <QString>
#include <QStringList>
#include "almanac/dailypages.h"

namespace orlinde {

// The space before a column: within a body's figures, before the next body's, before a
// table of its own beside the last.
enum class ColumnGap { Figure, Body, Table };

struct SheetColumn {
    QString top, bottom;    // the two heading lines (bold)
    bool alignLeft = false; // names; figures are right-aligned
    ColumnGap gap = ColumnGap::Figure;
};

struct DailySheet {
    QString title;
    std::vector<SheetColumn> columns;
    std::vector<QStringList> rows;   // each as many cells as columns (fewer: blank)
};

DailySheet leftDailySheet(const almanac::DailyOpening& opening);
DailySheet rightDailySheet(const almanac::DailyOpening& opening);

} // namespace orlinde
