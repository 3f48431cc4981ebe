// SPDX-License-Identifier: GPL-3.0-or-later
#include "suite/tooltips.h"

#include <QAction>
#include <QCoreApplication>
#include <QWidget>

namespace suite {

// Joins a tip and its shortcut into one text; both setToolTip overloads go through
// tipWithShortcut, so the bracketed form is decided in one place.
QString tipWithShortcut(const QString& tip, const QKeySequence& shortcut)
{
    // An empty shortcut would otherwise leave empty brackets behind the tip.
    if (shortcut.isEmpty())
        return tip;
    // Both texts go in together, so a "%2" inside the tip stays.
    return QCoreApplication::translate("suite::ToolTips", "%1 (%2)").arg(tip, shortcut.toString(QKeySequence::NativeText));
}

void setToolTip(QWidget* control, const QString& tip, const QKeySequence& shortcut)
{
    if (control)
        control->setToolTip(tipWithShortcut(tip, shortcut));
}

void setToolTip(QWidget* control, const QAction* action)
{
    if (control && action) {
        // QAction's own tooltip falls back to its text without the '&' marks.
        control->setToolTip(tipWithShortcut(action->toolTip(), action->shortcut()));
    }
}

} // namespace suite
