// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Dates as counts of days, for drawing a day from a range: the proleptic Gregorian
// calendar, day 0 being 1970-01-01 (H. Hinnant's days_from_civil and civil_from_days).

#include "almanac/civiltime.h"

namespace exercises {

long long dayNumber(const almanac::CivilDate& date);
almanac::CivilDate dateOfDay(long long day);

} // namespace exercises
