// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which bodies to take, on the command line, without a window:
//
//   orlinde --stars --date YYYY-MM-DD --ut H:MM[:SS] --lat L --lon G [--export FILE]
//
// prints a header, one tab-separated line a body with an Hc of 5° or more in order of
// Zn (name, Hc, Zn, magnitude) and the best three for a fix (almanac/skyviewlines.h);
// with --export it also draws the sky disc (orlinde/skydisc.h) into FILE (.svg, .png or
// .pdf). It reads --date and --ut (the sight's options), --lat, --lon and --export (the
// window's) with the almanac's readers; any other option beside it is refused, as is
// anything the almanac refuses, before anything is printed or written.

#include <vector>
#include <QString>
#include <QStringList>
#include "orlinde/skydisc.h"

class QTextStream;

namespace suite {
class CommandLine;
struct StartOutcome;
}

namespace orlinde {

class StarsCommandLine {
public:
    explicit StarsCommandLine(suite::CommandLine& commandLine);
    // Adds --stars, which runs without a window.
    void addOptions();

    // After a parse: --stars was given.
    bool asked() const;
    // The refusal of the command line's values for --stars, or an empty text; on success
    // the lines to print and the disc to draw are kept. Before the application exists
    // (the parse that only chooses the display) it checks nothing.
    QString check();
    // The disc into the --export file, if asked, then the kept lines on `out`: status 0;
    // status 1 (and nothing printed) when the file cannot be written or the star
    // catalogue cannot be read.
    suite::StartOutcome print(QTextStream& out, QTextStream& err) const;

private:
    suite::CommandLine& commandLine_;
    QStringList lines_;
    std::vector<SkyDiscBody> disc_;
    QString exportFile_, title_, failure_;
};

} // namespace orlinde
