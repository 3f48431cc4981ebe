// SPDX-License-Identifier: GPL-3.0-or-later
// The tables method against four sights worked by hand: a Sun, a star, a Moon and a
// planet. The whole-hour figures are those of tools/almanac_hours.py (PyEphem, rounded
// as the daily page prints them), cited by its output row; the increments and the v and
// d corrections are worked by their printed rules (15° an hour for the Sun and planets,
// 15° 02.46′ for Aries, 14° 19.0′ for the Moon, v or d × (minutes + 0.5)/60); the
// reduction and altitude figures are read from the printed tables' pages as a student
// reads them. Then: the tables method stays within 0.4′ of the computed Hc from the same
// assumed position over a few thousand random sights.
#include "almanac/sightlines.h"
#include "almanac/tablesmethod.h"

#include <gtest/gtest.h>
#include "almanac/test_catalogue.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace {

using namespace almanac;
using Lines = std::vector<std::string>;

using almanactest::catalogue;

Lines tablesOf(const SightOptionTexts& t)
{
    const auto request = parseSightRequest(t, catalogue());
    EXPECT_TRUE(request) << request.error;
    if (!request)
        return {};
    const auto lines = tablesMethodLines(*request, catalogue());
    EXPECT_TRUE(lines) << lines.error;
    return lines ? *lines : Lines{};
}

SightOptionTexts sight(const char* body, const char* date, const char* ut, const char* lat, const char* lon,
                       const char* hs)
{
    SightOptionTexts t;
    t.body = body;
    t.date = date;
    t.ut = ut;
    t.lat = lat;
    t.lon = lon;
    t.hs = hs;
    return t;
}

