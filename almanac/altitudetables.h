// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The almanac's altitude correction tables, each worked with the Sight window's own
// steps (almanac/corrections.h) at the tables' standard conditions, 10 °C and 1010 hPa,
// and at its own semi-diameter and horizontal parallax. Every figure is in tenths of an
// arc-minute, rounded as the Sight window prints its steps.
//
//   Sun       critical table by apparent altitude 0°–90°: refraction + SD + parallax
//             (0.15′ cos Ha), lower and upper limb, SD 16.1′ October–March and
//             15.9′ April–September
//   stars     critical table by apparent altitude 0°–90°: refraction (stars and planets)
//   dip       critical table by height of eye, 0.50–30.00 m and 2.0–100.0 ft
//   Moon      by apparent altitude 0°–90° every 30′ and HP 54.0′–61.5′ every 0.3′:
//             refraction + SD + HP cos Ha, lower and upper limb, the SD the almanac's
//             Moon has at that HP (sin SD = 1737.4/6378.14 sin HP)
//   additional refraction for non-standard air: the refraction at a temperature
//             (−30 °C to +40 °C by 10) and pressure (970 to 1050 hPa by 10) less the
//             standard one, by apparent altitude 0°–10° and a few above

#include <vector>
#include "almanac/criticaltable.h"

namespace almanac {

enum class SunSeason { OctoberToMarch, AprilToSeptember };
enum class HeightUnit { Metres, Feet };

inline constexpr double standardTemperatureC = 10.0;
inline constexpr double standardPressureHpa = 1010.0;

double sunTableSemiDiameterMinutes(SunSeason season);

// Argument: apparent altitude in tenths of an arc-minute. Columns lower, upper limb.
std::vector<CriticalRow> sunCorrectionTable(SunSeason season);
// Argument: apparent altitude in tenths of an arc-minute. One column.
std::vector<CriticalRow> starCorrectionTable();
// Argument: height of eye in hundredths of a metre or tenths of a foot. One column.
std::vector<CriticalRow> dipTable(HeightUnit unit);

struct MoonCorrection {
    long long haTenths = 0;   // apparent altitude, tenths of an arc-minute
    long long hpTenths = 0;   // tenths of an arc-minute
    long long lowerTenths = 0;
    long long upperTenths = 0;
};
std::vector<MoonCorrection> moonCorrectionTable();

struct AdditionalRefraction {
    int temperatureC = 0;
    int pressureHpa = 0;
    long long haTenths = 0;
    long long tenths = 0;
};
std::vector<AdditionalRefraction> additionalRefractionTable();

} // namespace almanac
