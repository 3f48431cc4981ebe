// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/dayeventlines.h"

#include "almanac/almanactext.h"
#include "almanac/angleinput.h"

#include <cmath>
#include <cstdio>

namespace almanac {

// Turns the command line's option texts into a request for one day's events at a place, and the
// computed events into printed lines. Parsing refuses at the first bad text, in the order date,
// latitude, longitude, and passes that parser's message on unchanged. The one-argument
// dayEventLines runs dayEvents and hands its result to the two-argument one, which only formats.
// No state is kept between calls.
Outcome<DayEventsRequest> parseDayEventsRequest(const DayEventsOptionTexts& t)
{
    using Result = Outcome<DayEventsRequest>;
    if (!t.date || !t.lat || !t.lon)
        return Result::refused("the events of the day need --date, --lat and --lon");
    DayEventsRequest r;
    const auto date = parseDate(*t.date);
    if (!date)
        return Result::refused(date.error);
    const auto lat = parseNorthSouth(*t.lat, "latitude");
    if (!lat)
        return Result::refused(lat.error);
    const auto lon = parseEastWest(*t.lon, "longitude");
    if (!lon)
        return Result::refused(lon.error);
    r.date = *date;
    r.latitudeDegrees = *lat;
    r.longitudeEastDegrees = *lon;
    return Result::ok(r);
}

std::string formatLongitude(double degreesEast)
{
    // The declination's form, its hemisphere letters read as east and west.
    std::string text = formatDeclination(degreesEast);
    // Only the leading letter changes, so degrees and minutes keep the declination's layout:
    // -24.3933 comes as "S 24 23.6" and leaves as "W 24 23.6".
    if (!text.empty() && (text[0] == 'N' || text[0] == 'S'))
        text[0] = text[0] == 'N' ? 'E' : 'W';
    return text;
}

std::string formatDayEvent(const DayEvent& event)
{
    switch (event.state) {
    case EventState::At: {
        char buf[16];
        // The minute counts from 0 h UT, so 754 prints as 12:34 and the last, 1439, as 23:59.
        std::snprintf(buf, sizeof buf, "%02d:%02d", event.minute / 60, event.minute % 60);
        return buf;
    }
    case EventState::AlwaysUp: return "always up";
    case EventState::NeverUp: return "never up";
    case EventState::AllNight: return "all night";
    // Leaves the switch for the shared return below, which also gives a default-constructed event
    // its word.
    case EventState::None: break;
    }
    return "none";
}

std::vector<std::string> dayEventLines(const DayEventsRequest& r, const DayEvents& e)
{
    // Clamped before scaling so that rounding error in the fraction cannot print below 0 or above
    // 100; 0.954 gives 95, and 0.996 already gives 100.
    const long percent = std::lround(std::fmin(std::fmax(e.moonIlluminatedFraction, 0.0), 1.0) * 100.0);
    return {
        "Date " + formatDate(r.date),
        "Lat " + formatDeclination(r.latitudeDegrees),
        "Lon " + formatLongitude(r.longitudeEastDegrees),
        "Nautical twilight begins " + formatDayEvent(e.nauticalTwilightBegins),
        "Civil twilight begins " + formatDayEvent(e.civilTwilightBegins),
        "Sunrise " + formatDayEvent(e.sunrise),
        "Sun meridian passage " + formatDayEvent(e.sunMeridianPassage),
        "Sun altitude at meridian passage "
            + (e.sunAltitudeAtMeridianPassage ? formatDegreesMinutes(*e.sunAltitudeAtMeridianPassage)
                                              : std::string("none")),
        "Sunset " + formatDayEvent(e.sunset),
        "Civil twilight ends " + formatDayEvent(e.civilTwilightEnds),
        "Nautical twilight ends " + formatDayEvent(e.nauticalTwilightEnds),
        "Moonrise " + formatDayEvent(e.moonrise),
        "Moon meridian passage " + formatDayEvent(e.moonMeridianPassage),
        "Moonset " + formatDayEvent(e.moonset),
        "Moon illuminated " + std::to_string(percent) + " %",
    };
}

Outcome<std::vector<std::string>> dayEventLines(const DayEventsRequest& request)
{
    const auto events = dayEvents(request.latitudeDegrees, request.longitudeEastDegrees, request.date);
    // A request that parsed can still be refused here, for instance for a date the almanac does
    // not cover.
    if (!events)
        return Outcome<std::vector<std::string>>::refused(events.error);
    return Outcome<std::vector<std::string>>::ok(dayEventLines(request, *events));
}

} // namespace almanac
