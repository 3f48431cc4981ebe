// SPDX-License-Identifier: GPL-3.0-or-later
// The events of the day against the table of tools/almanac_events.py (PyEphem, events
// found by sampling its altitudes), the man page's example day printed line for line, the almanac's
// work for a day, and the refusals.
#include "almanac/dayeventlines.h"
#include "almanac/evaluationcount.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

namespace {

using namespace almanac;

// Checks dayEvents and the text made from its result, against a reference table and against fixed
// figures. The table path runs from readEvents, which cuts the file into EventsRow records,
// through dayEvents for each row's date and place, to expectSameEvent, which compares the printed
// form of an event by way of minuteOf. The events vector keeps the file's column order, so a bare
// index into it carries the meaning wherever the tests read it. The other tests need no table:
// they go through parseDayEventsRequest and dayEventLines, read the evaluation counter around a
// call, or format single events.
struct EventsRow {
    std::string date;
    double lat = 0.0, lon = 0.0;
    std::vector<std::string> events; // as the table's columns after lat and lon
};

// A file that cannot be opened gives no rows rather than an error, and a line without exactly 15
// tab-separated fields is dropped silently. The callers notice through their own demands: at least
// 35 rows, or all the special cases present.
std::vector<EventsRow> readEvents()
{
    std::ifstream in(ALMANAC_EVENTS_PATH);
    std::vector<EventsRow> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> f;
        std::stringstream ss(line);
        std::string field;
        while (std::getline(ss, field, '\t'))
            f.push_back(field);
        if (f.size() != 15)
            continue;
        // Three leading fields and twelve event columns make the 15, so f[3] becomes events[0] and
        // f[14] becomes events[11].
        rows.push_back({f[0], std::stod(f[1]), std::stod(f[2]), std::vector<std::string>(f.begin() + 3, f.end())});
    }
    return rows;
}

// Only text shaped like hh:mm counts as a time: 05:07 gives 5 × 60 + 7 = 307. Words such as "none"
// or "always up" fail the length test and give nullopt, which keeps them from stoi, which throws
// where it finds no number.
std::optional<int> minuteOf(const std::string& text)
{
    if (text.size() != 5 || text[2] != ':')
        return std::nullopt;
    return std::stoi(text.substr(0, 2)) * 60 + std::stoi(text.substr(3, 2));
}

// An event and the reference's: the same word, or times within the tolerance. A time
// within the tolerance of the day's ends may meet "none": the other side put it on the
// neighbouring day.
void expectSameEvent(const std::string& what, const DayEvent& got, const std::string& expected, int tolerance)
{
    const std::string text = formatDayEvent(got);
    const auto g = minuteOf(text), e = minuteOf(expected);
    if (g && e) {
        EXPECT_LE(std::abs(*g - *e), tolerance) << what << ": expected " << expected << ", got " << text;
        return;
    }
    // With a tolerance of 1 only 00:00 and 23:59 are near an end; with 2, 00:01 and 23:58 are as
    // well.
    const auto nearEnd = [&](std::optional<int> m) { return m && (*m < tolerance || *m > 1439 - tolerance); };
    if ((nearEnd(g) && expected == "none") || (nearEnd(e) && text == "none"))
        return;
    EXPECT_EQ(text, expected) << what;
}

TEST(DayEvents, AgreeWithTheReferenceTable)
{
    const std::vector<EventsRow> rows = readEvents();
    ASSERT_GE(rows.size(), 35u);
    for (const EventsRow& r : rows) {
        const std::string where = r.date + " lat " + std::to_string(r.lat) + " lon " + std::to_string(r.lon);
        SCOPED_TRACE(where);
        const auto date = parseDate(r.date);
        ASSERT_TRUE(date) << date.error;
        const auto e = dayEvents(r.lat, r.lon, *date);
        ASSERT_TRUE(e) << e.error;
        // One minute up to 60° of latitude, two beyond, where the bodies cross slowly.
        const int tolerance = std::fabs(r.lat) <= 60.0 ? 1 : 2;
        // The order must be the table's, since one index picks both the event and the column. The
        // null pair holds place 4, the Sun's altitude, which is no event and is compared after the
        // loop; without it sunset and all that follow would be read one column early.
        const std::pair<const char*, const DayEvent*> events[] = {
            {"nautical twilight begins", &e->nauticalTwilightBegins}, {"civil twilight begins", &e->civilTwilightBegins},
            {"sunrise", &e->sunrise}, {"Sun meridian passage", &e->sunMeridianPassage}, {nullptr, nullptr},
            {"sunset", &e->sunset}, {"civil twilight ends", &e->civilTwilightEnds},
            {"nautical twilight ends", &e->nauticalTwilightEnds}, {"moonrise", &e->moonrise},
            {"Moon meridian passage", &e->moonMeridianPassage}, {"moonset", &e->moonset},
        };
        for (std::size_t i = 0; i < std::size(events); ++i) {
            if (events[i].first)
                expectSameEvent(events[i].first, *events[i].second, r.events[i], tolerance);
        }
        // The Sun's Hc at its passage to 0.1', the Moon's lit fraction to half a per cent.
        if (r.events[4] == "none") {
            EXPECT_FALSE(e->sunAltitudeAtMeridianPassage);
        } else {
            ASSERT_TRUE(e->sunAltitudeAtMeridianPassage);
            EXPECT_NEAR(*e->sunAltitudeAtMeridianPassage, std::stod(r.events[4]), 0.1 / 60.0);
        }
        EXPECT_NEAR(e->moonIlluminatedFraction, std::stod(r.events[11]), 0.005);
    }
}

