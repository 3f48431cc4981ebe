#include <QApplication>
#include <QTextStream>
#include <QTimer>
#include <cstdio>
#include "orlinde/commandline.h"
#include "orlinde/form1.h"
#include "platform/fonts.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // No application display name: Qt would append it to every window title that
    // differs from it ("Time Diagram — Meridian Diagram"), and the title must be the mode's.
    QApplication::setApplicationName(QStringLiteral("orlinde"));
    QApplication::setApplicationVersion(QStringLiteral("1.0"));
    platform::installDesignFonts();

    orlinde::Form1 form;
    QTextStream out(stdout);
    QTextStream err(stderr);
    const orlinde::CommandLineOutcome outcome = orlinde::runCommandLine(QApplication::arguments(), form, out, err);
    if (outcome.exitNow)
        return outcome.exitCode;
    form.show();

    // ORLINDE_SCREENSHOT=<file.png> saves the window once it is up, then quits.
    const QString shot = qEnvironmentVariable("ORLINDE_SCREENSHOT");
    if (!shot.isEmpty()) {
        QTimer::singleShot(500, &form, [&form, shot] {
            form.grab().save(shot);
            QApplication::quit();
        });
    }
    return app.exec();
}
