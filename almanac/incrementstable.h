// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The almanac's increments and corrections, worked exactly in whole numbers.
//
// For a minute m (0–59) and second s (0–60) of the hour past the tabulated one, the
// increment is the angle the body's hour angle moves in m minutes s seconds at its
// table rate: the Sun and planets 15° an hour, Aries 15° 02.46′, the Moon 14° 19.0′.
// The v or d correction for m minutes is v × (m + 0.5)/60, for v or d from 0.0′ to 19.9′
// by 0.1′: the almanac takes the middle of the minute. Every figure is in tenths of an
// arc-minute, rounded half up; the Sun's 0.25′ a second meets exact halves at every odd
// second, and they go up.

#include <optional>

namespace almanac {

enum class IncrementRate { SunAndPlanets, Aries, Moon };

inline constexpr IncrementRate incrementRates[] = {IncrementRate::SunAndPlanets, IncrementRate::Aries,
                                                   IncrementRate::Moon};
inline constexpr int incrementTableMinutes = 60;     // 0–59
inline constexpr int incrementTableLastSecond = 60;  // 00–60: the last line meets the next minute
inline constexpr int largestVdTenths = 199;          // v or d 19.9′

// The increment in tenths of an arc-minute; nothing for a minute or second outside the table.
std::optional<long long> incrementTenths(IncrementRate rate, int minute, int second);
// The v or d correction in tenths of an arc-minute for v or d given in tenths (0–199);
// nothing outside the table.
std::optional<long long> vdCorrectionTenths(int minute, int vdTenths);

} // namespace almanac
