// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's guide, opened by F1: what the window shows, what each input means, the
// mouse and the keys, and a glossary of the terms the diagrams show, whose definitions
// are the quiz's (its item file "q.txt", which ships once, in the quiz's data folder).

#include <QStringList>
#include "suite/helpwindow.h"

class QAction;
class QWidget;

namespace orlinde {

// The items of "q.txt" the glossary explains, named as the quiz names them.
QStringList glossaryTerms();
// The guide, with the glossary read from `itemFile`, shown from the section `anchor`
// ("diagram" is the start, "sight" the Sight window's, "planner" the planner's); from its
// start when empty.
suite::HelpPage guidePage(const QString& itemFile, const QString& anchor = {});
// The window's actionGuide (F1), which opens the guide, its glossary read from the
// quiz's "q.txt" then, at the section `anchor`; owned by window. Without an anchor it
// opens at the start, as for the diagram window.
QAction* addGuideAction(QWidget& window, const QString& anchor);
QAction* addGuideAction(QWidget& window);
// The same, opening the guide at its section `anchor` (an <a name> of the guide).
QAction* addGuideAction(QWidget& window, const QString& anchor);

} // namespace orlinde
