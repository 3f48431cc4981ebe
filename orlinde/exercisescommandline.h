// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Exercise sets on the command line, without a window:
//
//   orlinde --exercises N --seed S [--kinds sun,star,moon,planet,noon,polaris,fix]
//           [--from YYYY-MM-DD] [--to YYYY-MM-DD] --export FILE.txt|FILE.pdf
//
// draws N exercises (1 to 500) from the seed (a whole number, 0 to 2^64 − 1) of the
// kinds named, in turn (all seven unless given), on days from --from to --to (2027
// unless given), and writes the set and its key (exercises/exercisetext.h,
// orlinde/exercisepages.h) through the checked write path. It reads --to and --export,
// which --tables and the window share, with its own rules; any other option beside it
// is refused, and so is a set the dates cannot give, before anything is written.

#include <vector>
#include <QString>
#include "exercises/exercisetext.h"

class QTextStream;

namespace suite {
class CommandLine;
struct StartOutcome;
}

namespace orlinde {

class ExercisesCommandLine {
public:
    explicit ExercisesCommandLine(suite::CommandLine& commandLine);
    // Adds --exercises (which runs without a window), --seed, --kinds and --from.
    void addOptions();

    // After a parse: --exercises was given.
    bool asked() const;
    // The refusal of the command line's values, or an empty text; on success the set's
    // blocks are kept. Before the application exists it checks nothing.
    QString check();
    // Writes the kept set to the --export file: status 0, or 1 with the reason on `err`.
    suite::StartOutcome write(QTextStream& err) const;

private:
    suite::CommandLine& commandLine_;
    std::vector<exercises::ExerciseBlock> blocks_;
    QString failure_;
};

} // namespace orlinde
