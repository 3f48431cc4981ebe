// SPDX-License-Identifier: GPL-3.0-or-later
// The planner's rules without a window: the zone description of a longitude and its text,
// the Time field's text of a moment, and the star time at the almanac's first and last
// days, where the day beside is not in the almanac.
#include <cmath>
#include <gtest/gtest.h>
#include "orlinde/plannerreading.h"
#include "orlinde/plannertimes.h"

namespace {

TEST(PlannerTimes, ZoneDescriptionsAndTheirTexts)
{
    const struct {
        double lonEast;
        std::optional<int> zone;
        const char* text;
    } rows[] = {
        {0.0, 0, "0"},          {-0.4, 0, "0"},      {-7.5, 1, "+1"},    {7.5, -1, "-1"},    {-15.0, 1, "+1"},
        {-172.5, 12, "+12"},    {180.0, -12, "-12"}, {-180.0, 12, "+12"}, {180.1, std::nullopt, ""},
        {NAN, std::nullopt, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.lonEast);
        EXPECT_EQ(orlinde::zoneDescriptionOf(row.lonEast), row.zone);
        if (row.zone)
            EXPECT_EQ(orlinde::zoneText(*row.zone).toStdString(), row.text);
    }
}

TEST(PlannerTimes, TheTimeFieldsTextOfAMoment)
{
    const struct {
        double seconds;
        const char* text;
    } rows[] = {
        {0.0, "00:00"}, {29.9, "00:00"}, {30.0, "00:01"}, {19 * 3600 + 4 * 60 + 29.0, "19:04"},
        {86399.0, "23:59"}, {86370.0, "23:59"}, {-20.0, "00:00"}, {NAN, "00:00"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(orlinde::plannerTimeText(row.seconds).toStdString(), row.text) << row.seconds;
}

TEST(PlannerTimes, TheAlmanacsFirstAndLastDaysHaveAStarTime)
{
    // At 60° S in 70° W the evening's twilight straddles 0 h in these seasons, and the
    // day beside lies outside the almanac.
    const struct {
        almanac::CivilDate date;
        double lat, lon;
    } rows[] = {
        {{1900, 1, 1}, -60.0, -70.0}, {{2100, 12, 31}, -60.0, -70.0}, {{1900, 1, 1}, 51.5, 0.0},
        {{2100, 12, 31}, -45.0, 170.0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(almanac::formatDate(row.date) + " " + std::to_string(row.lat));
        const almanac::DayEventsRequest request{row.date, row.lat, row.lon};
        const auto events = almanac::dayEvents(row.lat, row.lon, row.date);
        ASSERT_TRUE(events);
        for (const orlinde::Twilight t : {orlinde::Twilight::Evening, orlinde::Twilight::Morning}) {
            const orlinde::StarTime time = orlinde::starTime(request, *events, t);
            EXPECT_GE(time.utSeconds, 0.0);
            EXPECT_LT(time.utSeconds, 86400.0);
        }
    }
}

} // namespace
