// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Internal to the almanac: the daily pages' events of a day at a latitude of the
// Greenwich meridian, from the bodies' hourly places (hourlytrack.h). The altitudes and
// the rules of a day are the events of the day's (dayevents.h); day k runs from 30 s
// before k × 24 h to 30 s before (k + 1) × 24 h of the tracks' hours.

#include "almanac/dailypages.h"
#include "almanac/hourlytrack.h"

namespace almanac {

struct DaySky {
    const HourlyTrack& sun;
    const HourlyTrack& moon;
    const HourlyTrack& aries;
};

SunEvents sunEventsOfDay(const DaySky& sky, double latitudeDegrees, int day);
MoonEvents moonEventsOfDay(const DaySky& sky, double latitudeDegrees, int day);
// The first passage of the day of the track's GHA through `meridianDegrees` (0 upper,
// 180 lower); None when the day has none.
DayEvent passageOfDay(const HourlyTrack& track, double meridianDegrees, int day);
// The minute of an event that happens; none for a word.
std::optional<int> minuteOf(const DayEvent& event);

} // namespace almanac
