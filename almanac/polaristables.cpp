// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/polaristables.h"

#include <charconv>
#include <cmath>
#include <string>
#include <vector>
#include "almanac/almanactext.h"
#include "almanac/body.h"
#include "almanac/ephemeris.h"
#include "almanac/polarisfit.h"
#include "almanac/reduction.h"

namespace almanac {

namespace {

constexpr double baseLatitude = polarisBaseLatitude;   // degrees: a1's and a2's zero
// The three constants add up to 60.0′, so a0 + a1 + a2 comes to the latitude less the altitude
// plus 1°, the sum polarisTablesSum gives and the fit aims at.
constexpr double a0ConstantMinutes = 58.8;
constexpr double a1ConstantMinutes = 0.6;
constexpr double a2ConstantMinutes = 0.6;

struct Place {
    double shaDegrees = 0.0;
    double decDegrees = 0.0;
};

// Latitude less Polaris's altitude there, arc-minutes, for LHA Aries `lhaAries`.
double latitudeLessAltitude(double latitude, double lhaAries, const Place& place)
{
    return polarisTablesSum(latitude, lhaAries, place.shaDegrees, place.decDegrees) - 60.0;
}

// The month must be 1 to 12, as it indexes the table. 1900 has a February of 28 days, 2000 one of
// 29.
int daysInMonth(int year, int month)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

// Halfway between the month's first 0 h and the next month's.
Instant middleOfMonth(int year, int month)
{
    const int days = daysInMonth(year, month);
    // A month of 31 days gives the 16th at 12 h, one of 30 the 16th at 0 h, a February of 28 the
    // 15th at 0 h.
    return Instant{{year, month, 1 + days / 2}, days % 2 == 1 ? 43200.0 : 0.0};
}

// Whole tenths of an arc-minute, or of a degree when given an azimuth; 0 where the rounding yields
// no value.
long long tenths(double minutes) { return roundedTenths(minutes).value_or(0); }

// Polaris's Zn from the latitude, degrees.
double azimuth(double latitude, double lhaAries, const Place& place)
{
    const auto r = reduce(latitude, place.decDegrees, localHourAngle(lhaAries, place.shaDegrees));
    return r ? r->znDegrees : 0.0;
}

// The instants the figures are fitted on: each month's first and last minutes and its
// 16th 0 h UT, where the navigator's reading of a2 turns.
constexpr double lastMinuteSeconds = 86340.0;

} // namespace

// Works in two passes: each figure is first rounded on its own, then the fit adjusts a1 and a2
// together. The first place the almanac refuses ends the work with its message.
Outcome<PolarisTables> polarisTables(int year, const StarCatalogue& catalogue)
{
    using Result = Outcome<PolarisTables>;
    if (year < firstPolarisYear || year > lastPolarisYear)
        return Result::refused("the Polaris tables are for a year from 1900 to 2100, not " + std::to_string(year));
    const Outcome<Body> polaris = findBody("Polaris", catalogue, AriesUse::Refused);
    if (!polaris)
        return Result::refused("the star catalogue lacks Polaris");

    const auto placeAt = [&](const Instant& instant) -> Outcome<Place> {
        const auto entry = almanacEntry(*polaris, instant, catalogue);
        if (!entry)
            return Outcome<Place>::refused(entry.error);
        return Outcome<Place>::ok(Place{entry->shaDegrees.value_or(0.0), entry->decDegrees});
    };
    // Three sets of places with separate uses: the middles of the months make the year's mean, the
    // sixteenths make a2, and the samples go to the fit.
    std::array<Place, polarisMonths> months, sixteenths;
    std::vector<PolarisSample> samples;
    Place mean;
    for (int m = 0; m < polarisMonths; ++m) {
        const auto middle = placeAt(middleOfMonth(year, m + 1));
        if (!middle)
            return Result::refused(middle.error);
        months[std::size_t(m)] = *middle;
        const int last = daysInMonth(year, m + 1);
        for (const Instant& at : {Instant{{year, m + 1, 1}, 0.0}, Instant{{year, m + 1, polarisA2Day}, 0.0},
                                  Instant{{year, m + 1, last}, lastMinuteSeconds}}) {
            const auto place = placeAt(at);
            if (!place)
                return Result::refused(place.error);
            // The first and last days of a month never match this day, so each month's entry is
            // set once, from the 0 h instant.
            if (at.date.day == polarisA2Day)
                sixteenths[std::size_t(m)] = *place;
            samples.push_back({m + 1, at.date.day, place->shaDegrees, place->decDegrees});
        }
    }
    // The SHA averaged as offsets from January's, so that a year crossing 0° averages right.
    double shaOffsets = 0.0, decs = 0.0;
    for (const Place& p : months) {
        // With January at 359.9° and a later month at 0.1°, the offset is 0.2° and not −359.8°.
        shaOffsets += std::remainder(p.shaDegrees - months[0].shaDegrees, 360.0);
        decs += p.decDegrees;
    }
    mean.shaDegrees = months[0].shaDegrees + shaOffsets / polarisMonths;
    mean.decDegrees = decs / polarisMonths;

    PolarisTables t;
    t.year = year;
    // a0 carries the whole effect of LHA Aries for the mean star at the base latitude; a1 and a2
    // below hold only departures from it.
    for (int lha = 0; lha < 360; ++lha)
        t.a0Tenths[std::size_t(lha)] = tenths(latitudeLessAltitude(baseLatitude, lha, mean) + a0ConstantMinutes);
    for (int c = 0; c < polarisColumns; ++c) {
        // One a1 and one a2 serve the whole column, so both are worked at its middle LHA.
        const double middle = c * polarisColumnDegrees + polarisColumnDegrees / 2.0;
        const double base = latitudeLessAltitude(baseLatitude, middle, mean);
        // At the base latitude the difference is zero and a1 is just its constant, 6 tenths; the
        // fit leaves that figure alone.
        for (std::size_t k = 0; k < polarisLatitudes.size(); ++k)
            t.a1Tenths[std::size_t(c)][k] =
                tenths(latitudeLessAltitude(polarisLatitudes[k], middle, mean) - base + a1ConstantMinutes);
        // The latitude and LHA are those of base, so only the star's shift from its mean place to
        // that of the 16th is left.
        for (std::size_t m = 0; m < months.size(); ++m)
            t.a2Tenths[std::size_t(c)][m] =
                tenths(latitudeLessAltitude(baseLatitude, middle, sixteenths[m]) - base + a2ConstantMinutes);
        // 359.95° and up rounds to 360.0, which is 0.0.
        for (std::size_t k = 0; k < polarisAzimuthLatitudes.size(); ++k)
            t.azimuthTenths[std::size_t(c)][k] = tenths(azimuth(polarisAzimuthLatitudes[k], middle, mean)) % 3600;
    }
    // Must come after the loops above: the fit reads a0 as rounded and starts from the a1 and a2
    // already in the tables. The azimuths take no part in it.
    fitPolarisColumns(t, samples);
    return Result::ok(t);
}

// The neighbour is the month on the day's side of the 16th, except at the ends of the year, where
// the change between the two nearest months is carried on outward. 1 March gives February, false
// and −0.5, halfway back to February; 31 December gives November, false and 0.5, half a month's
// change beyond December.
PolarisA2Reading polarisA2Reading(int month, int day)
{
    PolarisA2Reading r;
    r.fraction = double(day - polarisA2Day) / 30.0;
    if (day >= polarisA2Day)
        r = month < polarisMonths ? PolarisA2Reading{month + 1, true, r.fraction} : PolarisA2Reading{month - 1, false, r.fraction};
    else
        r = month > 1 ? PolarisA2Reading{month - 1, false, r.fraction} : PolarisA2Reading{month + 1, true, r.fraction};
    return r;
}

Outcome<int> parsePolarisYear(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t");
    const auto last = text.find_last_not_of(" \t");
    int year = 0;
    if (first != std::string::npos) {
        const char* begin = text.data() + first;
        const char* end = text.data() + last + 1;
        // from_chars skips no blanks, hence the trimming, and takes no plus sign. Asking that it
        // stop at the end refuses "2024a"; a number too large for an int comes back as an error.
        const auto [stop, error] = std::from_chars(begin, end, year);
        if (error == std::errc() && stop == end && year >= firstPolarisYear && year <= lastPolarisYear)
            return Outcome<int>::ok(year);
    }
    return Outcome<int>::refused("the tables are for a year from 1900 to 2100, not \"" + text + "\"");
}

} // namespace almanac
