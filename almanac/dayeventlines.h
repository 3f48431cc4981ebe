// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "almanac/civiltime.h"
#include "almanac/dayevents.h"
#include "almanac/outcome.h"

#include <optional>
#include <string>
#include <vector>

namespace almanac {

// A day's events asked for at a place.
struct DayEventsRequest {
    CivilDate date;
    double latitudeDegrees = 0.0;       // north positive
    double longitudeEastDegrees = 0.0;  // east positive
};

// The option texts as the command line gives them, unparsed; absent when not given.
struct DayEventsOptionTexts {
    std::optional<std::string> date, lat, lon;
};

// Needs all three: --date YYYY-MM-DD, --lat (N or S), --lon (E or W).
Outcome<DayEventsRequest> parseDayEventsRequest(const DayEventsOptionTexts& texts);

// "E 0 00.0", "W 24 23.6": east positive; a figure that rounds to zero is east.
std::string formatLongitude(double degreesEast);

// An event as printed: "HH:MM" UT, or its word ("always up", "never up", "all night",
// "none").
std::string formatDayEvent(const DayEvent& event);

// The lines, one a line and always in this order: Date, Lat, Lon, Nautical twilight
// begins, Civil twilight begins, Sunrise, Sun meridian passage, Sun altitude at meridian
// passage (the geocentric Hc of the centre, "none" without a passage), Sunset, Civil
// twilight ends, Nautical twilight ends, Moonrise, Moon meridian passage, Moonset, Moon
// illuminated (whole per cent at 12:00 UT, "95 %").
std::vector<std::string> dayEventLines(const DayEventsRequest& request, const DayEvents& events);

// The request worked and printed, or why not.
Outcome<std::vector<std::string>> dayEventLines(const DayEventsRequest& request);

} // namespace almanac
