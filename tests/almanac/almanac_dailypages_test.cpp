// SPDX-License-Identifier: GPL-3.0-or-later
// The daily pages against the pages of tools/almanac_pages.py (PyEphem, three openings in
// 1987, 2025 and 2069, its events found by sampling every five minutes): every figure of
// the text form within 0.1′ (0.2′ for the Moon), every event within a minute and every
// mark the same; a sample against the almanac's reference table and the events of the
// day's table (tools/almanac_reference.py, almanac_events.py); the work an opening costs
// in places of bodies; the interpolated series against the series; the refusals.
#include "almanac/dailypagelines.h"
#include "almanac/dailypages.h"
#include "almanac/dayeventlines.h"
#include "almanac/evaluationcount.h"
#include "almanac/skyframe.h"
#include "almanac/solarsystem.h"
#include "almanac/theorysamples.h"

#include <gtest/gtest.h>
#include "almanac/test_catalogue.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace {

using namespace almanac;

std::vector<std::string> fieldsOf(const std::string& line)
{
    std::vector<std::string> f;
    std::stringstream ss(line);
    std::string field;
    while (std::getline(ss, field, '\t'))
        f.push_back(field);
    if (!line.empty() && line.back() == '\t')
        f.push_back("");
    return f;
}

std::vector<std::vector<std::string>> linesOf(std::istream& in)
{
    std::vector<std::vector<std::string>> rows;
    std::string line;
    while (std::getline(in, line))
        if (!line.empty() && line[0] != '#')
            rows.push_back(fieldsOf(line));
    return rows;
}

using almanactest::catalogue;

// A printed figure as a number: minutes of arc for "D MM.M" and declinations (south
// negative), minutes of time for "HH:MM" and "+MM:SS" (seconds then as a fraction), the
// number itself otherwise; none for a word.
std::optional<double> valueOf(const std::string& text)
{
    double d = 0.0, m = 0.0;
    char letter = 0;
    if (std::sscanf(text.c_str(), "%c %lf %lf", &letter, &d, &m) == 3 && (letter == 'N' || letter == 'S'))
        return (letter == 'S' ? -1.0 : 1.0) * (d * 60.0 + m);
    int a = 0, b = 0;
    if ((text[0] == '+' || text[0] == '-') && std::sscanf(text.c_str() + 1, "%d:%d", &a, &b) == 2)
        return (text[0] == '-' ? -1.0 : 1.0) * (a + b / 60.0);
    if (std::sscanf(text.c_str(), "%d:%d", &a, &b) == 2)
        return a * 60.0 + b;
    if (std::sscanf(text.c_str(), "%lf %lf", &d, &m) == 2)
        return (text[0] == '-' ? -1.0 : 1.0) * (std::fabs(d) * 60.0 + m);
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (end != text.c_str() && (*end == '\0' || std::string(end) == " %"))
        return v;
    return std::nullopt;
}

// How near a figure must come to the reference's, in its own unit.
double toleranceOf(const std::vector<std::string>& f)
{
    const std::string& what = f[2];
    const std::string& quantity = f[3];
    if (quantity == "Mag")
        return 0.35;   // two planet models (libnova's, PyEphem's), as the almanac's own tests allow
    if (quantity == "Moon illuminated")
        return 1.0;    // per cent
    if (quantity == "Moon age")
        return 0.0;
    if (quantity == "Equation of time")
        return 1.0 / 60.0 + 1e-9;   // a second of time, 0.25′ of the Sun's GHA
    if (f[4].size() == 5 && f[4][2] == ':')
        return 1.0;    // minutes of time
    return (what == "Moon" ? 0.2 : 0.1) + 1e-9;
}

