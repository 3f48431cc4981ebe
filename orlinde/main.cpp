#include <QApplication>
#include <QTimer>
#include "orlinde/form1.h"
#include "platform/fonts.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    platform::installDesignFonts();
    QApplication::setApplicationDisplayName(QStringLiteral("Meridian Diagram"));

    orlinde::Form1 form;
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
