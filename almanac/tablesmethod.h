// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A sight worked by the tables, step by step, as a student works it with the printed
// almanac: every figure read from a page or a table to 0.1′ and every step rounded to
// 0.1′ before the next takes it.
//
//   GHA   the hour's GHA (almanac/hourfigures.h) + the increment for the minutes and
//         seconds of the UT (to the nearest second) from the body's column (Sun and
//         planets, Aries, Moon; almanac/incrementstable.h) + the v correction for the
//         minutes, signed as v (Moon and planets); a star: Aries' hour + increment + SHA
//   Dec   the hour's declination + the d correction for the minutes, added to its size
//         when the declination grows in the hour and taken off when it shrinks; a star
//         its declination on the page
//   aLat, aLon, LHA   almanac/assumedposition.h, from the DR
//   Hc tab, d, Z   the reduction table (almanac/reductiontable.h) at aLat, LHA and the
//         declination's whole degree, of the same or contrary name to aLat
//   Hc d corr   d × the declination's minutes / 60, rounded, signed as d; where the
//         entry carries the double-second-difference mark, plus the correction
//         −DSD·p(1 − p)/4 rounded (Bessel's second-difference term, p the minutes / 60,
//         DSD the d of the next declination's line less the d of the line before), as
//         the tables' interpolation rule takes it
//   Hc    Hc tab + Hc d corr
//   Zn    from Z: north latitudes Zn = Z when LHA > 180°, else 360° − Z; south
//         latitudes 180° − Z when LHA > 180°, else 180° + Z
//   With an Hs: Hs, IC, the dip, Ha = Hs + IC + dip, the main correction, the parallax
//         HP cos Ha of Venus and Mars, the additional correction where the temperature
//         or pressure is not standard (almanac/tablesaltitude.h), Ho the sum, and the
//         intercept Ho − Hc from the assumed position, toward when positive.
//
// Each step is worked by workStep from the values of the steps it takes, so that a
// student's own earlier figures can be put in their place (almanac/workcheck.h).

#include <string>
#include <vector>
#include "almanac/body.h"
#include "almanac/civiltime.h"
#include "almanac/corrections.h"
#include "almanac/hourfigures.h"
#include "almanac/outcome.h"
#include "almanac/sight.h"
#include "almanac/tablessteps.h"

namespace almanac {

// What a sight brings to the tables: the page's figures of its hour, the UT's minutes
// and seconds, the DR and the sextant's reading.
struct TablesSituation {
    Body body;
    std::string bodyName;    // as a sentence names it: "the Sun", "Sirius"
    CivilDate date;
    int hour = 0;
    int minute = 0;
    int second = 0;          // 0–60: 60 where the UT rounds up to the next hour's start
    HourFigures page;
    double drLatitudeDegrees = 0.0;
    double drLongitudeEastDegrees = 0.0;
    std::optional<SightConditions> sight;
};

// The situation of a body's sight (the request's latitude and longitude are the DR).
// Refuses a sight without a body (the tables method starts from the almanac), Aries, and
// what the almanac refuses.
Outcome<TablesSituation> tablesSituation(const SightRequest& request, const StarCatalogue& catalogue);

// The steps the sight calls for, in order.
std::vector<StepId> stepsOf(const TablesSituation& situation);

// One step worked from `values` (the figures of the steps it takes): its value and the
// rule it uses, said with those figures. Refused where they cannot enter its table.
struct WorkedStep {
    long long value = 0;
    std::string rule;
};
Outcome<WorkedStep> workStep(const TablesSituation& situation, StepId id, const StepValues& values);
// The steps `id` takes.
std::vector<StepId> stepInputs(const TablesSituation& situation, StepId id);

// Every step in order, each from the ones before.
Outcome<std::vector<TablesStep>> workByTables(const TablesSituation& situation);

// The command line's lines of --reduce --method tables, one step a line (stepLine).
Outcome<std::vector<std::string>> tablesMethodLines(const SightRequest& request, const StarCatalogue& catalogue);

} // namespace almanac
