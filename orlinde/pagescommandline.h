// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The almanac's daily pages on the command line, without a window:
//
//   orlinde --pages --from YYYY-MM-DD [--days N] --export FILE.txt|FILE.pdf
//
// writes the openings of N days (3 unless given; 1 to almanac::mostDailyPageDays) from
// the first day, as text, one figure a line (almanac/dailypagelines.h), or as A4 pages
// (orlinde/print/dailypageprinter.h) through the checked write path. Every day must lie
// in 1900-2100; any other option beside them is refused, before anything is worked out
// or written.

#include <vector>
#include <string>
#include <QString>
#include "almanac/dailypages.h"

class QTextStream;

namespace suite {
class CommandLine;
struct StartOutcome;
}

namespace orlinde {

class PagesCommandLine {
public:
    explicit PagesCommandLine(suite::CommandLine& commandLine);
    // Adds --pages (which runs without a window), --from and --days.
    void addOptions();

    // After a parse: --pages was given.
    bool asked() const;
    // The refusal of the command line's values for --pages, or an empty text; on success
    // the openings (and for a text file, their text) are kept. Before the application
    // exists (the parse that only chooses the display) it checks nothing.
    QString check();
    // Writes the kept text or draws the kept pages to the --export file: status 0, or 1
    // with the reason on `err`.
    suite::StartOutcome write(QTextStream& err) const;

private:
    suite::CommandLine& commandLine_;
    std::vector<almanac::DailyOpening> openings_;
    std::string text_;
    QString failure_;   // the star catalogue could not be read
    bool pdf_ = false;
};

} // namespace orlinde
