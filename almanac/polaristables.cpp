// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/polaristables.h"

#include <charconv>
#include <cmath>
#include <string>
#include "almanac/almanactext.h"
#include "almanac/body.h"
#include "almanac/ephemeris.h"
#include "almanac/reduction.h"

namespace almanac {

namespace {

constexpr double baseLatitude = 50.0;          // degrees: a0's latitude, a1's and a2's zero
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
    const auto r = reduce(latitude, place.decDegrees, localHourAngle(lhaAries, place.shaDegrees));
    return r ? (latitude - r->hcDegrees) * 60.0 : 0.0;   // the star's declination is within 90°
}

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
    return Instant{{year, month, 1 + days / 2}, days % 2 == 1 ? 43200.0 : 0.0};
}

long long tenths(double minutes) { return roundedTenths(minutes).value_or(0); }

// Polaris's Zn from the latitude, degrees.
double azimuth(double latitude, double lhaAries, const Place& place)
{
    const auto r = reduce(latitude, place.decDegrees, localHourAngle(lhaAries, place.shaDegrees));
    return r ? r->znDegrees : 0.0;
}

} // namespace

Outcome<PolarisTables> polarisTables(int year, const StarCatalogue& catalogue)
{
    using Result = Outcome<PolarisTables>;
    if (year < firstPolarisYear || year > lastPolarisYear)
        return Result::refused("the Polaris tables are for a year from 1900 to 2100, not " + std::to_string(year));
    const Outcome<Body> polaris = findBody("Polaris", catalogue, AriesUse::Refused);
    if (!polaris)
        return Result::refused("the star catalogue lacks Polaris");

    std::array<Place, polarisMonths> months;
    Place mean;
    for (int m = 0; m < polarisMonths; ++m) {
        const auto entry = almanacEntry(*polaris, middleOfMonth(year, m + 1), catalogue);
        if (!entry)
            return Result::refused(entry.error);
        months[std::size_t(m)] = {entry->shaDegrees.value_or(0.0), entry->decDegrees};
    }
    // The SHA averaged as offsets from January's, so that a year crossing 0° averages right.
    double shaOffsets = 0.0, decs = 0.0;
    for (const Place& p : months) {
        shaOffsets += std::remainder(p.shaDegrees - months[0].shaDegrees, 360.0);
        decs += p.decDegrees;
    }
    mean.shaDegrees = months[0].shaDegrees + shaOffsets / polarisMonths;
    mean.decDegrees = decs / polarisMonths;

    PolarisTables t;
    t.year = year;
    for (int lha = 0; lha < 360; ++lha)
        t.a0Tenths[std::size_t(lha)] = tenths(latitudeLessAltitude(baseLatitude, lha, mean) + a0ConstantMinutes);
    for (int c = 0; c < polarisColumns; ++c) {
        const double middle = c * polarisColumnDegrees + polarisColumnDegrees / 2.0;
        const double base = latitudeLessAltitude(baseLatitude, middle, mean);
        for (std::size_t k = 0; k < polarisLatitudes.size(); ++k)
            t.a1Tenths[std::size_t(c)][k] =
                tenths(latitudeLessAltitude(polarisLatitudes[k], middle, mean) - base + a1ConstantMinutes);
        for (std::size_t m = 0; m < months.size(); ++m)
            t.a2Tenths[std::size_t(c)][m] =
                tenths(latitudeLessAltitude(baseLatitude, middle, months[m]) - base + a2ConstantMinutes);
        // 359.95° and up rounds to 360.0, which is 0.0.
        for (std::size_t k = 0; k < polarisAzimuthLatitudes.size(); ++k)
            t.azimuthTenths[std::size_t(c)][k] = tenths(azimuth(polarisAzimuthLatitudes[k], middle, mean)) % 3600;
    }
    return Result::ok(t);
}

Outcome<int> parsePolarisYear(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t");
    const auto last = text.find_last_not_of(" \t");
    int year = 0;
    if (first != std::string::npos) {
        const char* begin = text.data() + first;
        const char* end = text.data() + last + 1;
        const auto [stop, error] = std::from_chars(begin, end, year);
        if (error == std::errc() && stop == end && year >= firstPolarisYear && year <= lastPolarisYear)
            return Outcome<int>::ok(year);
    }
    return Outcome<int>::refused("the tables are for a year from 1900 to 2100, not \"" + text + "\"");
}

} // namespace almanac
