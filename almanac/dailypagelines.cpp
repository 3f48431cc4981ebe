// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/dailypagelines.h"

#include "almanac/almanactext.h"
#include "almanac/dayeventlines.h"

#include <cmath>
#include <cstdio>

namespace almanac {

namespace {

// Writes the daily pages as tab-separated text, one figure a line. dailyPagesText walks the
// openings and calls one function for each block of figures, and the order of those calls is the
// order of the output. The blocks all add their lines through one Lines object, which appends to a
// string it does not own, so that string must outlive it. Figures of the middle day are written
// once an opening, the others for each of its days.
class Lines {
public:
    explicit Lines(std::string& out) : out_(out) {}
    void add(const CivilDate& date, int hour, const std::string& what, const char* quantity, const std::string& value)
    {
        out_ += formatDate(date);
        out_ += '\t';
        if (hour >= 0) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "%02d", hour);
            out_ += buf;
        }
        out_ += '\t';
        out_ += what;
        out_ += '\t';
        out_ += quantity;
        out_ += '\t';
        out_ += value;
        out_ += '\n';
    }

private:
    std::string& out_;
};

// Leaves the hour field empty but keeps its tab, so the line still has five fields.
constexpr int noHour = -1;

void hourLines(Lines& lines, const DailyDay& day)
{
    for (int h = 0; h < 24; ++h) {
        const DailyHour& r = day.hours[std::size_t(h)];
        lines.add(day.date, h, "Aries", "GHA", formatAngle360(r.ghaAries));
        for (int p = 0; p < dailyPlanetCount; ++p) {
            const std::string name = dailyPlanetName(DailyPlanet(p));
            lines.add(day.date, h, name, "GHA", formatAngle360(r.planets[std::size_t(p)].gha));
            lines.add(day.date, h, name, "Dec", formatDeclination(r.planets[std::size_t(p)].dec));
        }
        lines.add(day.date, h, "Sun", "GHA", formatAngle360(r.sun.gha));
        lines.add(day.date, h, "Sun", "Dec", formatDeclination(r.sun.dec));
        lines.add(day.date, h, "Moon", "GHA", formatAngle360(r.moon.gha));
        lines.add(day.date, h, "Moon", "v", formatMinutes(r.moon.v));
        lines.add(day.date, h, "Moon", "Dec", formatDeclination(r.moon.dec));
        // Printed as a size only; the declinations of neighbouring hours show which way it goes.
        lines.add(day.date, h, "Moon", "d", formatMinutes(std::fabs(r.moon.d)));
        lines.add(day.date, h, "Moon", "HP", formatMinutes(r.moon.hp));
    }
}

void middleDayLines(Lines& lines, const DailyOpening& o)
{
    // The opening must have at least one day here; dailyPagesText skips an empty one before
    // calling.
    const CivilDate& date = o.days[o.middle].date;
    for (int p = 0; p < dailyPlanetCount; ++p) {
        const PlanetFoot& f = o.planets[std::size_t(p)];
        const std::string name = dailyPlanetName(DailyPlanet(p));
        lines.add(date, noHour, name, "v", formatMinutes(f.v));
        lines.add(date, noHour, name, "d", formatMinutes(std::fabs(f.d)));
        // formatMinutes serves as a plain one-decimal format for the magnitude. A planet without
        // one keeps its line, so the number of lines does not depend on it.
        lines.add(date, noHour, name, "Mag", f.magnitude ? formatMinutes(*f.magnitude) : std::string("none"));
        lines.add(date, noHour, name, "SHA", formatAngle360(f.sha));
        lines.add(date, noHour, name, "Meridian passage", formatDayEvent(f.meridianPassage));
    }
    lines.add(date, noHour, "Aries", "Meridian passage", formatDayEvent(o.ariesMeridianPassage));
    // Openings made by dailyOpening have already left Polaris out of this list.
    for (const StarPlace& s : o.stars) {
        lines.add(date, noHour, s.name, "SHA", formatAngle360(s.sha));
        lines.add(date, noHour, s.name, "Dec", formatDeclination(s.dec));
    }
}

void dayFootLines(Lines& lines, const DailyDay& day)
{
    lines.add(day.date, noHour, "Sun", "SD", formatMinutes(day.sunSd));
    lines.add(day.date, noHour, "Sun", "d", formatMinutes(std::fabs(day.sunD)));
    lines.add(day.date, noHour, "Moon", "SD", formatMinutes(day.moonSd));
    // The hour tells the two equations of time apart; the other figures of the foot belong to the
    // whole day and leave it empty.
    lines.add(day.date, 0, "Sun", "Equation of time", formatEquationOfTime(day.equationOfTime00));
    lines.add(day.date, 12, "Sun", "Equation of time", formatEquationOfTime(day.equationOfTime12));
    lines.add(day.date, noHour, "Sun", "Sun meridian passage", formatDayEvent(day.sunMeridianPassage));
    lines.add(day.date, noHour, "Moon", "Moon meridian passage", formatDayEvent(day.moonUpperPassage));
    lines.add(day.date, noHour, "Moon", "Moon lower meridian passage", formatDayEvent(day.moonLowerPassage));
    lines.add(day.date, noHour, "Moon", "Moon age", formatMoonAge(day.moonAgeDays));
    lines.add(day.date, noHour, "Moon", "Moon illuminated", formatIlluminated(day.moonIlluminatedFraction));
}

