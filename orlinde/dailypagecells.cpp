// SPDX-License-Identifier: GPL-3.0-or-later
#include "orlinde/dailypagecells.h"

#include <cmath>
#include "almanac/almanactext.h"
#include "almanac/dayeventlines.h"

namespace orlinde {

std::vector<QString> declinationColumn(const std::vector<double>& decDegrees)
{
    std::vector<QString> cells;
    cells.reserve(decDegrees.size());
    // Starts as the null character, which equals no hemisphere letter, so the first cell of a call
    // keeps its letter. Callers pass one day at a time to get the letter back at the top of the
    // next day.
    QChar previous;
    for (double dec : decDegrees) {
        // The letter as the rounded figure has it: a figure that rounds to 0 is north.
        const QString full = QString::fromStdString(almanac::formatDeclination(dec));
        const QChar letter = full.isEmpty() ? QChar() : full.front();
        // mid(2) drops the letter and the character after it; a text of two characters or fewer
        // stays whole, so the cut never leaves an empty cell.
        cells.push_back(letter == previous && full.size() > 2 ? full.mid(2) : full);
        previous = letter;
    }
    return cells;
}

QString vCell(double minutes) { return QString::fromStdString(almanac::formatMinutes(minutes)); }

QString dCell(double minutes) { return QString::fromStdString(almanac::formatMinutes(std::fabs(minutes))); }

QString eventCell(const almanac::DayEvent& event, std::optional<int> nextDayMinute)
{
    switch (event.state) {
    case almanac::EventState::At: return QString::fromStdString(almanac::formatDayEvent(event));
    case almanac::EventState::AlwaysUp: return QString(QChar(aboveAllDayMark));
    case almanac::EventState::NeverUp: return QString(QChar(belowAllDayMark));
    case almanac::EventState::AllNight: return twilightAllNightMark;
    // Goes on to the next-day figure below instead of returning.
    case almanac::EventState::None: break;
    }
    // Minutes count from midnight, 0 to 1439. A value of 75 gives 24 + 1 and 15, so "25:15"; a
    // missing or out-of-range one falls through to the mark.
    if (nextDayMinute && *nextDayMinute >= 0 && *nextDayMinute < 1440)
        return QStringLiteral("%1:%2").arg(24 + *nextDayMinute / 60).arg(*nextDayMinute % 60, 2, 10, QLatin1Char('0'));
    return noEventMark;
}

} // namespace orlinde
