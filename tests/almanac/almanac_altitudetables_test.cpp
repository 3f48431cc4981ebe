// SPDX-License-Identifier: GPL-3.0-or-later
// The altitude correction tables read as a navigator reads them, against the Sight
// window's own steps (almanac/corrections.h) at every apparent altitude or height they
// cover; and a few lines worked by hand from the steps' rules (Bennett's refraction,
// dip −1.76′ √h, parallax HP cos Ha) at 10 °C and 1010 hPa.
#include "almanac/altitudetables.h"
#include "almanac/almanactext.h"
#include "almanac/corrections.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace almanac;

// The table may be out by the rounding of its figure and the width of one step of its
// argument: 0.1′ at most.
constexpr double tolerance = 0.1 + 1e-9;

AltitudeCorrections steps(double haDegrees, Limb limb, BodyDisc disc, double heightMetres = 0.0,
                          double temperatureC = 10.0, double pressureHpa = 1010.0)
{
    SightConditions s;
    s.hsDegrees = haDegrees;
    s.heightOfEyeMetres = heightMetres;
    s.limb = limb;
    s.temperatureC = temperatureC;
    s.pressureHpa = pressureHpa;
    const auto c = correctAltitude(s, disc);
    EXPECT_TRUE(c) << c.error;
    return c ? *c : AltitudeCorrections{};
}

double figure(const CriticalRow* row, std::size_t column)
{
    return row ? double(row->tenths.at(column)) / 10.0 : NAN;
}

TEST(AltitudeTables, SunTablesAgreeWithTheStepsAtEveryAltitude)
{
    for (SunSeason season : {SunSeason::OctoberToMarch, SunSeason::AprilToSeptember}) {
        const auto table = sunCorrectionTable(season);
        const BodyDisc disc{season == SunSeason::OctoberToMarch ? 16.1 : 15.9, 0.15};
        // Every 0.05′ of apparent altitude from the horizon to the zenith.
        for (int k = 0; k <= 90 * 1200; ++k) {
            const double ha = k / 1200.0;
            const CriticalRow* row = criticalRowFor(table, ha * 600.0);
            ASSERT_NE(row, nullptr) << ha;
            for (Limb limb : {Limb::Lower, Limb::Upper}) {
                const AltitudeCorrections c = steps(ha, limb, disc);
                const double exact = c.refractionMinutes + c.sdMinutes + c.parallaxMinutes;
                ASSERT_NEAR(figure(row, limb == Limb::Lower ? 0 : 1), exact, tolerance)
                    << "Ha " << formatDegreesMinutes(ha) << (limb == Limb::Lower ? " lower" : " upper");
            }
        }
    }
    // At 30°: refraction −1.717′, parallax 0.15 cos 30° = 0.130′; with SD 16.1′ +14.51′
    // and −17.69′.
    const auto winter = sunCorrectionTable(SunSeason::OctoberToMarch);
    const auto* row = criticalRowFor(winter, 30 * 600.0);
    EXPECT_EQ(figure(row, 0), 14.5);
    EXPECT_EQ(figure(row, 1), -17.7);
}

TEST(AltitudeTables, StarTableAgreesWithTheStepsAtEveryAltitude)
{
    const auto table = starCorrectionTable();
    for (int k = 0; k <= 90 * 1200; ++k) {
        const double ha = k / 1200.0;
        ASSERT_NEAR(figure(criticalRowFor(table, ha * 600.0), 0), steps(ha, Limb::Centre, {}).refractionMinutes,
                    tolerance)
            << "Ha " << formatDegreesMinutes(ha);
    }
    EXPECT_EQ(figure(criticalRowFor(table, 30 * 600.0), 0), -1.7);
    // On the horizon cot(7.31/4.4 °) = 34.48′.
    EXPECT_EQ(figure(criticalRowFor(table, 0.0), 0), -34.5);
    EXPECT_EQ(criticalRowFor(table, -1.0), nullptr);
    EXPECT_EQ(criticalRowFor(table, 90 * 600.0 + 1.0), nullptr);
}

