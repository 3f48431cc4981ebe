// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/dailyevents.h"

#include "almanac/ephemeris.h"

#include <cmath>

namespace almanac {

namespace {

// Finds the twilights, risings, settings and meridian passages of one day by searching the hourly
// tracks for the moment an altitude or a GHA crosses its mark. The altitude functions have their
// horizon already subtracted, so a crossing is a zero. eventOf and eventAt then turn the hour
// found into a time and a minute of the day, or into a word when there is none. Hours count from 0
// h of the tracks' first day.
constexpr double degToRad = 3.14159265358979323846 / 180.0;
constexpr double halfMinuteHours = 30.0 / 3600.0;

// Starting half a minute early gives a time that rounds to 00:00 to the day that prints it. Day 1
// runs from 23.9917 h to 47.9917 h.
double dayStart(int day) { return double(day) * 24.0 - halfMinuteHours; }
double dayEnd(int day) { return double(day + 1) * 24.0 - halfMinuteHours; }

// Degrees of the body's centre above the horizon at Greenwich, geocentric.
double altitude(const HourlyTrack& b, double sinPhi, double cosPhi, double hours)
{
    const double dec = b.interpolate(b.dec, hours) * degToRad;
    const double lha = b.interpolate(b.gha, hours) * degToRad;
    const double s = sinPhi * std::sin(dec) + cosPhi * std::cos(dec) * std::cos(lha);
    // Rounding can carry the sine just past 1, where asin would give NaN.
    return std::asin(s < -1.0 ? -1.0 : s > 1.0 ? 1.0 : s) / degToRad;
}

DayEvent eventAt(double hours, int day)
{
    DayEvent e;
    e.state = EventState::At;
    // Slightly negative in the half minute before 0 h: 23.995 h on day 1 is -18 s, which rounds to
    // minute 0.
    e.utSeconds = (hours - double(day) * 24.0) * 3600.0;
    const long minute = std::lround(e.utSeconds / 60.0);
    // Exactly -30 s would round to -1 and 86370 s to 1440, so both edges are held inside the day.
    e.minute = int(minute < 0 ? 0 : minute > 1439 ? 1439 : minute);
    return e;
}

DayEvent eventOf(const HourlyCrossing& c, int day, EventState above, EventState below)
{
    if (c.at)
        return eventAt(*c.at, day);
    DayEvent e;
    e.state = c.alwaysAbove ? above : c.alwaysBelow ? below : EventState::None;
    return e;
}

} // namespace

SunEvents sunEventsOfDay(const DaySky& sky, double latitudeDegrees, int day)
{
    const double sinPhi = std::sin(latitudeDegrees * degToRad), cosPhi = std::cos(latitudeDegrees * degToRad);
    SunEvents e;
    // Each row pairs an altitude with the words for a Sun that stays above or below it and the two
    // events it fills. Staying above -12° all day means twilight all night, while staying below
    // means none.
    const struct {
        double altitude;
        EventState above, below;
        DayEvent SunEvents::*up;
        DayEvent SunEvents::*down;
    } kinds[] = {
        {-12.0, EventState::AllNight, EventState::None, &SunEvents::nauticalTwilightBegins,
         &SunEvents::nauticalTwilightEnds},
        {-6.0, EventState::AllNight, EventState::None, &SunEvents::civilTwilightBegins, &SunEvents::civilTwilightEnds},
        {-50.0 / 60.0, EventState::AlwaysUp, EventState::NeverUp, &SunEvents::sunrise, &SunEvents::sunset},
    };
    for (const auto& k : kinds) {
        const auto f = [&](double t) { return altitude(sky.sun, sinPhi, cosPhi, t) - k.altitude; };
        e.*k.up = eventOf(firstHourlyCrossing(f, dayStart(day), dayEnd(day), true), day, k.above, k.below);
        e.*k.down = eventOf(firstHourlyCrossing(f, dayStart(day), dayEnd(day), false), day, k.above, k.below);
    }
    return e;
}

MoonEvents moonEventsOfDay(const DaySky& sky, double latitudeDegrees, int day)
{
    const double sinPhi = std::sin(latitudeDegrees * degToRad), cosPhi = std::cos(latitudeDegrees * degToRad);
    // The upper limb on the sea horizon: −34′ − SD + HP, from the distance of the moment.
    const auto f = [&](double t) {
        const double km = sky.moon.interpolate(sky.moon.km, t);
        // At 384400 km HP is about 57′ and SD about 15.5′, so this comes to about +7.5′: the
        // Moon's centre is above the geocentric horizon at moonrise, where the Sun's is below it.
        const double horizon = -34.0 / 60.0 + (std::asin(earthEquatorialRadiusKm / km) - std::asin(moonRadiusKm / km)) / degToRad;
        return altitude(sky.moon, sinPhi, cosPhi, t) - horizon;
    };
    MoonEvents m;
    m.moonrise = eventOf(firstHourlyCrossing(f, dayStart(day), dayEnd(day), true), day, EventState::AlwaysUp,
                         EventState::NeverUp);
    m.moonset = eventOf(firstHourlyCrossing(f, dayStart(day), dayEnd(day), false), day, EventState::AlwaysUp,
                        EventState::NeverUp);
    return m;
}

DayEvent passageOfDay(const HourlyTrack& track, double meridianDegrees, int day)
{
    const std::optional<double> at = meridianPassageHours(track, meridianDegrees, dayStart(day), dayEnd(day));
    return at ? eventAt(*at, day) : DayEvent{};
}

std::optional<int> minuteOf(const DayEvent& event)
{
    if (event.state != EventState::At)
        return std::nullopt;
    return event.minute;
}

} // namespace almanac
