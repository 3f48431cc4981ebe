// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/civiltime.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace almanac {

namespace {

// Checks, reads and prints dates and times of day, and gives the Julian date on which the sky
// calculations rest. Text goes through a strict test of its shape first and of its values second,
// so that each refusal can say which of the two failed. Dates built in code and dates read from
// text meet the same test in dateProblem, which relies on the leap-year rule here.
bool isLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month must already be 1 to 12, as it indexes the table; dateProblem tests it before calling.
int daysInMonth(int year, int month)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeap(year) ? 29 : days[month - 1];
}

bool before(const CivilDate& a, const CivilDate& b)
{
    if (a.year != b.year)
        return a.year < b.year;
    if (a.month != b.month)
        return a.month < b.month;
    return a.day < b.day;
}

// Reads the whole of text as a number of at most maxDigits digits.
bool readDigits(std::string_view text, std::size_t minDigits, std::size_t maxDigits, int& out)
{
    if (text.size() < minDigits || text.size() > maxDigits)
        return false;
    // from_chars would take a minus sign, so every character is checked to be a digit beforehand.
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

} // namespace

std::string dateProblem(const CivilDate& date)
{
    if (date.month < 1 || date.month > 12 || date.day < 1 || date.day > daysInMonth(date.year, date.month))
        return "the date " + formatDate(date) + " does not exist";
    // Both end dates belong to the range.
    if (before(date, firstAlmanacDate) || before(lastAlmanacDate, date))
        return "the date " + formatDate(date) + " lies outside the almanac's years 1900 to 2100";
    return {};
}

Outcome<CivilDate> parseDate(const std::string& text)
{
    const std::string_view t(text);
    CivilDate d;
    // The length is tested first, which makes positions 4 and 7 and the three pieces below exist.
    if (t.size() != 10 || t[4] != '-' || t[7] != '-' || !readDigits(t.substr(0, 4), 4, 4, d.year)
        || !readDigits(t.substr(5, 2), 2, 2, d.month) || !readDigits(t.substr(8, 2), 2, 2, d.day))
        return Outcome<CivilDate>::refused("the date \"" + text + "\" is not of the form YYYY-MM-DD");
    if (std::string problem = dateProblem(d); !problem.empty())
        return Outcome<CivilDate>::refused(problem);
    return Outcome<CivilDate>::ok(d);
}

Outcome<double> parseUt(const std::string& text)
{
    const std::string_view t(text);
    const auto refuse = [&] {
        return Outcome<double>::refused("the UT \"" + text + "\" is not of the form H:MM:SS or H:MM");
    };
    const std::size_t first = t.find(':');
    if (first == std::string_view::npos)
        return refuse();
    // Without a second colon this is npos, the minutes run to the end of the text and the seconds
    // stay 0.
    const std::size_t second = t.find(':', first + 1);
    int h = 0, m = 0, s = 0;
    if (!readDigits(t.substr(0, first), 1, 2, h))
        return refuse();
    const std::string_view minutes = t.substr(first + 1, second == std::string_view::npos ? t.npos : second - first - 1);
    if (!readDigits(minutes, 2, 2, m))
        return refuse();
    if (second != std::string_view::npos && !readDigits(t.substr(second + 1), 2, 2, s))
        return refuse();
    // A leap second written as :60 is refused too.
    if (m > 59 || s > 59)
        return Outcome<double>::refused("the UT \"" + text + "\" has more than 59 minutes or seconds");
    if (h > 23)
        return Outcome<double>::refused("the UT \"" + text + "\" is 24:00:00 or more");
    // "1:02:03" gives 3600 + 120 + 3 = 3723.
    return Outcome<double>::ok(h * 3600.0 + m * 60.0 + s);
}

std::string formatDate(const CivilDate& date)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", date.year, date.month, date.day);
    return buf;
}

std::string formatUt(double utSeconds)
{
    // A value that is not finite prints as 00:00:00, and the upper clamp keeps the text from
    // reaching 24:00:00.
    const double clamped = std::isfinite(utSeconds) ? std::fmin(std::fmax(utSeconds, 0.0), 86399.0) : 0.0;
    // Seconds are cut, not rounded: 59.9 prints as 00:00:59.
    const long total = std::lround(std::floor(clamped));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02ld:%02ld:%02ld", total / 3600, total / 60 % 60, total % 60);
    return buf;
}

double julianDayAt0h(const CivilDate& date)
{
    // Fliegel and Van Flandern's day number, exact for the Gregorian calendar.
    const long y = date.year, m = date.month, d = date.day;
    // Integer division truncates toward zero, so a is -1 for January and February and 0 for the
    // other months; those two then count as the end of the previous year, which puts the leap day
    // last.
    const long a = (m - 14) / 12;
    // Each division must stay an integer one and in this order. For 2000-01-01 the terms are
    // 2483334 + 336 - 51 + 1 - 32075 = 2451545.
    const long jdn = (1461 * (y + 4800 + a)) / 4 + (367 * (m - 2 - 12 * a)) / 12
        - (3 * ((y + 4900 + a) / 100)) / 4 + d - 32075;
    // The day number belongs to noon, so 0 h lies half a day earlier: 2451544.5 in that example.
    return static_cast<double>(jdn) - 0.5;
}

} // namespace almanac
