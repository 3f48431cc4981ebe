// SPDX-License-Identifier: GPL-3.0-or-later
#include "suite/runprogram.h"

#include <QApplication>
#include <QTextStream>
#include <QWidget>
#include "suite/commandline.h"
#include "suite/fonts.h"
#include "suite/translations.h"
#include "platform/files/datafiles.h"

namespace suite {

namespace {

// Set (to anything), the program ends as soon as its window has been painted once: the
// start-up benchmarks time a start as a user sees it, window painted, and nothing more.
constexpr char quitAfterFirstPaintVariable[] = "SUITE_QUIT_AFTER_FIRST_PAINT";

} // namespace

int runProgram(int argc, char** argv, CommandLine& commandLine, const StartProgram& start)
{
    commandLine.chooseDisplay(argc, argv);
    QApplication app(argc, argv);
    // No application display name: Qt would append it to every window title that
    // differs from it ("Time Diagram — Meridian Diagram"); messages name the program themselves.
    installDesignFonts();
    // Before the command line is read: its help and refusals are translated too.
    installTranslations(app, QLocale::system(), translationFolders(platform::programFolder()));

    QTextStream out(stdout);
    QTextStream err(stderr);
    Started started = start(out, err);
    if (!started.window)
        return started.exitCode;
    started.window->show();
    if (!commandLine.screenshotFile().isEmpty())
        commandLine.screenshotAndQuit(*started.window);
    else if (qEnvironmentVariableIsSet(quitAfterFirstPaintVariable))
        whenFirstPainted(*started.window, [] { QCoreApplication::exit(0); });
    const int status = app.exec();
    started.window.reset();
    started.context.reset();
    return status;
}

} // namespace suite
