// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fix from the lines of position (intercept items) of a plot: the point with the
// least sum of squared perpendicular distances to the lines, which for two lines is
// their crossing. It is worked on the sheet's own plane in nautical miles (a minute of
// latitude a mile, a minute of longitude cos(mid latitude) miles, longitudes taken from
// the mid longitude the shorter way across the 180th meridian), so that the fix lies
// where the lines cross as drawn.
//
// A line of position runs square to its azimuth through the end of its intercept,
// laid off from the assumed position toward the azimuth ("T") or away from it ("A").
// Intercept items the sheet cannot draw (an assumed position beyond 60 degrees of
// latitude, numbers that are not finite) take no part, as they show no line.

#include <variant>
#include <QString>
#include <QStringList>
#include <vector>
#include "plotline/plotitem.h"
#include "varnaby/sheetgeometry.h"

namespace varnaby {

struct Fix {
    SheetPosition position;   // signed degrees, north and west positive
    int lines = 0;            // lines of position used
    double largestMiss = 0;   // nautical miles from the fix to the farthest line
};

enum class FixProblem {
    NoLines,      // no line of position in the plot
    OneLine,      // one only
    NoCrossing,   // no two lines cross at 15 degrees or more
    BeyondPole,   // the lines meet beyond a pole or beyond reckoning
};

struct FixRefusal {
    FixProblem problem = FixProblem::NoLines;
    QString message;   // the text to show the user
};

// Two lines must cross at this angle or more for their crossing to be told.
inline constexpr double minimumCrossingDegrees = 15;

// The fix from the readings of a plot's intercept items (any others are passed over).
std::variant<Fix, FixRefusal> fixFromReadings(const SheetGeometry& g, const SheetMid& m,
                                              const std::vector<ItemReading>& intercepts);
// The same from item lines.
std::variant<Fix, FixRefusal> fixFromItems(const SheetGeometry& g, const SheetMid& m, const QStringList& items);

// "Fix from 2 LOPs"; from three lines on "Fix from 3 LOPs, largest miss 0.4 nm".
QString fixReadout(const Fix& fix);

// The item line of the fix, as the Plot button writes the entry with the Fix symbol.
QString fixItemText(const Fix& fix);

} // namespace varnaby
