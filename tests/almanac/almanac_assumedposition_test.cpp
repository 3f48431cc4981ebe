// SPDX-License-Identifier: GPL-3.0-or-later
// The assumed position at the edges of its rule: GHA minutes of 00.0 and 59.9, east and
// west, a DR on a whole degree and on the half, a DR by the prime and the 180th
// meridian, and the tables' last latitude. Worked by hand: west the GHA's minutes, east
// 60′ less them, the nearer of the two whole degrees around the DR.
#include "almanac/assumedposition.h"
#include "almanac/tablessteps.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace almanac;

// Works in tenths of a minute of arc, 600 to the degree: 352° 41.9′ is 211200 + 419 = 211619. The
// rounding matters because 41.9 has no exact binary form and the results are compared as whole
// numbers. Degrees must not be negative here; a negative angle is written by negating the whole
// result, since tenths(-2, 5.3) would give -1147 where -tenths(2, 5.3) gives -1253.
long long tenths(int degrees, double minutes) { return degrees * 600LL + std::llround(minutes * 10.0); }
// The sign multiplies the finished sum, so it also holds when the degrees are 0: 0° 20′ south
// gives -0.333, where a sign on the degrees alone would be lost.
double degrees(int d, double minutes, int sign = 1) { return sign * (d + minutes / 60.0); }

TEST(AssumedPosition, TakesTheNearestLongitudeThatMakesLhaWhole)
{
    constexpr int north = 1, south = -1, east = 1, west = -1;
    const struct {
        const char* name;
        // GHA in tenths of a minute; the DR beside it is in decimal degrees, north and east
        // positive.
        long long gha;
        double drLat, drLon;
        const char* aLat;
        const char* aLon;
        // Whole degrees, the GHA plus the east-positive longitude, brought into one turn. GHA 352°
        // 41.9′ less 16° 41.9′ west is 336; GHA 300° 10.0′ plus 179° 50.0′ east is 480, so 120.
        int lha;
    } rows[] = {
        {"west: the GHA's minutes", tenths(352, 41.9), degrees(38, 10.0, north), degrees(16, 20.0, west),
         "N 38 00.0", "W 16 41.9", 336},
        {"GHA minutes 00.0, west", tenths(100, 0.0), degrees(38, 10.0, north), degrees(16, 20.0, west),
         "N 38 00.0", "W 16 00.0", 84},
        {"GHA minutes 00.0, east: 60′ less them is a whole degree", tenths(100, 0.0), degrees(38, 10.0, north),
         degrees(16, 40.0, east), "N 38 00.0", "E 17 00.0", 117},
        {"GHA minutes 59.9, west", tenths(100, 59.9), degrees(38, 10.0, north), degrees(16, 20.0, west),
         "N 38 00.0", "W 15 59.9", 85},
        {"GHA minutes 59.9, east: 00.1", tenths(100, 59.9), degrees(38, 10.0, north), degrees(16, 20.0, east),
         "N 38 00.0", "E 16 00.1", 117},
        {"a DR on whole degrees, west: half a degree either way goes west", tenths(100, 30.0),
         degrees(38, 0.0, north), degrees(16, 0.0, west), "N 38 00.0", "W 16 30.0", 84},
        {"a DR on whole degrees, east: half a degree either way goes west", tenths(100, 30.0),
         degrees(38, 0.0, north), degrees(16, 0.0, east), "N 38 00.0", "E 15 30.0", 116},
        {"a DR on the half degree of latitude goes away from the equator", tenths(10, 0.0), degrees(38, 30.0, north),
         degrees(0, 40.0, east), "N 39 00.0", "E 1 00.0", 11},
        {"the same in the south", tenths(10, 0.0), degrees(38, 30.0, south), degrees(0, 29.9, east), "S 39 00.0",
         "E 0 00.0", 10},
        {"by the equator", tenths(10, 0.0), degrees(0, 20.0, south), degrees(0, 10.0, west), "N 0 00.0",
         "E 0 00.0", 10},
        {"across the prime meridian from the DR", tenths(200, 50.0), degrees(12, 0.0, north),
         degrees(0, 5.0, west), "N 12 00.0", "E 0 10.0", 201},
        {"across the 180th meridian from the DR", tenths(300, 10.0), degrees(12, 0.0, south),
         degrees(179, 50.0, west), "S 12 00.0", "E 179 50.0", 120},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto ap = assumedPosition(row.gha, row.drLat, row.drLon);
        // Stops the test at a refusal, since the lines below dereference the result.
        ASSERT_TRUE(ap) << ap.error;
        // Comparing printed text checks the hemisphere letter along with the figure: a DR just
        // south of the equator comes out as "N 0 00.0", because zero latitude prints with N.
        EXPECT_EQ(formatStepValue(StepId::ALat, ap->latitudeTenths), row.aLat);
        EXPECT_EQ(formatStepValue(StepId::ALon, ap->longitudeTenths), row.aLon);
        EXPECT_EQ(ap->lhaDegrees, row.lha);
    }
}

