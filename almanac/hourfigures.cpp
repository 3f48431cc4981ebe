// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/hourfigures.h"

#include "almanac/almanactext.h"
#include "almanac/ephemeris.h"
#include "almanac/tablessteps.h"

namespace almanac {

namespace {

// Builds one hour's printed figures from the almanac at the whole hour and, except for a star,
// again an hour later. The first place supplies GHA, declination, SHA and HP; the second serves
// only the differences d and v, which are taken between figures already rounded to tenths. After
// 23 h the second place falls on the next date, and a refusal of either place refuses the whole
// hour.
constexpr int secondsPerHour = 3600;

// The table rate of an hour's GHA, tenths of an arc-minute: 15° 00.0′, the Moon 14° 19.0′.
long long tableRateTenths(BodyKind kind) { return kind == BodyKind::Moon ? 8590 : 9000; }

// The next day, through dateProblem's calendar: the day after the last of a month is
// the first of the next.
Outcome<CivilDate> nextDate(CivilDate d)
{
    CivilDate next{d.year, d.month, d.day + 1};
    // A refused day is taken as the end of the month: 31 April becomes 1 May, and 32 December
    // becomes 1 January of the next year. The check below then catches a date past the range.
    if (!dateProblem(next).empty())
        next = d.month == 12 ? CivilDate{d.year + 1, 1, 1} : CivilDate{d.year, d.month + 1, 1};
    if (std::string problem = dateProblem(next); !problem.empty())
        return Outcome<CivilDate>::refused("the almanac's last hour has no next hour for v and d");
    return Outcome<CivilDate>::ok(next);
}

long long tenthsOr0(double minutes) { return roundedTenths(minutes).value_or(0); }

} // namespace

Outcome<HourFigures> hourFigures(const Body& body, const CivilDate& date, int hour, const StarCatalogue& catalogue)
{
    using Result = Outcome<HourFigures>;
    if (hour < 0 || hour > 23)
        return Result::refused("the hour is not one of 0 to 23");
    const auto here = almanacEntry(body, {date, double(hour * secondsPerHour)}, catalogue);
    if (!here)
        return Result::refused(here.error);
    HourFigures f;
    const bool star = here->shaDegrees.has_value();
    f.ghaTenths = withinCircle(tenthsOr0((star ? here->ghaAriesDegrees : here->ghaDegrees) * 60.0));
    f.decTenths = tenthsOr0(here->decDegrees * 60.0);
    if (star) {
        f.shaTenths = withinCircle(tenthsOr0(*here->shaDegrees * 60.0));
        return Result::ok(f);
    }
    if (here->hpMinutes)
        f.hpTenths = tenthsOr0(*here->hpMinutes);

    // For hour 23 this would be 86400 s, which almanacEntry refuses, so 0 h of the next day
    // replaces it.
    Instant nextHour{date, double((hour + 1) * secondsPerHour)};
    if (hour == 23) {
        const auto d = nextDate(date);
        if (!d)
            return Result::refused(d.error);
        nextHour = {*d, 0.0};
    }
    const auto next = almanacEntry(body, nextHour, catalogue);
    if (!next)
        return Result::refused(next.error);
    const long long nextDec = tenthsOr0(next->decDegrees * 60.0);
    const long long change = nextDec - f.decTenths;
    f.dTenths = change < 0 ? -change : change;
    f.declinationMovesNorth = change > 0;
    // Growth means the change has the sign of the declination: from −100 to −105 tenths the change
    // is −5, so it grows. From exactly 0 a change either way counts.
    f.declinationGrows = f.decTenths == 0 ? change != 0 : (change > 0) == (f.decTenths > 0) && change != 0;
    if (body.kind != BodyKind::Sun) {
        // The hour's change, taken round the circle: near 15°, never near 0° or 360°.
        const long long hourChange = withinCircle(tenthsOr0(next->ghaDegrees * 60.0) - f.ghaTenths);
        // For the Moon going from 215000 to 7595 tenths, the folded change is 8595 and v is 5.
        f.vTenths = hourChange - tableRateTenths(body.kind);
    }
    return Result::ok(f);
}

} // namespace almanac
