// SPDX-License-Identifier: GPL-3.0-or-later
// The workbench's worked examples, whole, as the command line prints them, and the
// hand-worked corrections of a Sun and a Moon lower limb.
#include "almanac/almanactext.h"
#include "almanac/sightlines.h"

#include <gtest/gtest.h>
#include "almanac/test_catalogue.h"

namespace {

using namespace almanac;
using Lines = std::vector<std::string>;

using almanactest::catalogue;

Lines reduceOf(const SightOptionTexts& t)
{
    const auto request = parseSightRequest(t, catalogue());
    EXPECT_TRUE(request) << request.error;
    if (!request)
        return {};
    const auto lines = reduceLines(*request, catalogue());
    EXPECT_TRUE(lines) << lines.error;
    return lines ? *lines : Lines{};
}

Lines almanacOf(const char* body, const char* date, const char* ut)
{
    SightOptionTexts t;
    t.body = body;
    t.date = date;
    t.ut = ut;
    const auto request = parseAlmanacRequest(t, catalogue());
    EXPECT_TRUE(request) << request.error;
    if (!request)
        return {};
    const auto lines = almanacLines(*request, catalogue());
    EXPECT_TRUE(lines) << lines.error;
    return lines ? *lines : Lines{};
}

// The workbench's worked example: the almanac of Sirius and of the Sun on 2026-12-20 at 12:00:00 UT.
TEST(AlmanacWorked, AlmanacLinesOfTheWorkedExample)
{
    EXPECT_EQ(almanacOf("Sirius", "2026-12-20", "12:00:00"),
              (Lines{"Body Sirius", "Date 2026-12-20", "UT 12:00:00", "GHA 167 29.9", "Dec S 16 45.2",
                     "SHA 258 24.5", "GHA Aries 269 05.4"}));
    EXPECT_EQ(almanacOf("sun", "2026-12-20", "12:00"),
              (Lines{"Body Sun", "Date 2026-12-20", "UT 12:00:00", "GHA 0 36.4", "Dec S 23 25.8",
                     "GHA Aries 269 05.4", "SD 16.3"}));
    EXPECT_EQ(almanacOf("ARIES", "2026-12-20", "12:00:00"),
              (Lines{"Body Aries", "Date 2026-12-20", "UT 12:00:00", "GHA Aries 269 05.4"}));
    // The Moon has SD and HP; Venus HP alone; Jupiter neither.
    const Lines moon = almanacOf("Moon", "2026-12-20", "12:00:00");
    ASSERT_EQ(moon.size(), 8u);
    EXPECT_EQ(moon[6].rfind("SD ", 0), 0u);
    EXPECT_EQ(moon[7].rfind("HP ", 0), 0u);
    const Lines venus = almanacOf("Venus", "2026-12-20", "12:00:00");
    ASSERT_EQ(venus.size(), 7u);
    EXPECT_EQ(venus[6].rfind("HP ", 0), 0u);
    EXPECT_EQ(almanacOf("Jupiter", "2026-12-20", "12:00:00").size(), 6u);
}

// The workbench's worked example: the Sun sight from 38N 24.3926E. Its printed steps add up to
// 24° 15.0′ (24° 00.8′ − 2.2 + 16.3 + 0.1); Ho 24° 14.9′ comes from the unrounded ones.
TEST(AlmanacWorked, SunSightOfTheWorkedExample)
{
    SightOptionTexts t;
    t.lat = "38N";
    t.lon = "24.3926E";
    t.body = "Sun";
    t.date = "2026-12-20";
    t.ut = "12:00:00";
    t.hs = "24 05.0";
    t.ic = "-1.2";
    t.height = "3m";
    EXPECT_EQ(reduceOf(t),
              (Lines{"Body Sun", "Date 2026-12-20", "UT 12:00:00", "GHA 0 36.4", "Dec S 23 25.8",
                     "GHA Aries 269 05.4", "SD 16.3", "LHA 25 00.0", "Hc 24 14.1", "Zn 205.2", "Hs 24 05.0",
                     "IC -1.2", "Dip -3.0", "Ha 24 00.8", "Refraction -2.2", "SD +16.3", "Parallax +0.1",
                     "Ho 24 14.9", "Intercept 0.8 T"}));
    // Without an Hs, the almanac and the triangle only.
    t.hs.reset();
    const Lines noHs = reduceOf(t);
    ASSERT_FALSE(noHs.empty());
    EXPECT_EQ(noHs.back(), "Zn 205.2");
}

// Triangles given without the almanac: the published 45N/44N/LHA 89, and L 39° 50.6′ N,
// d 23° 08.4′ N, t 8° 18.1′ E (LHA 351° 41.9′) → Hc 71° 52.8′, Zn 154.7°.
TEST(AlmanacWorked, TrianglesWithoutTheAlmanac)
{
    struct Row {
        const char *lat, *dec, *lha, *gha, *lon;
        Lines expected;
    };
    const Row rows[] = {
        {"45N", "44N", "89", nullptr, nullptr, {"LHA 89 00.0", "Hc 30 00.3", "Zn 303.8"}},
        {"39 50.6N", "23 08.4N", "351 41.9", nullptr, nullptr, {"LHA 351 41.9", "Hc 71 52.8", "Zn 154.7"}},
        // The same triangle from a GHA and a west longitude: 1° 41.9′ + 350° = 351° 41.9′.
        {"39 50.6N", "23 08.4N", nullptr, "1 41.9", "10W", {"LHA 351 41.9", "Hc 71 52.8", "Zn 154.7"}},
    };
    for (const Row& r : rows) {
        SightOptionTexts t;
        t.lat = r.lat;
        t.dec = r.dec;
        if (r.lha)
            t.lha = r.lha;
        if (r.gha)
            t.gha = r.gha;
        if (r.lon)
            t.lon = r.lon;
        EXPECT_EQ(reduceOf(t), r.expected) << r.lat << " " << r.dec;
    }
}

// Hs → Ho worked by hand from the formulas of corrections.h:
// Sun lower limb, Hs 30° 00.0′, height 4 m, SD 16.0′, HP 0.15′, 10 °C, 1010 hPa:
//   dip −1.76·2 = −3.52′; Ha 29° 56.48′; refraction cot(30.154196°) = 1.7213′;
//   parallax 0.15·cos 29.94133° = 0.1300′; Ho = 29° 56.48′ − 1.7213 + 16.0 + 0.1300 = 30° 10.889′.
//   At 30 °C and 1030 hPa the refraction is 1.7213·(1030/1010)·(283/303) = 1.6396′.
// Moon lower limb, Hs 40° 00.0′, IC +2.0′, height 9 m, SD 15.0′, HP 55.0′:
//   dip −5.28′; Ha 39° 56.72′; refraction cot(40.110176°) = 1.1871′;
//   parallax 55·cos 39.94533° = 42.1662′; Ho = 39° 56.72′ − 1.1871 + 15.0 + 42.1662 = 40° 52.699′.
TEST(AlmanacWorked, LowerLimbCorrectionsWorkedByHand)
{
    struct Row {
        const char* what;
        SightConditions sight;
        BodyDisc disc;
        double dip, ha, refraction, sd, parallax, ho; // minutes; ha and ho as minutes of arc
    };
    const Row rows[] = {
        {"Sun", {30.0, 0.0, 4.0, Limb::Lower, 10.0, 1010.0}, {16.0, 0.15}, -3.52, 29 * 60 + 56.48, -1.7213, 16.0, 0.1300, 30 * 60 + 10.889},
        {"Sun warm, high pressure", {30.0, 0.0, 4.0, Limb::Lower, 30.0, 1030.0}, {16.0, 0.15}, -3.52, 29 * 60 + 56.48, -1.6396, 16.0, 0.1300, 30 * 60 + 10.970},
        {"Sun upper limb", {30.0, 0.0, 4.0, Limb::Upper, 10.0, 1010.0}, {16.0, 0.15}, -3.52, 29 * 60 + 56.48, -1.7213, -16.0, 0.1300, 29 * 60 + 38.889},
        {"Moon", {40.0, 2.0, 9.0, Limb::Lower, 10.0, 1010.0}, {15.0, 55.0}, -5.28, 39 * 60 + 56.72, -1.1871, 15.0, 42.1662, 40 * 60 + 52.699},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const auto c = correctAltitude(r.sight, r.disc);
        ASSERT_TRUE(c) << c.error;
        EXPECT_NEAR(c->dipMinutes, r.dip, 0.001);
        EXPECT_NEAR(c->haDegrees * 60, r.ha, 0.001);
        EXPECT_NEAR(c->refractionMinutes, r.refraction, 0.0005);
        EXPECT_NEAR(c->sdMinutes, r.sd, 1e-9);
        EXPECT_NEAR(c->parallaxMinutes, r.parallax, 0.0005);
        EXPECT_NEAR(c->hoDegrees * 60, r.ho, 0.002);
    }
}

// The printed Moon sight: each step rounded alone, Ho from the unrounded steps.
TEST(AlmanacWorked, MoonStepsPrintRoundedHoUnrounded)
{
    SightOptionTexts t;
    t.lat = "45N";
    t.dec = "10N";
    t.lha = "20";
    t.hs = "40 00.0";
    t.ic = "+2.0";
    t.height = "9 m";
    const Lines lines = reduceOf(t);
    // Without the almanac: no SD line and parallax 0.
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[3], "Hs 40 00.0");
    EXPECT_EQ(lines[4], "IC +2.0");
    EXPECT_EQ(lines[5], "Dip -5.3");
    EXPECT_EQ(lines[6], "Ha 39 56.7");
    EXPECT_EQ(lines[7], "Refraction -1.2");
    EXPECT_EQ(lines[8], "Parallax +0.0");
    EXPECT_EQ(lines[9], "Ho 39 55.5"); // 39° 56.72′ − 1.1871′

}