TEST(AssumedPosition, RefusesADrBeyondTheTables)
{
    // A half degree rounds away from the equator, so 89.5 would need latitude 90; 89.49 still
    // rounds to 89 and is accepted below.
    EXPECT_EQ(assumedPosition(0, 89.5, 0.0).error, "the sight reduction tables end at latitude 89°");
    EXPECT_EQ(assumedPosition(0, -89.6, 0.0).error, "the sight reduction tables end at latitude 89°");
    EXPECT_TRUE(assumedPosition(0, 89.49, 0.0));
    // NaN compares false with any limit, so a plain range comparison would not catch it; it has a
    // message of its own.
    EXPECT_EQ(assumedPosition(0, std::nan(""), 0.0).error, "the DR is not a position on the Earth");
}

// The step figures a student types, read back in each form.
TEST(AssumedPosition, StepFiguresReadAsTheyPrint)
{
    const struct {
        StepId id;
        const char* text;
        // The unit follows the step: tenths of a minute for angles, tenths of a degree for Zn
        // (144.1 is 1441). South, west and an intercept away are negative, so "12.8 A" is -128.
        // nullopt means the text must be refused, as when a needed letter is missing, the minutes
        // reach 60 or there is a second decimal. The initializers below still call the function
        // tenths, as this member's name is confined to the struct.
        std::optional<long long> tenths;
    } rows[] = {
        {StepId::Gha, "352 41.9", tenths(352, 41.9)},
        {StepId::Gha, "  352   41 ", tenths(352, 41.0)},
        {StepId::Gha, "360 00.0", std::nullopt},
        {StepId::Gha, "352 60.0", std::nullopt},
        {StepId::Gha, "352 41.95", std::nullopt},
        {StepId::Gha, "352.7", std::nullopt},
        {StepId::Hc, "-2 05.3", -tenths(2, 5.3)},
        {StepId::Dec, "s 0 08.7", -87},
        {StepId::Dec, "0 08.7", std::nullopt},
        {StepId::ALon, "W 16 41.9", -tenths(16, 41.9)},
        {StepId::ALon, "N 16 41.9", std::nullopt},
        {StepId::DecDCorr, "-0.6", -6},
        {StepId::DecDCorr, "0.6", 6},
        {StepId::DecDCorr, "+", std::nullopt},
        {StepId::Zn, "144.1", 1441},
        {StepId::Zn, "360.0", std::nullopt},
        {StepId::Intercept, "6.0 t", 60},
        {StepId::Intercept, "12.8 A", -128},
        {StepId::Intercept, "12.8", std::nullopt},
        {StepId::Increment, "", std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(stepLabel(row.id)) + " \"" + row.text + "\"");
        // Both sides are optionals, so one comparison covers a wrong figure, a wrong refusal and a
        // text accepted by mistake.
        EXPECT_EQ(readStepValue(row.id, row.text), row.tenths);
    }
}

} // namespace