TEST(DayEvents, TheTableHoldsTheDaysThatMatter)
{
    // The cases the table was made for, by what the reference says of them.
    bool polarDay = false, polarNight = false, twilightAllNight = false, noMoonrise = false, noMoonset = false;
    for (const EventsRow& r : readEvents()) {
        polarDay |= r.events[2] == "always up";
        polarNight |= r.events[2] == "never up";
        // Both halves must hold in one row: nautical twilight lasting all night while sunrise
        // still has a clock time, which sets this day apart from a polar one.
        twilightAllNight |= r.events[0] == "all night" && r.events[2].find(':') != std::string::npos;
        noMoonrise |= r.events[8] == "none";
        noMoonset |= r.events[10] == "none";
    }
    EXPECT_TRUE(polarDay && polarNight && twilightAllNight && noMoonrise && noMoonset);
}

TEST(DayEvents, TheManPagesDayLineForLine)
{
    const auto request = parseDayEventsRequest({"2027-03-20", "50N", "0E"});
    ASSERT_TRUE(request) << request.error;
    const auto lines = dayEventLines(*request);
    ASSERT_TRUE(lines) << lines.error;
    const std::vector<std::string> expected = {
        "Date 2027-03-20", "Lat N 50 00.0", "Lon E 0 00.0", "Nautical twilight begins 04:53",
        "Civil twilight begins 05:31", "Sunrise 06:04", "Sun meridian passage 12:08",
        "Sun altitude at meridian passage 39 51.8", "Sunset 18:12", "Civil twilight ends 18:45",
        "Nautical twilight ends 19:23", "Moonrise 16:01", "Moon meridian passage 22:52", "Moonset 05:07",
        "Moon illuminated 95 %",
    };
    EXPECT_EQ(*lines, expected);
}

TEST(DayEvents, AtMostSixtyAlmanacEvaluationsADay)
{
    for (const auto& [lat, lon] : {std::pair{50.0, 0.0}, std::pair{72.0, 20.0}, std::pair{-60.0, -70.0}}) {
        // The count carries over from earlier calls, so only the difference across this one call
        // means anything.
        const std::uint64_t before = almanacEvaluations();
        ASSERT_TRUE(dayEvents(lat, lon, CivilDate{2027, 6, 21}));
        const std::uint64_t used = almanacEvaluations() - before;
        // Without this lower limit a counter that never moved would pass the limit of sixty.
        EXPECT_GT(used, 0u);
        EXPECT_LE(used, 60u) << "at " << lat << ", " << lon;
    }
}

TEST(DayEvents, WordsAndRefusals)
{
    struct Row {
        DayEventsOptionTexts texts;
        const char* error; // "" when accepted
    };
    const Row rows[] = {
        {{"2027-03-20", "50N", "0E"}, ""},
        {{"2100-12-31", "90S", "180W"}, ""},
        {{"1900-01-01", "90N", "180E"}, ""},
        {{std::nullopt, "50N", "0E"}, "the events of the day need --date, --lat and --lon"},
        {{"2027-03-20", std::nullopt, "0E"}, "the events of the day need --date, --lat and --lon"},
        {{"2027-03-20", "50N", std::nullopt}, "the events of the day need --date, --lat and --lon"},
        {{"2101-01-01", "50N", "0E"}, "the date 2101-01-01 lies outside the almanac's years 1900 to 2100"},
        {{"2027-02-29", "50N", "0E"}, "the date 2027-02-29 does not exist"},
    };
    for (const Row& r : rows) {
        // A refusal may come from reading the texts or from working out the lines, and the row
        // does not say which: the second error replaces the first only when the request was
        // accepted. An accepted row must end with an empty error.
        const auto request = parseDayEventsRequest(r.texts);
        std::string error = request.error;
        if (request) {
            const auto lines = dayEventLines(*request);
            error = lines.error;
            if (lines)
                EXPECT_EQ(lines->size(), 15u);
        }
        EXPECT_EQ(error, r.error);
    }
    EXPECT_FALSE(parseDayEventsRequest({"2027-03-20", "90 00.5N", "0E"}));
    EXPECT_FALSE(parseDayEventsRequest({"2027-03-20", "50N", "180 00.1E"}));
    // Called directly, past the text reader, so dayEvents has to refuse these itself. NAN needs
    // its own case because every ordered comparison with it is false.
    EXPECT_FALSE(dayEvents(91.0, 0.0, CivilDate{2027, 3, 20}));
    EXPECT_FALSE(dayEvents(0.0, NAN, CivilDate{2027, 3, 20}));

    // The words as printed, and the longitude's hemispheres.
    EXPECT_EQ(formatDayEvent({EventState::At, 0, 0.0}), "00:00");
    EXPECT_EQ(formatDayEvent({EventState::At, 1439, 0.0}), "23:59");
    EXPECT_EQ(formatDayEvent({EventState::AlwaysUp, 0, 0.0}), "always up");
    EXPECT_EQ(formatDayEvent({EventState::NeverUp, 0, 0.0}), "never up");
    EXPECT_EQ(formatDayEvent({EventState::AllNight, 0, 0.0}), "all night");
    EXPECT_EQ(formatDayEvent({EventState::None, 0, 0.0}), "none");
    EXPECT_EQ(formatLongitude(0.0), "E 0 00.0");
    EXPECT_EQ(formatLongitude(-24.3933), "W 24 23.6");
    // 0.0001° is 0.006′, which prints as 0.0, and a longitude that rounds to zero takes E although
    // its sign is negative.
    EXPECT_EQ(formatLongitude(-0.0001), "E 0 00.0");
}

} // namespace
