// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tooltips that say what a control is and, when it has one, its shortcut.

#include <QKeySequence>
#include <QString>

class QAction;
class QWidget;

namespace suite {

// "Print the diagram (Ctrl+P)"; the tip alone when the shortcut is empty. The key as
// the desktop writes it.
QString tipWithShortcut(const QString& tip, const QKeySequence& shortcut);
void setToolTip(QWidget* control, const QString& tip, const QKeySequence& shortcut = {});
// The tip of a control that runs action: the action's tooltip with its shortcut.
void setToolTip(QWidget* control, const QAction* action);

} // namespace suite
