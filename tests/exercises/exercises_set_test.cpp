// SPDX-License-Identifier: GPL-3.0-or-later
// Exercise sets as a class gets them: the same seed the same set, every situation
// plausible, and every answer the truth it was made from, worked back through the
// command's own readers and the computed reduction from the kept true position.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include "almanac/almanactext.h"
#include "almanac/latitudesight.h"
#include "almanac/sight.h"
#include "exercises/calendardays.h"
#include "exercises/exercisedraw.h"
#include "exercises/exercisefix.h"
#include "exercises/exerciseoptions.h"
#include "exercises/exercisetext.h"

namespace {

using namespace exercises;
using almanac::BodyKind;

// Loaded on the first call and kept in function statics for the whole run. The check after it runs
// on each call, so a failed load is reported in every test that asks, and the empty catalogue
// keeps the returned reference valid.
const almanac::StarCatalogue& catalogue()
{
    static const auto loaded = almanac::loadStarCatalogue(ALMANAC_STARS_PATH);
    EXPECT_TRUE(loaded) << loaded.error;
    static const almanac::StarCatalogue empty;
    return loaded ? *loaded : empty;
}

// Draws a set and writes it out as one text. A refusal at either step is recorded as a test
// failure and gives an empty string, so two failed calls would compare equal: a caller that
// compares texts needs to look for emptiness first.
std::string setText(std::uint64_t seed, int count, std::vector<ExerciseKind> kinds = {})
{
    ExerciseSetRequest r;
    r.count = count;
    r.seed = seed;
    r.kinds = std::move(kinds);
    const auto set = drawExercises(r, catalogue());
    EXPECT_TRUE(set) << set.error;
    if (!set)
        return {};
    const auto blocks = exerciseBlocks(*set, catalogue());
    EXPECT_TRUE(blocks) << blocks.error;
    return blocks ? exercisesText(*blocks) : std::string();
}

// A few hundred exercises, every kind in turn, drawn once for the tests that read them.
const std::vector<Exercise>& manyExercises()
{
    // 280 is 40 full turns of the seven kinds, and the tests below count on that: 40 Polaris
    // sights and 40 fixes. Change the count and those figures change with it.
    static const auto set = [] {
        ExerciseSetRequest r;
        r.count = 280;
        r.seed = 20270320;
        return drawExercises(r, catalogue());
    }();
    // Outside the initializer on purpose: it runs on each call, so after a failed draw every test
    // that loops over the set fails, even though its loop over the empty vector checks nothing.
    EXPECT_TRUE(set) << set.error;
    static const std::vector<Exercise> none;
    return set ? *set : none;
}

// In degrees, negative below the horizon. A failed computation gives NaN, which compares false
// with everything, so the caller's range checks fail as well instead of passing on a made-up
// figure.
double altitudeOf(const almanac::Body& body, const almanac::Instant& at, const Position& where)
{
    const auto h = trueAltitude(body, at, where, catalogue());
    EXPECT_TRUE(h) << h.error;
    return h ? *h : std::nan("");
}

TEST(ExerciseSet, TheSeedDecidesTheSet)
{
    const std::string first = setText(5, 16);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(setText(5, 16), first) << "the same seed gives the same text";
    EXPECT_NE(setText(6, 16), first) << "another seed another set";
    // The set's first exercises do not hang on how many follow.
    const std::string shorter = setText(5, 3);
    // Holds only while the draws for exercise 1 do not depend on the count and the text carries no
    // total ahead of the exercises. Three exercises must be, letter for letter, the start of the
    // sixteen.
    EXPECT_EQ(first.substr(0, shorter.size()), shorter);
}

TEST(ExerciseSet, EverySituationIsPlausible)
{
    const auto& set = manyExercises();
    ASSERT_EQ(set.size(), 280U);
    const almanac::Body sun{BodyKind::Sun, -1};
    std::map<ExerciseKind, int> kinds;
    for (const Exercise& e : set) {
        ++kinds[e.kind];
        // An assertion, not an expectation, because the checks on a fix further down index sights
        // 0, 1 and 2.
        ASSERT_EQ(e.sights.size(), e.kind == ExerciseKind::Fix ? 3U : 1U) << e.number;
        EXPECT_EQ(e.run.has_value(), e.kind == ExerciseKind::Fix) << e.number;
        for (const ExerciseSight& s : e.sights) {
            const std::string where = "exercise " + std::to_string(e.number) + " " +
                                      almanac::bodyName(s.body, catalogue()) + " " +
                                      almanac::formatDate(s.instant.date) + " " + almanac::formatUt(s.instant.utSeconds);
            EXPECT_GE(dayNumber(s.instant.date), dayNumber(defaultFirstDate)) << where;
            EXPECT_LE(dayNumber(s.instant.date), dayNumber(defaultLastDate)) << where;
            EXPECT_LE(std::fabs(s.truth.latitudeDegrees), 60.0) << where;
            // The DR must miss the truth by enough to leave something to work out, yet stay near
            // it: 1.9 to 8.1 miles for each sight, those of a fix included.
            const double drMiles = distanceMiles(s.dr, s.truth);
            EXPECT_GE(drMiles, 1.9) << where;
            EXPECT_LE(drMiles, 8.1) << where;
            // Noon sights are left out: their instant may carry a fraction of a second.
            if (e.kind != ExerciseKind::Noon) {
                EXPECT_EQ(s.instant.utSeconds, std::floor(s.instant.utSeconds)) << where << ": a watch's whole second";
            }

            // Worked from the true position, not the DR. The 1e-6 of a degree only forgives
            // rounding when a body stands right at 10° or 80°.
            const double hc = altitudeOf(s.body, s.instant, s.truth);
            EXPECT_GE(hc, 10.0 - 1e-6) << where;
            EXPECT_LE(hc, 80.0 + 1e-6) << where;
            // The Sun's height is worked for every kind, since it tells whether the sky and
            // horizon suit the sight: -7° passes for a star, -2° is too light and -13° too dark.
            const double sunHc = altitudeOf(sun, s.instant, s.truth);
            switch (e.kind) {
            case ExerciseKind::Star:
            case ExerciseKind::Polaris:
            case ExerciseKind::Fix:
                EXPECT_GE(sunHc, -12.0) << where << ": twilight";
                EXPECT_LE(sunHc, -3.0) << where << ": twilight";
                // The sights of a fix need not be stars, so the body is checked for the single
                // star and Polaris exercises alone.
                EXPECT_TRUE(s.body.kind == BodyKind::Star || e.kind == ExerciseKind::Fix) << where;
                break;
            case ExerciseKind::Planet:
                EXPECT_GT(sunHc, 0.0) << where << ": by day";
                // Planets are recognised by elimination: whatever is not the Sun, the Moon or a
                // star passes.
                EXPECT_TRUE(s.body.kind != BodyKind::Sun && s.body.kind != BodyKind::Moon &&
                            s.body.kind != BodyKind::Star)
                    << where;
                break;
            case ExerciseKind::Moon:
                EXPECT_EQ(s.body.kind, BodyKind::Moon) << where;
                EXPECT_GT(sunHc, -12.0) << where << ": a horizon to see";
                break;
            case ExerciseKind::Sun:
            case ExerciseKind::Noon: EXPECT_EQ(s.body.kind, BodyKind::Sun) << where; break;
            }
        }
        if (e.kind == ExerciseKind::Fix) {
            EXPECT_NE(e.sights[0].body.star, e.sights[1].body.star);
            // Strictly rising, and compared by time of day without the date: sights at 86000 s and
            // then 200 s of the next day would fail here.
            EXPECT_LT(e.sights[0].instant.utSeconds, e.sights[1].instant.utSeconds);
            EXPECT_LT(e.sights[1].instant.utSeconds, e.sights[2].instant.utSeconds);
        }
    }
    EXPECT_EQ(kinds.size(), 7U);
    // 280 / 7 = 40. A kind that was never drawn reads as 0 through the map's operator and fails
    // the comparison.
    EXPECT_EQ(kinds[ExerciseKind::Polaris], 40);
}

// Each sight worked as its options say, but from the true position: the intercept (for
// the latitude sights, the latitude's miss) is the 0.05′ of Hs's rounding at most.
TEST(ExerciseSet, EveryAnswerFromTheTruePositionIsNought)
{
    for (const Exercise& e : manyExercises()) {
        for (const ExerciseSight& s : e.sights) {
            const std::string where = "exercise " + std::to_string(e.number);
            std::vector<OptionLine> options = sightOptions(s, catalogue());
            // Starts far over the limit, so a path that failed to set it could not pass.
            double missMiles = 1e9;
            if (s.mode == SightMode::Reduce) {
                auto request = reduceRequest(s, catalogue());
                ASSERT_TRUE(request) << where << ": " << request.error;
                // The exercise's own request with the position alone replaced. From the true
                // position the computed altitude should equal the observed one, so whatever
                // intercept remains is the error in the exercise's figures.
                almanac::SightRequest fromTruth = *request;
                fromTruth.latitudeDegrees = s.truth.latitudeDegrees;
                fromTruth.longitudeEastDegrees = s.truth.longitudeEastDegrees;
                const auto work = almanac::workSight(fromTruth, catalogue());
                ASSERT_TRUE(work && work->interceptMiles) << where;
                missMiles = *work->interceptMiles;
            } else if (s.mode == SightMode::Noon) {
                // The longitude is the true one but the latitude handed over is the DR's. The true
                // latitude is used only afterwards, to measure the result.
                almanac::NoonSightRequest r{s.instant.date, s.truth.longitudeEastDegrees, s.dr.latitudeDegrees,
                                            std::nullopt, s.sight};
                const auto work = almanac::workNoonSight(r);
                ASSERT_TRUE(work && work->latitudeDegrees) << where << ": " << work.error;
                // A degree of latitude is 60 miles, so a latitude 0.001° out is a miss of 0.06
                // mile.
                missMiles = (*work->latitudeDegrees - s.truth.latitudeDegrees) * 60.0;
            } else {
                almanac::PolarisSightRequest r{s.instant, s.truth.longitudeEastDegrees, s.sight, s.dr.latitudeDegrees};
                const auto work = almanac::workPolarisSight(r, catalogue());
                ASSERT_TRUE(work) << where << ": " << work.error;
                missMiles = (work->latitudeDegrees - s.truth.latitudeDegrees) * 60.0;
            }
            // Twice the rounding of Hs, to leave room for the small differences of the working
            // itself. The sign is dropped because a miss either way counts the same.
            EXPECT_LE(std::fabs(missMiles), 0.1) << where;
        }
    }
}

TEST(ExerciseSet, EveryFixLandsWithinAFifthOfAMileOfTheTruthAndByTheTablesWithinHalfAMile)
{
    int fixes = 0;
    for (const Exercise& e : manyExercises()) {
        if (e.kind != ExerciseKind::Fix)
            continue;
        ++fixes;
        const auto answer = fixAnswer(e, catalogue());
        ASSERT_TRUE(answer) << e.number << ": " << answer.error;
        // Measured here on the sphere, not by the sheet's flat figure.
        const double lat1 = answer->fix.latitudeDegrees * M_PI / 180.0;
        // The sights are taken at different times with a run between them, so the fix is compared
        // with the true position at the last one.
        const double lat2 = e.sights.back().truth.latitudeDegrees * M_PI / 180.0;
        const double dLon = (answer->fix.longitudeEastDegrees - e.sights.back().truth.longitudeEastDegrees) * M_PI / 180.0;
        // The spherical law of cosines. For two nearly equal points rounding can push the sum just
        // over 1, where acos gives NaN, hence the cap. So close to 1 acos also loses digits, but
        // that costs about 0.0001 mile, far inside the 0.01 allowed below.
        const double arc = std::acos(std::min(1.0, std::sin(lat1) * std::sin(lat2) +
                                                       std::cos(lat1) * std::cos(lat2) * std::cos(dLon)));
        // Radians to degrees to minutes of arc, a minute being a mile: 0.2 mile is an arc of about
        // 0.000058 radian.
        EXPECT_LE(arc * 180.0 / M_PI * 60.0, 0.2) << "exercise " << e.number;
        EXPECT_NEAR(answer->errorMiles, arc * 180.0 / M_PI * 60.0, 0.01) << "exercise " << e.number;
        // By the tables the roundings of every step add up: within half a mile.
        const auto byTables = fixAnswer(e, catalogue(), FixMethod::Tables);
        ASSERT_TRUE(byTables) << e.number << ": " << byTables.error;
        EXPECT_LE(byTables->errorMiles, 0.5) << "exercise " << e.number;
        // Exactly equal positions would mean that the method asked for made no difference.
        EXPECT_GT(distanceMiles(byTables->fix, answer->fix), 0.0) << "exercise " << e.number << ": two methods";
    }
    EXPECT_EQ(fixes, 40);
}

TEST(ExerciseSet, TheRangeAndTheKindsAskedForAreKept)
{
    ExerciseSetRequest r;
    r.count = 6;
    r.seed = 9;
    r.kinds = {ExerciseKind::Noon, ExerciseKind::Star};
    r.from = {2030, 6, 1};
    r.to = {2030, 6, 3};
    const auto set = drawExercises(r, catalogue());
    ASSERT_TRUE(set) << set.error;
    for (const Exercise& e : *set) {
        // Exercises are numbered from 1 and the kinds are taken in the order given, so 1, 3 and 5
        // are Noon and 2, 4 and 6 Star.
        EXPECT_EQ(e.kind, e.number % 2 == 1 ? ExerciseKind::Noon : ExerciseKind::Star);
        // Both ends belong to the range: June 1, 2 and 3 are all allowed.
        EXPECT_GE(dayNumber(e.sights[0].instant.date), dayNumber(r.from));
        EXPECT_LE(dayNumber(e.sights[0].instant.date), dayNumber(r.to));
    }
}

TEST(ExerciseSet, Refusals)
{
    const struct {
        const char* what;
        int count;
        almanac::CivilDate from, to;
        const char* error;
    } rows[] = {
        {"none", 0, defaultFirstDate, defaultLastDate, "the number of exercises must be 1 to 500"},
        {"too many", 501, defaultFirstDate, defaultLastDate, "the number of exercises must be 1 to 500"},
        {"backwards", 1, {2027, 5, 2}, {2027, 5, 1}, "the last date 2027-05-01 comes before the first 2027-05-02"},
        {"beyond the almanac", 1, {2100, 12, 1}, {2101, 1, 1}, ""},
    };
    for (const auto& r : rows) {
        ExerciseSetRequest q;
        q.count = r.count;
        q.from = r.from;
        q.to = r.to;
        const auto set = drawExercises(q, catalogue());
        ASSERT_FALSE(set) << r.what;
        // Looks at the text's first character: a row with an empty text only has to be refused,
        // whatever the message says.
        if (*r.error) {
            EXPECT_EQ(set.error, r.error) << r.what;
        }
    }
}

} // namespace
