#pragma once
// The program's command line:
//
//   orlinde [--lat 38N] [--lon 122W] [--t 060E] [--dec 20S] [--z 030] [--ho 20]
//           [--body NAME] [--ut HH:MM:SS] [--sha 80] [--mode meridian|time|great-circle]
//           [--ellipse] [--export FILE]
//
// The values go into the window's fields as if typed. With --export the file is
// written (its format by the extension: .pdf the printed page, .png or .svg the
// diagram as shown) and the program ends without showing the window. --help and
// --version print and end.

#include <QStringList>

class QTextStream;

namespace orlinde {

class Form1;

struct CommandLineOutcome {
    bool exitNow = false;   // the program ends with exitCode instead of showing the window
    int exitCode = 0;
};

// arguments as QCoreApplication::arguments() gives them, the program's name first.
// Help and version go to `out`, errors (one clear line) to `err`.
CommandLineOutcome runCommandLine(const QStringList& arguments, Form1& form, QTextStream& out, QTextStream& err);

} // namespace orlinde