TEST(AltitudeTables, DipTablesAgreeWithTheStepsAtEveryHeight)
{
    const struct {
        HeightUnit unit;
        double unitsPerMetre;   // of the table's argument
        double firstMetres, lastMetres;
    } rows[] = {{HeightUnit::Metres, 100.0, 0.5, 30.0}, {HeightUnit::Feet, 10.0 / feetToMetres, 2.0 * feetToMetres,
                                                          100.0 * feetToMetres}};
    for (const auto& r : rows) {
        const auto table = dipTable(r.unit);
        for (double h = r.firstMetres; h <= r.lastMetres + 1e-9; h += 0.001) {
            const double argument = std::min(h * r.unitsPerMetre, double(table.back().to));
            ASSERT_NEAR(figure(criticalRowFor(table, argument), 0), steps(45.0, Limb::Centre, {}, h).dipMinutes,
                        tolerance)
                << h << " m";
        }
    }
    // 3 m: −1.76 √3 = −3.05′; 10 ft = 3.048 m: −3.07′.
    const auto metres = dipTable(HeightUnit::Metres), feet = dipTable(HeightUnit::Feet);
    EXPECT_EQ(figure(criticalRowFor(metres, 300.0), 0), -3.0);
    EXPECT_EQ(figure(criticalRowFor(feet, 100.0), 0), -3.1);
}

TEST(AltitudeTables, MoonTableAgreesWithTheStepsAtEveryEntry)
{
    const auto table = moonCorrectionTable();
    ASSERT_EQ(table.size(), 181u * 26u);   // 0°–90° by 30′, HP 54.0′–61.5′ by 0.3′
    for (const MoonCorrection& m : table) {
        const double ha = double(m.haTenths) / 600.0, hp = double(m.hpTenths) / 10.0;
        // The almanac's Moon: sin SD = (1737.4 / 6378.14) sin HP.
        const double sd = std::asin(1737.4 / 6378.14 * std::sin(hp / 60.0 * M_PI / 180.0)) * 180.0 / M_PI * 60.0;
        for (Limb limb : {Limb::Lower, Limb::Upper}) {
            const AltitudeCorrections c = steps(ha, limb, {sd, hp});
            EXPECT_NEAR(double(limb == Limb::Lower ? m.lowerTenths : m.upperTenths) / 10.0,
                        c.refractionMinutes + c.sdMinutes + c.parallaxMinutes, 0.05 + 1e-9)
                << "Ha " << ha << " HP " << hp;
        }
    }
    // Ha 30°, HP 57.0′: SD 15.53′, parallax 49.36′, refraction −1.72′: +63.2′ and +32.1′.
    const auto at = std::find_if(table.begin(), table.end(),
                                 [](const MoonCorrection& m) { return m.haTenths == 18000 && m.hpTenths == 570; });
    ASSERT_NE(at, table.end());
    EXPECT_EQ(at->lowerTenths, 632);
    EXPECT_EQ(at->upperTenths, 321);
}

TEST(AltitudeTables, AdditionalRefractionAgreesWithTheSteps)
{
    const auto table = additionalRefractionTable();
    ASSERT_EQ(table.size(), 8u * 9u * 20u);
    for (const AdditionalRefraction& a : table) {
        const double ha = double(a.haTenths) / 600.0;
        const double exact = steps(ha, Limb::Centre, {}, 0.0, a.temperatureC, a.pressureHpa).refractionMinutes
                             - steps(ha, Limb::Centre, {}).refractionMinutes;
        EXPECT_NEAR(double(a.tenths) / 10.0, exact, 0.05 + 1e-9)
            << a.temperatureC << " C " << a.pressureHpa << " hPa, Ha " << ha;
        if (a.temperatureC == 10 && a.pressureHpa == 1010) {
            EXPECT_EQ(a.tenths, 0);
        }
    }
    // On the horizon at −10 °C and 1030 hPa the refraction is 34.48′ × (1030/1010)(283/263)
    // = 37.83′: 3.4′ more. At 5°, +30 °C and 970 hPa: 9.88′ × 0.897 = 8.87′, 1.0′ less.
    const auto find = [&](int t, int p, long long ha) {
        for (const AdditionalRefraction& a : table)
            if (a.temperatureC == t && a.pressureHpa == p && a.haTenths == ha)
                return a.tenths;
        return -9999LL;
    };
    EXPECT_EQ(find(-10, 1030, 0), -34);
    EXPECT_EQ(find(30, 970, 3000), 10);
}

} // namespace
