// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fix's answer from its lines of position: each sight reduced from its DR by the
// computed method (the command's --reduce), or by the tables from the assumed position
// they take (aLat, aLon, the intercept and Zn of almanac/tablesmethod.h); its line drawn
// through the point `intercept` miles from that position toward Zn (away when negative),
// square to Zn, then carried with the ship's run from its sight's time to the last
// sight's. The fix is the point nearest the three lines (least squares of the
// distances, on the flat sheet of exercises/sailing.h).

#include <vector>
#include "almanac/outcome.h"
#include "almanac/starcatalogue.h"
#include "exercises/exercisedraw.h"

namespace exercises {

enum class FixMethod { Computed, Tables };

struct LineOfPosition {
    Position assumed;          // the position it was reduced from, run on to the fix's time
    double interceptMiles = 0.0;   // toward when positive
    double znDegrees = 0.0;
};

// Each sight's line, carried to the time of the last sight.
almanac::Outcome<std::vector<LineOfPosition>> fixLines(const Exercise& exercise, const almanac::StarCatalogue& catalogue,
                                                       FixMethod method = FixMethod::Computed);
// The point nearest the lines; refused for fewer than two or lines that do not cross.
almanac::Outcome<Position> fixFrom(const std::vector<LineOfPosition>& lines);

struct FixAnswer {
    Position fix;
    double errorMiles = 0.0;   // from the true position at the last sight
};
almanac::Outcome<FixAnswer> fixAnswer(const Exercise& exercise, const almanac::StarCatalogue& catalogue,
                                      FixMethod method = FixMethod::Computed);

} // namespace exercises
