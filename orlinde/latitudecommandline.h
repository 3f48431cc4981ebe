// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The latitude by the Sun's meridian altitude and by Polaris, on the command line,
// without a window:
//
//   orlinde --noon --date D --lon G [--lat L | --bearing N|S] [--hs H [corrections]]
//   orlinde --polaris --date D --ut T --lon G --hs H [--lat L] [corrections]
//
// --noon prints the Sun's meridian passage (UT at that longitude) and its declination
// there, and with --hs the corrections, Ho and the latitude; --polaris prints Polaris's
// almanac, the corrections, Ho and the latitude at which its altitude is Ho
// (almanac/latitudelines.h). The corrections are --reduce's options (--ic, --height,
// --limb, --temp, --pressure). Any other option beside them is refused, as is anything
// the almanac refuses, before anything is printed.

#include <QString>
#include <QStringList>

class QTextStream;

namespace suite {
class CommandLine;
struct StartOutcome;
}

namespace orlinde {

class LatitudeCommandLine {
public:
    explicit LatitudeCommandLine(suite::CommandLine& commandLine);
    // Adds --noon and --polaris, which run without a window, and --bearing.
    void addOptions();

    // After a parse: --noon or --polaris was given.
    bool asked() const;
    // The refusal of the command line's values, or an empty text; on success the lines
    // to print are kept. Before the application exists it checks nothing.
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
