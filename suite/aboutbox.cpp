// SPDX-License-Identifier: GPL-3.0-or-later
#include "suite/aboutbox.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QWidget>
#include "suite/commandline.h"

namespace suite {

QString copyrightFile()
{
    // Found from the program's own folder, as the data files are, so that it holds for
    // whichever prefix the package was installed under.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                           QStringLiteral(SUITE_COPYRIGHT_FROM_BIN));
}

QString aboutText()
{
    // Escaped because the box shows rich text: a name holding an ampersand or angle bracket would
    // otherwise be read as markup.
    const QString program = QCoreApplication::applicationName().toHtmlEscaped();
    // One arg call with three values fills the places in a single pass, so a percent sign and
    // digit inside the name or path is not replaced in turn. Translations must keep %1, %2 and %3.
    return QCoreApplication::translate(
               "suite::aboutText",
               "<p><b>%1</b>, part of the Celestial Navigation Suite, version %2.</p>"
               "<p>This program is free software: you can redistribute it and/or modify it under "
               "the terms of the GNU General Public License as published by the Free Software "
               "Foundation, either version 3 of the License, or (at your option) any later version "
               "(GPL-3.0-or-later). It is distributed WITHOUT ANY WARRANTY; the copyright file "
               "installed with it, %3, gives the licences of the program and its data, and "
               "&lt;https://www.gnu.org/licenses/&gt; their full texts.</p>"
               "<p>Data shipped with the suite: the quiz's items (q.txt, q2.txt) and its sounds "
               "are the project's own, under the same licence. The star catalogue "
               "(almanac/stars.txt) is from the Hipparcos catalogue, as given in PyEphem's "
               "stars.py (python3-ephem), under the GNU Lesser General Public License, "
               "version 3 (LGPL-3).</p>")
        .arg(program.isEmpty() ? QCoreApplication::translate("suite::aboutText", "Celestial Navigation Suite") : program,
             suiteVersion().toHtmlEscaped(), copyrightFile().toHtmlEscaped());
}

QDialog* showAbout(QWidget* window)
{
    auto* box = new QMessageBox(window);
    box->setObjectName(QStringLiteral("aboutBox"));
    // The box deletes itself once closed, so the pointer returned to the caller holds only while
    // it is open.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowTitle(QCoreApplication::translate("suite::aboutText", "About %1").arg(QCoreApplication::applicationName()));
    box->setTextFormat(Qt::RichText);
    box->setText(aboutText());
    box->setStandardButtons(QMessageBox::Ok);
    box->setWindowModality(Qt::WindowModal);
    // Returns at once instead of waiting for the user, which is why the box lives on the heap and
    // not in this function's frame.
    box->open();
    return box;
}

QAction* addAboutAction(QWidget* window)
{
    auto* about = new QAction(QCoreApplication::translate("suite::WindowActions", "About"), window);
    about->setObjectName(QStringLiteral("actionAbout"));
    about->setShortcutContext(Qt::WindowShortcut);
    // The window is also the connection's context, so the connection ends with it and the captured
    // pointer is not used afterwards.
    QObject::connect(about, &QAction::triggered, window, [window] { showAbout(window); });
    // This ties the action to the window without placing it in a menu; ownership comes from the
    // parent given at construction.
    window->addAction(about);
    return about;
}

} // namespace suite
