// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "almanac/outcome.h"

#include <string>

namespace almanac {

// A date of the Gregorian calendar within the almanac's range, 1900-01-01 to 2100-12-31.
struct CivilDate {
    int year = 2000;
    int month = 1;
    int day = 1;
    bool operator==(const CivilDate&) const = default;
};

// An instant as the navigator gives it: a date and a UT in seconds after 0 h, [0, 86400).
// UT is taken as UT1: the almanac rotates the Earth from it directly.
struct Instant {
    CivilDate date;
    double utSeconds = 0.0;
};

inline constexpr CivilDate firstAlmanacDate{1900, 1, 1};
inline constexpr CivilDate lastAlmanacDate{2100, 12, 31};

// Empty when the date exists and lies in the almanac's range; otherwise why not.
std::string dateProblem(const CivilDate& date);

// "YYYY-MM-DD", checked as dateProblem checks it.
Outcome<CivilDate> parseDate(const std::string& text);
// "H:MM:SS" or "H:MM" (hours 0-23, one or two digits), as seconds after 0 h.
Outcome<double> parseUt(const std::string& text);

std::string formatDate(const CivilDate& date);  // "2026-12-20"
std::string formatUt(double utSeconds);         // "12:00:00", whole seconds

// The Julian date of 0 h UT of the date (a whole day plus a half).
double julianDayAt0h(const CivilDate& date);

} // namespace almanac
