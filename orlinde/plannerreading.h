// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The planner's fields read without a window: the UT date, the position, the zone
// description and the UT of the sky, each field's refusal beside it. The date, UT and
// position read as the command line reads them (almanac/civiltime.h,
// almanac/angleinput.h); every field must be filled.
//
// The zone description ZD is the nautical almanac's: the hours to add to the zone time
// to get UT, so UT = ZT + ZD. West of Greenwich it is positive: +1 for 15° W, -1 for
// 15° E; ZD = -round(longitude east / 15°), halves away from zero, so 7.5° W is +1 and
// 180° W is +12, 180° E -12.

#include <array>
#include <cstddef>
#include <optional>
#include <QString>
#include "almanac/civiltime.h"

namespace orlinde {

enum class PlannerField { Date, Lat, Lon, Zone, Time };
inline constexpr std::size_t plannerFieldCount = 5;

// The zone descriptions a zone time takes, hours.
inline constexpr int lowestZoneDescription = -12;
inline constexpr int highestZoneDescription = 12;

struct PlannerTexts {
    QString date, lat, lon, zone, time;
};

struct PlannerReading {
    // Each field's refusal, empty where it reads.
    std::array<QString, plannerFieldCount> errors;
    std::optional<almanac::CivilDate> date;
    std::optional<double> latitudeDegrees;        // north positive
    std::optional<double> longitudeEastDegrees;   // east positive
    std::optional<int> zoneHours;                 // ZD
    std::optional<double> utSeconds;              // after 0 h of the date

    const QString& error(PlannerField f) const { return errors[std::size_t(f)]; }
    // Date, latitude and longitude: what the day's events need.
    bool placeReads() const { return date && latitudeDegrees && longitudeEastDegrees; }
    // And the UT: what the sky needs.
    bool skyReads() const { return placeReads() && utSeconds; }
};

PlannerReading readPlanner(const PlannerTexts& texts);

// The zone description of a longitude, east positive; none beyond 180°.
std::optional<int> zoneDescriptionOf(double longitudeEastDegrees);
// "+1", "-12", "0": as the zone field shows a zone description.
QString zoneText(int zoneHours);

// "19:04": a UT in seconds as the planner's Time field holds it, to the nearest minute
// (a moment that rounds to 24:00 shows as 23:59, the day's last minute).
QString plannerTimeText(double utSeconds);

} // namespace orlinde
