// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's command line, in the suite's look (platform/commandline.h):
//
//   orlinde [--lat 38N] [--lon 122W] [--t 060E] [--dec 20S] [--z 030] [--ho 20]
//           [--body NAME] [--ut HH:MM:SS] [--sha 80] [--mode meridian|time|great-circle]
//           [--ellipse] [--export FILE [--form]] [--screenshot FILE]
//   orlinde --almanac ... | --reduce ...     (orlinde/sightcommandline.h)
//   orlinde --tables ...                     (orlinde/tablescommandline.h)
//   orlinde --pages ...                      (orlinde/pagescommandline.h)
//   orlinde --events ...                     (orlinde/eventscommandline.h)
//   orlinde --stars ...                      (orlinde/starscommandline.h)
//   orlinde --noon ... | --polaris ...       (orlinde/latitudecommandline.h)
//   orlinde --exercises ...                  (orlinde/exercisescommandline.h)
//
// The mode is set first, then the values go into the window's fields as if typed; a
// value beyond what its field's scroll bar holds is refused. With --export the file is
// written (its format by the extension: .pdf the printed page, .png or .svg the
// diagram as shown at 100 %; with --form the blank work sheet, .pdf only) and the
// program ends without showing the window. --help and --version print and end.

#include <QStringList>
#include "orlinde/eventscommandline.h"
#include "orlinde/exercisescommandline.h"
#include "orlinde/latitudecommandline.h"
#include "orlinde/pagescommandline.h"
#include "orlinde/sightcommandline.h"
#include "orlinde/tablescommandline.h"
#include "orlinde/starscommandline.h"
#include "suite/commandline.h"

class QTextStream;

namespace orlinde {

class Form1;

using CommandLineOutcome = suite::StartOutcome;

class CommandLine {
public:
    CommandLine();

    suite::CommandLine& suite() { return suite_; }
    // Parses `arguments` (as QCoreApplication::arguments() gives them, the program's
    // name first) and checks every value. Help and version go
    // to `out`, a refusal (one clear line) to `err`.
    CommandLineOutcome parse(const QStringList& arguments, QTextStream& out, QTextStream& err);
    // After a parse that lets the program go on: the values into the form's fields, then
    // the export, if one was asked for.
    CommandLineOutcome apply(Form1& form, QTextStream& err);
    // After a parse: a screenshot or an export is asked for, which shows the window at
    // its designed size whatever zoom the settings kept.
    bool wantsDesignedZoom() const;

private:
    // Every value is checked before anything changes; also finds the mode asked for.
    QString checkValues();

    suite::CommandLine suite_;
    SightCommandLine sight_{suite_};
    TablesCommandLine tables_{suite_};
    PagesCommandLine pages_{suite_};
    EventsCommandLine events_{suite_};
    StarsCommandLine stars_{suite_};
    LatitudeCommandLine latitude_{suite_};
    ExercisesCommandLine exercises_{suite_};
    int modeIndex_ = -1;
};

// parse, then apply when the program goes on.
CommandLineOutcome runCommandLine(const QStringList& arguments, Form1& form, QTextStream& out, QTextStream& err);

} // namespace orlinde
