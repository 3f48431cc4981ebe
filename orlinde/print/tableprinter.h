// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Printed tables laid out on any page surface in inches: each table starts on a page of
// its own with its title (bold, larger) and its column headings (bold), then its rows,
// one line apart; a table longer than a page goes on on the next, its title marked
// "(continued)" and its headings again. Cells are right-aligned in columns as wide as
// their widest text with a gap between; a table wider than the printable area is drawn
// in a smaller type until it fits (down to the smallest type: about 16 columns of figures
// such as "359 59.9"), so no text leaves the page and no two columns meet; so is a table
// that asks for its rows on one page and is longer (down to about 150 rows).

#include <functional>
#include <vector>
#include <QString>
#include <QStringList>

namespace platform {
class DrawingSurface;
}

namespace orlinde {

struct PrintedTable {
    QString title;
    QStringList headings;
    std::vector<QStringList> rows;   // each as many cells as headings (fewer: blank)
    // Drawn in a type small enough for every row to fit one page (down to the smallest).
    bool onePage = false;
    // Its rows run down as many copies of its columns side by side as the page is wide
    // enough for, the first column of rows on the left (for narrow critical tables).
    bool sideBySide = false;
};

inline constexpr double tableTypePoints = 9.0;
inline constexpr double smallestTablePoints = 4.0;
inline constexpr double tableColumnGapIn = 0.15;   // at the normal type, less with a smaller one
inline constexpr double tableGroupGapIn = 0.4;   // between copies of a table's columns

// Draws the tables; `newPage` ends a page and starts the next (false when it cannot, which
// ends the drawing). Leaves ending the document to the caller. False when a page could
// not be started.
bool printTables(platform::DrawingSurface& page, const std::vector<PrintedTable>& tables,
                 const std::function<bool()>& newPage);

} // namespace orlinde
