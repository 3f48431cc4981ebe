// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The daily pages' figures as the printed almanac shows them, cell by cell:
//   declinations   the hemisphere letter at the top of each day and where it changes,
//                  "N 0 14.2" then "0 15.2" (the text form always carries it)
//   v and d        v without a sign unless negative ("-0.5"), d without its sign
//   events         "06:01"; the marks: "□" the body above the horizon all day, "■" below
//                  it all day, "////" twilight all night; a Moon event that falls on no
//                  minute of the day shows the next day's as a time past 24 h ("24:18"),
//                  or "--" when that has none either (as does a twilight the Sun never
//                  rises to)

#include <optional>
#include <vector>
#include <QString>
#include "almanac/dayevents.h"

namespace orlinde {

inline constexpr char16_t aboveAllDayMark = u'\u25A1';
inline constexpr char16_t belowAllDayMark = u'\u25A0';
inline const QString twilightAllNightMark = QStringLiteral("////");
inline const QString noEventMark = QStringLiteral("--");

// One day's hourly declinations, degrees north positive, as printed down a column.
std::vector<QString> declinationColumn(const std::vector<double>& decDegrees);

QString vCell(double minutes);
QString dCell(double minutes);

// An event of the Sun or the Moon as the page prints it; `nextDayMinute` is the next
// day's, for a Moon event the day lacks.
QString eventCell(const almanac::DayEvent& event, std::optional<int> nextDayMinute = std::nullopt);

} // namespace orlinde
