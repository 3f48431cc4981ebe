// SPDX-License-Identifier: GPL-3.0-or-later
// The exercise sets' helpers, each on figures worked without it: day numbers against
// Python's datetime, the corrections run backwards and forwards again, the fix of lines
// laid out by hand, and the generator's ranges.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include "almanac/corrections.h"
#include "exercises/calendardays.h"
#include "exercises/exercisefix.h"
#include "exercises/exerciserandom.h"
#include "exercises/inversecorrections.h"

namespace {

using namespace exercises;

TEST(CalendarDays, DaysSince1970BothWays)
{
    // (date - date(1970, 1, 1)).days in Python 3.
    const struct {
        almanac::CivilDate date;
        long long day;
    } rows[] = {{{1970, 1, 1}, 0},      {{2000, 1, 1}, 10957},  {{2027, 1, 1}, 20819},
                {{2028, 2, 29}, 21243}, {{1900, 1, 1}, -25567}, {{2100, 12, 31}, 47846}};
    for (const auto& r : rows) {
        EXPECT_EQ(dayNumber(r.date), r.day) << almanac::formatDate(r.date);
        EXPECT_EQ(dateOfDay(r.day), r.date) << r.day;
    }
}

TEST(InverseCorrections, HsCorrectedGivesTheHoItWasMadeFrom)
{
    using almanac::Limb;
    const struct {
        const char* what;
        double ho;
        almanac::SightConditions conditions;
        almanac::BodyDisc disc;
    } rows[] = {
        {"Sun lower limb", 33.8, {0, -1.5, 3.0, Limb::Lower, 10.0, 1010.0}, {16.1, 0.15}},
        {"Moon upper limb", 10.2, {0, 2.0, 12.0, Limb::Upper, 28.0, 990.0}, {15.5, 57.0}},
        {"star, cold and high", 78.9, {0, 0.0, 15.0, Limb::Lower, -20.0, 1040.0}, {0.0, 0.0}},
        {"Venus", 12.0, {0, 0.3, 2.0, Limb::Lower, 0.0, 1000.0}, {0.0, 0.4}},
    };
    for (const auto& r : rows) {
        const auto hs = sextantAltitudeFor(r.ho, r.conditions, r.disc);
        ASSERT_TRUE(hs) << r.what << ": " << hs.error;
        almanac::SightConditions back = r.conditions;
        back.hsDegrees = *hs;
        const auto corrected = almanac::correctAltitude(back, r.disc);
        ASSERT_TRUE(corrected) << r.what;
        EXPECT_NEAR(corrected->hoDegrees, r.ho, 1e-9) << r.what << ": Hs " << *hs;
        EXPECT_NE(*hs, r.ho) << r.what << ": the corrections did nothing";
    }
    // No sextant altitude puts the apparent altitude below the horizon.
    EXPECT_FALSE(sextantAltitudeFor(-2.0, {}, {}));
}

TEST(ExerciseFix, LinesLaidOutByHandCrossWhereTheyShould)
{
    const Position ap{0.0, 0.0};
    // 1 mile toward 000 (a line along latitude 0° 01′ N) and 2 miles toward 090 (along
    // longitude 0° 02′ E at the equator): the fix is their corner. A third line through
    // the corner, toward 045 by √2·1.5 miles, changes nothing.
    const double diagonal = (1.0 + 2.0) / std::sqrt(2.0);
    const auto fix = fixFrom({{ap, 1.0, 0.0}, {ap, 2.0, 90.0}, {ap, diagonal, 45.0}});
    ASSERT_TRUE(fix) << fix.error;
    // A minute of longitude at 0° 00.5′ N is cos 0.5′ miles: 1e-8 of a mile off a mile.
    EXPECT_NEAR(fix->latitudeDegrees * 60.0, 1.0, 1e-6);
    EXPECT_NEAR(fix->longitudeEastDegrees * 60.0, 2.0, 1e-6);
    // Away (negative) intercepts from an AP at 40° N: 3 miles south, 1 mile west.
    const Position north{40.0, -10.0};
    const auto away = fixFrom({{north, -3.0, 0.0}, {north, -1.0, 90.0}});
    ASSERT_TRUE(away);
    EXPECT_NEAR(away->latitudeDegrees, 40.0 - 3.0 / 60.0, 1e-9);
    EXPECT_NEAR(distanceMiles(*away, {40.0 - 3.0 / 60.0, -10.0}), 1.0, 1e-3);

    EXPECT_FALSE(fixFrom({{ap, 1.0, 0.0}, {ap, 2.0, 180.0}})) << "parallel lines";
    EXPECT_FALSE(fixFrom({{ap, 1.0, 0.0}})) << "one line";
}

TEST(ExerciseRandom, SameSeedSameDrawsAndEveryValueInItsRange)
{
    ExerciseRandom a(42), b(42), c(43);
    bool differs = false;
    for (int k = 0; k < 100; ++k) {
        const std::uint32_t x = a.next();
        EXPECT_EQ(x, b.next());
        differs = differs || x != c.next();
    }
    EXPECT_TRUE(differs);
    std::set<int> seen;
    for (int k = 0; k < 5000; ++k) {
        const int v = a.wholeBetween(-3, 3);
        ASSERT_GE(v, -3);
        ASSERT_LE(v, 3);
        seen.insert(v);
        const double u = a.unit();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
    }
    EXPECT_EQ(seen.size(), 7U) << "both ends are drawn";
}

} // namespace
