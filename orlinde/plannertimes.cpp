// SPDX-License-Identifier: GPL-3.0-or-later
#include "orlinde/plannertimes.h"

#include <array>
#include <cmath>
#include <optional>
#include <vector>
#include <QCoreApplication>
#include <QDate>

namespace orlinde {

namespace {

constexpr double daySeconds = 86400.0;
// The longest twilight between 6° and 12° that still pairs; longer is a polar day's.
constexpr double longestTwilightSeconds = 12 * 3600.0;


using EventMember = almanac::DayEvent almanac::DayEvents::*;

struct TwilightPair {
    EventMember first;    // the Sun at the first of the two depressions
    EventMember second;   // then at the other
};

TwilightPair pairOf(Twilight twilight)
{
    if (twilight == Twilight::Evening)
        return {&almanac::DayEvents::civilTwilightEnds, &almanac::DayEvents::nauticalTwilightEnds};
    return {&almanac::DayEvents::nauticalTwilightBegins, &almanac::DayEvents::civilTwilightBegins};
}

// An event's moment in seconds from 0 h of the day asked for, the day `offset` days away.
std::optional<double> momentOf(const almanac::DayEvent& e, int offset)
{
    if (e.state != almanac::EventState::At)
        return std::nullopt;
    return e.utSeconds + offset * daySeconds;
}

// The middle of the first pair (first, then second within the longest twilight) that
// falls in the day, among the days given (offsets -1, 0, +1; absent days left out).
std::optional<double> middleInDay(const std::array<std::optional<almanac::DayEvents>, 3>& days, TwilightPair pair)
{
    for (int a = 0; a < 3; ++a) {
        if (!days[std::size_t(a)])
            continue;
        const std::optional<double> first = momentOf(*days[std::size_t(a)].*pair.first, a - 1);
        if (!first)
            continue;
        for (int b = 0; b < 3; ++b) {
            if (!days[std::size_t(b)])
                continue;
            const std::optional<double> second = momentOf(*days[std::size_t(b)].*pair.second, b - 1);
            if (!second || *second <= *first || *second - *first > longestTwilightSeconds)
                continue;
            const double middle = (*first + *second) / 2.0;
            if (middle >= 0.0 && middle < daySeconds)
                return middle;
        }
    }
    return std::nullopt;
}

std::optional<almanac::DayEvents> eventsOn(const almanac::DayEventsRequest& r, int offset)
{
    const QDate next = QDate(r.date.year, r.date.month, r.date.day).addDays(offset);
    const almanac::CivilDate date{next.year(), next.month(), next.day()};
    // Beyond the almanac's first or last day there is no day beside.
    if (!next.isValid() || !almanac::dateProblem(date).empty())
        return std::nullopt;
    const auto events = almanac::dayEvents(r.latitudeDegrees, r.longitudeEastDegrees, date);
    if (!events)
        return std::nullopt;
    return *events;
}

// The Sun's lower meridian passage in the day: twelve hours from its upper one, or from
// the mean Sun's where the day has none.
double lowestSun(const almanac::DayEventsRequest& r, const almanac::DayEvents& e)
{
    const double upper = e.sunMeridianPassage.state == almanac::EventState::At
        ? e.sunMeridianPassage.utSeconds
        : (12.0 - r.longitudeEastDegrees / 15.0) * 3600.0;
    const double lower = std::fmod(upper + daySeconds / 2.0, daySeconds);
    return lower < 0.0 ? lower + daySeconds : lower;
}

QString noTwilightNote(const almanac::DayEvents& e, Twilight twilight)
{
    const TwilightPair pair = pairOf(twilight);
    const almanac::DayEvent& civil = twilight == Twilight::Evening ? e.*pair.first : e.*pair.second;
    const almanac::DayEvent& nautical = twilight == Twilight::Evening ? e.*pair.second : e.*pair.first;
    if (civil.state == almanac::EventState::AllNight)
        return QCoreApplication::translate("orlinde::PlannerWindow", "The Sun does not sink 6\u00b0 below the horizon this day, so there is no star time at "
                  "twilight: the time is set to the Sun's lowest.");
    if (civil.state == almanac::EventState::None)
        return QCoreApplication::translate("orlinde::PlannerWindow", "The Sun stays more than 6\u00b0 below the horizon all this day: the stars can be taken at "
                  "any time with a visible horizon; the time is set to the Sun's lowest.");
    if (nautical.state == almanac::EventState::AllNight)
        return QCoreApplication::translate("orlinde::PlannerWindow", "The Sun does not sink 12\u00b0 below the horizon this day: the time is set to the Sun's "
                  "lowest, when the sky is darkest.");
    return QCoreApplication::translate("orlinde::PlannerWindow", "This day has no such twilight: the time is set to the Sun's lowest.");
}

} // namespace

StarTime starTime(const almanac::DayEventsRequest& request, const almanac::DayEvents& events, Twilight twilight)
{
    const TwilightPair pair = pairOf(twilight);
    std::array<std::optional<almanac::DayEvents>, 3> days{std::nullopt, events, std::nullopt};
    if (const std::optional<double> middle = middleInDay(days, pair))
        return {*middle, {}};
    days[0] = eventsOn(request, -1);
    days[2] = eventsOn(request, +1);
    if (const std::optional<double> middle = middleInDay(days, pair))
        return {*middle, {}};
    return {lowestSun(request, events), noTwilightNote(events, twilight)};
}

QStringList plannerEventLines(const almanac::DayEventsRequest& request, const almanac::DayEvents& events,
                              std::optional<int> zoneHours)
{
    // The event of each line of dayEventLines, in its order; none for the lines of the
    // date, the position, the Sun's altitude and the Moon's phase.
    const EventMember lineEvents[] = {
        nullptr,
        nullptr,
        nullptr,
        &almanac::DayEvents::nauticalTwilightBegins,
        &almanac::DayEvents::civilTwilightBegins,
        &almanac::DayEvents::sunrise,
        &almanac::DayEvents::sunMeridianPassage,
        nullptr,
        &almanac::DayEvents::sunset,
        &almanac::DayEvents::civilTwilightEnds,
        &almanac::DayEvents::nauticalTwilightEnds,
        &almanac::DayEvents::moonrise,
        &almanac::DayEvents::moonMeridianPassage,
        &almanac::DayEvents::moonset,
        nullptr,
    };
    const std::vector<std::string> lines = almanac::dayEventLines(request, events);
    QStringList out;
    out.reserve(qsizetype(lines.size()));
    for (std::size_t k = 0; k < lines.size(); ++k) {
        QString line = QString::fromStdString(lines[k]);
        const EventMember member = k < std::size(lineEvents) ? lineEvents[k] : nullptr;
        if (zoneHours && member && (events.*member).state == almanac::EventState::At) {
            constexpr int dayMinutes = 24 * 60;
            const int zt = (events.*member).minute - *zoneHours * 60;
            const int shown = ((zt % dayMinutes) + dayMinutes) % dayMinutes;
            const QString time = QStringLiteral("%1:%2")
                                     .arg(shown / 60, 2, 10, QLatin1Char('0'))
                                     .arg(shown % 60, 2, 10, QLatin1Char('0'));
            if (zt < 0)
                line += QCoreApplication::translate("orlinde::PlannerWindow", "  (%1 ZT the day before)").arg(time);
            else if (zt >= dayMinutes)
                line += QCoreApplication::translate("orlinde::PlannerWindow", "  (%1 ZT the next day)").arg(time);
            else
                line += QCoreApplication::translate("orlinde::PlannerWindow", "  (%1 ZT)").arg(time);
        }
        out << line;
    }
    return out;
}

} // namespace orlinde
