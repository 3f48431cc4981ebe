// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The strict reading of an item line: whether it is a well-formed item, as Paste takes
// one, so that what comes in is drawn as it reads.
//   position   "L 38 10 N, Lo 122 10 W ,  4": "L", degrees, minutes, "N" or "S"; a comma;
//              "Lo", degrees, minutes, "W" or "E"; a comma; a whole symbol 0 to 5
//   intercept  "a 5 T, z 45, L 38 10 N, Lo 122 10 W" ("a"), vector the same with "V":
//              a length that is a number, "T" or "A", a comma, "z" and an azimuth 0 to
//              360, a comma, then the latitude and longitude as a position has them
// Degrees and minutes are numbers of 0 or more split by blanks, the minutes below 60,
// the latitude at most 90 and the longitude at most 180 degrees. The letters are
// capitals, as the item reader tells the hemisphere by "N" and "W". orlinde's "Copy
// LOP" text, "a 0.8 T, z 205.2, L 38 0.0 N, Lo 24 23.6 E", is such an intercept.

#include <QString>

namespace varnaby {

bool isWellFormedItem(const QString& line);

} // namespace varnaby
