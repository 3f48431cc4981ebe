// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's guide, opened by F1: what the window shows, what each input means, the
// mouse and the keys, and a glossary of the terms the sheet shows, whose definitions
// are the quiz's (its item file "q.txt", which ships once, in the quiz's data folder).

#include <QStringList>
#include "suite/helpwindow.h"

class QAction;
class QWidget;

namespace varnaby {

// The items of "q.txt" the glossary explains, named as the quiz names them.
QStringList glossaryTerms();
// The guide, with the glossary read from `itemFile`, shown from the section `anchor`
// ("sheet", the plotting window's, is its start); from its start when empty.
suite::HelpPage guidePage(const QString& itemFile, const QString& anchor = {});
// The window's actionGuide (F1), which opens the guide at the section `anchor`, or at
// its start without one (as for the plotting window); owned by window.
QAction* addGuideAction(QWidget& window, const QString& anchor);
QAction* addGuideAction(QWidget& window);

} // namespace varnaby
