// SPDX-License-Identifier: GPL-3.0-or-later
// The best three bodies for a fix, on hand-made skies: the widest spread of azimuth
// taken round the circle, the altitude band, the Sun and Moon left out, the tie of
// spreads within 1° settled by the faintest member, and too few to choose from; and the
// lines --stars prints of a hand-made sky.
#include "almanac/bestthree.h"
#include "almanac/skyviewlines.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <vector>

namespace {

using namespace almanac;

// Magnitude 1.0 unless given, so rows that leave it out are decided by azimuth and altitude alone.
// The final true marks a body that may be chosen.
FixCandidate star(double hc, double zn, std::optional<double> mag = 1.0) { return {hc, zn, mag, true}; }
FixCandidate sunOrMoon(double hc, double zn) { return {hc, zn, std::nullopt, false}; }

using Three = std::optional<std::array<std::size_t, 3>>;

// The spread of a set is its smallest azimuth gap. Azimuths 0, 119.3 and 240 have gaps of 119.3,
// 120.7 and 120, so their spread is 119.3, within 1° of the 120 that 0, 120 and 240 give.
// Brightness then decides: a faintest member of magnitude 1.0 beats one of 3.0, a larger magnitude
// being fainter. With 118.5 in place of 119.3 the sets are too far apart and the wider wins.
TEST(BestThree, ChoosesTheWidestSpreadAndSettlesNearTiesByBrightness)
{
    const struct {
        const char* name;
        std::vector<FixCandidate> sky;
        // Indices into sky in ascending order, not azimuths; nullopt when there are too few to
        // choose from. A spread of 0 is still a valid choice.
        Three expected;
    } rows[] = {
        {"the widest of four", {star(40, 0), star(40, 120), star(40, 10), star(40, 240)}, Three{{0, 1, 3}}},
        {"round the circle through north", {star(30, 350), star(30, 100), star(30, 110), star(30, 230)},
         Three{{0, 2, 3}}},
        {"a set 0.7 degrees narrower with a brighter faintest member wins",
         {star(40, 0, 0.5), star(40, 120, 3.0), star(40, 240, 0.5), star(40, 119.3, 1.0)}, Three{{0, 2, 3}}},
        {"a set 1.5 degrees narrower does not, however bright",
         {star(40, 0, 0.5), star(40, 120, 3.0), star(40, 240, 0.5), star(40, 118.5, -1.0)}, Three{{0, 1, 2}}},
        {"equally bright: the wider of the near sets",
         {star(40, 0), star(40, 120), star(40, 240), star(40, 119.3)}, Three{{0, 1, 2}}},
        {"a member without a magnitude counts as faintest",
         {star(40, 0, 0.5), star(40, 120, std::nullopt), star(40, 240, 0.5), star(40, 119.5, 4.0)},
         Three{{0, 2, 3}}},
        {"the Sun and the Moon are never taken",
         {sunOrMoon(40, 0), star(40, 60), sunOrMoon(40, 120), star(40, 180), star(40, 300)}, Three{{1, 3, 4}}},
        {"the band's ends 15 and 70 are in, beyond them out",
         {star(15, 0), star(70, 120), star(14.99, 200), star(70.01, 300), star(40, 240)}, Three{{0, 1, 4}}},
        {"fewer than three in the band", {star(40, 0), star(40, 120), star(10, 240), star(75, 60), sunOrMoon(40, 200)},
         std::nullopt},
        {"no bodies at all", {}, std::nullopt},
        {"three in one azimuth are still three", {star(20, 90), star(30, 90), star(40, 90)}, Three{{0, 1, 2}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(bestThree(row.sky), row.expected);
    }
}

TEST(BestThree, SpreadIsTheSmallestDifferenceRoundTheCircle)
{
    const struct {
        // Each difference is taken the short way, so none exceeds 180: 350 to 110 is 120, not 240,
        // and 359 to 0 is 1, which makes 1 the spread of 0, 180 and 359.
        double a, b, c, spread;
    } rows[] = {
        {0, 120, 240, 120}, {350, 110, 230, 120}, {10, 20, 200, 10}, {0, 180, 359, 1}, {90, 90, 270, 0},
    };
    for (const auto& row : rows)
        EXPECT_NEAR(azimuthSpread(row.a, row.b, row.c), row.spread, 1e-9) << row.a << " " << row.b << " " << row.c;
}

} // namespace

namespace {

TEST(SkyViewLines, PrintsTheBodiesAndTheThreeAsTabSeparatedLines)
{
    using namespace almanac;
    // Filled by hand, so the lines depend on the formatting alone and not on any ephemeris. The
    // figures are picked to show rounding: 34 + 12.5/60 degrees prints as 34 12.5, azimuth 300.05
    // as 300.1 and magnitude -2.45 as -2.5.
    SkyView view;
    view.bodies = {
        {Body{BodyKind::Star, 0}, "Kochab", 34 + 12.5 / 60, 12.34, 2.08},
        {Body{BodyKind::Moon, -1}, "Moon", 5.0, 100.0, std::nullopt},
        {Body{BodyKind::Jupiter, -1}, "Jupiter", 44.9, 124.44, -2.45},
        {Body{BodyKind::Star, 1}, "Vega", 60.0, 300.05, 0.03},
    };
    // The bodies keep the order of the view, between the heading and the closing line. The Moon
    // has no magnitude but keeps its last tab, so its line still splits into four fields.
    const std::vector<std::string> none = {"Body\tHc\tZn\tMag",         "Kochab\t34 12.5\t12.3\t2.1",
                                           "Moon\t5 00.0\t100.0\t",      "Jupiter\t44 54.0\t124.4\t-2.5",
                                           "Vega\t60 00.0\t300.1\t0.0",  "Best three\tnone"};
    // Compared before bestThree is set, while it is still empty and the closing line reads "none".
    EXPECT_EQ(skyViewLines(view), none);
    // Places in view.bodies: 0 is Kochab, 2 Jupiter and 3 Vega, the Moon at 1 being passed over.
    view.bestThree = std::array<std::size_t, 3>{0, 2, 3};
    EXPECT_EQ(skyViewLines(view).back(), "Best three\tKochab, Jupiter, Vega");
}

} // namespace
