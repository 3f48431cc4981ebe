// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "almanac/civiltime.h"
#include "almanac/outcome.h"

#include <optional>

namespace almanac {

// The events of one UT day at a place, as the nautical almanac defines them. Altitudes
// are geocentric, of the body's centre:
//   sunrise, sunset            −50′ (the upper limb on the sea horizon of an observer at
//                               sea level: 34′ of refraction and 16′ of semi-diameter)
//   civil, nautical twilight   −6°, −12°
//   moonrise, moonset          −34′ − SD + HP, with the Moon's SD and HP of that moment
//   meridian passage           the upper transit, LHA = 0
// Begins and rise are the body going up through the altitude, ends and set going down;
// the first of each in the day is given. An event belongs to the day whose minute it
// rounds to: one at 23:59:40 is the next day's 00:00.

enum class EventState {
    At,        // the event happens, at `minute`
    AlwaysUp,  // the body stays above the altitude all day (rise and set, Sun and Moon)
    NeverUp,   // the body stays below it all day (rise and set)
    AllNight,  // twilight: the Sun never sinks to that depression
    None,      // twilight: the Sun never rises to it; or the event falls on no minute of
               // the day while the body does cross the altitude on others
};

struct DayEvent {
    EventState state = EventState::None;
    int minute = 0;          // of the UT day, 0 to 1439, when At
    double utSeconds = 0.0;  // unrounded, when At; may be up to 30 s before 0 h
};

struct DayEvents {
    DayEvent nauticalTwilightBegins, civilTwilightBegins, sunrise, sunMeridianPassage;
    // The geocentric Hc of the Sun's centre at its meridian passage, degrees; absent
    // when there is no passage that day.
    std::optional<double> sunAltitudeAtMeridianPassage;
    DayEvent sunset, civilTwilightEnds, nauticalTwilightEnds;
    DayEvent moonrise, moonMeridianPassage, moonset;
    double moonIlluminatedFraction = 0.0; // at 12:00 UT, 0 to 1
};

// Latitude north and longitude east positive, degrees. Refuses a date the almanac does
// not cover, a latitude beyond 90° and a longitude beyond 180°. The Sun and the Moon are
// computed at seven instants 6 h apart from 6 h before the day to 6 h after it and
// interpolated between (cubic, within 1e-6° here); with the Sun's Hc at its passage that
// is 15 evaluations of the almanac a day.
Outcome<DayEvents> dayEvents(double latitudeDegrees, double longitudeEastDegrees, const CivilDate& date);

} // namespace almanac
