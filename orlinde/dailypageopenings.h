// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The daily pages' openings (almanac/dailypages.h) of the days asked for, with the star
// catalogue that ships beside the program (orlinde/sightcatalogue.h).

#include <vector>
#include <QDate>
#include "almanac/dailypages.h"
#include "almanac/outcome.h"

namespace orlinde {

// Openings of three days from `from` for `days` days, the last one short when `days` is
// not a multiple of three. Refuses an invalid date, a day outside 1900-2100, a count
// outside 1 to almanac::mostDailyPageDays and a catalogue that cannot be read.
almanac::Outcome<std::vector<almanac::DailyOpening>> dailyPageOpenings(const QDate& from, int days);

} // namespace orlinde
