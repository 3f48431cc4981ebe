// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Advance, for a running fix: an intercept line carried forward by the ship's run
// between two sights. The assumed position moves by the run as Move To moves a
// position (at the sheet's longitude scale) and is written as the pointer writes
// positions; the line keeps its own intercept, "T"/"A" and azimuth, so it is drawn
// parallel to the old one. A Fix with the advanced line and a later one is the
// running fix.

#include <variant>
#include <QString>
#include "varnaby/sheetgeometry.h"

namespace varnaby {

// The run as the Plotting fields hold it: distance in nautical miles (`intercept`),
// the caption of `intDirection` ("A" reverses the run) and the direction in degrees
// true (`azimuth`).
struct RunFields {
    QString distance;
    QString direction;
    QString azimuth;
};

enum class AdvanceProblem {
    NotAnIntercept,   // the line is a position or a vector
    BadRun,           // distance not a number of 0 or more, direction not 0 to 360, or not "T"/"A"
    BadStart,         // its assumed position cannot be laid off (beyond 60 degrees of latitude)
    BeyondPole,       // the run leaves the globe, or is too long to reckon
};

// Whether the fields hold a run: a distance that is a number of 0 or more, "T" or
// "A", and a direction that is a number from 0 to 360.
bool isValidRun(const RunFields& run);

std::variant<QString, AdvanceProblem> advanceLine(const SheetGeometry& g, const SheetMid& m,
                                                  const QString& interceptItem, const RunFields& run);

} // namespace varnaby