TEST(TablesMethod, WorksTheHandWorkedSights)
{
    SightOptionTexts sun = sight("Sun", "2027-03-20", "11:38:20", "38 10.0N", "16 20.0W", "45 50.0");
    sun.ic = "-1.2";
    sun.height = "3m";
    SightOptionTexts sirius = sight("Sirius", "2027-03-20", "20:21:44", "36 55.0N", "14 28.0W", "35 50.0");
    sirius.ic = "0.8";
    sirius.height = "2.5m";
    SightOptionTexts moon = sight("Moon", "2027-02-16", "21:14:51", "42 20.0N", "38 10.0W", "64 40.0");
    moon.ic = "-0.5";
    moon.height = "4m";
    moon.limb = "upper";
    moon.temp = "-18";
    moon.pressure = "1043";
    const SightOptionTexts venus = [] {
        SightOptionTexts t = sight("Venus", "2027-05-08", "09:51:10", "12 40.0S", "20 40.0E", "66 20.0");
        t.height = "2m";
        return t;
    }();
    const struct {
        const char* name;
        SightOptionTexts texts;
        Lines lines;
    } rows[] = {
        {"the Sun, 2027-03-20 11:38:20, DR N 38 10.0 W 16 20.0 (row 1: 11h GHA 343 06.9, Dec S 0 09.3, d 1.0, "
         "the declination shrinking)",
         sun,
         {
             "GHA hour 343 06.9",     // row 1
             "Increment 9 35.0",      // 38 m 20 s = 2300 s × 0.25′ = 575.0′
             "GHA 352 41.9",          // 343 06.9 + 9 35.0
             "Dec hour S 0 09.3",     // row 1
             "Dec d corr -0.6",       // 1.0 × 38.5/60 = 0.64, shrinking
             "Dec S 0 08.7",
             "aLat N 38 00.0",
             "aLon W 16 41.9",        // the GHA's minutes: W 16 41.9 is 21.9′ from the DR, W 15 41.9 38.1′
             "LHA 336 00.0",          // 352 41.9 − 16 41.9
             "Hc tab 46 02.7",        // 38° N, LHA 336°, Dec 0° contrary
             "d -53.3",
             "Hc d corr -7.7",        // −53.3 × 8.7/60 = −7.73; no mark
             "Hc 45 55.0",
             "Z 144.1",
             "Zn 144.1",              // north latitude, LHA > 180°: Zn = Z
             "Hs 45 50.0",
             "IC -1.2",
             "Dip -3.0",              // 3 m: the line 2.81 m to 3.01 m
             "Ha 45 45.8",
             "Main corr +15.2",       // the Sun's table October–March, lower limb, Ha 43° 11.8′ to 46° 12.7′
             "Ho 46 01.0",
             "Intercept 6.0 T",
         }},
        {"Sirius, 2027-03-20 20:21:44, DR N 36 55.0 W 14 28.0 (row 2: 20h GHA Aries 118 07.6, Dec S 16 45.4, "
         "SHA 258 24.6)",
         sirius,
         {
             "GHA Aries hour 118 07.6",   // row 2
             "Increment 5 26.9",          // 1304 s at 15° 02.46′ an hour = 326.89′
             "SHA 258 24.6",              // row 2
             "GHA 21 59.1",               // 118 07.6 + 5 26.9 + 258 24.6 − 360°
             "Dec S 16 45.4",             // row 2
             "aLat N 37 00.0",
             "aLon W 13 59.1",            // W 13 59.1 is 28.9′ from the DR, W 14 59.1 31.1′
             "LHA 8 00.0",
             "Hc tab 36 28.0",            // 37° N, LHA 8°, Dec 16° contrary
             "d -59.5",
             "Hc d corr -45.0",           // −59.5 × 45.4/60 = −45.02; no mark
             "Hc 35 43.0",
             "Z 170.4",
             "Zn 189.6",                  // north latitude, LHA < 180°: 360° − Z
             "Hs 35 50.0",
             "IC +0.8",
             "Dip -2.8",                  // 2.5 m: the line 2.45 m to 2.63 m
             "Ha 35 48.0",
             "Main corr -1.4",            // the stars' table, Ha 34° 24.3′ to 36° 21.0′
             "Ho 35 46.6",
             "Intercept 3.6 T",
         }},
        {"the Moon's upper limb, 2027-02-16 21:14:51, DR N 42 20.0 W 38 10.0, -18 °C, 1043 hPa (row 3: 21h GHA "
         "10 01.2, Dec N 27 26.1, HP 60.0, v +2.6, d 2.7, the declination shrinking)",
         moon,
         {
             "GHA hour 10 01.2",      // row 3
             "Increment 3 32.6",      // 891 s at 14° 19.0′ an hour = 212.60′
             "v corr +0.6",           // 2.6 × 14.5/60 = 0.63
             "GHA 13 34.4",
             "Dec hour N 27 26.1",    // row 3
             "Dec d corr -0.7",       // 2.7 × 14.5/60 = 0.65, shrinking
             "Dec N 27 25.4",
             "aLat N 42 00.0",
             "aLon W 38 34.4",        // W 38 34.4 is 24.4′ from the DR, W 37 34.4 35.6′
             "LHA 335 00.0",
             "Hc tab 64 40.4",        // 42° N, LHA 335°, Dec 27° same name, marked; d 26° +41.3, 28° +38.8
             "d +40.2",
             "Hc d corr +17.2",       // 40.2 × 25.4/60 = 17.02 → 17.0; DSD 38.8 − 41.3 = −2.5, p = 0.423:
                                      // 2.5 × 0.423 × 0.577/4 = 0.15 → 0.2
             "Hc 64 57.6",
             "Z 118.3",
             "Zn 118.3",
             "Hs 64 40.0",
             "IC -0.5",
             "Dip -3.5",              // 4 m: the line 3.85 m to 4.07 m
             "Ha 64 36.0",
             "Main corr +8.9",        // upper limb, HP 60.0: 64° 30′ 9.0, 65° 00′ 8.5; 9.0 − 0.5 × 6/30
             "Additional -0.1",       // −20 °C, 1040 hPa; above 60° the 60° line
             "Ho 64 44.8",
             "Intercept 12.8 A",
         }},
        {"Venus, 2027-05-08 09:51:10, DR S 12 40.0 E 20 40.0 (row 4: 09h GHA 339 55.1, Dec N 7 04.4, HP 0.1, "
         "v -0.4, d 1.1, the declination growing)",
         venus,
         {
             "GHA hour 339 55.1",     // row 4
             "Increment 12 47.5",     // 3070 s × 0.25′ = 767.5′
             "v corr -0.3",           // 0.4 × 51.5/60 = 0.34, v negative
             "GHA 352 42.3",
             "Dec hour N 7 04.4",     // row 4
             "Dec d corr +0.9",       // 1.1 × 51.5/60 = 0.94, growing
             "Dec N 7 05.3",
             "aLat S 13 00.0",
             "aLon E 20 17.7",        // east: 60′ − 42.3′; E 20 17.7 is 22.3′ from the DR, E 21 17.7 37.7′
             "LHA 13 00.0",           // 352 42.3 + 20 17.7 − 360°
             "Hc tab 66 11.5",        // 13° S, LHA 13°, Dec 7° contrary, marked; d 6° −50.1, 8° −51.3
             "d -50.7",
             "Hc d corr -4.5",        // −50.7 × 5.3/60 = −4.48 → −4.5; DSD −1.2, p = 0.088: +0.02 → 0.0
             "Hc 66 07.0",
             "Z 146.4",
             "Zn 326.4",              // south latitude, LHA < 180°: 180° + Z
             "Hs 66 20.0",
             "IC +0.0",
             "Dip -2.5",              // 2 m: the line 1.94 m to 2.10 m
             "Ha 66 17.5",
             "Main corr -0.4",        // the stars' and planets' table, Ha 65° 40.1′ to 70° 36.8′
             "Parallax +0.0",         // HP 0.1 × cos 66° 17.5′ = 0.04
             "Ho 66 17.1",
             "Intercept 10.1 T",
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(tablesOf(row.texts), row.lines);
    }
}

// Each step names the steps it takes, all of them earlier, and its rule never shows its
// own figure.
TEST(TablesMethod, StepsTakeEarlierStepsAndTheirRulesHideTheirFigures)
{
    SightOptionTexts t = sight("Moon", "2027-02-16", "21:14:51", "42 20.0N", "38 10.0W", "64 40.0");
    t.temp = "25";
    const auto request = parseSightRequest(t, catalogue());
    ASSERT_TRUE(request);
    const auto situation = tablesSituation(*request, catalogue());
    ASSERT_TRUE(situation) << situation.error;
    const auto steps = workByTables(*situation);
    ASSERT_TRUE(steps);
    std::vector<StepId> seen;
    for (const TablesStep& s : *steps) {
        SCOPED_TRACE(stepLabel(s.id));
        for (StepId input : s.inputs)
            EXPECT_NE(std::find(seen.begin(), seen.end(), input), seen.end()) << stepLabel(input);
        EXPECT_FALSE(s.rule.empty());
        if (!isGivenStep(s.id) && s.value != 0) {
            EXPECT_EQ(s.rule.find(formatStepValue(s.id, s.value).substr(1)), std::string::npos) << s.rule;
        }
        seen.push_back(s.id);
    }
    EXPECT_EQ((*steps)[1].rule, "the increment for 14 m 51 s of the Moon column");
}

TEST(TablesMethod, RefusesWhatTheTablesCannotWork)
{
    SightOptionTexts triangle;
    triangle.lat = "45N";
    triangle.dec = "44N";
    triangle.lha = "89";
    SightOptionTexts lowEye = sight("Sun", "2027-03-20", "11:38:20", "38 10.0N", "16 20.0W", "45 50.0");
    lowEye.height = "0.3m";
    SightOptionTexts hotAir = sight("Sun", "2027-03-20", "11:38:20", "38 10.0N", "16 20.0W", "45 50.0");
    hotAir.temp = "45";
    const struct {
        const char* name;
        SightOptionTexts texts;
        const char* error;
    } rows[] = {
        {"a triangle without a body", triangle,
         "the tables method works the sight of a body: give --body, --date and --ut"},
        {"a DR beyond the tables' 89°", sight("Sun", "2027-03-20", "11:38:20", "89 40.0N", "16 20.0W", "45 50.0"),
         "the sight reduction tables end at latitude 89°"},
        {"a height of eye below the dip table", lowEye, "the dip table covers heights of eye from 0.5 m to 30 m"},
        {"air beyond the additional table", hotAir,
         "the additional correction's table covers -30 °C to +40 °C and 970 hPa to 1050 hPa"},
        {"the almanac's last hour", sight("Sun", "2100-12-31", "23:10:00", "38N", "16W", "20"),
         "the almanac's last hour has no next hour for v and d"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto request = parseSightRequest(row.texts, catalogue());
        ASSERT_TRUE(request) << request.error;
        const auto lines = tablesMethodLines(*request, catalogue());
        EXPECT_FALSE(lines);
        EXPECT_EQ(lines.error, row.error);
    }
}

// The hand method and the computed one from the same assumed position: the tables'
// roundings, the linear d correction and the v and d corrections at the middle of the
// minute stay within 0.4′ of Hc. Seeded: the same sights on every run.
TEST(TablesMethod, HcWithinFourTenthsOfTheComputedOverRandomSights)
{
    std::mt19937 random(20270320);
    std::uniform_int_distribution<int> year(1990, 2060), month(1, 12), day(1, 28), second(0, 86399);
    std::uniform_real_distribution<double> latitude(-70.0, 70.0), longitude(-180.0, 180.0);
    const BodyKind solar[] = {BodyKind::Sun, BodyKind::Moon, BodyKind::Venus, BodyKind::Mars, BodyKind::Jupiter,
                              BodyKind::Saturn};
    std::uniform_int_distribution<int> pick(0, int(std::size(solar)) + 5);
    std::uniform_int_distribution<int> star(0, int(catalogue().stars.size()) - 1);
    int worked = 0;
    double largest = 0.0;
    for (int attempt = 0; attempt < 40000 && worked < 3000; ++attempt) {
        const int k = pick(random);
        Body body{k < int(std::size(solar)) ? solar[k] : BodyKind::Star, -1};
        if (body.kind == BodyKind::Star)
            body.star = star(random);
        SightRequest request;
        request.latitudeDegrees = latitude(random);
        request.longitudeEastDegrees = longitude(random);
        request.almanac = AlmanacRequest{body, {{year(random), month(random), day(random)}, double(second(random))}};
        const auto situation = tablesSituation(request, catalogue());
        ASSERT_TRUE(situation) << situation.error;
        const auto steps = workByTables(*situation);
        if (!steps)
            continue;   // a declination beyond the tables' 89°
        StepValues v{};
        for (const TablesStep& s : *steps)
            v[std::size_t(s.id)] = s.value;
        SightRequest fromAp = request;
        fromAp.latitudeDegrees = double(*v[std::size_t(StepId::ALat)]) / 600.0;
        fromAp.longitudeEastDegrees = double(*v[std::size_t(StepId::ALon)]) / 600.0;
        const auto computed = workSight(fromAp, catalogue());
        ASSERT_TRUE(computed) << computed.error;
        const double hc = computed->reduction.hcDegrees;
        if (hc < 10.0 || hc > 80.0)
            continue;
        ++worked;
        const double difference = double(*v[std::size_t(StepId::Hc)]) / 10.0 - hc * 60.0;
        largest = std::max(largest, std::fabs(difference));
        ASSERT_LE(std::fabs(difference), 0.4) << bodyName(body, catalogue()) << " "
                                              << request.almanac->instant.date.year << "-"
                                              << request.almanac->instant.date.month << "-"
                                              << request.almanac->instant.date.day << " "
                                              << request.almanac->instant.utSeconds << " s, aLat "
                                              << fromAp.latitudeDegrees << ", aLon " << fromAp.longitudeEastDegrees;
    }
    EXPECT_EQ(worked, 3000);
    RecordProperty("largest_difference_tenths", int(std::lround(largest * 10.0)));
}

} // namespace
