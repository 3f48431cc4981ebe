// SPDX-License-Identifier: GPL-3.0-or-later
// tallowin: the quiz. Its command line has only the suite's options (--help,
// --version, --screenshot).
#include <memory>
#include <QApplication>
#include "suite/commandline.h"
#include "platform/files/datafiles.h"
#include "suite/formzoom.h"
#include "suite/runprogram.h"
#include "tallowin/quizmenu.h"
#include "tallowin/quizprogram.h"
#include "tallowin/randomsource.h"
#include "tallowin/soundoutput.h"

int main(int argc, char** argv)
{
    suite::CommandLine commandLine({"tallowin", QT_TRANSLATE_NOOP("suite::CommandLine", "A quiz on the navigational coordinates, the horizons and\n"
                                                   "altitudes, and the meridian diagram.")});
    return suite::runProgram(argc, argv, commandLine, [&](QTextStream& out, QTextStream& err) {
        suite::Started started;
        const suite::StartOutcome parsed = commandLine.parse(QApplication::arguments(), out, err);
        if (parsed.exitNow) {
            started.exitCode = parsed.exitCode;
            return started;
        }
        auto program = std::make_shared<tallowin::QuizProgram>(platform::programFolder(),
                                                               std::make_unique<tallowin::WaveSoundOutput>(),
                                                               std::make_unique<tallowin::ProgramRandom>());
        // A screenshot is of the designed window, and leaves the kept zoom as it was.
        started.window = std::make_unique<tallowin::QuizMenu>(
            *program, nullptr,
            commandLine.screenshotFile().isEmpty() ? suite::StartZoom::Kept : suite::StartZoom::Designed);
        started.context = program;
        return started;
    });
}
