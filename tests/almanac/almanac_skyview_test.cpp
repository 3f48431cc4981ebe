// SPDX-License-Identifier: GPL-3.0-or-later
// The sky view worked from a day's samples against the one worked from the series at
// each instant, and the planets' magnitudes from the places the almanac works against
// libnova's own magnitude model, which works the places again.
#include "almanac/daysamples.h"
#include "almanac/deltat.h"
#include "almanac/magnitude.h"
#include "almanac/skyview.h"

#include <erfa.h>
#include <gtest/gtest.h>
#include "almanac/test_catalogue.h"
#include <libnova/libnova.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace almanac;

using almanactest::catalogue;

double arcMinutesApart(double a, double b) { return std::fabs(std::remainder(a - b, 360.0)) * 60.0; }

// Every body, its Hc and Zn within 0.05′ and its magnitude within 0.001 of the direct view,
// at times through each day from its first second to its last, the samples kept from one
// row to the next as a window keeps them (the same day twice, then others).
TEST(SkyView, TheDaysSamplesGiveTheDirectFigures)
{
    const struct {
        CivilDate date;
        double lat, lon;
    } rows[] = {
        {{2027, 3, 20}, 50.0, 0.0},      {{2027, 3, 20}, -33.9, 151.2}, {{2027, 3, 21}, 50.0, 0.0},
        {{1900, 1, 1}, 72.0, -20.0},     {{2100, 12, 31}, -60.0, 170.0}, {{2031, 5, 15}, 0.0, -179.9},
        {{1987, 10, 4}, 89.9, 45.0},
    };
    std::vector<double> uts;
    for (double ut = 0.0; ut < 86400.0; ut += 3671.0)
        uts.push_back(ut);
    uts.push_back(86399.0);
    DaySamples samples;
    double worstHc = 0.0, worstZn = 0.0;
    for (const auto& r : rows) {
        for (const double ut : uts) {
            const Instant instant{r.date, ut};
            SCOPED_TRACE(std::to_string(r.date.year) + "-" + std::to_string(r.date.month) + "-"
                         + std::to_string(r.date.day) + " UT " + std::to_string(ut) + " s");
            const auto direct = skyView(r.lat, r.lon, instant, catalogue());
            const auto sampled = skyView(r.lat, r.lon, instant, catalogue(), &samples);
            ASSERT_TRUE(direct && sampled);
            ASSERT_EQ(direct->bodies.size(), sampled->bodies.size());
            for (std::size_t k = 0; k < direct->bodies.size(); ++k) {
                const SkyBody& d = direct->bodies[k];
                const SkyBody& s = sampled->bodies[k];
                ASSERT_EQ(d.name, s.name);
                const double hc = arcMinutesApart(d.hcDegrees, s.hcDegrees);
                const double zn = arcMinutesApart(d.znDegrees, s.znDegrees);
                EXPECT_LE(hc, 0.05) << d.name << " Hc " << d.hcDegrees << " against " << s.hcDegrees;
                EXPECT_LE(zn, 0.05) << d.name << " Zn " << d.znDegrees << " against " << s.znDegrees;
                ASSERT_EQ(d.magnitude.has_value(), s.magnitude.has_value()) << d.name;
                if (d.magnitude) {
                    EXPECT_NEAR(*d.magnitude, *s.magnitude, 0.001) << d.name;
                }
                worstHc = std::max(worstHc, hc);
                worstZn = std::max(worstZn, zn);
            }
            EXPECT_EQ(direct->bestThree, sampled->bestThree);
        }
    }
    std::printf("largest difference Hc %.6f', Zn %.6f'\n", worstHc, worstZn);
}

// The planets' magnitudes as libnova's model gives them at the same TT, to 0.05 (its
// places are geometric, the almanac's light-time ones). Saturn's rings are added to
// libnova's globe: the rows for Saturn fall where the Earth crosses the ring plane and
// the rings add nothing.
TEST(SkyView, PlanetMagnitudesAsLibnovasModel)
{
    const struct {
        BodyKind kind;
        double (*model)(double jdTt);
    } planets[] = {
        {BodyKind::Venus, ln_get_venus_magnitude},
        {BodyKind::Mars, ln_get_mars_magnitude},
        {BodyKind::Jupiter, ln_get_jupiter_magnitude},
    };
    const auto jdTtOf = [](const Instant& i) {
        const double jdUt = julianDayAt0h(i.date) + i.utSeconds / 86400.0;
        return jdUt + deltaTSeconds(decimalYear(jdUt)) / 86400.0;
    };
    const StarCatalogue none;
    double worst = 0.0;
    for (const auto& p : planets) {
        // Every 83 days and a few hours over the almanac's years: every phase of every planet.
        for (int day = 0; day < 73000; day += 83) {
            const Instant instant{{1900, 1, 1}, 3600.0 * double(day % 24)};
            const double jd0 = julianDayAt0h(instant.date) + double(day);
            int year = 0, month = 0, dayOfMonth = 0;
            double fraction = 0.0;
            eraJd2cal(jd0, 0.0, &year, &month, &dayOfMonth, &fraction);
            const Instant at{{year, month, dayOfMonth}, instant.utSeconds};
            const auto m = visualMagnitude(Body{p.kind, -1}, at, none);
            ASSERT_TRUE(m);
            const double expected = p.model(jdTtOf(at));
            EXPECT_NEAR(*m, expected, 0.05) << int(p.kind) << " on day " << day;
            worst = std::max(worst, std::fabs(*m - expected));
        }
    }
    // The Earth in Saturn's ring plane (B = 0): 1995-08-10, 2009-09-04, 2025-03-23.
    for (const CivilDate date : {CivilDate{1995, 8, 10}, CivilDate{2009, 9, 4}, CivilDate{2025, 3, 23}}) {
        const Instant at{date, 43200.0};
        const auto m = visualMagnitude(Body{BodyKind::Saturn, -1}, at, none);
        ASSERT_TRUE(m);
        EXPECT_NEAR(*m, ln_get_saturn_magnitude(jdTtOf(at)), 0.05) << date.year;
    }
    std::printf("largest difference from libnova's model %.4f\n", worst);
}

} // namespace
