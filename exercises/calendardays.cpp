// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/calendardays.h"

namespace exercises {

// Converts between a date and a day count in integer arithmetic, with years that begin in March so
// that the leap day comes last.
long long dayNumber(const almanac::CivilDate& date)
{
    const long long y = date.year - (date.month <= 2 ? 1 : 0);
    // Division truncates toward zero; subtracting 399 first rounds negative years down, so year -1
    // falls in era -1.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yearOfEra = y - era * 400;
    const long long m = date.month;
    // 1 March gives 0 and 29 February gives 337 + 28 = 365.
    const long long dayOfYear = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

almanac::CivilDate dateOfDay(long long day)
{
    const long long z = day + 719468;
    // The same downward rounding, for days before the first era.
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long dayOfEra = z - era * 146097;
    const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long mp = (5 * dayOfYear + 2) / 153;
    const long long d = dayOfYear - (153 * mp + 2) / 5 + 1;
    const long long m = mp + (mp < 10 ? 3 : -9);
    const long long y = yearOfEra + era * 400 + (m <= 2 ? 1 : 0);
    // Within the almanac's years every part is a small int.
    return {int(y), int(m), int(d)};
}

} // namespace exercises
