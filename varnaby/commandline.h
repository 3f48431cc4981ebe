// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's command line, in the suite's look (suite/commandline.h):
//
//   varnaby [TEST] [PLOT] [--load PLOT] [--export FILE] [--screenshot FILE]
//
// A word holding "TEST" in any letter case ("test", "selftest", and written like an
// option "--test", "-test", "/test") shows the self-test button. --load opens a plot
// file saved by Save, and so does a word that names an existing file (a desktop opens
// files that way): "varnaby latest.txt" opens the plot and, as the word holds TEST,
// shows the button too. Any other word is refused, and so is a second plot. With
// --export the printed page is written to a PDF or PNG file and the program ends
// without showing the window.

#include <QString>
#include <QStringList>
#include "suite/commandline.h"

class QTextStream;

namespace varnaby {

class Form1;

using CommandLineOutcome = suite::StartOutcome;

class CommandLine {
public:
    CommandLine();

    suite::CommandLine& suite() { return suite_; }
    // `arguments` as QCoreApplication::arguments() gives them, the program's name first.
    CommandLineOutcome parse(const QStringList& arguments, QTextStream& out, QTextStream& err);
    // After parse: the plain words, joined by blanks, as the window takes its command line.
    QString words() const;
    // After parse: loads the plot into the form; with --export writes the page and ends.
    // With --screenshot the form is at 100 % (the zoom kept in the settings stays kept).
    // With --export or --screenshot messages about the plot go to `err`, each once, and
    // a plot that cannot be loaded ends the run with 1. `err` must outlive the form then.
    CommandLineOutcome apply(Form1& form, QTextStream& err);

private:
    // Why the plain words are refused: one that is neither a file nor holds TEST, or
    // more than one plot with --load. Empty when they are taken.
    QString wordsRefusal() const;
    // After parse: the plot --load or a word names; empty for none.
    QString plotToLoad() const;

    suite::CommandLine suite_;
};

} // namespace varnaby
