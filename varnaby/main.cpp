// varnaby: the plotting sheet. The command line (varnaby/commandline.h) may open a plot,
// show the self-test button, or draw the printed page to a file without a window.
#include <QApplication>
#include <QTextStream>
#include "suite/fonts.h"
#include "varnaby/commandline.h"
#include "varnaby/form1.h"

int main(int argc, char** argv)
{
    varnaby::CommandLine commandLine;
    commandLine.suite().chooseDisplay(argc, argv);
    QApplication app(argc, argv);
    // No application display name: Qt would append it to every window title that
    // differs from it ("Varnaby Guide — Varnaby"); message boxes name the program themselves.
    suite::installDesignFonts();

    QTextStream out(stdout);
    QTextStream err(stderr);
    const varnaby::CommandLineOutcome parsed = commandLine.parse(QApplication::arguments(), out, err);
    if (parsed.exitNow)
        return parsed.exitCode;
    varnaby::Form1 form(commandLine.words());
    const varnaby::CommandLineOutcome applied = commandLine.apply(form, err);
    if (applied.exitNow)
        return applied.exitCode;
    form.show();
    if (!commandLine.suite().screenshotFile().isEmpty())
        commandLine.suite().screenshotAndQuit(form);
    return app.exec();
}
