// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's guide, opened by F1 from the menu and from each quiz window: what each
// window shows and asks, how to answer, and the keys. F1 in a quiz window opens the
// guide at that quiz's section, whose anchor is the window's object name ("Form1").

#include "suite/helpwindow.h"

class QAction;
class QWidget;

namespace tallowin {

suite::HelpPage guidePage(const QString& anchor = {});
// The window's actionGuide (F1, anywhere in the window): opens the guide at the
// section named after the window. Owned by window.
QAction* addGuideAction(QWidget& window);

} // namespace tallowin
