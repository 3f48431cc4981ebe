#pragma once
// The program's guide, opened by F1 from the menu and from each quiz window: what each
// window shows and asks, how to answer, and the keys. F1 in a quiz window opens the
// guide at that quiz's section, whose anchor is the window's object name ("Form1").

#include "suite/helpwindow.h"

class QWidget;

namespace tallowin {

suite::HelpPage guidePage(const QString& anchor = {});
// F1 in `window` opens the guide at the section named after the window.
void bindGuideKey(QWidget& window);

} // namespace tallowin
