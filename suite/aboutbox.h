// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// About: the suite's version, its licence and where the shipped data come from.

#include <QString>

class QAction;
class QDialog;
class QWidget;

namespace suite {

// Where the package installs its copyright file, which holds the licences, seen from
// the program's folder.
QString copyrightFile();
// The box's text (rich text): the program, the suite's version, GPL-3.0-or-later, the
// installed copyright file and the sources of q.txt, q2.txt, the sounds and the star
// catalogue.
QString aboutText();
// Opens the box over window (window-modal, deleted when closed); objectName "aboutBox".
QDialog* showAbout(QWidget* window);
// The window's actionAbout, which opens the box; owned by window.
QAction* addAboutAction(QWidget* window);

} // namespace suite
