// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printed tables as text: one tabulated figure a line, fields separated by a tab, no
// header, each line ended by a line feed, for a spreadsheet or a script to read and check.
// Angles as the almanac prints them ("9 35.0"; "-2 05.3" below the horizon), corrections
// signed ("+28.7", "-3.0"), v, d, HP and Z unsigned with one decimal.
//
//   INC   MM SS SUN ARIES MOON         each minute's seconds 00–60, then its
//   CORR  MM v CORR                    v or d corrections 0.0–19.9
//   LAT LHA DEC SAME|CONTRARY Hc d Z DSD   "38N 89 44 SAME 25 56.9 +28.7 53.1 " (DSD "*"
//                                      where the mark is, else empty); for each latitude,
//                                      each LHA 0–359, same name then contrary, 0°–89°
// The altitude tables, the critical ones by ranges: a figure holds from FROM up to TO,
// where the next line begins (the last line's TO included):
//   SUN   OCT-MAR|APR-SEP FROM TO LOWER UPPER    apparent altitudes "9 34.0"
//   STAR  FROM TO CORR
//   DIP   M|FT FROM TO CORR                      heights "2.41" m, "8.0" ft
//   MOON  Ha HP LOWER UPPER                      "30 00.0 57.0 +63.2 +32.1"
//   AIR   T P Ha CORR                            "-10 1030 0 00.0 -3.4": °C, hPa, the
//                                                correction added to the refraction
// The Polaris tables of a year (almanac/polaristables.h), columns of LHA Aries as
// "120-129", latitudes with their letter, months two digits:
//   A0    LHA VALUE                              "123 0 50.0", LHA Aries 0–359
//   A1    COLUMN LAT VALUE                       "120-129 50N 0.6"
//   A2    COLUMN MONTH VALUE                     "120-129 01 0.6", for the month's 16th
//   AZ    COLUMN LAT VALUE                       "120-129 50N 359.1", Zn in degrees

#include <string>
#include "almanac/outcome.h"
#include "almanac/starcatalogue.h"

namespace almanac {

std::string incrementsTableText();
std::string altitudeTablesText();
// For each whole latitude from `firstLatitude` to `lastLatitude` (either way; north
// positive, within 89°).
Outcome<std::string> reductionTablesText(int firstLatitude, int lastLatitude);
// Refuses what polarisTables refuses.
Outcome<std::string> polarisTablesText(int year, const StarCatalogue& catalogue);
// "120-129": the LHA Aries of a Polaris column (0–35).
std::string polarisColumnLabel(int column);

} // namespace almanac
