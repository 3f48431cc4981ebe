// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The almanac's daily pages on any page surface in inches: each opening of up to three
// days as its left page and its right page (orlinde/dailypagesheets.h), a page each.
// A page has its title (bold), its two heading lines (bold) and its rows, one line
// apart, in columns as wide as their widest text with a gap between (wider before the
// next body's figures and before a table beside the last); figures are right-aligned,
// names left. The type is the largest, up to dailyPageTypePoints, at which every column
// fits across the printable area and every row down it, so no text leaves the page and
// no two columns meet on A4, Letter or any paper as large.

#include <functional>
#include <vector>
#include "almanac/dailypages.h"

namespace platform {
class DrawingSurface;
}

namespace orlinde {

inline constexpr double dailyPageTypePoints = 9.0;
inline constexpr double smallestDailyPagePoints = 4.0;
// Before a column (orlinde/dailypagesheets.h), at the largest type, less with a smaller one.
inline constexpr double dailyFigureGapIn = 0.08;
inline constexpr double dailyBodyGapIn = 0.18;
inline constexpr double dailyTableGapIn = 0.3;

// Draws the openings' pages; `newPage` ends a page and starts the next (false when it
// cannot, which ends the drawing). Leaves ending the document to the caller. False when
// a page could not be started.
bool printDailyPages(platform::DrawingSurface& page, const std::vector<almanac::DailyOpening>& openings,
                     const std::function<bool()>& newPage);

} // namespace orlinde
