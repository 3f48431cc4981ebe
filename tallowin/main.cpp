// tallowin: the quiz. Its command line has only the suite's options (--help,
// --version, --screenshot).
#include <memory>
#include <QApplication>
#include <QTextStream>
#include "tallowin/form4.h"
#include "tallowin/quizprogram.h"
#include "tallowin/randomsource.h"
#include "tallowin/soundoutput.h"
#include "suite/commandline.h"
#include "suite/fonts.h"
#include "suite/datafiles.h"

int main(int argc, char** argv)
{
    suite::CommandLine commandLine({"tallowin", "A quiz on the navigational coordinates, the horizons and\n"
                                                   "altitudes, and the meridian diagram."});
    commandLine.chooseDisplay(argc, argv);
    QApplication app(argc, argv);
    suite::installDesignFonts();

    QTextStream out(stdout);
    QTextStream err(stderr);
    const suite::StartOutcome parsed = commandLine.parse(QApplication::arguments(), out, err);
    if (parsed.exitNow)
        return parsed.exitCode;
    tallowin::QuizProgram program(suite::programFolder(), std::make_unique<tallowin::WaveSoundOutput>(),
                                  std::make_unique<tallowin::ProgramRandom>());
    tallowin::Form4 menu(program);
    menu.show();
    if (!commandLine.screenshotFile().isEmpty())
        commandLine.screenshotAndQuit(menu);
    return app.exec();
}
