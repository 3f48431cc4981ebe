// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printed tables' pages: the almanac's tables (almanac/incrementstable.h,
// altitudetables.h, reductiontable.h) as titled tables for the table printer
// (orlinde/print/tableprinter.h), every figure in the form the text export writes.
//   increments  a table a minute: its seconds 00–60 with the Sun and planets, Aries and
//               the Moon, beside them the v or d corrections 0.0–19.9 in four columns
//   altitude    the Sun by season, the stars and planets, the dip in metres and in feet
//               (critical tables: from, to, figure), the Moon by apparent altitude and
//               HP for each limb, and the additional refraction for each pressure
//   reduction   a table for each latitude and LHA: Dec 0°–89°, same name Hc d Z and
//               contrary name Hc d Z, "*" after d where the second-difference mark is
//   Polaris     three pages of twelve 10° columns of LHA Aries: a0 by the units of
//               LHA Aries 0–10, a1 by latitude, a2 by month for its 16th (the heading
//               says how it moves to the day), Polaris's azimuth by latitude
//               (almanac/polaristables.h)

#include <vector>
#include "almanac/polaristables.h"
#include "orlinde/print/tableprinter.h"

namespace orlinde {

std::vector<PrintedTable> incrementsPages();
std::vector<PrintedTable> altitudePages();
// Whole latitudes within 89°, north positive, from the first to the last either way;
// empty for any other.
std::vector<PrintedTable> reductionPages(int firstLatitude, int lastLatitude);
// The reduction tables' pages drawn a latitude at a time as printTables draws them, so
// that a range of latitudes never holds every page's text at once; false as printTables
// says, and for a latitude beyond 89°.
bool printReductionTables(platform::DrawingSurface& page, int firstLatitude, int lastLatitude,
                          const std::function<bool()>& newPage);
std::vector<PrintedTable> polarisPages(const almanac::PolarisTables& tables);
// The year's tables from the shipped star catalogue; empty for a year outside 1900–2100
// or without the catalogue.
std::vector<PrintedTable> polarisPages(int year);

} // namespace orlinde
