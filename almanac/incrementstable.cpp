// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/incrementstable.h"

namespace almanac {

namespace {

// A rate in arc-minutes an hour as a fraction: 15° 02.46′ is 90246/100.
struct Rate {
    long long minutesNumerator;
    long long minutesDenominator;
};

Rate rateOf(IncrementRate rate)
{
    switch (rate) {
    case IncrementRate::SunAndPlanets: return {900, 1};
    case IncrementRate::Aries: return {90246, 100};
    case IncrementRate::Moon: return {859, 1};
    }
    return {900, 1};
}

// numerator/denominator rounded half up, both positive.
long long roundedHalfUp(long long numerator, long long denominator)
{
    return (2 * numerator + denominator) / (2 * denominator);
}

bool minuteInTable(int minute) { return minute >= 0 && minute < incrementTableMinutes; }

} // namespace

std::optional<long long> incrementTenths(IncrementRate rate, int minute, int second)
{
    if (!minuteInTable(minute) || second < 0 || second > incrementTableLastSecond)
        return std::nullopt;
    const Rate r = rateOf(rate);
    const long long seconds = 60LL * minute + second;
    // tenths = seconds × (arc-minutes an hour) × 10 / 3600
    return roundedHalfUp(seconds * r.minutesNumerator * 10, 3600 * r.minutesDenominator);
}

std::optional<long long> vdCorrectionTenths(int minute, int vdTenths)
{
    if (!minuteInTable(minute) || vdTenths < 0 || vdTenths > largestVdTenths)
        return std::nullopt;
    // tenths = v(tenths) × (m + 1/2) / 60 = v × (2m + 1) / 120
    return roundedHalfUp(static_cast<long long>(vdTenths) * (2LL * minute + 1), 120);
}

} // namespace almanac