// The ends of the apparent altitude: at exactly 0° Bennett's refraction is
// cot(7.31/4.4 °) = cot 1.66136° = 34.48', at 90° 02' the altitude is refused.
TEST(AlmanacWorked, ApparentAltitudeAtItsEnds)
{
    const BodyDisc none;
    const auto horizon = correctAltitude(SightConditions{0.0, 0.0, 0.0, Limb::Lower, 10.0, 1010.0}, none);
    ASSERT_TRUE(horizon) << horizon.error;
    EXPECT_NEAR(horizon->refractionMinutes, -34.48, 0.01);
    EXPECT_EQ(formatCorrection(horizon->refractionMinutes), "-34.5");
    EXPECT_TRUE(correctAltitude(SightConditions{90.0, 0.0, 0.0, Limb::Lower, 10.0, 1010.0}, none));
    EXPECT_FALSE(correctAltitude(SightConditions{90.0 + 2.0 / 60.0, 0.0, 0.0, Limb::Lower, 10.0, 1010.0}, none));
}

// The almanac gives no HP for a star, Jupiter or Saturn: their parallax is 0.
TEST(AlmanacWorked, NoParallaxForAStarJupiterOrSaturn)
{
    for (const char* body : {"Sirius", "Jupiter", "Saturn"}) {
        SightRequest request;
        request.latitudeDegrees = 38.0;
        request.almanac = AlmanacRequest{*findBody(body, catalogue(), AriesUse::Refused), Instant{{2026, 12, 20}, 43200.0}};
        request.sight = SightConditions{30.0, 0.0, 3.0, Limb::Lower, 10.0, 1010.0};
        const auto work = workSight(request, catalogue());
        ASSERT_TRUE(work) << body << ": " << work.error;
        EXPECT_EQ(work->corrections->parallaxMinutes, 0.0) << body;
        EXPECT_EQ(work->corrections->sdMinutes, 0.0) << body;
    }
}

// A latitude or declination beyond the pole is refused, the pole itself reduces.
TEST(AlmanacWorked, ReductionRefusesBeyondThePoles)
{
    const struct {
        double lat, dec;
        bool reduces;
    } rows[] = {
        {-90.5, 10.0, false}, {90.5, 10.0, false}, {10.0, -90.5, false}, {10.0, 90.5, false},
        {-90.0, 10.0, true},  {10.0, -90.0, true},
    };
    for (const auto& r : rows)
        EXPECT_EQ(bool(reduce(r.lat, r.dec, 30.0)), r.reduces) << r.lat << " " << r.dec;
}

} // namespace