TEST(DailyPages, EveryFigureAgreesWithThePyEphemPages)
{
    std::ifstream in(ALMANAC_DAILYPAGES_PATH);
    const auto expected = linesOf(in);
    ASSERT_EQ(expected.size(), 3u * 1689);
    std::vector<std::vector<std::string>> got;
    for (const CivilDate first : {CivilDate{1987, 6, 17}, CivilDate{2025, 12, 26}, CivilDate{2069, 3, 14}}) {
        const auto o = dailyOpening(first, 3, catalogue());
        ASSERT_TRUE(o) << o.error;
        std::stringstream text(dailyPagesText({*o}));
        const auto lines = linesOf(text);
        got.insert(got.end(), lines.begin(), lines.end());
    }
    ASSERT_EQ(got.size(), expected.size());
    std::set<std::string> words;
    std::map<std::string, double> worst;
    for (std::size_t i = 0; i < got.size(); ++i) {
        const auto& e = expected[i];
        const auto& g = got[i];
        ASSERT_EQ(g.size(), 5u);
        ASSERT_EQ(std::vector<std::string>(g.begin(), g.begin() + 4), std::vector<std::string>(e.begin(), e.begin() + 4))
            << "line " << i;
        const auto ev = valueOf(e[4]), gv = valueOf(g[4]);
        if (!ev || !gv) {
            EXPECT_EQ(g[4], e[4]) << e[0] << " " << e[2] << " " << e[3];
            words.insert(e[3] + ": " + e[4]);
            continue;
        }
        double error = std::fabs(*gv - *ev);
        if (e[3] == "GHA" || e[3] == "SHA")
            error = std::fabs(std::remainder(*gv - *ev, 360.0 * 60.0));
        EXPECT_LE(error, toleranceOf(e)) << e[0] << " " << e[1] << " " << e[2] << " " << e[3] << ": expected " << e[4]
                                         << ", got " << g[4];
        double& w = worst[e[3]];
        w = std::max(w, error);
    }
    // Every mark of the pages is among the figures compared.
    for (const char* word : {"Sunrise: always up", "Sunrise: never up", "Nautical twilight begins: all night",
                             "Civil twilight ends: all night", "Moonrise: never up", "Moonrise: none", "Moonset: none"})
        EXPECT_TRUE(words.count(word)) << word;
    for (const auto& [what, error] : worst)
        std::printf("largest difference %-28s %.3f\n", what.c_str(), error);
}

std::vector<std::vector<std::string>> tableRows(const char* path)
{
    std::ifstream in(path);
    return linesOf(in);
}

// The hourly figures against the almanac's reference rows (tools/almanac_reference.py)
// that fall on a whole hour, within its tolerances and the printed rounding; and the
// events at Greenwich of the events of the day's table (tools/almanac_events.py) at the
// pages' latitudes, within a minute.
TEST(DailyPages, ASampleAgreesWithTheAlmanacsTables)
{
    int compared = 0;
    for (const auto& r : tableRows(ALMANAC_REFERENCE_PATH)) {
        if (r.size() < 10 || r[9].rfind("PyEphem", 0) != 0 || r[1].substr(2) != ":00:00")
            continue;
        static const char* const bodies[] = {"Sun", "Moon", "Venus", "Mars", "Jupiter", "Saturn", "Aries"};
        const auto body = std::find(std::begin(bodies), std::end(bodies), r[2]);
        if (body == std::end(bodies))
            continue;
        SCOPED_TRACE(r[0] + " " + r[1] + " " + r[2]);
        const auto date = parseDate(r[0]);
        ASSERT_TRUE(date);
        const auto o = dailyOpening(*date, 1, catalogue());
        ASSERT_TRUE(o) << o.error;
        const DailyHour& h = o->days[0].hours[std::size_t(std::stoi(r[1].substr(0, 2)))];
        const std::size_t k = std::size_t(body - std::begin(bodies));
        const HourPlace place = k == 0 ? h.sun
                                : k == 1 ? HourPlace{h.moon.gha, h.moon.dec}
                                : k < 6  ? h.planets[k - 2]
                                         : HourPlace{h.ghaAries, 0.0};
        const double tolerance = k < 2 ? 0.1 : 0.3;   // the almanac's own, minutes
        EXPECT_LE(std::fabs(std::remainder(place.gha - std::stod(r[3]), 360.0)) * 60.0, tolerance);
        EXPECT_LE(std::fabs(place.dec - std::stod(r[4])) * 60.0, tolerance);
        ++compared;
    }
    EXPECT_GE(compared, 25);

    int days = 0;
    for (const auto& r : tableRows(ALMANAC_EVENTS_PATH)) {
        if (r.size() != 15 || std::stod(r[2]) != 0.0)
            continue;
        const double lat = std::stod(r[1]);
        const auto at = std::find(dailyPageLatitudes.begin(), dailyPageLatitudes.end(), int(lat));
        if (at == dailyPageLatitudes.end() || double(*at) != lat)
            continue;
        SCOPED_TRACE(r[0] + " " + r[1]);
        const std::size_t k = std::size_t(at - dailyPageLatitudes.begin());
        const auto o = dailyOpening(*parseDate(r[0]), 1, catalogue());
        ASSERT_TRUE(o);
        const SunEvents& s = o->sun[k];
        const DailyDay& day = o->days[0];
        const std::pair<const DayEvent*, const std::string*> events[] = {
            {&s.nauticalTwilightBegins, &r[3]}, {&s.civilTwilightBegins, &r[4]}, {&s.sunrise, &r[5]},
            {&day.sunMeridianPassage, &r[6]},   {&s.sunset, &r[8]},              {&s.civilTwilightEnds, &r[9]},
            {&s.nauticalTwilightEnds, &r[10]},  {&day.moon[k].moonrise, &r[11]}, {&day.moonUpperPassage, &r[12]},
            {&day.moon[k].moonset, &r[13]}};
        for (const auto& [event, expected] : events) {
            const std::string text = formatDayEvent(*event);
            const auto g = valueOf(text), x = valueOf(*expected);
            if (g && x)
                EXPECT_LE(std::fabs(*g - *x), 1.0) << "expected " << *expected << ", got " << text;
            else
                EXPECT_EQ(text, *expected);
        }
        EXPECT_NEAR(day.moonIlluminatedFraction, std::stod(r[14]), 0.005);
        ++days;
    }
    EXPECT_GE(days, 6);
}