void sunEventLines(Lines& lines, const DailyOpening& o)
{
    const CivilDate& date = o.days[o.middle].date;
    // The labels follow the events through the day, morning first, which differs from the order in
    // which sunEventsOfDay works them.
    const struct {
        const char* label;
        DayEvent SunEvents::*event;
    } kinds[] = {{"Nautical twilight begins", &SunEvents::nauticalTwilightBegins},
                 {"Civil twilight begins", &SunEvents::civilTwilightBegins},
                 {"Sunrise", &SunEvents::sunrise},
                 {"Sunset", &SunEvents::sunset},
                 {"Civil twilight ends", &SunEvents::civilTwilightEnds},
                 {"Nautical twilight ends", &SunEvents::nauticalTwilightEnds}};
    // The opening's Sun events are stored in the order of dailyPageLatitudes, so one index serves
    // both.
    for (std::size_t k = 0; k < dailyPageLatitudes.size(); ++k) {
        const std::string lat = formatLatitudeLetter(dailyPageLatitudes[k]);
        for (const auto& kind : kinds)
            lines.add(date, noHour, lat, kind.label, formatDayEvent(o.sun[k].*kind.event));
    }
}

void moonEventLines(Lines& lines, const DailyDay& day)
{
    for (std::size_t k = 0; k < dailyPageLatitudes.size(); ++k) {
        const std::string lat = formatLatitudeLetter(dailyPageLatitudes[k]);
        // Only the day's own rise and set are written; the next-day minutes kept beside them do
        // not appear in the text.
        lines.add(day.date, noHour, lat, "Moonrise", formatDayEvent(day.moon[k].moonrise));
        lines.add(day.date, noHour, lat, "Moonset", formatDayEvent(day.moon[k].moonset));
    }
}

} // namespace

std::string formatLatitudeLetter(int latitudeDegrees)
{
    // Zero counts as north: 0 gives "0N" and -35 gives "35S".
    return std::to_string(latitudeDegrees < 0 ? -latitudeDegrees : latitudeDegrees) + (latitudeDegrees < 0 ? "S" : "N");
}

std::string formatEquationOfTime(double seconds)
{
    // Tested before rounding, because lround has no defined result for NaN or for a value too
    // large for a long.
    if (!std::isfinite(seconds) || std::fabs(seconds) > 3600.0)
        return "?";
    // Rounding comes before the split, so the seconds cannot read 60: -844.6 becomes -845 and
    // prints as "-14:05". The sign is taken from the rounded value, so -0.3 prints as "+00:00".
    const long whole = std::lround(seconds);
    const long s = whole < 0 ? -whole : whole;
    char buf[48];
    std::snprintf(buf, sizeof buf, "%c%02ld:%02ld", whole < 0 ? '-' : '+', s / 60, s % 60);
    return buf;
}

std::string formatMoonAge(double days)
{
    // A lunation lasts under 30 days, so a real age fits well within this range.
    if (!std::isfinite(days) || days < 0.0 || days > 31.0)
        return "?";
    return std::to_string(int(std::floor(days)));   // within 0 to 31: the conversion is safe
}

std::string formatIlluminated(double fraction)
{
    // A fraction that is not finite counts as 0, and the rest are held to 0 to 1 before rounding:
    // 0.954 gives "95 %".
    const long percent = std::lround(std::fmin(std::fmax(std::isfinite(fraction) ? fraction : 0.0, 0.0), 1.0) * 100.0);
    return std::to_string(percent) + " %";
}

std::string dailyPagesText(const std::vector<DailyOpening>& openings)
{
    std::string out;
    Lines lines(out);
    for (const DailyOpening& o : openings) {
        if (o.days.empty())
            continue;
        // The days are gone through once for each block, not once for all blocks, so every hourly
        // line of the opening comes before its first foot line.
        for (const DailyDay& day : o.days)
            hourLines(lines, day);
        middleDayLines(lines, o);
        for (const DailyDay& day : o.days)
            dayFootLines(lines, day);
        sunEventLines(lines, o);
        for (const DailyDay& day : o.days)
            moonEventLines(lines, day);
    }
    return out;
}

} // namespace almanac
