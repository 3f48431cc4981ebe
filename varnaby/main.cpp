// SPDX-License-Identifier: GPL-3.0-or-later
// varnaby: the plotting sheet. The command line (varnaby/commandline.h) may open a plot,
// show the self-test button, or draw the printed page to a file without a window.
#include <QApplication>
#include "suite/runprogram.h"
#include "varnaby/commandline.h"
#include "varnaby/form1.h"

int main(int argc, char** argv)
{
    varnaby::CommandLine commandLine;
    return suite::runProgram(argc, argv, commandLine.suite(), [&](QTextStream& out, QTextStream& err) {
        suite::Started started;
        const varnaby::CommandLineOutcome parsed = commandLine.parse(QApplication::arguments(), out, err);
        if (parsed.exitNow) {
            started.exitCode = parsed.exitCode;
            return started;
        }
        auto form = std::make_unique<varnaby::Form1>(commandLine.words());
        const varnaby::CommandLineOutcome applied = commandLine.apply(*form, err);
        if (applied.exitNow) {
            started.exitCode = applied.exitCode;
            return started;
        }
        started.window = std::move(form);
        return started;
    });
}