// An opening places each body once an hour (the Moon and the Sun a little beyond, for the
// events at the days' edges and on the day after) and the stars once: some 540 places,
// whatever the number of latitudes. Searching each event of 31 latitudes in the
// ephemeris would take tens of thousands.
TEST(DailyPages, AnOpeningPlacesEachBodyOnceAnHour)
{
    const std::uint64_t before = almanacEvaluations();
    const auto o = dailyOpening({2027, 3, 20}, 3, catalogue());
    ASSERT_TRUE(o);
    const std::uint64_t one = almanacEvaluations() - before;
    // 73 hours of four planets, 75 of the Sun, 99 of the Moon, 57 stars, and the few
    // places of the new moon before the opening and of Saturn's rings.
    EXPECT_GE(one, 4u * 73 + 75 + 99 + 57);
    EXPECT_LE(one, 4u * 73 + 75 + 99 + 57 + 24);
    // Consecutive openings share the day between them and the new moon before them.
    const std::uint64_t start = almanacEvaluations();
    ASSERT_TRUE(dailyOpenings({2027, 3, 20}, 9, catalogue()));
    EXPECT_LT(almanacEvaluations() - start, 3 * one - 40);
}

// The series worked a few hours apart and interpolated give the places of the series
// itself to 0.001′, over a week of every hour and its light times.
TEST(DailyPages, TheInterpolatedSeriesKeepsThePlaces)
{
    const double jd0 = julianDayAt0h({2031, 5, 15});
    for (BodyKind kind : {BodyKind::Moon, BodyKind::Venus, BodyKind::Mars, BodyKind::Jupiter, BodyKind::Saturn}) {
        SCOPED_TRACE(int(kind));
        const TheorySamples samples(kind, jd0 - 0.2, jd0 + 7.1);
        double worst = 0.0;
        for (int hour = 0; hour <= 7 * 24; ++hour) {
            const SkyFrame frame = skyFrameAt(jd0, hour / 24.0);
            double ra0 = 0, dec0 = 0, km0 = 0, ra1 = 0, dec1 = 0, km1 = 0;
            apparentPlace(kind, frame, ra0, dec0, km0);
            apparentPlace(kind, frame, ra1, dec1, km1, &samples);
            const double minutesPerRad = 180.0 / 3.14159265358979 * 60.0;
            worst = std::max({worst, std::fabs(std::remainder(ra1 - ra0, 2 * 3.14159265358979)) * std::cos(dec0) * minutesPerRad,
                              std::fabs(dec1 - dec0) * minutesPerRad});
        }
        EXPECT_LE(worst, 0.001);
    }
}

TEST(DailyPages, RefusesWhatTheAlmanacCannotMake)
{
    const struct {
        const char* name;
        CivilDate first;
        int days;
        bool openings;
        const char* message;
    } rows[] = {
        {"no day", {2027, 3, 20}, 0, false, "an opening holds one to three days"},
        {"four days", {2027, 3, 20}, 4, false, "an opening holds one to three days"},
        {"before the almanac", {1899, 12, 31}, 3, false, "the date 1899-12-31 lies outside the almanac's years 1900 to 2100"},
        {"past its end", {2100, 12, 30}, 3, false, "the date 2101-01-01 lies outside the almanac's years 1900 to 2100"},
        {"no such day", {2027, 2, 29}, 1, false, "the date 2027-02-29 does not exist"},
        {"no days", {2027, 3, 20}, 0, true, "the pages are made for 1 to 400 days"},
        {"too many days", {2027, 3, 20}, 401, true, "the pages are made for 1 to 400 days"},
        {"pages past the end", {2100, 12, 1}, 40, true, "the date 2101-01-09 lies outside the almanac's years 1900 to 2100"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const std::string error = r.openings ? dailyOpenings(r.first, r.days, catalogue()).error
                                             : dailyOpening(r.first, r.days, catalogue()).error;
        EXPECT_EQ(error, r.message);
    }
    // The almanac's last three days make an opening.
    EXPECT_TRUE(dailyOpening({2100, 12, 29}, 3, catalogue()));
    EXPECT_TRUE(dailyOpening({1900, 1, 1}, 1, catalogue()));
}

} // namespace
