// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The events of the day on the command line, without a window:
//
//   orlinde --events --date YYYY-MM-DD --lat L --lon G
//
// prints the twilights, sunrise and sunset, the Sun's meridian passage and its altitude,
// the Moon's rise, passage and set and its illuminated fraction, one a line in a fixed
// order (almanac/dayeventlines.h). It reads --date (the sight's option) and --lat and
// --lon (the window's fields') with the almanac's readers; any other option beside it is
// refused, as is anything the almanac refuses, before anything is printed.

#include <QString>
#include <QStringList>

class QTextStream;

namespace suite {
class CommandLine;
struct StartOutcome;
}

namespace orlinde {

class EventsCommandLine {
public:
    explicit EventsCommandLine(suite::CommandLine& commandLine);
    // Adds --events, which runs without a window.
    void addOptions();

    // After a parse: --events was given.
    bool asked() const;
    // The refusal of the command line's values for --events, or an empty text; on
    // success the lines to print are kept. Before the application exists (the parse that
    // only chooses the display) it checks nothing.
    QString check();
    // The kept lines on `out`, status 0.
    suite::StartOutcome print(QTextStream& out) const;

private:
    suite::CommandLine& commandLine_;
    QStringList lines_;
};

} // namespace orlinde
