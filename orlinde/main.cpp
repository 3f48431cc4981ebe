// SPDX-License-Identifier: GPL-3.0-or-later
// orlinde: the navigational triangle. The command line (orlinde/commandline.h) fills
// the window's fields; with --export it writes a file without opening the window.
#include <QApplication>
#include "orlinde/commandline.h"
#include "orlinde/form1.h"
#include "suite/runprogram.h"

int main(int argc, char** argv)
{
    orlinde::CommandLine commandLine;
    return suite::runProgram(argc, argv, commandLine.suite(), [&](QTextStream& out, QTextStream& err) {
        suite::Started started;
        const orlinde::CommandLineOutcome parsed = commandLine.parse(QApplication::arguments(), out, err);
        if (parsed.exitNow) {
            started.exitCode = parsed.exitCode;
            return started;
        }
        // A screenshot or an export is of the designed window, whatever zoom was kept.
        auto form = std::make_unique<orlinde::Form1>(nullptr, commandLine.wantsDesignedZoom() ? suite::StartZoom::Designed
                                                                                             : suite::StartZoom::Kept);
        const orlinde::CommandLineOutcome applied = commandLine.apply(*form, err);
        if (applied.exitNow) {
            started.exitCode = applied.exitCode;
            return started;
        }
        started.window = std::move(form);
        return started;
    });
}
