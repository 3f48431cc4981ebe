// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The altitude corrections read from the almanac's tables (almanac/altitudetables.h) as
// a navigator reads them, in tenths of an arc-minute; the apparent altitude Ha in tenths
// of an arc-minute as well.
//   dip         the critical table in metres, by the height in centimetres; no height
//               of eye, no dip; refused below 0.5 m and above 30 m, where it ends
//   Sun         the critical table of its season by Ha, the limb's column; the centre
//               takes the mean of the two columns (the semi-diameters cancel)
//   stars and planets   the critical table by Ha
//   Moon        its table interpolated linearly between the lines of Ha (every 30′) and
//               the columns of HP (every 0.3′, an HP beyond them taken at the edge)
//   additional  the column of the nearest temperature (by 10 °C) and pressure (by
//               10 hPa), interpolated linearly in Ha between its lines; above the last
//               line, that line's figure. Refused outside −30 °C to +40 °C and
//               970 hPa to 1050 hPa.
// The tables are worked out once, on first use.

#include "almanac/altitudetables.h"
#include "almanac/body.h"
#include "almanac/civiltime.h"
#include "almanac/corrections.h"
#include "almanac/outcome.h"

namespace almanac {

// The season of the Sun's table for a date.
SunSeason sunSeason(const CivilDate& date);

Outcome<long long> dipFromTable(double heightOfEyeMetres);
// The main correction for the body: the Sun's table, the Moon's (with HP), or the
// stars' and planets'.
Outcome<long long> mainCorrectionFromTable(BodyKind kind, Limb limb, SunSeason season, long long haTenths,
                                           long long hpTenths);
Outcome<long long> additionalFromTable(double temperatureC, double pressureHpa, long long haTenths);

// The air is standard for the tables: no additional correction.
bool standardAir(double temperatureC, double pressureHpa);

} // namespace almanac
