// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A drawn sight as the command that works it takes it, and its answer as that command
// prints it.
//
// The options, one a line, the mode first:
//   --reduce  --body, --date, --ut, --lat, --lon (the DR), --hs, --ic, --height, [--limb,]
//             --temp, --pressure
//   --noon    --date, --lat, --lon, --hs, ...   (the command finds the passage: no UT)
//   --polaris --date, --ut, --lat, --lon, --hs, ...
// --limb only for the Sun and the Moon, whose limb counts. Values as the readers take
// them: "36 55.0N", "14 28.0W", "33 49.1", "-1.5", "3m", "lower", "10", "1010".
//
// The key is the command's own lines: a --reduce sight by the tables
// (almanac/tablesmethod.h, as --method tables prints it); a noon or Polaris sight,
// which the tables method does not take, by the computed method
// (almanac/latitudelines.h). Both are worked from the option texts through the
// command's own readers, so the key is what the command prints for those lines.

#include <string>
#include <vector>
#include "almanac/outcome.h"
#include "almanac/sight.h"
#include "almanac/starcatalogue.h"
#include "exercises/exercisedraw.h"

namespace exercises {

struct OptionLine {
    std::string name;    // without the dashes: "reduce", "lat"
    std::string value;   // empty for the mode
};

std::vector<OptionLine> sightOptions(const ExerciseSight& sight, const almanac::StarCatalogue& catalogue);
// "--lat \"36 55.0N\"": the value quoted where it holds a blank, as a shell takes it.
std::string optionLineText(const OptionLine& option);

// The key's lines, or what the command refuses.
almanac::Outcome<std::vector<std::string>> keyLines(const ExerciseSight& sight, const almanac::StarCatalogue& catalogue);

// A --reduce sight's request as the command reads its options (the DR as the assumed
// position). Refused for the other modes.
almanac::Outcome<almanac::SightRequest> reduceRequest(const ExerciseSight& sight, const almanac::StarCatalogue& catalogue);

// "N 36 47.0, W 14 12.0".
std::string positionText(const Position& p);

} // namespace exercises
