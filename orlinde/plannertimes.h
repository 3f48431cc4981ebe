// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The planner's times of a UT day at a place: the star time of the evening or the
// morning, and the day's events as --events prints them with the zone time beside each.
//
// The star time is the middle of the twilight between the Sun 6° and 12° below the
// horizon, when the horizon is still sharp and the brighter stars are out: in the evening
// between civil and nautical twilight's end, in the morning between nautical and civil
// twilight's beginning. A pair whose halves fall on either side of 0 h is taken from the
// days before and after, so that the middle falls in the day. Where the day has no such
// twilight (the Sun stays above 6°, never reaches 12°, or stays below 6° all day) the
// time is the Sun's lowest, its lower meridian passage, with a note saying why.

#include <optional>
#include <QString>
#include <QStringList>
#include "almanac/dayeventlines.h"
#include "almanac/dayevents.h"

namespace orlinde {

enum class Twilight { Morning, Evening };

struct StarTime {
    double utSeconds = 0.0;   // after 0 h of the day, [0, 86400)
    QString note;             // why it is not the twilight's middle; empty when it is
};

// `events` are the day's at the request's place (almanac::dayEvents); the days beside
// are worked only when a twilight straddles 0 h.
StarTime starTime(const almanac::DayEventsRequest& request, const almanac::DayEvents& events, Twilight twilight);

// The lines of almanac::dayEventLines, each event that happens followed by its zone time:
// "Sunset 18:12  (19:12 ZT)", "(00:30 ZT the next day)" where the zone's date differs.
// ZT = UT - ZD. Without a zone description, the lines alone.
QStringList plannerEventLines(const almanac::DayEventsRequest& request, const almanac::DayEvents& events,
                              std::optional<int> zoneHours);

} // namespace orlinde
