// SPDX-License-Identifier: GPL-3.0-or-later
// The Polaris tables read as a navigator reads them, Latitude = Ho − 1° + a0 + a1 + a2
// (a0 interpolated in LHA Aries, a1 between the tabulated latitudes either side of the
// DR, a2 for the 16th of the month moved by the days from the 16th, both from the column
// of LHA Aries), against the exact latitude by Polaris the solver finds on the reduction
// (almanac/latitudesight.h, itself checked against PyEphem's latitudes.tsv), over a grid
// of LHA Aries, latitudes 0°–68° N and every second day of two years.
#include "almanac/civiltime.h"
#include "almanac/corrections.h"
#include "almanac/latitudesight.h"
#include "almanac/polaristables.h"
#include "almanac/reduction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <array>

namespace {

using namespace almanac;

const StarCatalogue& catalogue()
{
    static const Outcome<StarCatalogue> loaded = loadStarCatalogue(ALMANAC_STARS_PATH);
    EXPECT_TRUE(loaded) << loaded.error;
    static const StarCatalogue empty;
    return loaded ? *loaded : empty;
}

// a2 as the guide teaches it: the month's figure is for its 16th; on day D add
// (D − 16) / 30 of the change per month, from the 16th on the change to the next month's
// figure, before it the change from the last month's; January's first half takes the
// change to February, December's second half the change from November.
double a2Reading(const std::array<long long, polarisMonths>& a2, int month, int day)
{
    const std::size_t m = std::size_t(month - 1);
    const double figure = double(a2[m]);
    double perMonth = 0.0;
    if (day >= 16)
        perMonth = month < 12 ? double(a2[m + 1]) - figure : figure - double(a2[m - 1]);
    else
        perMonth = month > 1 ? figure - double(a2[m - 1]) : double(a2[m + 1]) - figure;
    return figure + (day - 16) / 30.0 * perMonth;
}

// The navigator's reading of the tables, arc-minutes to add to Ho − 1°.
double tabulatedSum(const PolarisTables& t, double lhaAries, double drLatitude, const CivilDate& date)
{
    const int whole = int(std::floor(lhaAries));   // lhaAries in [0, 360)
    const double part = lhaAries - whole;
    const double a0 = double(t.a0Tenths[std::size_t(whole)])
                      + part * double(t.a0Tenths[std::size_t((whole + 1) % 360)] - t.a0Tenths[std::size_t(whole)]);
    const std::size_t column = std::size_t(whole / polarisColumnDegrees);
    // a1 between the tabulated latitudes on either side of the DR.
    std::size_t above = 1;
    while (above + 1 < polarisLatitudes.size() && polarisLatitudes[above] < drLatitude)
        ++above;
    const double lo = polarisLatitudes[above - 1], hi = polarisLatitudes[above];
    const double f = std::clamp((drLatitude - lo) / (hi - lo), 0.0, 1.0);
    const double a1 = double(t.a1Tenths[column][above - 1]) + f * double(t.a1Tenths[column][above] - t.a1Tenths[column][above - 1]);
    return (a0 + a1 + a2Reading(t.a2Tenths[column], date.month, date.day)) / 10.0;
}

int daysInMonth(int year, int month)
{
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 ? (leap ? 29 : 28) : (month == 4 || month == 6 || month == 9 || month == 11) ? 30 : 31;
}

// The tables' latitude less the exact one over the grid, on every second day of two
// years (the first and last of each month among them), the UT moving through the day
// from one to the next: each case within `bound` arc-minutes; the largest error.
double worstError(double bound)
{
    const int polaris = catalogue().find("Polaris");
    EXPECT_GE(polaris, 0);
    const double lhaGrid[] = {0.0, 4.5, 37.25, 89.9, 90.0, 143.2, 180.0, 226.7, 271.0, 300.9, 359.5};
    const double latitudeGrid[] = {0.5, 9.0, 25.0, 44.0, 50.0, 56.5, 61.0, 65.0, 68.0};
    double worst = 0.0;
    for (int year : {1988, 2027}) {
        const auto tables = polarisTables(year, catalogue());
        EXPECT_TRUE(tables) << tables.error;
        if (!tables)
            return worst;
        for (int month = 1; month <= 12; ++month) {
            const int lastDay = daysInMonth(year, month);
            for (int day = 1; day <= lastDay; day = day + 2 < lastDay || day == lastDay ? day + 2 : lastDay) {
                const double utHours = day == lastDay ? 23.9 : double((day * 7) % 24);
                const Instant instant{{year, month, day}, utHours * 3600.0};
                const auto star = almanacEntry(Body{BodyKind::Star, polaris}, instant, catalogue());
                EXPECT_TRUE(star) << star.error;
                if (!star)
                    return worst;
                for (double lhaAries : lhaGrid) {
                    const double lon = std::remainder(lhaAries - star->ghaAriesDegrees, 360.0);
                    const double lha = localHourAngle(star->ghaDegrees, lon);
                    for (double latitude : latitudeGrid) {
                        // An Hs whose Ho is Polaris's altitude at about that latitude.
                        const double ho = reduce(latitude, star->decDegrees, lha)->hcDegrees;
                        SightConditions sight;
                        sight.limb = Limb::Centre;
                        sight.hsDegrees = std::max(ho, 0.0);
                        sight.hsDegrees += std::max(ho - correctAltitude(sight, BodyDisc{})->hoDegrees, 0.0);
                        const auto exact = workPolarisSight({instant, lon, sight, latitude}, catalogue());
                        EXPECT_TRUE(exact) << exact.error;
                        if (!exact)
                            continue;
                        const double byTables = exact->corrections.hoDegrees * 60.0 - 60.0
                                                + tabulatedSum(*tables, lhaAries, exact->latitudeDegrees, instant.date);
                        const double error = byTables - exact->latitudeDegrees * 60.0;
                        worst = std::max(worst, std::fabs(error));
                        EXPECT_LE(std::fabs(error), bound)
                            << formatDate(instant.date) << " " << utHours << "h LHA Aries " << lhaAries
                            << " latitude " << latitude << ": tables " << byTables << "' exact "
                            << exact->latitudeDegrees * 60.0 << "'";
                    }
                }
            }
        }
    }
    return worst;
}

// a2 moved through the month follows the star's aberration, and the figures are chosen
// together so that the three roundings do not add up: within 0.2′ on every day.
TEST(PolarisTables, OnEveryDayTheLatitudeIsWithinTwoTenths)
{
    std::printf("largest error on every second day of 1988 and 2027: %.3f'\n", worstError(0.2));
}

// The figures where the rule puts them: a0 about 1° less Polaris's polar distance times
// the cosine of its LHA, a1 and a2 small and positive about their 0.6′.
TEST(PolarisTables, TheFiguresLieWhereTheConstantsPutThem)
{
    const auto t = polarisTables(2027, catalogue());
    ASSERT_TRUE(t) << t.error;
    const auto [low, high] = std::minmax_element(t->a0Tenths.begin(), t->a0Tenths.end());
    EXPECT_GT(*low, 150);    // 0° 15′: Polaris is some 38′ from the pole in 2027
    EXPECT_LT(*high, 1050);
    EXPECT_NEAR(double(*low + *high) / 20.0, 58.8, 1.0);
    for (const auto& column : t->a1Tenths) {
        EXPECT_EQ(column[6], 6) << "at 50° a1 is its constant";
        for (long long a1 : column)
            EXPECT_TRUE(a1 >= 0 && a1 <= 12) << a1;
    }
    for (const auto& column : t->a2Tenths)
        for (long long a2 : column)
            EXPECT_TRUE(a2 >= 0 && a2 <= 12) << a2;
}

// The azimuth of the column's middle against Polaris's Zn on the reduction from its place
// of the day, in months through the year: the star's yearly wander moves it by hundredths.
TEST(PolarisTables, TheAzimuthIsPolarissZnWithinATenth)
{
    const auto t = polarisTables(2027, catalogue());
    ASSERT_TRUE(t) << t.error;
    const int polaris = catalogue().find("Polaris");
    for (int month : {1, 4, 7, 10}) {
        const Instant instant{{2027, month, 10}, 6.0 * 3600.0};
        const auto star = almanacEntry(Body{BodyKind::Star, polaris}, instant, catalogue());
        ASSERT_TRUE(star) << star.error;
        for (int column : {0, 9, 13, 22, 31, 35}) {
            const double lhaAries = column * 10.0 + 5.0;
            const double lon = std::remainder(lhaAries - star->ghaAriesDegrees, 360.0);
            for (std::size_t k = 0; k < polarisAzimuthLatitudes.size(); ++k) {
                const double zn = reduce(polarisAzimuthLatitudes[k], star->decDegrees,
                                         localHourAngle(star->ghaDegrees, lon))->znDegrees;
                const double tabulated = double(t->azimuthTenths[std::size_t(column)][k]) / 10.0;
                EXPECT_LE(std::fabs(std::remainder(tabulated - zn, 360.0)), 0.1)
                    << "month " << month << " column " << column << " latitude " << polarisAzimuthLatitudes[k]
                    << ": tabulated " << tabulated << " Zn " << zn;
            }
        }
    }
}

TEST(PolarisTables, RefusesAYearOutsideTheAlmanac)
{
    for (int year : {1899, 2101}) {
        const auto t = polarisTables(year, catalogue());
        ASSERT_FALSE(t) << year;
        EXPECT_EQ(t.error, "the Polaris tables are for a year from 1900 to 2100, not " + std::to_string(year));
    }
    EXPECT_TRUE(polarisTables(1900, catalogue()));
    EXPECT_TRUE(polarisTables(2100, catalogue()));
    EXPECT_FALSE(polarisTables(2027, StarCatalogue{}));
}

} // namespace
