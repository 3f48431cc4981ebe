// SPDX-License-Identifier: GPL-3.0-or-later
// The daily pages' text form: five tab-separated fields a line in a fixed order, every
// figure in the forms --almanac and --events print, and the page forms of its own (a
// latitude with its letter, the equation of time, the Moon's age and illuminated part).
#include "almanac/dailypagelines.h"

#include <gtest/gtest.h>
#include "almanac/test_catalogue.h"

#include <cmath>
#include <map>
#include <regex>
#include <sstream>

namespace {

using namespace almanac;

using almanactest::catalogue;

TEST(DailyPageLines, TheFormsOfTheirOwn)
{
    const struct {
        std::string got, expected;
    } rows[] = {
        {formatLatitudeLetter(72), "72N"},        {formatLatitudeLetter(0), "0N"},
        {formatLatitudeLetter(-10), "10S"},       {formatEquationOfTime(-441.0), "-07:21"},
        {formatEquationOfTime(0.0), "+00:00"},    {formatEquationOfTime(-0.4), "+00:00"},
        {formatEquationOfTime(59.5), "+01:00"},   {formatEquationOfTime(985.2), "+16:25"},
        {formatEquationOfTime(NAN), "?"},         {formatMoonAge(0.2), "0"},
        {formatMoonAge(5.99), "5"},               {formatMoonAge(-1.0), "?"},
        {formatIlluminated(0.954), "95 %"},       {formatIlluminated(0.0), "0 %"},
        {formatIlluminated(1.2), "100 %"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(r.got, r.expected);
}

// Each quantity's value as the other modes print it.
const std::map<std::string, std::regex>& valueForms()
{
    static const std::string angle = "\\d{1,3} \\d\\d\\.\\d";
    static const std::string time = "(\\d\\d:\\d\\d|always up|never up|all night|none)";
    static const std::map<std::string, std::regex> forms = {
        {"GHA", std::regex(angle)},
        {"SHA", std::regex(angle)},
        {"Dec", std::regex("[NS] " + angle)},
        {"v", std::regex("-?\\d+\\.\\d")},
        {"d", std::regex("\\d+\\.\\d")},
        {"HP", std::regex("\\d\\d\\.\\d")},
        {"SD", std::regex("\\d\\d\\.\\d")},
        {"Mag", std::regex("-?\\d\\.\\d")},
        {"Meridian passage", std::regex(time)},
        {"Sun meridian passage", std::regex(time)},
        {"Moon meridian passage", std::regex(time)},
        {"Moon lower meridian passage", std::regex(time)},
        {"Equation of time", std::regex("[+-]\\d\\d:\\d\\d")},
        {"Moon age", std::regex("\\d{1,2}")},
        {"Moon illuminated", std::regex("\\d{1,3} %")},
        {"Nautical twilight begins", std::regex(time)},
        {"Civil twilight begins", std::regex(time)},
        {"Sunrise", std::regex(time)},
        {"Sunset", std::regex(time)},
        {"Civil twilight ends", std::regex(time)},
        {"Nautical twilight ends", std::regex(time)},
        {"Moonrise", std::regex(time)},
        {"Moonset", std::regex(time)},
    };
    return forms;
}

TEST(DailyPageLines, OneFigureALineInFiveFields)
{
    // An opening of three days and a short one of two.
    const auto openings = dailyOpenings({2027, 3, 20}, 5, catalogue());
    ASSERT_TRUE(openings) << openings.error;
    ASSERT_EQ(openings->size(), 2u);
    const std::string text = dailyPagesText(*openings);
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n');
    std::stringstream in(text);
    std::string line;
    std::map<std::string, int> perDate;
    std::map<std::string, int> perQuantity;
    std::vector<std::string> order;
    while (std::getline(in, line)) {
        static const std::regex shape("(\\d{4}-\\d\\d-\\d\\d)\t(\\d\\d)?\t([^\t]+)\t([^\t]+)\t([^\t]+)");
        std::smatch m;
        ASSERT_TRUE(std::regex_match(line, m, shape)) << line;
        const auto form = valueForms().find(m[4]);
        ASSERT_NE(form, valueForms().end()) << line;
        EXPECT_TRUE(std::regex_match(m[5].str(), form->second)) << line;
        ++perDate[m[1]];
        ++perQuantity[m[4]];
        if (order.empty() || order.back() != m[4].str())
            order.push_back(m[4]);
    }
    // Per hour: Aries 1, four planets 8, the Sun 2, the Moon 5; per opening the middle
    // day's planets (5 each), Aries and 57 stars (2 each); per day 10; per latitude 6 Sun
    // events (middle day) and a moonrise and a moonset a day.
    EXPECT_EQ(perQuantity["GHA"], 5 * 24 * 7);
    EXPECT_EQ(perQuantity["Sunrise"], 2 * 31);
    EXPECT_EQ(perQuantity["Moonrise"], 5 * 31);
    EXPECT_EQ(perQuantity["Equation of time"], 5 * 2);
    EXPECT_EQ(perQuantity["SHA"], 2 * (4 + 57));
    EXPECT_EQ(perDate["2027-03-20"], 24 * 16 + 10 + 31 * 2);
    EXPECT_EQ(perDate["2027-03-21"], 24 * 16 + 10 + 31 * 2 + 4 * 5 + 1 + 57 * 2 + 31 * 6);
    // The two-day opening's middle day is its second.
    EXPECT_EQ(perDate["2027-03-24"], 24 * 16 + 10 + 31 * 2 + 4 * 5 + 1 + 57 * 2 + 31 * 6);
    // The equator's letter, a latitude's first line, and the Sun's GHA at 05 h as the
    // issue's example gives its shape.
    EXPECT_NE(text.find("2027-03-21\t\t0N\tNautical twilight begins\t"), std::string::npos);
    EXPECT_NE(text.find("2027-03-21\t\t72N\tNautical twilight begins\t"), std::string::npos);
    EXPECT_NE(text.find("2027-03-20\t05\tSun\tGHA\t"), std::string::npos);
    EXPECT_NE(text.find("2027-03-20\t00\tSun\tEquation of time\t"), std::string::npos);
    EXPECT_NE(text.find("2027-03-20\t12\tSun\tEquation of time\t"), std::string::npos);
    // The Sun crosses the equator on 20 March 2027: both letters that day.
    EXPECT_NE(text.find("2027-03-20\t00\tSun\tDec\tS "), std::string::npos);
    EXPECT_NE(text.find("2027-03-20\t23\tSun\tDec\tN "), std::string::npos);
}

} // namespace
