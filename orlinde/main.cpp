// orlinde: the navigational triangle. The command line (orlinde/commandline.h) fills
// the window's fields; with --export it writes a file without opening the window.
#include <QApplication>
#include <QTextStream>
#include <cstdio>
#include "orlinde/commandline.h"
#include "orlinde/form1.h"
#include "suite/fonts.h"

int main(int argc, char** argv)
{
    orlinde::CommandLine commandLine;
    commandLine.suite().chooseDisplay(argc, argv);
    QApplication app(argc, argv);
    // No application display name: Qt would append it to every window title that
    // differs from it ("Time Diagram — Meridian Diagram"), and the title must be the mode's.
    suite::installDesignFonts();

    QTextStream out(stdout);
    QTextStream err(stderr);
    const orlinde::CommandLineOutcome parsed = commandLine.parse(QApplication::arguments(), out, err);
    if (parsed.exitNow)
        return parsed.exitCode;
    orlinde::Form1 form;
    const orlinde::CommandLineOutcome applied = commandLine.apply(form, err);
    if (applied.exitNow)
        return applied.exitCode;
    form.show();
    if (!commandLine.suite().screenshotFile().isEmpty())
        commandLine.suite().screenshotAndQuit(form);
    return app.exec();
}
