// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/dailypages.h"

#include "almanac/body.h"
#include "almanac/dailyevents.h"
#include "almanac/deltat.h"
#include "almanac/ephemerisframe.h"
#include "almanac/hourlytrack.h"
#include "almanac/magnitude.h"
#include "almanac/moonage.h"
#include "almanac/skyframe.h"
#include "almanac/solarsystem.h"
#include "almanac/theorysamples.h"

#include <erfa.h>
#include <erfam.h>

#include <algorithm>
#include <cmath>

namespace almanac {

// Works out the figures of the daily pages, an opening of one to three days at a time. workTracks
// samples the bodies hour by hour; the hourly rows, feet, passages and rise and set events are
// then read from those tracks, which must reach as far as the last reader looks. dailyOpenings
// splits a longer run into openings and takes each one's next-day Moon minutes from the first day
// of the one after. A single or last opening works that extra day itself. The Sun and Moon events
// follow the order of the latitudes below.
const std::array<int, dailyPageLatitudeCount> dailyPageLatitudes = {
    72, 70, 68, 66, 64, 62, 60, 58, 56, 54, 52, 50, 45, 40, 35, 30,
    20, 10, 0, -10, -20, -30, -35, -40, -45, -50, -52, -54, -56, -58, -60};

namespace {

// In the order of DailyPlanet: tracks, SHAs and feet are matched to their planets by index alone.
constexpr BodyKind planetKinds[dailyPlanetCount] = {BodyKind::Venus, BodyKind::Mars, BodyKind::Jupiter,
                                                    BodyKind::Saturn};
constexpr double planetHourlyGha = 15.0;
constexpr double radToDeg = 180.0 / ERFA_DPI;
// The Moon's v is the excess over this hourly motion, 14°19′; a planet's is the excess over 15°.
constexpr double moonHourlyGha = 14.0 + 19.0 / 60.0;

double minutesOf(double degrees) { return degrees * 60.0; }

// The tracks of one opening, from one frame an hour: every body over the opening's hours
// (0 h of the first day to 24 h of the last), the Sun an hour either side for the events
// at the days' edges, and the Moon and the Earth's turn a day further for the next day's
// rise and set.
struct OpeningTracks {
    // Hours count from 0 h of the opening's first day, so -1 is 23 h of the day before.
    HourlyTrack aries, sun, moon;
    std::array<HourlyTrack, dailyPlanetCount> planets;
    std::vector<StarPlace> stars;
    std::array<double, dailyPlanetCount> planetSha{};
};

double wrapped360(double degrees)
{
    // fmod keeps the sign of its argument: -30 stays -30 and is lifted to 330, while 725 becomes
    // 5.
    const double r = std::fmod(degrees, 360.0);
    return r < 0.0 ? r + 360.0 : r;
}

// A body's GHA (unwrapped by the track), declination and distance in the hour's frame.
void appendPlace(HourlyTrack& track, BodyKind kind, const SkyFrame& frame, const TheorySamples* samples)
{
    double ra = 0.0, dec = 0.0, km = 0.0;
    apparentPlace(kind, frame, ra, dec, km, samples);
    // The hour angle is the sidereal time less the right ascension, which eraAnp brings into 0 to
    // 2π.
    track.append(eraAnp(frame.gast - ra) * radToDeg, dec * radToDeg, km);
}

// Whether an opening works its last day's next day (for the Moon's events that fall on
// it), or leaves that to the opening that follows.
enum class NextDay { Worked, FromNextOpening };

OpeningTracks workTracks(double jd0, int days, int starsHour, const StarCatalogue& catalogue, NextDay nextDay)
{
    OpeningTracks t;
    const int lastHour = days * 24;
    // A three-day opening ends at hour 72, so the Moon runs to 97 when the next day is worked and
    // to 73 when it is not. The last sample lies beyond the end of the last day searched.
    const int lastMoonHour = lastHour + (nextDay == NextDay::Worked ? 25 : 1);
    // These three begin an hour early because a day's window opens 30 s before 0 h. Each firstHour
    // must agree with the first hour appended in the loop below.
    t.aries.firstHour = t.sun.firstHour = t.moon.firstHour = -1;
    for (HourlyTrack& p : t.planets)
        p.firstHour = 0;
    // The series over the TT of those hours, from a light time (Saturn's, under 0.07 d) before.
    const double deltaT = deltaTSeconds(decimalYear(jd0)) / 86400.0;
    // The margins are in days: an hour for the early start, 0.1 for the light time and 0.01 to
    // spare at the end. One ΔT serves the whole opening, as it hardly changes in a few days.
    const double firstTt = jd0 - 1.0 / 24.0 + deltaT - 0.1, lastTt = jd0 + double(lastMoonHour) / 24.0 + deltaT + 0.01;
    const TheorySamples moonSeries(BodyKind::Moon, firstTt, lastTt);
    // Filled completely before the loop below takes pointers to its elements, since a growing
    // vector would move them.
    std::vector<TheorySamples> planetSeries;
    for (BodyKind kind : planetKinds)
        planetSeries.emplace_back(kind, firstTt, jd0 + double(lastHour) / 24.0 + deltaT + 0.01);

    for (int hour = -1; hour <= lastMoonHour; ++hour) {
        // One frame serves all the bodies of the hour. Three days need 99 of them with the next
        // day worked, 75 without.
        const SkyFrame frame = skyFrameAt(jd0, double(hour) / 24.0);
        appendPlace(t.moon, BodyKind::Moon, frame, &moonSeries);
        // Aries has only a GHA, the sidereal time itself; the zeros fill the places of declination
        // and distance.
        t.aries.append(frame.gast * radToDeg, 0.0, 0.0);
        if (hour <= lastHour + 1)
            appendPlace(t.sun, BodyKind::Sun, frame, nullptr);
        // The planets are read only from 0 h of the first day to 24 h of the last; that closing
        // midnight is needed for the mean motions over a day.
        if (hour < 0 || hour > lastHour)
            continue;
        for (std::size_t p = 0; p < t.planets.size(); ++p) {
            appendPlace(t.planets[p], planetKinds[p], frame, &planetSeries[p]);
            // Both tracks must already hold this hour, so Aries is appended before the planets.
            if (hour == starsHour)
                t.planetSha[p] = wrapped360(t.planets[p].ghaAt(hour) - t.aries.ghaAt(hour));
        }
        // The stars shift so little within an opening that one place, at noon of the middle day,
        // serves all its days.
        if (hour != starsHour)
            continue;
        for (std::size_t s = 0; s < catalogue.stars.size(); ++s) {
            // From here on a star's position in the opening's list can differ from its catalogue
            // index, so the Body below is built from the index.
            if (catalogue.stars[s].name == "Polaris")
                continue;
            const AlmanacEntry e = almanacEntryInFrame(Body{BodyKind::Star, int(s)}, frame, catalogue);
            t.stars.push_back({catalogue.stars[s].name, e.shaDegrees.value_or(0.0), e.decDegrees});
        }
    }
    return t;
}

// The Sun's GHA less the mean Sun's (180° at 0 h, 15° an hour), in (−180°, 180°], as
// seconds of time.
double equationOfTimeSeconds(double ghaSun, int utHour)
{
    // A degree is 240 s of time. At 12 h a GHA of 1° gives 1 - 180 - 180 = -359, which remainder
    // brings to 1, hence +240 s. It also drops the whole turns of an unwrapped GHA.
    return std::remainder(ghaSun - 180.0 - 15.0 * double(utHour), 360.0) * 240.0;
}

void fillHours(DailyDay& day, int dayIndex, const OpeningTracks& t)
{
    for (int h = 0; h < 24; ++h) {
        const int hour = dayIndex * 24 + h;
        DailyHour& row = day.hours[std::size_t(h)];
        row.ghaAries = wrapped360(t.aries.ghaAt(hour));
        for (std::size_t p = 0; p < t.planets.size(); ++p)
            row.planets[p] = {wrapped360(t.planets[p].ghaAt(hour)), t.planets[p].decAt(hour)};
        row.sun = {wrapped360(t.sun.ghaAt(hour)), t.sun.decAt(hour)};
        row.moon.gha = wrapped360(t.moon.ghaAt(hour));
        row.moon.dec = t.moon.decAt(hour);
        // The difference needs unwrapped angles, or the step through 360° would come out negative.
        // A motion of 14.5° gives v = 11.0′. At 23 h the next midnight's sample is read.
        row.moon.v = minutesOf(t.moon.ghaAt(hour + 1) - t.moon.ghaAt(hour) - moonHourlyGha);
        row.moon.d = minutesOf(t.moon.decAt(hour + 1) - t.moon.decAt(hour));
        row.moon.hp = minutesOf(std::asin(earthEquatorialRadiusKm / t.moon.kmAt(hour)) * 180.0 / ERFA_DPI);
    }
    const int noon = dayIndex * 24 + 12;
    // The distance at noon stands for the whole day in both semi-diameters.
    day.sunSd = minutesOf(std::asin(sunRadiusKm / t.sun.kmAt(noon)) * 180.0 / ERFA_DPI);
    day.moonSd = minutesOf(std::asin(moonRadiusKm / t.moon.kmAt(noon)) * 180.0 / ERFA_DPI);
    // The mean hourly change from midnight to midnight, not the change at one hour.
    day.sunD = minutesOf(t.sun.decAt(dayIndex * 24 + 24) - t.sun.decAt(dayIndex * 24)) / 24.0;
    day.equationOfTime00 = equationOfTimeSeconds(t.sun.ghaAt(dayIndex * 24), 0);
    day.equationOfTime12 = equationOfTimeSeconds(t.sun.ghaAt(noon), 12);
}

} // namespace

const char* dailyPlanetName(DailyPlanet planet)
{
    switch (planet) {
    case DailyPlanet::Venus: return "Venus";
    case DailyPlanet::Mars: return "Mars";
    case DailyPlanet::Jupiter: return "Jupiter";
    case DailyPlanet::Saturn: return "Saturn";
    }
    return "";
}

CivilDate dateAfter(const CivilDate& date, int count)
{
    int year = 0, month = 0, day = 0;
    double fraction = 0.0;
    // Counting in Julian days takes care of month ends and leap years: 2027-12-31 and 1 give
    // 2028-01-01. The result may fall outside the almanac's range, so callers check it with
    // dateProblem.
    eraJd2cal(julianDayAt0h(date) + double(count), 0.0, &year, &month, &day, &fraction);
    return CivilDate{year, month, day};
}

namespace {

Outcome<DailyOpening> workOpening(const CivilDate& first, int days, const StarCatalogue& catalogue, NextDay nextDay,
                                  NewMoonSearch& newMoon)
{
    using Result = Outcome<DailyOpening>;
    if (days < 1 || days > daysInOpening)
        return Result::refused("an opening holds one to three days");
    if (std::string problem = dateProblem(first); !problem.empty())
        return Result::refused(problem);
    // With the first and last days in range, those between them are too.
    if (std::string problem = dateProblem(dateAfter(first, days - 1)); !problem.empty())
        return Result::refused(problem);

    DailyOpening o;
    // One day gives index 0; two and three days both give 1.
    o.middle = std::size_t(days / 2);
    const int middle = int(o.middle);
    const double jd0 = julianDayAt0h(first);
    const OpeningTracks t = workTracks(jd0, days, middle * 24 + 12, catalogue, nextDay);

    o.days.resize(std::size_t(days));
    for (int d = 0; d < days; ++d) {
        DailyDay& day = o.days[std::size_t(d)];
        day.date = dateAfter(first, d);
        fillHours(day, d, t);
    }

    // The middle day's feet.
    const Instant middleNoon{o.days[o.middle].date, 43200.0};
    for (std::size_t p = 0; p < t.planets.size(); ++p) {
        const HourlyTrack& track = t.planets[p];
        PlanetFoot& foot = o.planets[p];
        // The mean over the day: a GHA that gains 360.4° gives 21624′ / 24 - 900′ = 1.0′. It is
        // negative for a planet that falls behind 15° an hour.
        foot.v = minutesOf(track.ghaAt(middle * 24 + 24) - track.ghaAt(middle * 24)) / 24.0 - minutesOf(planetHourlyGha);
        foot.d = minutesOf(track.decAt(middle * 24 + 24) - track.decAt(middle * 24)) / 24.0;
        foot.magnitude = visualMagnitude(Body{planetKinds[p], -1}, middleNoon, catalogue);
        foot.sha = t.planetSha[p];
        foot.meridianPassage = passageOfDay(track, 0.0, middle);
    }
    o.ariesMeridianPassage = passageOfDay(t.aries, 0.0, middle);
    o.stars = t.stars;

    const DaySky sky{t.sun, t.moon, t.aries};
    for (std::size_t k = 0; k < dailyPageLatitudes.size(); ++k)
        o.sun[k] = sunEventsOfDay(sky, dailyPageLatitudes[k], middle);
    // Each day's Moon, with the day after the last for the rises and sets that fall on
    // the next day.
    for (int d = 0; d < days; ++d) {
        DailyDay& day = o.days[std::size_t(d)];
        day.sunMeridianPassage = passageOfDay(t.sun, 0.0, d);
        day.moonUpperPassage = passageOfDay(t.moon, 0.0, d);
        day.moonLowerPassage = passageOfDay(t.moon, 180.0, d);
        // Inside the opening the following day is in the tracks already; after the last day it is
        // there only if it was worked.
        const bool nextDayWorked = d + 1 < days || nextDay == NextDay::Worked;
        const MoonPhase phase = moonPhaseAt(sky, jd0, double(d * 24 + 12), newMoon);
        day.moonAgeDays = phase.ageDays;
        day.moonIlluminatedFraction = phase.illuminatedFraction;
        // Leaves the next-day minutes unset; takeNextDay fills them once the following opening
        // exists.
        if (!nextDayWorked) {
            for (std::size_t k = 0; k < dailyPageLatitudes.size(); ++k)
                day.moon[k] = moonEventsOfDay(sky, dailyPageLatitudes[k], d);
            continue;
        }
        // The Moon passes some 50 minutes later each day, so a passage at 23:50 is followed by one
        // near 00:40 two dates on, and the day between has none.
        if (day.moonUpperPassage.state != EventState::At)
            day.moonUpperNextDayMinute = minuteOf(passageOfDay(t.moon, 0.0, d + 1));
        if (day.moonLowerPassage.state != EventState::At)
            day.moonLowerNextDayMinute = minuteOf(passageOfDay(t.moon, 180.0, d + 1));
        for (std::size_t k = 0; k < dailyPageLatitudes.size(); ++k) {
            MoonEvents& m = day.moon[k];
            m = moonEventsOfDay(sky, dailyPageLatitudes[k], d);
            // The next day is searched only when an event is missing. A Moon that is up or down
            // all day has its own word, not None, and gets no next-day minute.
            if (m.moonrise.state == EventState::None || m.moonset.state == EventState::None) {
                const MoonEvents next = moonEventsOfDay(sky, dailyPageLatitudes[k], d + 1);
                if (m.moonrise.state == EventState::None)
                    m.moonriseNextDayMinute = minuteOf(next.moonrise);
                if (m.moonset.state == EventState::None)
                    m.moonsetNextDayMinute = minuteOf(next.moonset);
            }
        }
    }
    return Result::ok(std::move(o));
}

// The last day's Moon events and passages that fall on the next day, from the next
// opening's first day.
void takeNextDay(DailyDay& last, const DailyDay& next)
{
    // Applies the same tests as workOpening does for its inner days, so `next` must be the day
    // right after `last`, with its events already worked.
    for (std::size_t k = 0; k < last.moon.size(); ++k) {
        MoonEvents& m = last.moon[k];
        if (m.moonrise.state == EventState::None)
            m.moonriseNextDayMinute = minuteOf(next.moon[k].moonrise);
        if (m.moonset.state == EventState::None)
            m.moonsetNextDayMinute = minuteOf(next.moon[k].moonset);
    }
    if (last.moonUpperPassage.state != EventState::At)
        last.moonUpperNextDayMinute = minuteOf(next.moonUpperPassage);
    if (last.moonLowerPassage.state != EventState::At)
        last.moonLowerNextDayMinute = minuteOf(next.moonLowerPassage);
}

} // namespace

Outcome<DailyOpening> dailyOpening(const CivilDate& first, int days, const StarCatalogue& catalogue)
{
    NewMoonSearch newMoon;
    return workOpening(first, days, catalogue, NextDay::Worked, newMoon);
}

Outcome<std::vector<DailyOpening>> dailyOpenings(const CivilDate& first, int days, const StarCatalogue& catalogue)
{
    using Result = Outcome<std::vector<DailyOpening>>;
    // Tested first, so that the date arithmetic and the reserve below work with a positive count.
    if (days < 1 || days > mostDailyPageDays)
        return Result::refused("the pages are made for 1 to " + std::to_string(mostDailyPageDays) + " days");
    // Refuses a run that leaves the almanac's range before any opening is worked.
    for (const CivilDate& day : {first, dateAfter(first, days - 1)})
        if (std::string problem = dateProblem(day); !problem.empty())
            return Result::refused(problem);
    std::vector<DailyOpening> openings;
    // Rounded up: 7 days need (7 + 2) / 3 = 3 openings.
    openings.reserve(std::size_t((days + daysInOpening - 1) / daysInOpening));
    // Consecutive openings share what they both need: the day after an opening is the
    // next one's first, and the new moon before it is usually the next one's too.
    NewMoonSearch newMoon;
    for (int d = 0; d < days; d += daysInOpening) {
        // For 7 days d is 0, 3 and 6, and only the one-day opening at 6 works its own next day.
        const bool last = d + daysInOpening >= days;
        auto o = workOpening(dateAfter(first, d), std::min(daysInOpening, days - d), catalogue,
                             last ? NextDay::Worked : NextDay::FromNextOpening, newMoon);
        if (!o)
            return Result::refused(o.error);
        // Has to come before the push below, which moves the new opening's days away.
        if (!openings.empty())
            takeNextDay(openings.back().days.back(), o->days.front());
        openings.push_back(*std::move(o));
    }
    return Result::ok(std::move(openings));
}

} // namespace almanac
