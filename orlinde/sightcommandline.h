// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sight workbench on the command line, without a window:
//
//   orlinde --almanac --body NAME --date YYYY-MM-DD --ut H:MM[:SS]
//   orlinde --reduce --lat L --lon G --body NAME --date D --ut T [--hs H] [--ic M]
//           [--height 3m|10ft] [--limb lower|upper|centre] [--temp C] [--pressure P]
//   orlinde --reduce --lat L --dec D (--lha H | --gha G --lon G) [--hs H ...]
//   orlinde --reduce ... --method computed|tables
//
// --method tables works a body's sight step by step as with the printed tables
// (almanac/tablesmethod.h), --lat and --lon being the DR; it is refused with --almanac,
// with the other modes and without a body.
// It adds its own options to the program's parser and reads --lat, --lon, --dec, --body
// and --ut, which the window's fields share, with the almanac's readers instead of the
// window's. The output, one quantity a line, is worked out while the values are checked,
// so that any refusal (an unknown body, a date outside 1900-2100, an apparent altitude
// below 0°, ...) is made before anything is printed.

#include <QString>
#include <QStringList>

class QCommandLineParser;
class QTextStream;

namespace suite {
class CommandLine;
struct StartOutcome;
}

namespace orlinde {

class SightCommandLine {
public:
    explicit SightCommandLine(suite::CommandLine& commandLine);
    // Adds --almanac and --reduce (each runs without a window) and the sight's values,
    // after the window's own options in the help.
    void addOptions();

    // After a parse: --almanac or --reduce was given.
    bool asked() const;
    // Why --method cannot be taken (beside another mode than --reduce, or a value that
    // is not a method), or an empty text.
    QString methodRefusal() const;
    // The refusal of the command line's sight values, or an empty text; on success the
    // lines to print are kept. Before the application exists (the parse that only
    // chooses the display) it checks nothing: the run is windowless either way.
    QString check();
    // The kept lines on `out`, status 0; or status 1 when the star catalogue could not
    // be read.
    suite::StartOutcome print(QTextStream& out, QTextStream& err) const;

private:
    suite::CommandLine& commandLine_;
    QStringList lines_;
    QString failure_;
};

} // namespace orlinde
