// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "almanac/civiltime.h"
#include "almanac/dayevents.h"
#include "almanac/outcome.h"
#include "almanac/starcatalogue.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace almanac {

// The nautical almanac's daily pages: openings of up to three days from a first day.
// Angles degrees (GHA and SHA in [0, 360), declination north positive); v, d, SD and HP
// arc-minutes; times as the events of the day give them (dayevents.h), UT at Greenwich.
//   v   the excess of the hourly change of GHA over 15° 00.0′ (planets) or 14° 19.0′ (the
//       Moon), signed; d the hourly change of declination, signed (the pages print it
//       without its sign)
//   planets' v and d are the mean of the middle day (0 h to 24 h); the Moon's and the
//       Sun's d of each hour are from that hour to the next, the Sun's d a day's mean
//   the stars' and planets' SHA, the planets' magnitudes and the days' SD, age and
//       illuminated fraction are at 12 h UT of their day (the stars': the middle day)
// Every body is placed once an hour in one frame of that instant (skyframe.h); the
// risings, settings, twilights and meridian passages are found from those hourly places,
// interpolated (hourlytrack.h), never by asking the ephemeris again.

inline constexpr int daysInOpening = 3;
// Openings asked for at once: a year and more.
inline constexpr int mostDailyPageDays = 400;

inline constexpr int dailyPageLatitudeCount = 31;
// The latitudes of the events, north positive: 72° N to 60° S.
extern const std::array<int, dailyPageLatitudeCount> dailyPageLatitudes;

enum class DailyPlanet { Venus, Mars, Jupiter, Saturn };
inline constexpr int dailyPlanetCount = 4;
const char* dailyPlanetName(DailyPlanet planet);

struct HourPlace {
    double gha = 0.0, dec = 0.0;
};

struct MoonHour {
    double gha = 0.0, v = 0.0, dec = 0.0, d = 0.0, hp = 0.0;
};

struct DailyHour {
    double ghaAries = 0.0;
    std::array<HourPlace, dailyPlanetCount> planets{};
    HourPlace sun;
    MoonHour moon;
};

struct PlanetFoot {
    double v = 0.0, d = 0.0;
    std::optional<double> magnitude;
    double sha = 0.0;
    DayEvent meridianPassage;
};

struct StarPlace {
    std::string name;
    double sha = 0.0, dec = 0.0;
};

// The middle day's Sun at one latitude.
struct SunEvents {
    DayEvent nauticalTwilightBegins, civilTwilightBegins, sunrise, sunset, civilTwilightEnds, nauticalTwilightEnds;
};

// A day's Moon at one latitude. When the day has no rise (or set), the next day's first
// one, if it has one: the pages print it as a time past 24 h.
struct MoonEvents {
    DayEvent moonrise, moonset;
    std::optional<int> moonriseNextDayMinute, moonsetNextDayMinute;
};

struct DailyDay {
    CivilDate date;
    std::array<DailyHour, 24> hours{};
    double sunSd = 0.0, sunD = 0.0, moonSd = 0.0;
    // Apparent less mean solar time, seconds: positive when the Sun passes the meridian
    // before 12 h.
    double equationOfTime00 = 0.0, equationOfTime12 = 0.0;
    DayEvent sunMeridianPassage, moonUpperPassage, moonLowerPassage;
    std::optional<int> moonUpperNextDayMinute, moonLowerNextDayMinute;
    double moonAgeDays = 0.0;            // since the last new moon (ecliptic longitudes equal)
    double moonIlluminatedFraction = 0.0;
    std::array<MoonEvents, dailyPageLatitudeCount> moon{};
};

struct DailyOpening {
    std::vector<DailyDay> days;   // one to three
    std::size_t middle = 0;       // the index of the middle day: 1 of 3 or 2, 0 of 1
    DayEvent ariesMeridianPassage;   // middle day
    std::array<PlanetFoot, dailyPlanetCount> planets{};
    std::vector<StarPlace> stars;   // the catalogue's 57 navigational stars, in its order
    std::array<SunEvents, dailyPageLatitudeCount> sun{};   // middle day
};

// The opening of `days` (1 to 3) days from `first`; refuses a day outside the almanac.
// `catalogue` gives the stars (all but Polaris).
Outcome<DailyOpening> dailyOpening(const CivilDate& first, int days, const StarCatalogue& catalogue);

// Openings of three days from `first` for `days` days (1 to mostDailyPageDays), the
// last one short when `days` is not a multiple of three; refuses days outside the
// almanac or a count outside that range.
Outcome<std::vector<DailyOpening>> dailyOpenings(const CivilDate& first, int days, const StarCatalogue& catalogue);

// The date `count` days after `date` (before it, for a negative count); unchecked.
CivilDate dateAfter(const CivilDate& date, int count);

} // namespace almanac
